#pragma once
// The Bayesian pictures of a Geobayesian prior data set: the posterior probability that the
// supporting contaminant exceeds the threshold (content 23, the prior updated with the
// kriged indicators of the supporting samples; its variance, content 24, takes the same
// steps), and the cost curves of cleaning every
// included block whose probability exceeds a level (content 12 for the prior, 40 from the
// stored prior alone).
#include <string>
#include <vector>

#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace dao {
class Database;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct BayesianRequest {
  BayesianRequest(dao::Database &db_, const estimation::SampleArrays &supporting_)
      : db(db_), supporting(supporting_) {}
  dao::Database &db;
  std::string priorName;
  // The supporting contaminant's samples under the data query.
  const estimation::SampleArrays &supporting;
  double threshold = 0;
};

// The prior of a Geobayesian data set updated with indicators of supporting samples: the
// posterior probability per block (1-based, -1e20 outside the inclusion or the prior), the
// samples' 0/1 indicators and include flags, the block include flags, and the prior of every
// block ([column][row][layer] from 0) for later updates.
struct Posterior {
  std::vector<double> probability, variance, indicators;
  std::vector<bool> blockIncluded, sampleIncluded;
  std::vector<std::vector<std::vector<double>>> priorProbability, priorVariance;
};
// The prior of every block into the posterior's prior grids, and its probabilities in block
// order (1-based); false when it does not cover the grid (then in the record).
[[nodiscard]] bool ReadPriorOf(const producers::PictureInputs &inputs, const BayesianRequest &request,
                               Posterior &posterior, std::vector<double> &probabilities,
                               clsErrorReport &errors);
// Reads the prior, includes the supporting samples and the blocks, turns the samples into
// indicators above the threshold and updates the prior with them; false after a failure or
// when no sample feeds the update (then in the record).
[[nodiscard]] bool UpdatePriorWithSupport(const producers::PictureInputs &inputs,
                                          const BayesianRequest &request, Posterior &posterior,
                                          clsErrorReport &errors);
// The prior of `posterior` updated with indicator samples (1-based) and their include flags
// into probability (and, when asked, variance) over the included blocks, whose flag is
// cleared where the prior has no value; false after a failure (then in the record).
[[nodiscard]] bool UpdatePriorWithIndicators(const producers::PictureInputs &inputs,
                                             const estimation::SampleArrays &indicators,
                                             const std::vector<bool> &sampleIncluded,
                                             const Posterior &posterior, std::vector<bool> &blockIncluded,
                                             std::vector<double> &probability, clsErrorReport &errors,
                                             std::vector<double> *variance = nullptr);

// Hands the posterior's picture over: the block values given, its block flags, the samples'
// indicators as plotted values and their include flags.
void CommitPosterior(Posterior &posterior, std::vector<double> &&blockValues,
                     producers::PictureResults &results);

// The cost curve: levels (i - 1) / (P - 1) for i = 1..P and the cost of the area of concern
// of each level as a probability goal (CalculateBlockScaleRemediation on the grid and layers
// of `settings`: the included blocks of interpolated layers whose probability, not -1e20, is
// above the level, with the blocks above them when the overburden is asked for), its volume
// times the cost per unit volume. P below 2 is a division by zero.
struct CostCurve {
  std::vector<double> levels, costs;
};
void CalculateCostByProbabilityLevel(const std::vector<double> &probabilities,
                                     const std::vector<bool> &included,
                                     const clsGeospatialParameters &settings, bool overburden,
                                     double costPerUnitVolume, long points, CostCurve &curve);

// The picture of the prior updated with the supporting samples: the posterior probability
// or variance of every block in the block values, the supporting samples' 0/1 indicators
// as plotted values; the supporting samples, with their measured values, replace the
// current samples. A failure keeps the earlier picture.
enum class PosteriorMoment { Probability, Variance };
[[nodiscard]] bool DevelopPosteriorPicture(PosteriorMoment moment, const producers::PictureInputs &inputs,
                                           const BayesianRequest &request, producers::PictureResults &results,
                                           estimation::SampleArrays &currentSamples, clsErrorReport &errors);
// Content 23: the posterior probabilities.
[[nodiscard]] bool DevelopBayesianProbabilityMapForRemedialDesign(const producers::PictureInputs &inputs,
                                                                  const BayesianRequest &request,
                                                                  producers::PictureResults &results,
                                                                  estimation::SampleArrays &currentSamples,
                                                                  clsErrorReport &errors);
// Content 12 of a prior: the cost curve of the posterior probabilities.
[[nodiscard]] bool DevelopBayesianCostProbabilityMap(const producers::PictureInputs &inputs,
                                                     const BayesianRequest &request, double costPerUnitVolume,
                                                     bool overburden, long points, CostCurve &curve,
                                                     clsErrorReport &errors);
// Content 40: the cost curve of the stored prior probabilities.
void DevelopBayesianCostRemedialMap(dao::Database &db, const std::string &priorName,
                                    const producers::PictureInputs &inputs, double costPerUnitVolume,
                                    bool overburden, long points, producers::PictureResults &results,
                                    CostCurve &curve, clsErrorReport &errors);

} // namespace modGeneralModeling
