#pragma once
// The project table "Title Formats": the title sets of every picture content and stored
// result, one block of text rows per set in the collection's order.
#include <memory>

class colResults;
class colTitles;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Rewrites the table from the collection in one transaction: a failure leaves the previous
// table and raises the layer's error.
void SaveTitleFormats(dao::Database &db, const colTitles &titles);

// Replaces `titles` with the sets of the 60 picture contents and the stored results, filled
// from the table, or with the default sets when the table is missing. Every main, x and y
// title then holds one custom text per custom analysis ("1".."customCount"), so the table
// written next reads back row for row. A stored block is found by its key row and its rows
// by their labels; a block whose key is not held is passed over. A damaged table (a gap in
// the rows, a picture content without its block, a block short of a row) raises 3021 and
// leaves `titles` as it was.
void ReadTitleFormats(dao::Database &db, std::shared_ptr<colTitles> &titles, long customCount,
                      bool directionFlag, const colResults &results);

} // namespace modDatabaseOperations
