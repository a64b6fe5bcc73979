#pragma once
// The lists that callers of the human-health classes write entry by entry: entry i
// (counted from 1) is element i - 1; writing beyond the end grows the list (new entries 0),
// an index below 1 does nothing.
#include <vector>

namespace hhlist {

template <class T> void SetEntry(std::vector<T> &list, long index, T value) {
  if (index < 1)
    return;
  if (list.size() < static_cast<size_t>(index))
    list.resize(static_cast<size_t>(index));
  list[static_cast<size_t>(index) - 1] = std::move(value);
}

} // namespace hhlist
