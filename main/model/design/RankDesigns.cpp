#include "main/model/design/RankDesigns.h"

#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/SeqFile.h"

namespace design {

namespace {

constexpr long kGeobayesianData = 8;
constexpr long kFreshEstimateMode = 1;
constexpr long kBlockValueMode = 14;

bool RefuseGeobayesian(const producers::PictureInputs &inputs, clsErrorReport &errors) {
  if (inputs.media.MediaId() != kGeobayesianData)
    return false;
  TellAndRefuse(errors, "This sample design on Geobayesian data is not available yet.");
  return true;
}

// Appends the new points with their values to the estimation data file as simulated
// samples; a refusal (values that cannot be log-transformed) or a failed write ends the
// design: there would be no final map to show.
bool AppendSimulatedSamples(const producers::PictureInputs &inputs, const NewNodePoints &made,
                            clsErrorReport &errors) {
  bool appended = false;
  modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(
      made.count, inputs.settings, inputs.logNormal, inputs.dataSpreadInDepth, made.eastings, made.northings,
      made.depths, made.values, appended, errors);
  if (!appended && errors.ErrorID() == 0)
    producers::Refuse(errors, "The simulated sample values could not be kept.");
  return appended;
}

// What both kinds of ranked design share: the estimate, the search over the grid that
// `rank` makes of each placement's map, and the map the picture ends with (the one estimate,
// or with simulated sampling the estimate from the data plus every new sample). `finish`
// turns that map into the block values of the picture.
// How a ranked design treats its estimate and its new samples.
struct RankDesignKind {
  bool simulated = false;
  // The one estimate is recorded in the estimate grid file.
  bool writesGridFile = false;
  // The new samples join the estimation data file as simulated samples.
  bool writesSimulatedSamples = false;
};

template <class Rank, class Finish>
void RunRankDesign(const producers::PictureInputs &inputs, const RankedSearchOptions &options,
                   const RankDesignKind &kind, Rank rank, Finish finish, producers::PictureResults &results,
                   long &identified, clsErrorReport &errors) {
  const bool simulated = kind.simulated;
  if (RefuseGeobayesian(inputs, errors))
    return;
  DesignEstimate estimate(inputs, errors);
  if (!estimate.Start())
    return;
  if (kind.writesGridFile)
    WriteEstimateGridFile(estimation::EstimationWorkFolder() / "temp.csv", estimate.Estimate());
  kova::Feedback &progress = ProgressOf(inputs);
  std::vector<double> ranked;
  const auto grid = [&](long k) -> const std::vector<double> * {
    if (simulated && k > 1 && !estimate.Reestimate())
      return nullptr;
    ranked = rank(estimate.Estimate());
    return &ranked;
  };
  const auto make = [&](long node, NewNodePoints &made) {
    return estimate.PointsOf(node, options.core, simulated ? kFreshEstimateMode : kBlockValueMode, made) &&
           (!kind.writesSimulatedSamples || AppendSimulatedSamples(inputs, made, errors));
  };
  NewSamplePoints points;
  const auto result =
      RunRankedSearch(inputs.settings, estimate.Blocks(), options, inputs.samples, estimate.DataIncluded(),
                      grid, make, estimate.Data(), points, errors, progress);
  if (errors.ErrorID() != 0)
    return;
  identified = result.identified;
  if (simulated) {
    progress.SetText("Building final prediction map...");
    if (progress.IsCanceled()) {
      errors.setErrorID(-1);
      return;
    }
    if (!estimate.Reestimate())
      return;
  }
  estimate.Commit(finish(estimate, result), std::move(points), results);
}

void EstimateRank(const producers::PictureInputs &inputs, const RankedSearchOptions &options, bool simulated,
                  producers::PictureResults &results, long &identified, clsErrorReport &errors) {
  RunRankDesign(
      inputs, options, RankDesignKind{simulated, !simulated, false},
      [](const std::vector<double> &map) { return map; },
      [](const DesignEstimate &estimate, const RankedSearchResult &) { return estimate.Estimate(); }, results,
      identified, errors);
}

void UncertaintyRank(const producers::PictureInputs &inputs, const RankedSearchOptions &options,
                     bool simulated, clsRemedialDesign &remedial, producers::PictureResults &results,
                     long &identified, clsErrorReport &errors) {
  RunRankDesign(
      inputs, options, RankDesignKind{simulated, false, true},
      [&remedial](const std::vector<double> &map) { return BoundaryScores(map, remedial.TheDecisionGoal()); },
      [&](const DesignEstimate &estimate, const RankedSearchResult &result) {
        std::vector<double> flags;
        bool warned = false;
        // The warning about mixed layer thicknesses follows a full run only.
        modGeneralModeling::CalculateBlockScaleRemediation(
            inputs.settings, estimate.Blocks(), estimate.Estimate(), remedial, flags, !result.ranOut, warned);
        return flags;
      },
      results, identified, errors);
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

std::vector<double> BoundaryScores(const std::vector<double> &values, double goal) {
  std::vector<double> scores(values.size(), -1e20);
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i] != -1e20 && values[i] != -999)
      scores[i] = -std::fabs(values[i] - goal);
  return scores;
}

void CalculateSimpleEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                                const RankedSearchOptions &options,
                                                producers::PictureResults &results, long &identified,
                                                clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleEstimateRankSampleLocations",
                         [&] { EstimateRank(inputs, options, false, results, identified, errors); });
}

void CalculateEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &options,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateEstimateRankSampleLocations",
                         [&] { EstimateRank(inputs, options, true, results, identified, errors); });
}

void CalculateSimpleUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                                   const RankedSearchOptions &options,
                                                   clsRemedialDesign &remedial,
                                                   producers::PictureResults &results, long &identified,
                                                   clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleUncertaintyRankSampleLocations", [&] {
    UncertaintyRank(inputs, options, false, remedial, results, identified, errors);
  });
}

void CalculateUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                             const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                             producers::PictureResults &results, long &identified,
                                             clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateUncertaintyRankSampleLocations", [&] {
    UncertaintyRank(inputs, options, true, remedial, results, identified, errors);
  });
}

} // namespace design
