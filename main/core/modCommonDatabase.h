#pragma once
// Shared database helpers: the comma-delimited output file choice, counting records and
// testing whether a database file opens.
#include <memory>
#include <string>

namespace dao {
class Recordset;
}

namespace modCommonDatabase {

// Save dialog for a comma-delimited output file with the replace question and the checks.
void ChooseCommaDelimitedOutputFile(std::string &path, bool &ok);
// The same for an output file of another kind: the dialog's initial name ("*.xlsx") and
// filter ("Excel Workbook(*.xlsx)|*.xlsx|All Files(*.*)|*.*").
void ChooseOutputFile(const std::string &initialName, const std::string &filter, std::string &path, bool &ok);
// Number of records; 0 for an unset or empty recordset, -1 when the walk fails. The
// recordset is left on its first record.
long CountRecords(const std::shared_ptr<dao::Recordset> &rs);
// 1 when the file opens as a database, 3 when it does not.
void CheckDatabaseCanBeOpened(const std::string &path, long &code);

} // namespace modCommonDatabase
