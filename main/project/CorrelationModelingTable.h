#pragma once
// "Correlation Modeling Table": per contaminant row (TableIndexer = contaminant number) the
// cutoff value, nugget and two nested structures of each of the eleven cutoff positions of
// its variography set. Together with "Variography Table" it keeps the set whole; the
// routines here write and read both rows of a contaminant at once.
//
// A write adds a missing row and edits it in place; both rows of a write (and all rows of
// SaveAllCorrelationModels and BuildDefaultCorrelationModels) are one transaction, so a
// failure raises the database error and leaves every row as it was. A read raises for a
// missing row, a missing field or a Null value.
#include <string>
#include <vector>

class clsVariographyCutoff;
class clsVariographySet;
class colVariographySets;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Creates the table with its 199 fields and its "TableIndexer" index, without rows.
void CreateCorrelationModelingTable(dao::Database &db);
// Writes the set into the contaminant's rows of both tables, adding them when missing.
void WriteCorrelationModels(dao::Database &db, long contaminant, const clsVariographySet &set);
// Resets the set and fills it from the contaminant's rows: position 0 as stored, every
// stored indicator cutoff that is set placed in ascending order with its own model and
// directions, the free positions with their stored directions.
void ReadCorrelationModels(dao::Database &db, long contaminant, clsVariographySet &set);
// The same for contaminants 1 to `count`, into the sets under the keys "1" to `count`, in
// one ordered pass over each table; a missing row raises 3021, naming its table and row.
void ReadAllCorrelationModels(dao::Database &db, long count, colVariographySets &sets);
// Writes the sets under the keys "1" to the number given.
void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants, const colVariographySets &sets);
// The pooled entries of the eleven media, which follow the n contaminants as n + 1 to n + 11:
// their sets are written into their rows of both tables (added when missing), and read back
// from the rows that both tables hold (an entry without rows, as in a file made before the
// pooled entries were kept, keeps the set it has). A collection without an entry's set skips
// that entry.
void SavePooledCorrelationModels(dao::Database &db, long numberOfContaminants,
                                 const colVariographySets &sets);
void ReadPooledCorrelationModels(dao::Database &db, long numberOfContaminants, colVariographySets &sets);
// Room for `added` new contaminants after the n registered ones: the rows of both tables
// above n (the pooled entries') move `added` numbers up with their values.
void MovePooledCorrelationModelsUp(dao::Database &db, long numberOfContaminants, long added);
// Writes default rows (default models and lags) for contaminants 1 to the number given.
void BuildDefaultCorrelationModels(long numberOfContaminants, dao::Database &db);
// Resets the set with -999 and gives each of its cutoffs the default model.
void SetDefaultCorrelationModels(clsVariographySet &set);
// Nugget and every value of both structures -999, the structure codes included; the
// cutoff value stays.
void SetDefaultCorrelationModelForCutoff(clsVariographyCutoff &cutoff);

} // namespace modDatabaseOperations

namespace correlationmodelingtable {

inline constexpr const char *kTableName = "Correlation Modeling Table";

// The field names of the table in their order.
const std::vector<std::string> &FieldNames();

} // namespace correlationmodelingtable
