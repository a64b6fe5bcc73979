/*
 * Ranks values from 1 in ascending order, ties sharing the mean of their positions: 10, 20, 20, 5
 * gives 2, 3.5, 3.5, 1.
 */
#include "risklib/stats/modStats.h"

#include <algorithm>
#include <numeric>

namespace modStats {

std::vector<double> MidRanks(const std::vector<double> &values) {
  std::vector<size_t> order(values.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (size_t start = 0; start < order.size();) {
    size_t end = start + 1;
    while (end < order.size() && values[order[end]] == values[order[start]])
      ++end;
    // Positions start+1 .. end share the mean of those positions.
    const double shared = (static_cast<double>(start + 1) + static_cast<double>(end)) / 2;
    // Writing through order puts the ranks back in input order, so callers can pair them with
    // their values.
    for (size_t i = start; i < end; ++i)
      ranks[order[i]] = shared;
    start = end;
  }
  return ranks;
}

} // namespace modStats
