#pragma once
// Reading a file of screening values (a MARSSIM set-up file, a custom analysis's file) into
// the analysis table of a project: the column names of the file, their checks, and the
// import of its rows (a comma-delimited file line by line, or one table of a database
// file), numbered 1, 2, ... in TableIndexer.
#include <stdexcept>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace SetupValuesImport {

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

// What kind of file is read: its name in the messages ("MARSSIM setup file"), what the
// analyst is told after a file that cannot be read, whether column names are held to 40
// characters (SetupValuesFile::CheckColumnNames), and whether a file of too many columns
// is told that too after its own message (the MARSSIM set-up does; the custom set-up's
// 250-column message stands alone).
struct FileKind {
  std::string name;
  std::string unreadableMessage;
  bool fortyCharacterNames = true;
  bool unreadableAfterTooManyColumns = true;
};
inline const FileKind kMARSSIMSetupFile{
    "MARSSIM setup file",
    "Error retrieving data from the MARSSIM setup file.  Please check that you have selected the appropriate "
    "file and try the setup again.",
    true, true};

// The column names of the file (for a database table: the fields the import keeps). False
// after saying why: a file or table that cannot be read, more than 250 columns, or a name
// that breaks the naming rules (its message).
bool ReadColumnNames(const SetupSource &source, const FileKind &kind, std::vector<std::string> &names);

// Creates the analysis table `name` and fills it from the source; the caller's transaction
// makes it all or nothing. A comma-delimited line whose number of values differs from the
// columns raises a Refusal naming the line; the engine's errors pass on.
void ImportSetupFile(dao::Database &project, const SetupSource &source, const std::vector<std::string> &names,
                     const std::string &name, const FileKind &kind);

} // namespace SetupValuesImport
