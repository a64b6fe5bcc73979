#pragma once
// The ranked designs that estimate once: the simple estimate-rank design (new samples at
// the highest estimates, the estimate grid written to "temp.csv") and the simple
// uncertainty-rank design (new samples where the estimate lies closest to the decision
// goal, the blocks to remediate of that one map as the picture).
#include <filesystem>
#include <vector>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace design {

// The estimate grid file: one line per block in flat order, each value as the print
// statement writes it (" 2.5 ", "-1E+20 "), CR LF, no header.
void WriteEstimateGridFile(const std::filesystem::path &path, const std::vector<double> &values);

// Appends the new points with their values to the estimation data file as simulated
// samples; a refusal (values that cannot be log-transformed) or a failed write ends the
// design: false, with the error in the record.
bool AppendSimulatedSamples(const producers::PictureInputs &inputs, const NewNodePoints &made,
                            clsErrorReport &errors);

// -|v - goal| for every block with a value; -1e20 where there is none.
std::vector<double> BoundaryScores(const std::vector<double> &values, double goal);

// Leaves the estimate in the block values and the new samples in the results; writes the
// estimate grid file into the estimation work folder.
void CalculateSimpleEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                                const RankedSearchOptions &options,
                                                producers::PictureResults &results, long &identified,
                                                clsErrorReport &errors);

// Leaves the remediation flags of the one estimate in the block values (the design record
// receives the volume and blocks to clean) and the new samples in the results.
void CalculateSimpleUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                                   const RankedSearchOptions &options,
                                                   clsRemedialDesign &remedial,
                                                   producers::PictureResults &results, long &identified,
                                                   clsErrorReport &errors);

} // namespace design
