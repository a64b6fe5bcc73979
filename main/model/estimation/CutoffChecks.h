#pragma once
// Checks of indicator cutoffs against the data: whether the data's distribution rises
// strictly from cutoff to cutoff (indicator kriging needs it), and the number or fraction
// of data at or below any thresholds (the cutoff editor's list, the distribution graph).
#include <vector>

class clsVariographySet;

namespace modGeneralModeling {

// Tells the analyst whether the distribution of the (selected) data at the set's cutoffs
// rises strictly; result false when it does not or there are no data to check.
void CheckIndicatorCutoffCDF(const std::vector<double> &eastings, const std::vector<double> &northings,
                             const std::vector<double> &depths, const std::vector<double> &values,
                             const std::vector<bool> &selected, bool useOnlySelected,
                             const clsVariographySet &variography, bool &result);

// The distribution of the (selected) data other than -1e20 at the thresholds, as counts or
// with divide as fractions; result false (with a message) when no data take part.
void CheckCutoffsAgainstData(const std::vector<double> &values, const std::vector<bool> &selected,
                             bool useOnlySelected, const std::vector<double> &thresholds,
                             std::vector<double> &distribution, bool divide, bool &result);

} // namespace modGeneralModeling
