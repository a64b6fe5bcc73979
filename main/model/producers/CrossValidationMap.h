#pragma once
// The cross-validation map (picture content 36): every included sample left out in turn
// and estimated from the others with the contaminant's interpolation settings; the map
// shows at each sample its error, absolute error or percentage error, as the analyst chose
// on the cross-validation step. The summaries of the signed errors are shown first.
#include <string>
#include <vector>

#include "main/model/producers/PictureState.h"

class clsCrossValidationInformation;
class clsErrorReport;

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
// The message shown once when some percentage errors could not be worked out.
inline constexpr const char *kPercentageErrorText =
    "Percentage error values (Error/Sample Value*100) could not be estimated at some locations because the "
    "sample values are zero. These will included as unestimated points (empty sample point with an X "
    "through it).";

// Leaves the plotted values (one per sample; -1e20 for a sample without a value) and the
// data include flags in the results when it succeeds; a failure or a cancel leaves them
// as they were.
[[nodiscard]] bool DevelopCrossValidationMap(const producers::PictureInputs &inputs,
                                             clsCrossValidationInformation &information,
                                             producers::PictureResults &results, clsErrorReport &errors);

// The signed errors (1..n) turned into what the information's plot choice asks for: left
// as they are, their absolute values, or |e| / v x 100 rounded to two decimals (half to
// even) for a sample value v above 0. Returns true when some sample's percentage could
// not be worked out (v of 0 or below; that entry becomes -1e20).
bool PlottedCrossValidationErrors(const clsCrossValidationInformation &information,
                                  const std::vector<double> &sampleValues, std::vector<double> &errors);

} // namespace modGeneralModeling
