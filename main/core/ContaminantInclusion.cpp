/*
 * Derives the included flags from the may-be-included and assigned flags and recounts them from
 * zero on each call.
 */
#include "main/core/ContaminantInclusion.h"

namespace controlpanel {

void SetContaminantIsIncludedArray(bool showOnlyRegistered, long analysisType,
                                   const std::vector<bool> &officiallyAssigned,
                                   const std::vector<bool> &mayBeIncluded, std::vector<bool> &included,
                                   long &numberIncluded) {
  // Entry 0 and the 11 pooled entries are not counted: 15 flags give last = 3, so 1..3 are set and
  // 4..14 stay untouched. With 12 flags or fewer the loop does not run.
  const long last = static_cast<long>(mayBeIncluded.size()) - 1 - 11;
  if (static_cast<long>(included.size()) < last + 1)
    included.resize(static_cast<size_t>(last + 1), false);
  const bool registeredOnly = showOnlyRegistered && analysisType != 1;
  numberIncluded = 0;
  for (long i = 1; i <= last; ++i) {
    const auto idx = static_cast<size_t>(i);
    bool flag = mayBeIncluded[idx];
    if (registeredOnly)
      flag = flag && idx < officiallyAssigned.size() && officiallyAssigned[idx];
    included[idx] = flag;
    numberIncluded += flag;
  }
}

} // namespace controlpanel
