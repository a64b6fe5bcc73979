#pragma once
// The outside database templates and worked examples KOVA ships, built for a test from their
// SQL text with SQLite alone (not the program's database layer), as any SQLite tool would
// build them; a hostile change is more SQL run on the built file.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"
#include "tools/outside_databases/OutsideDatabaseFiles.h"

namespace kova::test {

inline std::string ShippedSqlFolder() {
  return SourceDir() + "/tools/outside_databases/sql";
}

// The shipped file `name` ("ScenarioParameters-Example.mdb") built in a fresh folder, with
// `change` (SQL) run on it afterwards; its path. Throws when SQLite refuses the text.
inline std::string BuildShippedFile(const std::string &name, const std::string &change = {}) {
  for (const outsidefiles::ShippedFile &file : outsidefiles::ShippedFiles()) {
    if (file.name != name)
      continue;
    const std::string path = MakeScratchFolder("shipped") + "/" + name;
    std::string error;
    if (!outsidefiles::Build(ShippedSqlFolder(), file, path, error))
      throw std::runtime_error(error);
    if (!change.empty()) {
      sqlite3 *db = nullptr;
      char *message = nullptr;
      sqlite3_open(path.c_str(), &db);
      const int rc = sqlite3_exec(db, change.c_str(), nullptr, nullptr, &message);
      const std::string said = message ? message : "";
      sqlite3_free(message);
      sqlite3_close(db);
      if (rc != SQLITE_OK)
        throw std::runtime_error(change + ": " + said);
    }
    return path;
  }
  throw std::runtime_error("no shipped file " + name);
}

// The file as KOVA's build ships it in its data folder.
inline std::string ShippedFilePath(const std::string &name) {
  return BinaryDir() + "/data/" + name;
}

} // namespace kova::test
