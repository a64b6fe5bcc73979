#pragma once
// The table "Results Table" of the summed-risk picture: one Double field per pooled
// contaminant, named "1".."n" by its position in the picture's list, then the block number
// "TableIndexer" (primary). The picture fills one row per block of its grid; the sample
// design for pooled data reads a block's values back by field position.
namespace dao {
class Database;
}

namespace modDatabaseOperations {

extern const char *const kResultsTable;
// The most pooled contaminants that one summed-risk picture estimates.
constexpr long kMostPooledContaminants = 255;

// Makes the table anew and empty for n pooled contaminants. More than 255 are refused (the
// flag stays false; the caller says why) before anything is touched. The old table is
// replaced in one transaction: when the new one cannot be made the old one stays and the
// flag stays false.
void CreateResultsTable(dao::Database &db, long numberOfContaminants, bool &ok);

} // namespace modDatabaseOperations
