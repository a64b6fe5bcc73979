#pragma once
// The ranked designs on an estimate of the contaminant: the high value designs (new samples
// at the highest estimates) and the area of concern boundary designs (new samples where the
// estimate lies closest to the decision goal, the blocks to remediate as the picture).
// Without simulated sampling the grid is estimated once and a new sample takes its block's
// estimate; with it, each new sample takes the value the model predicts at its place and
// joins the data before the whole grid is estimated again for the next one.
#include <filesystem>
#include <vector>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace modGeneralModeling {
struct BayesianRequest;
}

namespace design {

// The estimate grid file: one line per block in flat order, each value as the print
// statement writes it (" 2.5 ", "-1E+20 "), CR LF, no header.
void WriteEstimateGridFile(const std::filesystem::path &path, const std::vector<double> &values);

// -|v - goal| for every block with a value; -1e20 where there is none.
std::vector<double> BoundaryScores(const std::vector<double> &values, double goal);

// Geobayesian data (medium 8) are ranked on their prior, `prior`, updated with 0/1
// indicators of the supporting samples: the high value designs take the highest posterior
// probabilities, the boundary designs the probabilities closest to 0.5, and a new point's
// value is 1 where its block's posterior probability is above 0.5, else 0.

// Leaves the estimate in the block values and the new samples in the results; writes the
// estimate grid file into the estimation work folder.
void CalculateSimpleEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                                const RankedSearchOptions &options,
                                                producers::PictureResults &results, long &identified,
                                                clsErrorReport &errors,
                                                const modGeneralModeling::BayesianRequest *prior = nullptr);

// Leaves the final prediction map (the data plus every new sample) in the block values and
// the new samples in the results.
void CalculateEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &options,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors,
                                          const modGeneralModeling::BayesianRequest *prior = nullptr);

// Leave the remediation flags of the one estimate (simple) or of the final prediction map
// in the block values (the design record receives the volume and blocks to clean) and the
// new samples in the results. A simulated sample the estimation data file refuses ends the
// design.
void CalculateSimpleUncertaintyRankSampleLocations(
    const producers::PictureInputs &inputs, const RankedSearchOptions &options, clsRemedialDesign &remedial,
    producers::PictureResults &results, long &identified, clsErrorReport &errors,
    const modGeneralModeling::BayesianRequest *prior = nullptr);
void CalculateUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                             const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                             producers::PictureResults &results, long &identified,
                                             clsErrorReport &errors,
                                             const modGeneralModeling::BayesianRequest *prior = nullptr);

} // namespace design
