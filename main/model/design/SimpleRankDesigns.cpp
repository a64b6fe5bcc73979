/*
 * Places new samples by ranking the blocks of a single estimate, either by the estimate itself or
 * by closeness to the decision goal. Both designs set up the inclusions, estimate once, and give
 * RunRankedSearch a score map that stays the same for every placement, together with a callback
 * that values the winning node. Simulated values therefore never alter the scores. Every step
 * reports through the shared error record, and results are committed only after the search has
 * ended without an error.
 */
#include "main/model/design/SimpleRankDesigns.h"

#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/SeqFile.h"

namespace design {

namespace {

constexpr long kGeobayesianData = 8;
constexpr long kBlockValueMode = 14;

// What both designs set up: the inclusions of picture content 13 and the one estimate.
struct OneEstimate {
  // The block and data flags are filled first and then steer the estimate. The included samples
  // come back from that estimate and serve later to value new points and to start the tie set.
  std::vector<bool> blocks, dataIncluded;
  std::vector<double> estimate, variance;
  estimation::SampleArrays included;
};

// True means refused, so callers stop on true, the opposite sense to EstimateOnce.
bool RefuseUnsupportedData(const producers::PictureInputs &inputs, clsErrorReport &errors) {
  if (inputs.media.MediaId() != kGeobayesianData)
    return false;
  TellAndRefuse(errors, "This sample design on Geobayesian data is not available yet.");
  return true;
}

bool EstimateOnce(const producers::PictureInputs &inputs, OneEstimate &one, clsErrorReport &errors) {
  kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
  const auto &s = inputs.samples;
  modGeneralModeling::ConfigureSpatialInclusions(13, s.eastings, s.northings, s.depths, inputs.layers,
                                                 *inputs.settings.GridDefinition(), one.blocks,
                                                 one.dataIncluded, errors, inputs.media, 0, progress);
  if (errors.ErrorID() != 0)
    return false;
  // The last argument collects the samples that took part, which FromTheMap needs for every
  // placement.
  return producers::EstimateIncludedData(inputs, one.dataIncluded, one.blocks, one.estimate, one.variance,
                                         errors, &one.included);
}

// The points of the winning node valued from the one map.
MakeNodePoints FromTheMap(const producers::PictureInputs &inputs, const OneEstimate &one,
                          const RankedSearchOptions &options, clsErrorReport &errors) {
  // The callback holds references, not copies. The estimate, the options and the error record must
  // outlive it, and the estimate must not be moved away until the search is over.
  return [&inputs, &one, &options, &errors](long node, NewNodePoints &made) {
    const clsGridDefinition &g = *inputs.settings.GridDefinition();
    long column = 0, row = 0, layer = 0;
    modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                         layer);
    const auto &d = one.included;
    // Values come from the original map and the original included samples, so a point placed
    // earlier has no influence on the value of a later one.
    modGeneralModeling::EstimateValuesAtCandidateLocations(
        inputs.media, one.estimate, kBlockValueMode, inputs.settings, inputs.variography, inputs.logNormal,
        inputs.dataSpreadInDepth, column, row, layer, options.core, one.blocks, d.eastings, d.northings,
        d.depths, d.values, false, false, made.count, made.eastings, made.northings, made.depths, made.values,
        errors, nullptr);
    return errors.ErrorID() == 0;
  };
}

// Takes over the contents of its arguments, so the caller must not read them afterwards.
// Everything is gathered in one output record and handed over in a single call.
void Commit(OneEstimate &&one, std::vector<double> &&blockValues, NewSamplePoints &&points,
            producers::PictureResults &results) {
  producers::PictureOutputs out;
  out.dataIncluded = std::move(one.dataIncluded);
  out.blockIncluded = std::move(one.blocks);
  out.blockValues = std::move(blockValues);
  out.newSampleEastings = std::move(points.eastings);
  out.newSampleNorthings = std::move(points.northings);
  out.newSampleDepths = std::move(points.depths);
  producers::CommitOutputs(std::move(out), results);
}

} // namespace

void WriteEstimateGridFile(const std::filesystem::path &path, const std::vector<double> &values) {
  vbrt::SeqFile file(path.string(), vbrt::OpenMode::Output);
  for (std::size_t i = 1; i < values.size(); ++i) {
    file.PrintNumber(values[i]);
    file.PrintLine();
  }
  file.Close();
}

bool AppendSimulatedSamples(const producers::PictureInputs &inputs, const NewNodePoints &made,
                            clsErrorReport &errors) {
  bool appended = false;
  modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(
      made.count, inputs.settings, inputs.logNormal, inputs.dataSpreadInDepth, made.eastings, made.northings,
      made.depths, made.values, appended, errors);
  // A refused simulated sample ends the design: without it there is no final map to show.
  if (!appended && errors.ErrorID() == 0)
    producers::Refuse(errors, "The simulated sample values could not be kept.");
  return appended;
}

std::vector<double> BoundaryScores(const std::vector<double> &values, double goal) {
  std::vector<double> scores(values.size(), -1e20);
  // The sign is turned so that the closest block has the highest score: with a goal of 10, values
  // 9.5 and 14 score -0.5 and -4, and 9.5 ranks first. Both no-value marks must be left out.
  // Otherwise -999 would score -1009, far above the -1e20 of an empty block, and could be ranked
  // as a real one.
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i] != -1e20 && values[i] != -999)
      scores[i] = -std::fabs(values[i] - goal);
  return scores;
}

void CalculateSimpleEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                                const RankedSearchOptions &options,
                                                producers::PictureResults &results, long &identified,
                                                clsErrorReport &errors) {
  // Cleared before anything can fail, so an early end reports 0 samples.
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleEstimateRankSampleLocations", [&] {
    if (RefuseUnsupportedData(inputs, errors))
      return;
    OneEstimate one;
    if (!EstimateOnce(inputs, one, errors))
      return;
    // Written before the search starts, so the file is there even when the search is cancelled or
    // fails.
    WriteEstimateGridFile(estimation::EstimationWorkFolder() / "temp.csv", one.estimate);
    kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
    // The search works on its own copy of the samples, which leaves one.included as the unchanged
    // basis for valuing points.
    estimation::SampleArrays tieSet = one.included;
    NewSamplePoints points;
    const auto result = RunRankedSearch(
        inputs.settings, one.blocks, options, inputs.samples, one.dataIncluded,
        [&](long) { return &one.estimate; }, FromTheMap(inputs, one, options, errors), tieSet, points, errors,
        progress);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    // The picture shows the estimate itself. It is copied out first because the whole record is
    // given up to Commit in the next step.
    std::vector<double> map = one.estimate;
    Commit(std::move(one), std::move(map), std::move(points), results);
  });
}

void CalculateSimpleUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                                   const RankedSearchOptions &options,
                                                   clsRemedialDesign &remedial,
                                                   producers::PictureResults &results, long &identified,
                                                   clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleUncertaintyRankSampleLocations", [&] {
    if (RefuseUnsupportedData(inputs, errors))
      return;
    OneEstimate one;
    if (!EstimateOnce(inputs, one, errors))
      return;
    // The scores are computed once and only steer the ranking; the estimate is kept beside them
    // for valuing points and for the final flags.
    const std::vector<double> scores = BoundaryScores(one.estimate, remedial.TheDecisionGoal());
    kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
    estimation::SampleArrays tieSet = one.included;
    NewSamplePoints points;
    const MakeNodePoints fromMap = FromTheMap(inputs, one, options, errors);
    const auto make = [&](long node, NewNodePoints &made) {
      // The order matters: samples are appended to the data file only when the node was valued
      // without an error, and a failed append fails the placement as well.
      return fromMap(node, made) && AppendSimulatedSamples(inputs, made, errors);
    };
    const auto result = RunRankedSearch(
        inputs.settings, one.blocks, options, inputs.samples, one.dataIncluded, [&](long) { return &scores; },
        make, tieSet, points, errors, progress);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    std::vector<double> flags;
    bool warned = false;
    // The flags are worked out from the estimate, not from the scores, and before Commit takes the
    // block inclusions away.
    modGeneralModeling::CalculateBlockScaleRemediation(inputs.settings, one.blocks, one.estimate, remedial,
                                                       flags, !result.ranOut, warned);
    Commit(std::move(one), std::move(flags), std::move(points), results);
  });
}

} // namespace design
