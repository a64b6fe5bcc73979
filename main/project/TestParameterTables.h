#pragma once
// The statistical test parameter tables: one per test record, named by the record's
// TableName, with the rows Alpha, Beta, LBGR and Standard Deviation ("Description", "Value"
// as text, "TableIndexer" 1 to 4). The sign test, rank sum and quantile test records share
// these two routines.
class clsTestParameters;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Replaces the record's table in one transaction; on a failure the previous table stays,
// ok stays False and the error is raised.
void SaveTestParameters(dao::Database &db, const clsTestParameters &parameters, bool &ok);
// Reads rows 1 to 4 into the record by row number; a missing table, a missing row or a
// value that is no number raises at that row (the members before it already set).
void ReadTestParameters(dao::Database &db, clsTestParameters &parameters, bool &ok);

} // namespace modDatabaseOperations
