/*
 * Updates a stored prior block by block with the indicators of supporting samples, and prices the
 * clean-up of block probabilities level by level. UpdatePriorWithSupport fills a Posterior in a
 * fixed order: prior, sample flags, block flags, indicators, then the kriging that combines them.
 * The picture functions work on local results and hand them over only at the end, so an early
 * return leaves the caller's picture and curve untouched. The cost curve takes its probabilities
 * either from that posterior or straight from the stored prior.
 */
#include "main/model/producers/BayesianMaps.h"

#include <algorithm>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colLayer.h"
#include "main/model/estimation/BetaPriorGrid.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/VariogramPlots.h"
#include "main/project/PriorTables.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

using producers::PictureInputs;

namespace {

using Grid3 = std::vector<std::vector<std::vector<double>>>;

modDatabaseOperations::PriorBlockGrid PriorGrid(const clsGeospatialParameters &settings) {
  const clsGridDefinition &g = *settings.GridDefinition();
  return {g.NumberOfX(), g.NumberOfY(), settings.Layers()->Count()};
}

// The stored prior of every block; false (with the report) when it does not cover the grid.
bool ReadPrior(dao::Database &db, const std::string &priorName,
               const modDatabaseOperations::PriorBlockGrid &grid, std::vector<double> &probabilities,
               std::vector<double> &variances, clsErrorReport &errors) {
  bool read = false;
  long valued = 0;
  modDatabaseOperations::ReadPriorProbabilityAndVariance(db, priorName, read, probabilities, variances, grid,
                                                         valued);
  if (!read)
    producers::Refuse(errors, "The stored probabilities of " + priorName +
                                  " do not cover the blocks of its grid. Check the prior's layer design.");
  return read;
}

// A flat block array laid out by column, row and layer from 0.
Grid3 ByColumnRowLayer(const std::vector<double> &flat, const modDatabaseOperations::PriorBlockGrid &grid) {
  Grid3 out(std::size_t(grid.nx), std::vector<std::vector<double>>(
                                      std::size_t(grid.ny), std::vector<double>(std::size_t(grid.layers))));
  // Call this only after ReadPrior has succeeded: the flat array is indexed unchecked, and a short
  // one would be read past its end. FlatIndex is given positions from 1 while the result counts
  // from 0, so block (1, 1, 1) lands in [0][0][0] and block (3, 2, 1) in [2][1][0].
  for (long l = 1; l <= grid.layers; ++l)
    for (long r = 1; r <= grid.ny; ++r)
      for (long c = 1; c <= grid.nx; ++c)
        out[std::size_t(c - 1)][std::size_t(r - 1)][std::size_t(l - 1)] =
            flat[std::size_t(grid.FlatIndex(c, r, l))];
  return out;
}

bool IncludeBlocks(const PictureInputs &inputs, std::vector<bool> &included, clsErrorReport &errors) {
  return producers::IncludeBlocksOfGrid(*inputs.settings.GridDefinition(), inputs.layers, included, errors,
                                        inputs.status);
}

} // namespace

bool ReadPriorOf(const PictureInputs &inputs, const BayesianRequest &r, Posterior &post,
                 std::vector<double> &probabilities, clsErrorReport &errors) {
  const auto grid = PriorGrid(inputs.settings);
  std::vector<double> variances;
  if (!ReadPrior(r.db, r.priorName, grid, probabilities, variances, errors))
    return false;
  post.priorProbability = ByColumnRowLayer(probabilities, grid);
  post.priorVariance = ByColumnRowLayer(variances, grid);
  return true;
}

bool UpdatePriorWithSupport(const PictureInputs &inputs, const BayesianRequest &r, Posterior &post,
                            clsErrorReport &errors) {
  // The first failure ends the update with the posterior only partly filled, so a caller must not
  // use it after false.
  producers::ShowCalculating(inputs);
  std::vector<double> priorProbability;
  if (!ReadPriorOf(inputs, r, post, priorProbability, errors))
    return false;
  const PictureInputs onSupport = producers::OnSamples(inputs, r.supporting);
  producers::IncludeSamples(onSupport, post.sampleIncluded, errors);
  if (errors.ErrorID() != 0 || !IncludeBlocks(inputs, post.blockIncluded, errors))
    return false;
  estimation::SampleArrays data;
  // This is a gate: the kriging takes the indicators built below rather than these arrays, but a
  // failure here stops the update before that work starts.
  if (!producers::GatherEstimationData(onSupport, post.sampleIncluded, data, errors))
    return false;
  // All supporting values are passed, included or not, so that the indicators stay aligned with
  // the coordinates and the include flags. With a threshold of 5, values 3, 5 and 8 become 0, 0
  // and 1.
  post.indicators = IndicatorsAbove(r.supporting.values, r.threshold);
  const estimation::SampleArrays indicatorSamples{post.indicators, r.supporting.eastings,
                                                  r.supporting.northings, r.supporting.depths};
  // The posterior is passed both as the source of the prior and, through its members, as the place
  // for the results. That works because the callee reads only the two prior grids through its
  // const reference.
  return UpdatePriorWithIndicators(inputs, indicatorSamples, post.sampleIncluded, post, post.blockIncluded,
                                   post.probability, errors, &post.variance);
}

bool UpdatePriorWithIndicators(const PictureInputs &inputs, const estimation::SampleArrays &indicators,
                               const std::vector<bool> &sampleIncluded, const Posterior &post,
                               std::vector<bool> &blockIncluded, std::vector<double> &probability,
                               clsErrorReport &errors, std::vector<double> *variance) {
  // Error 91 is the Visual Basic run-time error for an object that is not set; the variography is
  // dereferenced below, so a missing one must stop here.
  if (!inputs.variography)
    vbrt::Raise(91);
  estimation::EstimationContext context{indicators, inputs.settings, blockIncluded, errors};
  context.threeDimensional = inputs.dataSpreadInDepth;
  context.progress = inputs.progress;
  context.inProcess = inputs.inProcess;
  context.folder = estimation::EstimationWorkFolder();
  std::vector<double> posteriorVariance;
  // The kriging takes a vector for the variance in any case, so a local one stands in when the
  // caller passed no pointer. The block flags are an output too, as blocks without a prior value
  // get theirs cleared.
  CalculateBetaPriorGridByKriging(context, sampleIncluded, inputs.variography->Cutoff(0),
                                  post.priorProbability, post.priorVariance, blockIncluded, probability,
                                  variance ? *variance : posteriorVariance);
  return errors.ErrorID() == 0;
}

void CommitPosterior(Posterior &post, std::vector<double> &&blockValues, producers::PictureResults &results) {
  producers::PictureOutputs out;
  // blockValues may refer to a vector of this same posterior, as it does in
  // DevelopPosteriorPicture; the moves below leave probability and variance alone. Afterwards the
  // posterior's flags and indicators must not be read.
  out.blockValues = std::move(blockValues);
  out.blockIncluded = std::move(post.blockIncluded);
  out.plottedValues = std::move(post.indicators);
  out.dataIncluded = std::move(post.sampleIncluded);
  producers::CommitOutputs(std::move(out), results);
}

void CalculateCostByProbabilityLevel(const std::vector<double> &probabilities,
                                     const std::vector<bool> &included,
                                     const clsGeospatialParameters &settings, bool overburden,
                                     double costPerUnitVolume, long points, CostCurve &curve) {
  // One point would make the step 1 / (points - 1) divide by zero; error 11 is the Visual Basic
  // code for that.
  if (points < 2)
    vbrt::Raise(11);
  // Each level prices the area of concern of that probability goal, worked out as the area
  // of concern itself is, so that the curve and the map agree on every block and its overburden.
  clsRemedialDesign judged;
  judged.setCalculateOverBurden(overburden);
  std::vector<double> flags;
  bool warned = false;
  CostCurve built;
  built.levels.assign(std::size_t(points) + 1, 0.0);
  built.costs.assign(std::size_t(points) + 1, 0.0);
  for (long i = 1; i <= points; ++i) {
    // With 5 points the levels are 0, 0.25, 0.5, 0.75 and 1. A block counts only when its
    // probability is above the level, so at level 1 probabilities up to 1 give an empty area.
    const double level = double(i - 1) * (1.0 / double(points - 1));
    judged.setTheDecisionGoal(level);
    CalculateBlockScaleRemediation(settings, included, probabilities, judged, flags, false, warned);
    built.levels[std::size_t(i)] = level;
    built.costs[std::size_t(i)] = judged.VolumeToClean() * costPerUnitVolume;
  }
  // The caller's curve is replaced only once every level is priced, so an error raised midway
  // leaves the earlier curve whole.
  curve = std::move(built);
}

bool DevelopPosteriorPicture(PosteriorMoment moment, const PictureInputs &inputs,
                             const BayesianRequest &request, producers::PictureResults &results,
                             estimation::SampleArrays &currentSamples, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopBayesianProbabilityMap", [&] {
    Posterior post;
    if (!UpdatePriorWithSupport(inputs, request, post, errors))
      return;
    CommitPosterior(
        post, std::move(moment == PosteriorMoment::Probability ? post.probability : post.variance), results);
    currentSamples = request.supporting;
  });
}

bool DevelopBayesianProbabilityMapForRemedialDesign(const PictureInputs &inputs,
                                                    const BayesianRequest &request,
                                                    producers::PictureResults &results,
                                                    estimation::SampleArrays &currentSamples,
                                                    clsErrorReport &errors) {
  return DevelopPosteriorPicture(PosteriorMoment::Probability, inputs, request, results, currentSamples,
                                 errors);
}

bool DevelopBayesianCostProbabilityMap(const PictureInputs &inputs, const BayesianRequest &request,
                                       double costPerUnitVolume, bool overburden, long points,
                                       CostCurve &curve, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopBayesianProbabilityMap", [&] {
    Posterior post;
    if (!UpdatePriorWithSupport(inputs, request, post, errors))
      return;
    // Only the curve is delivered here; the posterior's flags and indicators are dropped on
    // return.
    CalculateCostByProbabilityLevel(post.probability, post.blockIncluded, inputs.settings, overburden,
                                    costPerUnitVolume, points, curve);
  });
}

void DevelopBayesianCostRemedialMap(dao::Database &db, const std::string &priorName,
                                    const PictureInputs &inputs, double costPerUnitVolume, bool overburden,
                                    long points, producers::PictureResults &results, CostCurve &curve,
                                    clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
    producers::PictureOutputs out;
    if (!IncludeBlocks(inputs, out.blockIncluded.emplace(), errors))
      return;
    std::vector<double> probabilities, variances;
    // No samples or variography take part: the stored probabilities are priced as they stand, and
    // the block flags are the only picture output.
    if (!ReadPrior(db, priorName, PriorGrid(inputs.settings), probabilities, variances, errors))
      return;
    CostCurve computed;
    CalculateCostByProbabilityLevel(probabilities, *out.blockIncluded, inputs.settings, overburden,
                                    costPerUnitVolume, points, computed);
    curve = std::move(computed);
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
