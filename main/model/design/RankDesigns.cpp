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

// Geobayesian data are ranked on their prior updated with the supporting samples; without
// the prior there is nothing to rank.
bool RefuseGeobayesianWithoutPrior(const producers::PictureInputs &inputs, const DesignPrior &prior,
                                   clsErrorReport &errors) {
  if (inputs.media.MediaId() != kGeobayesianData || prior.request)
    return false;
  TellAndRefuse(errors, "The prior of this Geobayesian data set could not be found.");
  return true;
}

// Appends the new points with their values to the estimation data file as simulated
// samples; a refusal (values that cannot be log-transformed) or a failed write ends the
// design: there would be no final map to show.
[[nodiscard]] bool AppendSimulatedSamples(const producers::PictureInputs &inputs, const NewNodePoints &made,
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
  // On Geobayesian data the tie-breaker point set stays the included data.
  bool tieSetStaysOnPrior = true;
};

template <class Rank, class Finish>
void RunRankDesign(const producers::PictureInputs &inputs, const RankedSearchOptions &searchOptions,
                   const RankDesignKind &kind, const DesignPrior &prior, Rank rank, Finish finish,
                   producers::PictureResults &results, long &identified, clsErrorReport &errors) {
  const bool simulated = kind.simulated;
  if (RefuseGeobayesianWithoutPrior(inputs, prior, errors))
    return;
  // One window for the whole run: the placements on its first line, every estimate on the
  // lines below.
  const RunProgress run(inputs);
  kova::Feedback &progress = run.Line();
  producers::PictureInputs estimating = inputs;
  estimating.progress = &progress.Child();
  DesignEstimate estimate(estimating, errors, prior);
  if (!estimate.Start())
    return;
  const bool geobayesian = estimate.Geobayesian();
  RankedSearchOptions options = searchOptions;
  // On Geobayesian data the tie breaks measure the distance to the included data alone,
  // but for the simple estimate-rank design, whose tie set grows on every medium.
  if (geobayesian && kind.tieSetStaysOnPrior)
    options.growTieSet = false;
  if (kind.writesGridFile)
    WriteEstimateGridFile(estimation::EstimationWorkFolder() / "temp.csv", estimate.Estimate());
  std::vector<double> ranked;
  const auto grid = [&](long k) -> const std::vector<double> * {
    if (simulated && k > 1 && !estimate.Reestimate())
      return nullptr;
    ranked = rank(estimate.Estimate());
    return &ranked;
  };
  const auto make = [&](long node, NewNodePoints &made) {
    if (!estimate.PointsOf(node, options.core, simulated ? kFreshEstimateMode : kBlockValueMode, made))
      return false;
    // The new points' indicators take part in the next update of the prior.
    if (geobayesian) {
      if (simulated)
        estimate.AddIndicators(made);
      return true;
    }
    return !kind.writesSimulatedSamples || AppendSimulatedSamples(inputs, made, errors);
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
                  const modGeneralModeling::BayesianRequest *prior, producers::PictureResults &results,
                  long &identified, clsErrorReport &errors) {
  // The simple design's indicators are those of its included data points.
  RunRankDesign(
      inputs, options, RankDesignKind{simulated, !simulated, false, simulated},
      DesignPrior{prior, !simulated, true}, [](const std::vector<double> &map) { return map; },
      [](const DesignEstimate &estimate, const RankedSearchResult &) { return estimate.Estimate(); }, results,
      identified, errors);
}

void UncertaintyRank(const producers::PictureInputs &inputs, const RankedSearchOptions &options,
                     bool simulated, const modGeneralModeling::BayesianRequest *prior,
                     clsRemedialDesign &remedial, producers::PictureResults &results, long &identified,
                     clsErrorReport &errors) {
  // A posterior probability is scored by its distance to an even chance; the simple design
  // updates the prior even without an included data point.
  const double boundary = prior ? 0.5 : remedial.TheDecisionGoal();
  RunRankDesign(
      inputs, options, RankDesignKind{simulated, false, true, true}, DesignPrior{prior, false, simulated},
      [boundary](const std::vector<double> &map) { return BoundaryScores(map, boundary); },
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
                                                clsErrorReport &errors,
                                                const modGeneralModeling::BayesianRequest *prior) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleEstimateRankSampleLocations",
                         [&] { EstimateRank(inputs, options, false, prior, results, identified, errors); });
}

void CalculateEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &options,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors,
                                          const modGeneralModeling::BayesianRequest *prior) {
  identified = 0;
  producers::RunProducer(errors, "CalculateEstimateRankSampleLocations",
                         [&] { EstimateRank(inputs, options, true, prior, results, identified, errors); });
}

void CalculateSimpleUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                                   const RankedSearchOptions &options,
                                                   clsRemedialDesign &remedial,
                                                   producers::PictureResults &results, long &identified,
                                                   clsErrorReport &errors,
                                                   const modGeneralModeling::BayesianRequest *prior) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSimpleUncertaintyRankSampleLocations", [&] {
    UncertaintyRank(inputs, options, false, prior, remedial, results, identified, errors);
  });
}

void CalculateUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                             const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                             producers::PictureResults &results, long &identified,
                                             clsErrorReport &errors,
                                             const modGeneralModeling::BayesianRequest *prior) {
  identified = 0;
  producers::RunProducer(errors, "CalculateUncertaintyRankSampleLocations", [&] {
    UncertaintyRank(inputs, options, true, prior, remedial, results, identified, errors);
  });
}

} // namespace design
