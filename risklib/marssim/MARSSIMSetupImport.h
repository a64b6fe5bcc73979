#pragma once
// Reading a MARSSIM set-up file into the analysis table of a project: the column names of
// the file, their checks, and the import of its rows (a comma-delimited file line by line,
// or the table MARSSIM of a database file), numbered 1, 2, ... in TableIndexer.
#include <stdexcept>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace MARSSIMSetupImport {

// 1 a database file, 3 a comma-delimited file.
inline constexpr long kDatabaseFile = 1, kDelimitedFile = 3;

struct SetupSource {
  std::string path;
  long fileType = kDelimitedFile;
  std::string table; // the table of a database file
};

// A set-up refused for a reason the analyst is told (empty: already told).
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string &message) : std::runtime_error(message) {}
};

// The column names of the file (for a database table: the fields the import keeps). False
// after saying why: a file or table that cannot be read, more than 250 columns, or a name
// that breaks the naming rules (its message).
bool ReadColumnNames(const SetupSource &source, std::vector<std::string> &names);

// Creates the analysis table `name` and fills it from the source; the caller's transaction
// makes it all or nothing. A comma-delimited line whose number of values differs from the
// columns raises a Refusal naming the line; the engine's errors pass on.
void ImportSetupFile(dao::Database &project, const SetupSource &source, const std::vector<std::string> &names,
                     const std::string &name);

} // namespace MARSSIMSetupImport
