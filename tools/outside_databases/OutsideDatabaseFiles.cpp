/*
 * Builds the shipped SQLite files from their SQL scripts by way of a temporary file. Build has
 * Fill run a file's scripts in order inside one transaction, and only a database that committed
 * and closed is renamed over the output. The first error stops the remaining scripts, and its text
 * travels back through the error string.
 */
#include "tools/outside_databases/OutsideDatabaseFiles.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace outsidefiles {

namespace {

// A failed open sets failbit, so the result is false; an empty file still counts as read and gives
// empty text.
bool ReadText(const std::string &path, std::string &text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  text = read.str();
  return in.good() || in.eof();
}

bool Exec(sqlite3 *db, const std::string &sql, std::string &error) {
  char *message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
    return true;
  error = message ? message : "unknown SQLite error";
  sqlite3_free(message);
  return false;
}

// Runs the SQL files into the new database file at `path`.
bool Fill(const std::string &path, const std::string &sqlFolder, const ShippedFile &file,
          std::string &error) {
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = "cannot create " + path;
    // SQLite can hand out a handle even when opening fails, so it is closed here too.
    sqlite3_close(db);
    return false;
  }
  bool ok = Exec(db, "PRAGMA journal_mode=DELETE; BEGIN", error);
  for (const std::string &name : file.sql) {
    std::string text;
    if (ok && !ReadText(sqlFolder + "/" + name, text)) {
      error = "cannot read " + sqlFolder + "/" + name;
      ok = false;
    }
    // A script must not hold its own BEGIN, which fails inside the open transaction.
    if (ok && !Exec(db, text, error)) {
      error = name + ": " + error;
      ok = false;
    }
  }
  ok = ok && Exec(db, "COMMIT", error);
  if (sqlite3_close(db) != SQLITE_OK && ok) {
    error = "cannot close " + path;
    ok = false;
  }
  return ok;
}

} // namespace

const std::vector<ShippedFile> &ShippedFiles() {
  static const std::vector<ShippedFile> files = [] {
    std::vector<ShippedFile> list;
    for (const char *base :
         {"ToxicologicalProfiles", "ScenarioParameters", "eco_toxdata", "zarn_screeningvalues", "marssim"}) {
      const std::string name(base);
      list.push_back({name + ".mdb", {name + ".sql"}});
      list.push_back({name + "-Example.mdb", {name + ".sql", name + "-Example.sql"}});
    }
    return list;
  }();
  return files;
}

bool Build(const std::string &sqlFolder, const ShippedFile &file, const std::string &output,
           std::string &error) {
  const std::string temporary = output + ".new-" + std::to_string(::getpid());
  // SQLITE_OPEN_CREATE does not empty an existing file, so a leftover under the same process id
  // has to go first.
  std::remove(temporary.c_str());
  if (!Fill(temporary, sqlFolder, file, error)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    error = "cannot replace " + output;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace outsidefiles
