#pragma once
// Cross validation: every included sample is left out in turn and estimated at its own
// place from the other samples with the contaminant's interpolation settings; the
// estimate minus the measured value is that sample's error. Every method runs in process
// over arrays: inverse distance, nearest neighbour, ordinary and indicator kriging through
// the estimation library's leave-one-out functions (the same search, model and solver as
// the map), natural neighbour through one triangulation of all neighbours from which each
// left-out sample's vertex is taken out in turn. Kriged values
// are finished as the map finishes them (log-normal back-transform and percentile of
// ordinary kriging; the post-processing of indicator kriging).
#include <filesystem>
#include <vector>

#include "main/model/estimation/EstimationContext.h"

class clsErrorReport;
class clsGeospatialParameters;
class clsVariographySet;
namespace kova {
class Feedback;
}

namespace modCrossValidation {

// One sample set, 1-based arrays of equal length (entry 0 unused).
using SampleArrays = estimation::SampleArrays;

// The refusal of fewer than two included samples.
inline constexpr const char *kTooFewSamplesText =
    "Must have more than one included data point to perform cross validation.";
// The refusal of a contaminant without an interpolation method.
inline constexpr const char *kNoMethodText =
    "No interpolation method is chosen for this contaminant. Choose one in the interpolation step and try "
    "again.";
// The report of a run the analyst cancelled.
inline constexpr const char *kCanceledText = "The cross validation was cancelled.";

// The errors (1..N) of the whole data set against the neighbour data set. Sample l is left
// out of the neighbours by its own position: `neighbourOfSample[l]` is its index among the
// neighbours (0 when it is not one of them). Samples not included, and samples without an
// estimate, get -1e20. With `dataInDepth` the depths take part in the search and the
// model. Failures and a cancel are left in the error report. The progress window shows
// "Evaluating l of N data points."; without one given, the program's estimation progress
// window is made for the run. With a work folder, its "temp.dat" holds afterwards the
// neighbours of the last sample evaluated, as an estimation of that sample from the files
// would have left it.
void CalculateCrossValidationValues(const clsGeospatialParameters &settings,
                                    const clsVariographySet &variography, bool logNormal, bool dataInDepth,
                                    const SampleArrays &neighbours, const SampleArrays &whole,
                                    const std::vector<bool> &include,
                                    const std::vector<long> &neighbourOfSample, std::vector<double> &errors,
                                    clsErrorReport &report, kova::Feedback *progress = nullptr,
                                    const std::filesystem::path *workFolder = nullptr);

// The neighbour position of every sample of `whole` when the neighbours are the samples
// whose flag is set, in order (all samples when `flags` is empty).
std::vector<long> NeighbourPositions(long wholeCount, const std::vector<bool> &flags);

} // namespace modCrossValidation
