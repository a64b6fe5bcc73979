#pragma once
// Lists of documentation item or option numbers, as the offer tables write them: runs of
// numbers and lists joined one after the other.
#include <vector>

namespace documentationlists {

// from, from + 1, ..., to.
inline std::vector<long> Range(long from, long to) {
  std::vector<long> out;
  for (long i = from; i <= to; ++i)
    out.push_back(i);
  return out;
}

// The first list followed by the second.
inline std::vector<long> Plus(std::vector<long> a, const std::vector<long> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace documentationlists
