#include "platform/dao/StoredPages.h"

#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"

#include <sqlite3.h>

#include <map>
#include <vector>

namespace dao {

struct StoredPagesAccess {
  static detail::Connection &Conn(Database &db) { return db.Conn(); }
};

namespace {

// A one-off statement of the layer's connection; each row goes to `row`.
template <typename Row> void EachRow(detail::Connection &c, const std::string &sql, Row row) {
  sqlite3_stmt *s = c.PrepareRaw(sql);
  struct Finalizer {
    sqlite3_stmt *s;
    ~Finalizer() { sqlite3_finalize(s); }
  } fin{s};
  while (c.Step(s))
    row(s);
}

std::string Text(sqlite3_stmt *s, int column) {
  const unsigned char *t = sqlite3_column_text(s, column);
  return t ? reinterpret_cast<const char *>(t) : "";
}

std::string Pragma(detail::Connection &c, const char *name) {
  std::string value;
  EachRow(c, std::string("PRAGMA ") + name, [&](sqlite3_stmt *s) { value = Text(s, 0); });
  return value;
}

// The root page of every table and index, by name.
std::map<std::string, sqlite3_int64> Roots(detail::Connection &c) {
  std::map<std::string, sqlite3_int64> roots;
  EachRow(c, "SELECT name, rootpage FROM sqlite_master WHERE type IN ('table', 'index')",
          [&](sqlite3_stmt *s) { roots[Text(s, 0)] = sqlite3_column_int64(s, 1); });
  return roots;
}

// The file SQLite reads the main database from.
sqlite3_file *FileOf(detail::Connection &c) {
  sqlite3_file *file = nullptr;
  if (sqlite3_file_control(c.db(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    return nullptr;
  return file;
}

bool ReadPage(sqlite3_file *file, sqlite3_int64 page, std::vector<char> &bytes) {
  const int size = static_cast<int>(bytes.size());
  return file->pMethods->xRead(file, bytes.data(), size, (page - 1) * size) == SQLITE_OK;
}

std::uint32_t DataVersion(detail::Connection &c) {
  unsigned int version = 0;
  sqlite3_file_control(c.db(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
  return version;
}

// Whether the file holds all of what SQLite shows of it: no write is under way on the
// connection and nothing waits in a write-ahead log.
bool WhollyInItsFile(detail::Connection &c) {
  return sqlite3_txn_state(c.db(), "main") != SQLITE_TXN_WRITE && Pragma(c, "journal_mode") != "wal";
}

} // namespace

StoredPages::StoredPages(Database &first, Database &second) : mFirst(first), mSecond(second) {
  detail::Connection &a = StoredPagesAccess::Conn(first);
  detail::Connection &b = StoredPagesAccess::Conn(second);
  // The reads below and the look at each file's pages are of one state of it, held in the
  // layer's read transaction, which ends with them unless a recordset keeps it.
  a.BeginRead();
  b.BeginRead();
  struct EndReads {
    detail::Connection &a, &b;
    ~EndReads() {
      for (detail::Connection *c : {&a, &b})
        try {
          c->EndBatchIfIdle();
        } catch (...) {
        }
    }
  } endReads{a, b};
  ReadPages(a, b);
  mFirstVersion = DataVersion(a);
  mSecondVersion = DataVersion(b);
}

void StoredPages::ReadPages(detail::Connection &a, detail::Connection &b) {
  if (!WhollyInItsFile(a) || !WhollyInItsFile(b))
    return;
  const std::string pageSize = Pragma(a, "page_size");
  if (pageSize != Pragma(b, "page_size") || Pragma(a, "encoding") != Pragma(b, "encoding"))
    return;
  const auto rootsA = Roots(a);
  const auto rootsB = Roots(b);
  sqlite3_file *fileA = FileOf(a);
  sqlite3_file *fileB = FileOf(b);
  if (!fileA || !fileB)
    return;
  std::vector<char> pageA(std::stoul(pageSize)), pageB(pageA.size());
  std::set<std::string> seen, differ;
  EachRow(a, "SELECT name, pageno FROM dbstat", [&](sqlite3_stmt *s) {
    const std::string name = Text(s, 0);
    seen.insert(name);
    if (differ.count(name))
      return;
    const sqlite3_int64 page = sqlite3_column_int64(s, 1);
    if (!ReadPage(fileA, page, pageA) || !ReadPage(fileB, page, pageB) || pageA != pageB)
      differ.insert(name);
  });
  for (const std::string &name : seen) {
    const auto ra = rootsA.find(name);
    const auto rb = rootsB.find(name);
    // The same pages from the same root: the second file's table is the first's.
    if (!differ.count(name) && ra != rootsA.end() && rb != rootsB.end() && ra->second == rb->second)
      mAlike.insert(name);
  }
}

bool StoredPages::Unchanged() const {
  return DataVersion(StoredPagesAccess::Conn(mFirst)) == mFirstVersion &&
         DataVersion(StoredPagesAccess::Conn(mSecond)) == mSecondVersion;
}

} // namespace dao
