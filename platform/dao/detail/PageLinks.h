#pragma once
// What each page of a database file leads to, read from its bytes as SQLite's file format lays
// them out: a b-tree's interior page leads to its children, a cell whose value runs past its
// page to the first page of the rest (an overflow page), and an overflow page to the next. A
// page that does not read as a well-formed b-tree page leads nowhere: a walk that reaches it as
// one gives up, and so does a walk that leaves the file or reaches a page twice. Whatever a
// file holds, a tree that is followed gives every page SQLite reads for it.
#include "platform/dao/StoredPages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dao::detail {

// The row ids of a table's leaf page in their order, when it reads as one whose cells hold
// rising row ids: how many, the first and the last.
struct LeafRowIds {
  bool read = false;
  std::uint32_t count = 0;
  std::int64_t first = 0, last = 0;
};

class PageLinks {
public:
  // The row ids of `page` (the page size, which leaves `usable` bytes; `number` from 1) read as
  // a table's leaf page.
  static LeafRowIds RowIdsOfLeaf(std::uint32_t number, const unsigned char *page, std::uint32_t usable);

  // A file of `pages` pages whose pages each keep `usable` bytes for SQLite (the page size
  // less the bytes reserved at the end of each page).
  PageLinks(std::uint32_t pages, std::uint32_t usable);
  // Notes what page `number` (from 1) leads to, as a b-tree page and as an overflow page;
  // `page` holds its bytes (the page size, which leaves `usable` bytes). The row ids of a
  // table's leaf are noted only where ChangedLeaves may ask for them: of a leaf that the walks'
  // `differs` is to mark (`marked`), or whose values run on to pages it may mark.
  void Read(std::uint32_t number, const unsigned char *page, bool marked);
  // Every page of the tree whose root is `root`, its overflow pages too; none when the tree
  // cannot be followed.
  std::optional<std::vector<std::uint32_t>> Tree(std::uint32_t root) const;
  // The row ids that the leaves of a table's tree (root `root`) keep in a page `differs` marks
  // (the leaf itself or a page its values run on to) are in those ranges, one for each such
  // leaf, neighbours joined; the table's other rows are kept in unmarked pages alone. So where
  // the marks are those of the pages another file holds otherwise, that file's tree is the same
  // but for those leaves, whose row ids `other` gives (by page; its leaves as that file holds
  // them): its other rows are the same rows with the same row ids. None when the tree is no
  // table's, cannot be followed, has an inner page marked, keys out of order or out of their
  // page's range, or a marked leaf whose row ids (in either file) do not lie in its range.
  std::optional<std::vector<RowIdRange>> ChangedLeaves(std::uint32_t root, const std::vector<bool> &differs,
                                                       const std::vector<LeafRowIds> &other) const;

private:
  // Whether the page reads as a b-tree page; where its links are in mLinks (first the
  // children, then the overflow pages its cells begin); its first four bytes as a number (the
  // next page, when it is an overflow page).
  struct Page {
    bool tree = false;
    unsigned char type = 0;
    std::uint32_t first = 0, children = 0, overflows = 0;
    std::uint32_t next = 0;
    // A table's inner page: where the row id keys of its cells are in mKeys (one a child but the
    // first, which is the right child); a table's leaf: its row ids, where Read notes them.
    std::uint32_t keys = 0;
    LeafRowIds rows;
  };
  bool ReadTreePage(const unsigned char *page, std::uint32_t header, Page &links);
  // Notes in `overflows` the first overflow page of the cell at `at` (past its child page),
  // when its value does not fit in the page; false when the cell runs past the page.
  bool ReadPayload(const unsigned char *page, std::uint32_t at, bool tableLeaf,
                   std::vector<std::uint32_t> &overflows) const;

  std::uint32_t mUsable;
  std::vector<Page> mPages;
  std::vector<std::uint32_t> mLinks;
  std::vector<std::int64_t> mKeys;
  // The links of the page being read, kept from page to page so that reading allocates little.
  std::vector<std::uint32_t> mChildren, mOverflows;
  std::vector<std::int64_t> mCellKeys;
};

} // namespace dao::detail
