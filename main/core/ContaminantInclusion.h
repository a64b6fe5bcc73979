#pragma once
// The inclusion rule of the contaminants that the project load and a change of analysis
// type share: which contaminants take part in the selected analysis.
#include <vector>

namespace controlpanel {

// Included flags of the contaminants (1-based; the last 11 entries, the pooled ones, are
// left as they are): the may-be-included flag, and under an analysis other than 1 with
// only registered contaminants shown, also the officially-assigned flag (a missing flag
// counts as not assigned). `numberIncluded` is the number of contaminants taken in.
void SetContaminantIsIncludedArray(bool showOnlyRegistered, long analysisType,
                                   const std::vector<bool> &officiallyAssigned,
                                   const std::vector<bool> &mayBeIncluded, std::vector<bool> &included,
                                   long &numberIncluded);

} // namespace controlpanel
