#pragma once
// Other kinds of outside data opened as a read-only database, chosen by the connect text
// of OpenDatabase (for example "Excel 8.0;"): a handler copies the source into a new
// SQLite file, which is then opened in its place under the source's name.
#include <functional>
#include <string>

namespace dao {

// Writes the data of `path` into the new SQLite database file `sqliteFile`; raises a
// run-time error when the source cannot be read.
using ConnectHandler =
    std::function<void(const std::string &path, const std::string &connect, const std::string &sqliteFile)>;

// `prefix` is compared with the start of the connect text, without case ("Excel").
void RegisterConnectHandler(const std::string &prefix, ConnectHandler handler);

} // namespace dao
