#pragma once
// Indicator kriging (scheme 4): the local distribution of every block at the indicator
// cutoffs of the contaminant's variography set, from the outside library one super block
// at a time through "ik3d.par"; each super block's output is kept in a file of its own,
// and after the last layer the post-processing turns the distributions into one value per
// block (mean, percentile or probability of exceeding a threshold).
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <string>
#include <vector>

class clsErrorReport;
class clsVariographySet;

namespace modGeneralModeling {

// The refusals of indicator kriging's cutoffs, in the error report: no indicator cutoff, an
// empty cutoff value, or an empty box or an unusable model of one.
[[nodiscard]] bool CheckIndicatorCutoffs(const clsVariographySet &variography, bool threeDimensional,
                                         clsErrorReport &errors);

// The work file of one super block: the kind's prefix, the layer, "_", the super row, "_",
// the super column and ".out" ("ik3dSuperYPartialX1_4_4.out"). The separators keep the
// files of rows and columns of more than one digit apart.
std::string IndicatorSuperBlockFileName(const estimation::SuperBlock &block,
                                        const estimation::SuperBlockDivision &division);

void WriteIndicatorKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters &settings,
                                           const clsVariographySet &variography,
                                           const std::vector<double> &globalDistribution,
                                           const estimation::SuperBlock &block,
                                           const std::string &outputFileName,
                                           const std::filesystem::path &folder);

void IndicatorKrigingMethod(const estimation::EstimationContext &context,
                            const clsVariographySet &variography, long gslibOption, double gslibParameter,
                            std::vector<double> &estimate);

} // namespace modGeneralModeling
