#pragma once
// Lists whose entries are numbered from 1, as the library's classes and windows take and
// give them: a let beyond the end grows the list and keeps its entries, a get beyond it
// gives the empty value. Entry i is element i - 1.
#include <vector>

namespace plova {

template <class T> void SetAt(std::vector<T> &list, long index, const T &value) {
  if (index < 1)
    return;
  if (static_cast<long>(list.size()) < index)
    list.resize(static_cast<size_t>(index));
  list[static_cast<size_t>(index) - 1] = value;
}

template <class T> T GetAt(const std::vector<T> &list, long index, const T &none) {
  return index >= 1 && index <= static_cast<long>(list.size()) ? T(list[static_cast<size_t>(index) - 1])
                                                               : none;
}

// The entries of a list numbered from 1 as a list whose entry 0 is unused.
template <class T> std::vector<T> WithEntryZero(const std::vector<T> &list) {
  std::vector<T> out{T()};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

// Entry i of a list whose entry 0 is unused; the empty value outside it.
template <class T> T ResultAt(const std::vector<T> &list, long i, const T &none) {
  return i >= 1 && i < static_cast<long>(list.size()) ? T(list[static_cast<size_t>(i)]) : none;
}

} // namespace plova
