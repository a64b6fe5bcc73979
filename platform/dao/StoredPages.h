#pragma once
// Two database files compared by the pages SQLite keeps them in: a table whose pages are the
// same pages of both files, byte for byte, holds the same rows in both. A working copy begins
// as a copy of its project file, and what a program changes in it changes only the pages of
// the tables it wrote, so the tables it left alone need not be read row by row.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dao {

// Row ids from just past `after` up to and with `upTo`; a missing bound is none.
struct RowIdRange {
  std::optional<std::int64_t> after, upTo;
};

class Database;
namespace detail {
class Connection;
}

class StoredPages {
public:
  // Reads both files' pages through SQLite's own handles of them, while each is held for
  // reading, and follows each table of the first from its root through the links of its pages.
  // Nothing counts as alike when either file has changes not yet in it (a write under way, a
  // write-ahead log), or the files differ in page size, room per page or text encoding.
  StoredPages(Database &first, Database &second);
  // Whether the table is kept in the same pages of both files with the same bytes.
  bool Alike(const std::string &table) const { return mAlike.count(table) > 0; }
  // For a table kept in the same pages of both files but for some of its leaves, the ranges of
  // row ids those leaves keep in either file: every other row is the same row with the same row
  // id in both. None for a table alike, or whose pages differ otherwise.
  std::optional<std::vector<RowIdRange>> ChangedRowIds(const std::string &table) const;
  // When both files describe their tables alike, describes the second file's tables as the
  // first's are described (they are not read from the second file) and gives true; false and
  // nothing changed otherwise. Files describe their tables alike where SQLite keeps the same
  // text of every table and index in both, made in the same order, and the tables in which the
  // layer describes fields and indexes are kept in the same pages of both (and with no index,
  // through which their rows could be read otherwise) or hold the same descriptions in the same
  // order: a table then has the same fields and indexes in both files, for its description is
  // made of these alone.
  bool DescribeTheSecondAsTheFirst();
  // Whether SQLite has seen no change of either file since the pages were read (what was read
  // since from the same databases is of the files as they were compared).
  bool Unchanged() const;

private:
  // Whether both files describe their tables alike (see DescribeTheSecondAsTheFirst), read while
  // both are held for reading.
  bool DescribedAlike() const;
  void ReadPages(detail::Connection &a, detail::Connection &b);

  Database &mFirst;
  Database &mSecond;
  std::set<std::string> mAlike;
  // By table; tables kept under one root share their ranges.
  std::map<std::string, std::shared_ptr<const std::vector<RowIdRange>>> mChangedRowIds;
  std::uint32_t mFirstVersion = 0, mSecondVersion = 0;
};

} // namespace dao
