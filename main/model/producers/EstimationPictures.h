#pragma once
// The pictures of "Plot my data" and "Interpolate my data": the data plot (content 1), the
// block grid (7), the estimates (8), the probability of exceeding the decision goal (9)
// and the estimation variance (14).
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
// The samples coloured by value: include flags and plotted values; blocks untouched.
void DevelopDataPlotMap(const producers::PictureInputs &inputs, producers::PictureResults &results,
                        clsErrorReport &errors);
// The include flags of the blocks and samples, with the sample values plotted.
[[nodiscard]] bool DevelopGridMap(const producers::PictureInputs &inputs, producers::PictureResults &results,
                                  clsErrorReport &errors);
// Block estimates and variances of the contaminant's interpolation method.
[[nodiscard]] bool DevelopEstimationMap(const producers::PictureInputs &inputs,
                                        producers::PictureResults &results, clsErrorReport &errors);
// The estimation variance of every block (the block values), every sample plotted at 0.
// Indicator kriging gives probabilities and no estimation variance: that picture is refused.
[[nodiscard]] bool DevelopVarianceMap(const producers::PictureInputs &inputs,
                                      producers::PictureResults &results, clsErrorReport &errors);
// The probability of exceeding the decision goal that the modelling core works out into
// the remedial design record; samples plotted 1 above the goal, 0 otherwise.
[[nodiscard]] bool DevelopProbabilityMap(const producers::PictureInputs &inputs, model::ModellingCore &core,
                                         const clsRemedialDesign &design, producers::PictureResults &results,
                                         clsErrorReport &errors);

// The probability that the true value exceeds goal g at a block of estimate e and
// variance v under interpolation method `method` (3 ordinary kriging, 4 indicator kriging,
// others 0); -1e20 for a block without estimate.
double ExceedanceProbability(long method, bool logNormal, double e, double v, double g);

} // namespace modGeneralModeling
