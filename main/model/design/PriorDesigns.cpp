#include "main/model/design/PriorDesigns.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colLayer.h"
#include "main/model/design/CandidateNodePoints.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/design/RankDesigns.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/PriorTables.h"

namespace design {

namespace {

// The mode under which a winner's points take the prior's value at their block (for prior
// data its 0/1 indicator) and no estimate runs.
constexpr long kPriorValueMode = 27;

constexpr const char *kEntryName = "CalculateEstimateRankForSoftDataOnlySampleLocations";

// The blocks of the grid and the stored prior probability of each; false after a cancel, a
// failure or a prior that cannot be read (then in the record). Ranking probabilities that
// were never read would place samples on made-up zeros.
[[nodiscard]] bool StartOnPrior(const producers::PictureInputs &inputs, const StoredPrior &prior,
                                std::vector<bool> &blocks, std::vector<double> &probabilities,
                                clsErrorReport &errors) {
  const clsGridDefinition &grid = *inputs.settings.GridDefinition();
  if (!producers::IncludeBlocksOfGrid(grid, inputs.layers, blocks, errors, inputs.status))
    return false;
  bool read = false;
  long valued = 0;
  std::vector<double> variances;
  modDatabaseOperations::ReadPriorProbabilityAndVariance(
      prior.db, prior.name, read, probabilities, variances,
      {grid.NumberOfX(), grid.NumberOfY(), inputs.settings.Layers()->Count()}, valued);
  if (!read)
    TellAndRefuse(errors, "The stored prior values could not be read.");
  return read;
}

// The ranked search over `ranked`, the winners' points valued from the prior; nothing but
// the new points constrains it.
RankedSearchResult PlaceOnPrior(const producers::PictureInputs &inputs, const std::vector<bool> &blocks,
                                const std::vector<double> &probabilities, const std::vector<double> &ranked,
                                const RankedSearchOptions &options, NewSamplePoints &points,
                                clsErrorReport &errors) {
  const estimation::SampleArrays none{{0.0}, {0.0}, {0.0}, {0.0}};
  estimation::SampleArrays placed = none;
  // No estimate runs: a point takes the prior's value at its block (or its indicator).
  producers::PictureInputs noModel = inputs;
  noModel.variography = nullptr;
  noModel.logNormal = false;
  noModel.dataSpreadInDepth = false;
  const CandidateRequest candidate{kPriorValueMode, options.core, false};
  const auto make = [&](long node, NewNodePoints &made) {
    return CandidateNodePoints(noModel, probabilities, blocks, none, candidate, node, made, errors);
  };
  RankedSearchOptions own = options;
  own.selectedDataOnly = false;
  return RunRankedSearch(
      inputs.settings, blocks, own, none, {false}, [&](long) { return &ranked; }, make, placed, points,
      errors, ProgressOf(inputs));
}

void Commit(std::vector<bool> &&blocks, std::vector<double> &&values, NewSamplePoints &&points,
            producers::PictureResults &results) {
  producers::PictureOutputs out;
  out.blockIncluded = std::move(blocks);
  out.blockValues = std::move(values);
  CommitWithNewSamples(std::move(out), std::move(points), results);
}

} // namespace

void CalculateEstimateRankForSoftDataOnlySampleLocations(const producers::PictureInputs &inputs,
                                                         const StoredPrior &prior,
                                                         const RankedSearchOptions &options,
                                                         producers::PictureResults &results, long &identified,
                                                         clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, kEntryName, [&] {
    std::vector<bool> blocks;
    std::vector<double> probabilities;
    if (!StartOnPrior(inputs, prior, blocks, probabilities, errors))
      return;
    NewSamplePoints points;
    const auto result = PlaceOnPrior(inputs, blocks, probabilities, probabilities, options, points, errors);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    Commit(std::move(blocks), std::move(probabilities), std::move(points), results);
  });
}

void CalculatePriorBoundarySampleLocations(const producers::PictureInputs &inputs, const StoredPrior &prior,
                                           const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                           const AskCleanupValue &askCleanupValue,
                                           producers::PictureResults &results, long &identified,
                                           clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, kEntryName, [&] {
    askCleanupValue(remedial, errors);
    if (errors.ErrorID() != 0)
      return;
    std::vector<bool> blocks;
    std::vector<double> probabilities;
    if (!StartOnPrior(inputs, prior, blocks, probabilities, errors))
      return;
    // The nearest node to the cleanup value scores highest; equal distances tie exactly.
    const std::vector<double> scores = BoundaryScores(probabilities, remedial.TheDecisionGoal());
    NewSamplePoints points;
    const auto result = PlaceOnPrior(inputs, blocks, probabilities, scores, options, points, errors);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    // The flags are worked out whatever way the search ended, so the picture never shows
    // an earlier design's values under these samples.
    std::vector<double> flags;
    bool warned = false;
    modGeneralModeling::CalculateBlockScaleRemediation(inputs.settings, blocks, probabilities, remedial,
                                                       flags, !result.ranOut, warned);
    Commit(std::move(blocks), std::move(flags), std::move(points), results);
  });
}

} // namespace design
