#pragma once
// The samples in a special light: the data screen against the decision goal (contents 19
// and 20), the samples of a MARSSIM survey with its sample grid (42), and the local
// indicator of spatial association over the block grid (37).
#include <string>
#include <vector>

#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsMARSSIMSampleDesign;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
// Flags the samples above the decision goal that the modelling core works out into the
// design record and tells the analyst how many lie inside and outside the selected area.
void DevelopDataScreenMap(const producers::PictureInputs &inputs, model::ModellingCore &core,
                          const clsRemedialDesign &design, producers::PictureResults &results,
                          clsErrorReport &errors);
// The exceedance flags (1..n) of the values above goal g and the counts of flagged samples
// with and without their include flag.
void ScreenSamplesAgainstGoal(const std::vector<double> &values, const std::vector<bool> &included,
                              double goal, std::vector<bool> &flags, long &inside, long &outside);
// The analyst's message of a data screen.
std::string DataScreenCountMessage(long inside, long outside);

// The samples at depth 0 inside the survey's site boundary, and the survey's sample grid as
// the new sample locations. The layer design keeps its own boundary.
void DevelopMARSSIMDataPlotMap(const producers::PictureInputs &inputs, const clsMARSSIMSampleDesign &survey,
                               producers::PictureResults &results, clsErrorReport &errors);

// The local statistic of the estimation parameters' LISA model at every block.
[[nodiscard]] bool DevelopMoransIMap(const producers::PictureInputs &inputs,
                                     producers::PictureResults &results, clsErrorReport &errors);

} // namespace modGeneralModeling
