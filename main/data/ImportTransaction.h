#pragma once
// Storing imported samples is all or nothing: the steps of an import run as one
// transaction of the database engine's workspace, and a failed write, a shortage of
// memory or a step that gives up undoes every table the import changed, so the project
// is exactly as it was before the import began.
#include <functional>
#include <string>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Runs `work` as one transaction. When it returns true the changes are kept and the
// result is true. When it returns false (a step failed and has already said why) or a
// run-time error or a shortage of memory stops it, every change is undone and the result
// is false; `failure` then holds the error's description (empty when the work gave up), and
// `failureNumber`, when given, the run-time error's number (0 for none).
[[nodiscard]] bool StoreAllOrNothing(const std::function<bool()> &work, std::string &failure,
                                     long *failureNumber = nullptr);

// Number of rows of a table of the project.
long CountTableRows(dao::Database &db, const std::string &table);

// Raises a run-time error when the rows that reached `table` are not as many as were read
// for it.
void CheckRowsStored(long stored, long read, const std::string &table);

} // namespace modDatabaseOperations
