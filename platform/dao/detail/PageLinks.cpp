#include "platform/dao/detail/PageLinks.h"

#include <algorithm>

namespace dao::detail {

namespace {

// The b-tree page types of the file format.
constexpr unsigned char kIndexInterior = 2, kTableInterior = 5, kIndexLeaf = 10, kTableLeaf = 13;
// The file's own header takes the first bytes of page 1.
constexpr std::uint32_t kFileHeader = 100;

std::uint32_t Big16(const unsigned char *p) {
  return (std::uint32_t(p[0]) << 8) | p[1];
}

std::uint32_t Big32(const unsigned char *p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// SQLite's variable-length integer at `at`, which must end before `end`; its length, 0 when it
// does not.
std::uint32_t Varint(const unsigned char *page, std::uint32_t at, std::uint32_t end, std::uint64_t &value) {
  value = 0;
  for (std::uint32_t i = 0; i < 9; ++i) {
    if (at + i >= end)
      return 0;
    const unsigned char byte = page[at + i];
    if (i == 8) {
      value = (value << 8) | byte;
      return 9;
    }
    value = (value << 7) | (byte & 0x7f);
    if (!(byte & 0x80))
      return i + 1;
  }
  return 0;
}

} // namespace

PageLinks::PageLinks(std::uint32_t pages, std::uint32_t usable) : mUsable(usable), mPages(pages) {}

LeafRowIds PageLinks::RowIdsOfLeaf(std::uint32_t number, const unsigned char *page, std::uint32_t usable) {
  LeafRowIds rows;
  const std::uint32_t header = number == 1 ? kFileHeader : 0;
  if (usable < header + 8 || page[header] != kTableLeaf)
    return rows;
  const std::uint32_t pointers = header + 8;
  const std::uint32_t cells = Big16(page + header + 3);
  if (pointers + 2 * cells > usable)
    return rows;
  for (std::uint32_t i = 0; i < cells; ++i) {
    const std::uint32_t at = Big16(page + pointers + 2 * i);
    std::uint64_t size = 0, rowid = 0;
    const std::uint32_t sizeLength = at < usable ? Varint(page, at, usable, size) : 0;
    if (sizeLength == 0 || Varint(page, at + sizeLength, usable, rowid) == 0)
      return rows;
    const auto id = static_cast<std::int64_t>(rowid);
    if (i > 0 && id <= rows.last)
      return rows;
    if (i == 0)
      rows.first = id;
    rows.last = id;
  }
  rows.count = cells;
  rows.read = true;
  return rows;
}

void PageLinks::Read(std::uint32_t number, const unsigned char *page, bool marked) {
  Page &links = mPages[number - 1];
  links.next = Big32(page);
  links.first = static_cast<std::uint32_t>(mLinks.size());
  links.keys = static_cast<std::uint32_t>(mKeys.size());
  links.type = page[number == 1 ? kFileHeader : 0];
  links.tree = ReadTreePage(page, number == 1 ? kFileHeader : 0, links);
  if (links.tree && links.type == kTableLeaf && (marked || links.overflows > 0))
    links.rows = RowIdsOfLeaf(number, page, mUsable);
}

bool PageLinks::ReadTreePage(const unsigned char *page, std::uint32_t header, Page &links) {
  const unsigned char type = page[header];
  if (type != kIndexInterior && type != kTableInterior && type != kIndexLeaf && type != kTableLeaf)
    return false;
  const bool interior = type == kIndexInterior || type == kTableInterior;
  const std::uint32_t pointers = header + (interior ? 12 : 8);
  const std::uint32_t cells = Big16(page + header + 3);
  if (pointers + 2 * cells > mUsable)
    return false;
  std::vector<std::uint32_t> &children = mChildren, &overflows = mOverflows;
  std::vector<std::int64_t> &keys = mCellKeys;
  children.clear();
  overflows.clear();
  keys.clear();
  if (interior)
    children.push_back(Big32(page + header + 8));
  // The longest value the page keeps whole, by the file format's rule.
  const std::uint32_t most = type == kTableLeaf ? mUsable - 35 : (mUsable - 12) * 64 / 255 - 23;
  for (std::uint32_t i = 0; i < cells; ++i) {
    std::uint32_t at = Big16(page + pointers + 2 * i);
    if (at < pointers + 2 * cells || at >= mUsable)
      return false;
    if (interior) {
      if (at + 4 > mUsable)
        return false;
      children.push_back(Big32(page + at));
      at += 4;
    }
    // The cells of a table's interior pages hold keys alone; a value of one byte's length that
    // the page keeps whole is told without reading further.
    if (type == kTableInterior) {
      std::uint64_t key = 0;
      if (Varint(page, at, mUsable, key) == 0)
        return false;
      keys.push_back(static_cast<std::int64_t>(key));
      continue;
    }
    if (at < mUsable && page[at] < 0x80 && page[at] <= most)
      continue;
    if (!ReadPayload(page, at, type == kTableLeaf, overflows))
      return false;
  }
  links.children = static_cast<std::uint32_t>(children.size());
  links.overflows = static_cast<std::uint32_t>(overflows.size());
  mLinks.insert(mLinks.end(), children.begin(), children.end());
  mLinks.insert(mLinks.end(), overflows.begin(), overflows.end());
  mKeys.insert(mKeys.end(), keys.begin(), keys.end());
  return true;
}

bool PageLinks::ReadPayload(const unsigned char *page, std::uint32_t at, bool tableLeaf,
                            std::vector<std::uint32_t> &overflows) const {
  std::uint64_t size = 0;
  const std::uint32_t sizeLength = Varint(page, at, mUsable, size);
  if (sizeLength == 0)
    return false;
  // How much of the value the page keeps, by the file format's rule. A value the page keeps
  // whole leads nowhere (whatever else the cell holds is read from this page alone).
  const std::uint64_t usable = mUsable;
  const std::uint64_t most = tableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23;
  if (size <= most)
    return true;
  at += sizeLength;
  // A table's leaf cell holds the row id between the size and the value.
  if (tableLeaf) {
    std::uint64_t rowid = 0;
    const std::uint32_t rowidLength = Varint(page, at, mUsable, rowid);
    if (rowidLength == 0)
      return false;
    at += rowidLength;
  }
  const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
  const std::uint64_t fill = least + (size - least) % (usable - 4);
  const std::uint64_t local = fill <= most ? fill : least;
  if (at + local + 4 > mUsable)
    return false;
  overflows.push_back(Big32(page + at + local));
  return true;
}

std::optional<std::vector<std::uint32_t>> PageLinks::Tree(std::uint32_t root) const {
  std::vector<std::uint32_t> pages;
  std::vector<bool> reached(mPages.size() + 1);
  // Each page to visit, with whether it is reached as a tree page (or as an overflow page).
  std::vector<std::pair<std::uint32_t, bool>> next{{root, true}};
  while (!next.empty()) {
    const auto [number, tree] = next.back();
    next.pop_back();
    if (number == 0 || number > mPages.size() || reached[number])
      return std::nullopt;
    reached[number] = true;
    pages.push_back(number);
    const Page &page = mPages[number - 1];
    if (!tree) {
      if (page.next != 0)
        next.push_back({page.next, false});
      continue;
    }
    if (!page.tree)
      return std::nullopt;
    for (std::uint32_t i = 0; i < page.children + page.overflows; ++i)
      next.push_back({mLinks[page.first + i], i < page.children});
  }
  return pages;
}

namespace {

// Whether `id` lies in the range.
bool Within(std::int64_t id, const RowIdRange &range) {
  return (!range.after || id > *range.after) && (!range.upTo || id <= *range.upTo);
}

// Whether the leaf's row ids lie in the range (a leaf without rows does).
bool RowsWithin(const LeafRowIds &rows, const RowIdRange &range) {
  return rows.read && (rows.count == 0 || (Within(rows.first, range) && Within(rows.last, range)));
}

} // namespace

std::optional<std::vector<RowIdRange>> PageLinks::ChangedLeaves(std::uint32_t root,
                                                                const std::vector<bool> &differs,
                                                                const std::vector<LeafRowIds> &other) const {
  std::vector<RowIdRange> changed;
  std::vector<bool> reached(mPages.size() + 1);
  const auto reach = [&](std::uint32_t number) {
    if (number == 0 || number > mPages.size() || reached[number])
      return false;
    reached[number] = true;
    return true;
  };
  // Whether a page the overflow chain from `first` runs through is marked; none when the chain
  // cannot be followed.
  const auto chainDiffers = [&](std::uint32_t first) -> std::optional<bool> {
    bool marked = false;
    for (std::uint32_t number = first; number != 0; number = mPages[number - 1].next) {
      if (!reach(number))
        return std::nullopt;
      marked = marked || differs[number];
    }
    return marked;
  };
  std::vector<std::pair<std::uint32_t, RowIdRange>> next{{root, {}}};
  while (!next.empty()) {
    const auto [number, range] = next.back();
    next.pop_back();
    if (!reach(number))
      return std::nullopt;
    const Page &page = mPages[number - 1];
    if (!page.tree)
      return std::nullopt;
    if (page.type == kTableInterior) {
      if (differs[number] || page.children == 0)
        return std::nullopt;
      // The right child first, then the cells' children, each below its key.
      std::optional<std::int64_t> after = range.after;
      for (std::uint32_t i = 1; i < page.children; ++i) {
        const std::int64_t key = mKeys[page.keys + i - 1];
        if (!Within(key, range) || (after && key <= *after))
          return std::nullopt;
        next.push_back({mLinks[page.first + i], RowIdRange{after, key}});
        after = key;
      }
      next.push_back({mLinks[page.first], RowIdRange{after, range.upTo}});
      continue;
    }
    if (page.type != kTableLeaf)
      return std::nullopt;
    bool marked = differs[number];
    for (std::uint32_t i = 0; i < page.overflows; ++i) {
      const auto chain = chainDiffers(mLinks[page.first + page.children + i]);
      if (!chain)
        return std::nullopt;
      marked = marked || *chain;
    }
    if (!marked)
      continue;
    if (!RowsWithin(page.rows, range) ||
        (differs[number] && (number > other.size() || !RowsWithin(other[number - 1], range))))
      return std::nullopt;
    changed.push_back(range);
  }
  // Neighbouring leaves' ranges joined, in the order of their row ids.
  std::sort(changed.begin(), changed.end(), [](const RowIdRange &a, const RowIdRange &b) {
    if (!a.after)
      return b.after.has_value();
    return b.after && *a.after < *b.after;
  });
  std::vector<RowIdRange> joined;
  for (const RowIdRange &range : changed)
    if (!joined.empty() && joined.back().upTo && range.after && *joined.back().upTo == *range.after)
      joined.back().upTo = range.upTo;
    else
      joined.push_back(range);
  return joined;
}

} // namespace dao::detail
