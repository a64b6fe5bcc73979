#pragma once
// The library's checks and pieces of file names: whether a database file the analyst chose
// can be read, and the parts of a path the report and export commands use.
#include <optional>
#include <string>

#include "risklib/common/OutsideDatabases.h"

namespace modFileFunctions {

// Opens the file for reading and closes it again: ok when it opened; otherwise the message
// of its error class (bad name, not found, device, other) and ok false. Given the kind of
// database, a file that is not there is told with that kind, the path and where the
// templates and examples ship.
void CheckDatabaseFileName(const std::string &path, bool &ok,
                           const std::optional<outsidedb::Kind> &kind = std::nullopt);
// What follows the last "/" or "\" of a path (the whole text when there is none).
std::string FileNameFromPath(const std::string &path);
// The 1-based position of the first "." of a text, 0 when there is none.
long PositionOfFirstDot(const std::string &text);

} // namespace modFileFunctions
