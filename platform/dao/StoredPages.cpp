#include "platform/dao/StoredPages.h"

#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/PageLinks.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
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

// The root page of every table, by name.
std::map<std::string, sqlite3_int64> Roots(detail::Connection &c) {
  std::map<std::string, sqlite3_int64> roots;
  EachRow(c, "SELECT name, rootpage FROM sqlite_master WHERE type = 'table'",
          [&](sqlite3_stmt *s) { roots[Text(s, 0)] = sqlite3_column_int64(s, 1); });
  return roots;
}

// The text SQLite keeps of each table and index, in the order they were made.
std::vector<std::string> SchemaTexts(detail::Connection &c) {
  std::vector<std::string> texts;
  EachRow(c,
          "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN ('table', 'index') "
          "ORDER BY rowid",
          [&](sqlite3_stmt *s) {
            // An index SQLite makes for a table's own constraint has no text of its own.
            const bool made = sqlite3_column_type(s, 3) == SQLITE_NULL;
            texts.push_back(Text(s, 0) + '\x1f' + Text(s, 1) + '\x1f' + Text(s, 2) + '\x1f' +
                            (made ? std::string("\x1d") : Text(s, 3)));
          });
  return texts;
}

// The rows the statement gives, each value with its kind, as one text; a statement SQLite
// cannot prepare (a table the file lacks) gives a text no rows give.
std::string RowsText(detail::Connection &c, const char *sql) {
  sqlite3_stmt *s = nullptr;
  if (sqlite3_prepare_v2(c.db(), sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return "\x01";
  }
  struct Finalizer {
    sqlite3_stmt *s;
    ~Finalizer() { sqlite3_finalize(s); }
  } fin{s};
  std::string rows;
  while (c.Step(s)) {
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
      const int kind = sqlite3_column_type(s, i);
      rows += static_cast<char>('0' + kind);
      if (kind == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(s, i);
        rows.append(reinterpret_cast<const char *>(&value), sizeof value);
      } else if (kind != SQLITE_NULL) {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(s, i));
        const int size = sqlite3_column_bytes(s, i);
        rows += std::to_string(size) + ':';
        if (bytes)
          rows.append(bytes, static_cast<std::size_t>(size));
      }
    }
    rows += '\n';
  }
  return rows;
}

// The layer's tables the description of the others is made of, each with what the layer reads
// of it, as it reads it: by the name SQLite finds, which may be a view or a table named in other
// letters.
struct DescriptionSource {
  const char *table;
  std::string read;
};

std::vector<DescriptionSource> DescriptionSources() {
  return {{"MSysDaoFields",
           std::string("SELECT ") + detail::kDescribedFieldColumns + " FROM MSysDaoFields ORDER BY Ordinal"},
          {"MSysDaoIndexes",
           std::string("SELECT ") + detail::kDescribedIndexColumns + " FROM MSysDaoIndexes ORDER BY rowid"},
          {"MSysDaoDb", detail::kMadeElsewhereQuery}};
}

// Whether SQLite keeps an index of the table (one of its own for a key too): a statement may
// then read the table's rows through the index, whose pages are no part of the table's.
bool KeptWithAnIndex(detail::Connection &c, const char *table) {
  bool kept = false;
  EachRow(c, std::string("PRAGMA main.index_list('") + table + "')", [&](sqlite3_stmt *) { kept = true; });
  return kept;
}

// The file SQLite reads the main database from.
sqlite3_file *FileOf(detail::Connection &c) {
  sqlite3_file *file = nullptr;
  if (sqlite3_file_control(c.db(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods)
    return nullptr;
  return file;
}

bool ReadBytes(sqlite3_file *file, sqlite3_int64 at, std::vector<unsigned char> &bytes) {
  return file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), at) == SQLITE_OK;
}

// How the file lays out its pages, from its header (as SQLite reads it while the file is held).
struct Layout {
  std::uint32_t pageSize = 0, usable = 0, pages = 0;
  std::vector<unsigned char> encoding;
};

std::optional<Layout> LayoutOf(sqlite3_file *file) {
  std::vector<unsigned char> header(100);
  sqlite3_int64 size = 0;
  if (!ReadBytes(file, 0, header) || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
    return std::nullopt;
  Layout layout;
  layout.pageSize = (std::uint32_t(header[16]) << 8) | header[17];
  if (layout.pageSize == 1)
    layout.pageSize = 65536;
  // A page of another size than the format allows, or with less than the format's least room
  // for SQLite, is no page this comparison can read.
  if (layout.pageSize < 512 || layout.pageSize > 65536 || (layout.pageSize & (layout.pageSize - 1)) != 0 ||
      header[20] > layout.pageSize - 480)
    return std::nullopt;
  layout.usable = layout.pageSize - header[20];
  layout.pages = static_cast<std::uint32_t>(size / layout.pageSize);
  layout.encoding.assign(header.begin() + 56, header.begin() + 60);
  return layout;
}

// Bytes read at a time from each file: little enough to stay in the processor's cache while
// both files' pages are compared.
constexpr std::uint32_t kBytesAtATime = 128 * 1024;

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

// Reads both files whole, noting which pages of the first differ from the second's (or are not
// in it), what each page of the first leads to, and the row ids of the second's pages that
// differ, read as a table's leaves.
std::optional<detail::PageLinks> CompareAndLink(sqlite3_file *fileA, const Layout &a, sqlite3_file *fileB,
                                                const Layout &b, std::vector<bool> &differs,
                                                std::vector<detail::LeafRowIds> &rowIdsOfB) {
  detail::PageLinks links(a.pages, a.usable);
  differs.assign(a.pages + 1, true);
  rowIdsOfB.assign(a.pages, {});
  std::vector<unsigned char> pagesA, pagesB;
  const std::uint32_t pagesAtATime = std::max<std::uint32_t>(1, kBytesAtATime / a.pageSize);
  for (std::uint32_t first = 1; first <= a.pages; first += pagesAtATime) {
    const std::uint32_t count = std::min(pagesAtATime, a.pages - first + 1);
    const std::uint32_t inB = first > b.pages ? 0 : std::min(count, b.pages - first + 1);
    const sqlite3_int64 at = sqlite3_int64(first - 1) * a.pageSize;
    pagesA.resize(std::size_t(count) * a.pageSize);
    pagesB.resize(std::size_t(inB) * a.pageSize);
    if (!ReadBytes(fileA, at, pagesA) || (inB > 0 && !ReadBytes(fileB, at, pagesB)))
      return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
      const unsigned char *page = pagesA.data() + std::size_t(i) * a.pageSize;
      const unsigned char *pageB = i < inB ? pagesB.data() + std::size_t(i) * a.pageSize : nullptr;
      differs[first + i] = !pageB || std::memcmp(page, pageB, a.pageSize) != 0;
      if (pageB && differs[first + i])
        rowIdsOfB[first + i - 1] = detail::PageLinks::RowIdsOfLeaf(first + i, pageB, a.usable);
      links.Read(first + i, page, differs[first + i]);
    }
  }
  return links;
}

// What a table's tree tells of the two files: alike, changed in the leaves of the ranges, or
// neither.
struct TreeFound {
  bool alike = false;
  std::shared_ptr<const std::vector<RowIdRange>> changed;
};

TreeFound FollowTree(const detail::PageLinks &links, std::uint32_t root, const std::vector<bool> &differs,
                     const std::vector<detail::LeafRowIds> &rowIdsOfB) {
  const auto tree = links.Tree(root);
  if (!tree)
    return {};
  if (std::none_of(tree->begin(), tree->end(), [&](std::uint32_t page) { return differs[page]; }))
    return {true, nullptr};
  auto changed = links.ChangedLeaves(root, differs, rowIdsOfB);
  if (!changed)
    return {};
  return {false, std::make_shared<const std::vector<RowIdRange>>(std::move(*changed))};
}

// Both files held in the layer's read transaction while it lives, so that what is read of each
// under it is of one state of the file; the transaction ends with it unless a recordset keeps it.
class BothHeld {
public:
  BothHeld(detail::Connection &a, detail::Connection &b) : mA(a), mB(b) {
    a.BeginRead();
    try {
      b.BeginRead();
    } catch (...) {
      End(a);
      throw;
    }
  }
  ~BothHeld() {
    End(mA);
    End(mB);
  }
  BothHeld(const BothHeld &) = delete;
  BothHeld &operator=(const BothHeld &) = delete;

private:
  static void End(detail::Connection &c) {
    try {
      c.EndBatchIfIdle();
    } catch (...) {
    }
  }
  detail::Connection &mA, &mB;
};

} // namespace

StoredPages::StoredPages(Database &first, Database &second) : mFirst(first), mSecond(second) {
  detail::Connection &a = StoredPagesAccess::Conn(first);
  detail::Connection &b = StoredPagesAccess::Conn(second);
  // The reads below and the look at each file's pages are of one state of it.
  const BothHeld held(a, b);
  ReadPages(a, b);
  mFirstVersion = DataVersion(a);
  mSecondVersion = DataVersion(b);
}

void StoredPages::ReadPages(detail::Connection &a, detail::Connection &b) {
  // Read first: the reads hold both files, so that the headers and pages below are what
  // SQLite shows of them.
  const auto rootsA = Roots(a);
  const auto rootsB = Roots(b);
  if (!WhollyInItsFile(a) || !WhollyInItsFile(b))
    return;
  sqlite3_file *fileA = FileOf(a);
  sqlite3_file *fileB = FileOf(b);
  if (!fileA || !fileB)
    return;
  const auto layoutA = LayoutOf(fileA);
  const auto layoutB = LayoutOf(fileB);
  if (!layoutA || !layoutB || layoutA->pageSize != layoutB->pageSize || layoutA->usable != layoutB->usable ||
      layoutA->encoding != layoutB->encoding)
    return;
  std::vector<bool> differs;
  std::vector<detail::LeafRowIds> rowIdsOfB;
  const auto links = CompareAndLink(fileA, *layoutA, fileB, *layoutB, differs, rowIdsOfB);
  if (!links)
    return;
  // Each root's tree is followed once: the tables of a damaged file may share one.
  std::map<std::uint32_t, TreeFound> followed;
  for (const auto &[name, root] : rootsA) {
    const auto other = rootsB.find(name);
    // The same pages from the same root: the second file's table is the first's.
    if (other == rootsB.end() || other->second != root || root <= 0 || root > layoutA->pages)
      continue;
    const auto number = static_cast<std::uint32_t>(root);
    auto [found, fresh] = followed.try_emplace(number);
    if (fresh)
      found->second = FollowTree(*links, number, differs, rowIdsOfB);
    if (found->second.alike)
      mAlike.insert(name);
    else if (found->second.changed)
      mChangedRowIds[name] = found->second.changed;
  }
}

std::optional<std::vector<RowIdRange>> StoredPages::ChangedRowIds(const std::string &table) const {
  const auto changed = mChangedRowIds.find(table);
  if (changed == mChangedRowIds.end())
    return std::nullopt;
  return *changed->second;
}

bool StoredPages::DescribedAlike() const {
  detail::Connection &a = StoredPagesAccess::Conn(mFirst);
  detail::Connection &b = StoredPagesAccess::Conn(mSecond);
  const std::vector<std::string> texts = SchemaTexts(a);
  if (texts != SchemaTexts(b))
    return false;
  // The pages tell of the files as they are only while neither changed since they were read, and
  // of what the layer reads only where it reads the table's own pages: an index of it (the same
  // in both texts) may hold other entries in either file.
  const bool pagesStand = Unchanged() && WhollyInItsFile(a) && WhollyInItsFile(b);
  const auto sources = DescriptionSources();
  return std::all_of(sources.begin(), sources.end(), [&](const DescriptionSource &source) {
    return (pagesStand && Alike(source.table) && !KeptWithAnIndex(a, source.table)) ||
           RowsText(a, source.read.c_str()) == RowsText(b, source.read.c_str());
  });
}

bool StoredPages::DescribeTheSecondAsTheFirst() {
  detail::Connection &a = StoredPagesAccess::Conn(mFirst);
  detail::Connection &b = StoredPagesAccess::Conn(mSecond);
  // Each file is compared and described as it is in one state of it.
  const BothHeld held(a, b);
  if (!DescribedAlike())
    return false;
  b.DescribeAs(a);
  return true;
}

bool StoredPages::Unchanged() const {
  return DataVersion(StoredPagesAccess::Conn(mFirst)) == mFirstVersion &&
         DataVersion(StoredPagesAccess::Conn(mSecond)) == mSecondVersion;
}

} // namespace dao
