#include "platform/dao/Integrity.h"

#include "platform/dao/detail/Collation.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace dao {

namespace {
std::string Shortened(const std::string &text) {
  return text.size() > 200 ? text.substr(0, 200) + " ..." : text;
}
// The first line of a problem SQLite's check reports, without the line naming the database
// that heads its first report ("*** in database main ***").
std::string FirstLineOf(const std::string &problem) {
  std::string text = problem;
  if (text.rfind("*** ", 0) == 0 && text.find('\n') != std::string::npos)
    text.erase(0, text.find('\n') + 1);
  return text.substr(0, text.find('\n'));
}
std::uint32_t BigEndian(const unsigned char *bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value = (value << 8) | bytes[i];
  return value;
}

// The words for a file whose header or length shows it cut off; empty when they do not.
std::string CutOff(const unsigned char *header, std::uintmax_t size) {
  const std::string holds = "cut off: it holds " + std::to_string(size);
  if (size < 100)
    return holds + " bytes, fewer than the 100 of an SQLite file's header";
  std::uint32_t pageSize = BigEndian(header + 16, 2);
  if (pageSize == 1)
    pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    return {};
  // The page count of the header holds when the file was last written by SQLite 3.7 or later.
  const std::uint32_t pages = BigEndian(header + 28, 4);
  const bool counted = pages > 0 && std::memcmp(header + 24, header + 92, 4) == 0;
  if (counted && size < static_cast<std::uintmax_t>(pages) * pageSize)
    return holds + " of the " + std::to_string(static_cast<std::uintmax_t>(pages) * pageSize) +
           " bytes its header declares";
  if (size % pageSize != 0)
    return holds + " bytes, which end inside one of its pages of " + std::to_string(pageSize) + " bytes";
  return {};
}

} // namespace

std::string DamageOfFile(const std::string &path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return {};
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  unsigned char header[100] = {};
  in.read(reinterpret_cast<char *>(header), sizeof header);
  if (ec || in.gcount() < 16 || std::memcmp(header, "SQLite format 3\0", 16) != 0)
    return {};
  if (std::string cut = CutOff(header, size); !cut.empty())
    return cut;
  const std::vector<std::string> problems = QuickCheckFile(path);
  return problems.empty() ? std::string() : "damaged (" + FirstLineOf(problems.front()) + ")";
}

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
