#pragma once
// The project table "Axis Formats": the axis format sets of every picture content and stored
// result, one block of text rows per set in the collection's order.
#include <memory>

class colAxisFormats;
class colResults;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Rewrites the table from the collection in one transaction: a failure leaves the previous
// table and raises the layer's error.
void SaveAxisFormats(dao::Database &db, const colAxisFormats &axisFormats);

// Replaces `axisFormats` with the sets of the 60 picture contents and the stored results,
// filled from the table, or with the default sets when the table is missing. Every legend
// number format then holds one custom format per custom analysis ("1".."customCount"). A
// block is found by its key row and its rows by their labels; a block whose key is not held
// is passed over. A damaged table raises 3021 and leaves `axisFormats` as it was.
void ReadAxisFormats(dao::Database &db, std::shared_ptr<colAxisFormats> &axisFormats, long customCount,
                     const colResults &results);

} // namespace modDatabaseOperations
