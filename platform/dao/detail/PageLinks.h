#pragma once
// What each page of a database file leads to, read from its bytes as SQLite's file format lays
// them out: a b-tree's interior page leads to its children, a cell whose value runs past its
// page to the first page of the rest (an overflow page), and an overflow page to the next. A
// page that does not read as a well-formed b-tree page leads nowhere: a walk that reaches it as
// one gives up, and so does a walk that leaves the file or reaches a page twice. Whatever a
// file holds, a tree that is followed gives every page SQLite reads for it.
#include <cstdint>
#include <optional>
#include <vector>

namespace dao::detail {

class PageLinks {
public:
  // A file of `pages` pages whose pages each keep `usable` bytes for SQLite (the page size
  // less the bytes reserved at the end of each page).
  PageLinks(std::uint32_t pages, std::uint32_t usable);
  // Notes what page `number` (from 1) leads to, as a b-tree page and as an overflow page;
  // `page` holds its bytes (the page size, which leaves `usable` bytes).
  void Read(std::uint32_t number, const unsigned char *page);
  // Every page of the tree whose root is `root`, its overflow pages too; none when the tree
  // cannot be followed.
  std::optional<std::vector<std::uint32_t>> Tree(std::uint32_t root) const;

private:
  // Whether the page reads as a b-tree page; where its links are in mLinks (first the
  // children, then the overflow pages its cells begin); its first four bytes as a number (the
  // next page, when it is an overflow page).
  struct Page {
    bool tree = false;
    std::uint32_t first = 0, children = 0, overflows = 0;
    std::uint32_t next = 0;
  };
  bool ReadTreePage(const unsigned char *page, std::uint32_t header, Page &links);
  // Notes in `overflows` the first overflow page of the cell at `at` (past its child page),
  // when its value does not fit in the page; false when the cell runs past the page.
  bool ReadPayload(const unsigned char *page, std::uint32_t at, bool tableLeaf,
                   std::vector<std::uint32_t> &overflows) const;

  std::uint32_t mUsable;
  std::vector<Page> mPages;
  std::vector<std::uint32_t> mLinks;
  // The links of the page being read, kept from page to page so that reading allocates little.
  std::vector<std::uint32_t> mChildren, mOverflows;
};

} // namespace dao::detail
