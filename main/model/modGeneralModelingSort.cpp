/*
 * Sorts one-based value lists in either direction without moving the input: a list of positions is
 * sorted first, then values and companions are copied out in that order. Element 0 is a
 * placeholder, so a list with fewer than two elements counts as empty and leaves ok false with the
 * outputs untouched.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "main/core/Feedback.h"
#include "main/model/modGeneralModeling.h"

namespace modGeneralModeling {

namespace {

// The input positions (1..u) in sorted order; a stable sort, so that equal values keep
// their input order whichever the direction.
std::vector<long> SortedPositions(const std::vector<double> &values, bool ascending) {
  // Needs at least the placeholder element, since an empty list would make the size wrap around;
  // both callers check this first. Values 3, 1, 2 in ascending order give positions 2, 3, 1.
  std::vector<long> order(values.size() - 1);
  std::iota(order.begin(), order.end(), 1L);
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    return ascending ? values[static_cast<size_t>(a)] < values[static_cast<size_t>(b)]
                     : values[static_cast<size_t>(a)] > values[static_cast<size_t>(b)];
  });
  return order;
}

double CompanionAt(const std::vector<double> &companion, long position) {
  return companion.at(static_cast<size_t>(position));
}

} // namespace

// The outputs must be separate vectors from the inputs, because they are zeroed before the copy
// reads the inputs. Each companion needs an element for every position of values; a shorter one
// throws std::out_of_range.
void SortValuesWithProgress(const std::vector<double> &values, const std::vector<double> &first,
                            const std::vector<double> &second, bool ascending, std::vector<double> &sorted,
                            std::vector<double> &firstSorted, std::vector<double> &secondSorted,
                            std::vector<long> &positions, bool &ok, kova::Feedback &progress) {
  ok = false;
  progress.SetText("Sorting...");
  progress.SetMaximum(100);
  if (values.size() < 2) {
    progress.SetMaximum(0);
    return;
  }
  const long u = static_cast<long>(values.size()) - 1;
  const std::vector<long> order = SortedPositions(values, ascending);
  for (auto *out : {&sorted, &firstSorted, &secondSorted})
    out->assign(static_cast<size_t>(u) + 1, 0.0);
  positions.assign(static_cast<size_t>(u) + 1, 0);
  for (long i = 1; i <= u; ++i) {
    // Progress and cancellation are handled once per hundred items; item 100 of 250 shows 40.
    // Cancelling leaves the outputs partly filled and ok false, so callers must test ok before
    // using them.
    if (i % 100 == 0) {
      progress.SetText("Sorting...");
      progress.SetProgress(std::nearbyint(static_cast<double>(i) / u * 100));
      if (progress.IsCanceled()) {
        progress.SetMaximum(0);
        return;
      }
    }
    const long from = order[static_cast<size_t>(i - 1)];
    const auto at = static_cast<size_t>(i);
    sorted[at] = values[static_cast<size_t>(from)];
    firstSorted[at] = CompanionAt(first, from);
    secondSorted[at] = CompanionAt(second, from);
    positions[at] = from;
  }
  progress.SetMaximum(0);
  ok = true;
}

void SortValuesKeepingIndex(const std::vector<double> &values, bool ascending, std::vector<double> &sorted,
                            std::vector<long> &positions, bool &ok) {
  ok = false;
  if (values.size() < 2)
    return;
  const std::vector<long> order = SortedPositions(values, ascending);
  // Clears sorted before values is read again, so the two must not be the same vector.
  sorted.assign(values.size(), 0.0);
  positions.assign(values.size(), 0);
  for (size_t i = 1; i < values.size(); ++i) {
    positions[i] = order[i - 1];
    sorted[i] = values[static_cast<size_t>(order[i - 1])];
  }
  ok = true;
}

} // namespace modGeneralModeling
