#include "platform/dao/Integrity.h"

#include "platform/dao/detail/Collation.h"

#include <sqlite3.h>

namespace dao {

namespace {
std::string Shortened(const std::string &text) {
  return text.size() > 200 ? text.substr(0, 200) + " ..." : text;
}
} // namespace

std::vector<std::string> QuickCheckFile(const std::string &path) {
  std::vector<std::string> problems;
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    problems.push_back(Shortened(db ? sqlite3_errmsg(db) : "the file cannot be opened"));
    sqlite3_close(db);
    return problems;
  }
  // The indexes of the program's files are in its own text order.
  detail::RegisterTextFunctions(db);
  sqlite3_stmt *s = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(5)", -1, &s, nullptr) != SQLITE_OK) {
    problems.push_back(Shortened(sqlite3_errmsg(db)));
  } else {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
      const std::string line = text ? text : "";
      if (line != "ok")
        problems.push_back(Shortened(line));
    }
    if (rc != SQLITE_DONE)
      problems.push_back(Shortened(sqlite3_errmsg(db)));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return problems;
}

} // namespace dao
