#pragma once
// The project table "Expanded Legend Collection": one text column per legend, named by the
// legend's key, in the collection's order. Rows 1 to 15 hold the legend's properties, rows
// 16 to 50 stay empty, then the category bounds and the category colours follow.
#include <memory>

class colLegends;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Rewrites the table from the collection in one transaction: a failure leaves the previous
// table and raises the layer's error. A legend whose key cannot name a column (empty, a
// character the name rules refuse, the key column's own name) or repeats an earlier key in
// other letter case is not stored: the reader could not tell it apart.
void SaveExpandedLegendCollection(dao::Database &db, const colLegends &legends);

// Replaces `legends` with the stored legends. A file without the table takes the legends of
// its older "Legend Collection" (or keeps `legends` when that is missing too) and stores them
// in a new table at once; the failure of that write is raised. A table without the index
// "TableIndexer" leaves `legends` as it was. A table whose rows are not 1 to R (R at least
// 50) raises 3021 and leaves `legends` as it was.
void ReadExpandedLegendCollection(dao::Database &db, std::shared_ptr<colLegends> &legends);

} // namespace modDatabaseOperations
