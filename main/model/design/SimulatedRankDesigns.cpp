/*
 * Places new samples step by step, estimating the grid again between placements so that each
 * simulated value can shift the ranking of the next. SimulatedSampling holds the shared state: the
 * inclusions, the current map and the sample set, which the search receives by reference and which
 * grows with the new samples. Start must succeed before anything else is used. After the search
 * the grid is estimated once more to take in the last samples, and only then are the results
 * committed.
 */
#include "main/model/design/SimulatedRankDesigns.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/design/SimpleRankDesigns.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"

namespace design {

namespace {

constexpr long kGeobayesianData = 8;
constexpr long kFreshEstimateMode = 1;

// The data of the simulation (the included data with every new sample so far), the map
// estimated from them and the score a design ranks.
class SimulatedSampling {
public:
  // Only references are kept, so the inputs and the error record must outlive this object.
  SimulatedSampling(const producers::PictureInputs &inputs, clsErrorReport &errors)
      : mInputs(inputs), mErrors(errors) {}

  // Inclusion and the first estimate; false after a failure (then in the record).
  bool Start() {
    kova::Feedback &progress = mInputs.progress ? *mInputs.progress : kova::NoFeedback();
    const auto &s = mInputs.samples;
    modGeneralModeling::ConfigureSpatialInclusions(13, s.eastings, s.northings, s.depths, mInputs.layers,
                                                   *mInputs.settings.GridDefinition(), mBlocks, mDataIncluded,
                                                   mErrors, mInputs.media, 0, progress);
    if (mErrors.ErrorID() != 0)
      return false;
    // The samples that took part are collected in mData, the starting set that later placements
    // add to.
    return producers::EstimateIncludedData(mInputs, mDataIncluded, mBlocks, mEstimate, mVariance, mErrors,
                                           &mData);
  }
  // Estimates the whole grid again from the data with the new samples.
  bool Reestimate() {
    // mData already holds nothing but included and new samples, so every one is used. The flags in
    // mDataIncluded belong to the original samples and would not fit the longer set: 40 included
    // samples and 3 new ones need 43 flags, plus element 0.
    const std::vector<bool> all(mData.values.size(), true);
    producers::PictureInputs onData = producers::OnSamples(mInputs, mData);
    // The selection was applied when the samples were first collected; applying it again could
    // drop the simulated ones.
    onData.useOnlySelectedData = false;
    // The map is overwritten in place. No sample array is passed to be filled, so mData keeps its
    // contents.
    return producers::EstimateIncludedData(onData, all, mBlocks, mEstimate, mVariance, mErrors);
  }
  // The winner's points valued by a fresh estimate at each point from the current data.
  bool PointsOf(long node, bool core, NewNodePoints &made) {
    const clsGridDefinition &g = *mInputs.settings.GridDefinition();
    long column = 0, row = 0, layer = 0;
    modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                         layer);
    // Because mData is the current set, samples simulated at earlier placements help to value this
    // one.
    modGeneralModeling::EstimateValuesAtCandidateLocations(
        mInputs.media, mEstimate, kFreshEstimateMode, mInputs.settings, mInputs.variography,
        mInputs.logNormal, mInputs.dataSpreadInDepth, column, row, layer, core, mBlocks, mData.eastings,
        mData.northings, mData.depths, mData.values, false, false, made.count, made.eastings, made.northings,
        made.depths, made.values, mErrors, nullptr);
    return mErrors.ErrorID() == 0;
  }
  // The ranked grid of placement k: the first estimate, then one from the grown data.
  const std::vector<double> *MapFor(long k) {
    // Placement 1 uses the map from Start and placement 2 the first one that knows the new
    // samples. The pointer returned always leads to the same member, so the next re-estimate
    // replaces what an earlier pointer showed. Null means that the estimate failed, with the error
    // in the record.
    if (k > 1 && !Reestimate())
      return nullptr;
    return &mEstimate;
  }
  // Writable on purpose: the search works on this very set, and Reestimate and PointsOf read it
  // afterwards.
  estimation::SampleArrays &Data() { return mData; }
  const std::vector<bool> &Blocks() const { return mBlocks; }
  const std::vector<bool> &DataIncluded() const { return mDataIncluded; }
  std::vector<double> &Estimate() { return mEstimate; }

  void Commit(std::vector<double> &&blockValues, NewSamplePoints &&points,
              producers::PictureResults &results) {
    producers::PictureOutputs out;
    // The flags still describe the original samples only; the new samples travel in their own
    // three arrays.
    out.dataIncluded = mDataIncluded;
    out.blockIncluded = mBlocks;
    out.blockValues = std::move(blockValues);
    out.newSampleEastings = std::move(points.eastings);
    out.newSampleNorthings = std::move(points.northings);
    out.newSampleDepths = std::move(points.depths);
    producers::CommitOutputs(std::move(out), results);
  }

private:
  const producers::PictureInputs &mInputs;
  clsErrorReport &mErrors;
  std::vector<bool> mBlocks, mDataIncluded;
  std::vector<double> mEstimate, mVariance;
  // Has to be filled by Start before Reestimate or PointsOf can use it.
  estimation::SampleArrays mData;
};

// Returns true when the design was refused, and the caller must then stop.
bool RefuseGeobayesian(const producers::PictureInputs &inputs, clsErrorReport &errors) {
  if (inputs.media.MediaId() != kGeobayesianData)
    return false;
  TellAndRefuse(errors, "This sample design on Geobayesian data is not available yet.");
  return true;
}

} // namespace

void CalculateEstimateRankSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &options,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateEstimateRankSampleLocations", [&] {
    if (RefuseGeobayesian(inputs, errors))
      return;
    SimulatedSampling simulation(inputs, errors);
    if (!simulation.Start())
      return;
    kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
    NewSamplePoints points;
    // The search drives the simulation: it asks for the map of placement k, picks a node, and has
    // that node's points valued. All three share one object, which must stay alive until the
    // search returns.
    const auto result = RunRankedSearch(
        inputs.settings, simulation.Blocks(), options, inputs.samples, simulation.DataIncluded(),
        [&](long k) { return simulation.MapFor(k); },
        [&](long node, NewNodePoints &made) { return simulation.PointsOf(node, options.core, made); },
        simulation.Data(), points, errors, progress);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    progress.SetText("Building final prediction map...");
    // The last point at which a cancel is noticed before another estimate of the whole grid. It
    // ends the design with ErrorID -1 and commits nothing.
    if (progress.IsCanceled()) {
      errors.setErrorID(-1);
      return;
    }
    // The search re-estimates only ahead of a placement, so its latest map does not yet know the
    // samples of the last one. With 5 placements, the map ranked for the fifth knows the samples
    // of four.
    if (!simulation.Reestimate())
      return;
    // Gives the map itself away instead of a copy, so this must be the last use of the simulation.
    simulation.Commit(std::move(simulation.Estimate()), std::move(points), results);
  });
}

void CalculateUncertaintyRankSampleLocations(const producers::PictureInputs &inputs,
                                             const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                             producers::PictureResults &results, long &identified,
                                             clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateUncertaintyRankSampleLocations", [&] {
    if (RefuseGeobayesian(inputs, errors))
      return;
    SimulatedSampling simulation(inputs, errors);
    if (!simulation.Start())
      return;
    kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
    // Declared outside the callback because the callback returns its address; a vector local to
    // the callback would be gone before the search could read it. Each placement overwrites it.
    std::vector<double> scores;
    // The return type is written out because the body returns both nullptr and a pointer, from
    // which the compiler cannot deduce one type.
    const auto scoresFor = [&](long k) -> const std::vector<double> * {
      const std::vector<double> *map = simulation.MapFor(k);
      if (!map)
        return nullptr;
      // Scored afresh from each new map, since a simulated sample can move the blocks that lie
      // closest to the goal.
      scores = BoundaryScores(*map, remedial.TheDecisionGoal());
      return &scores;
    };
    const auto make = [&](long node, NewNodePoints &made) {
      if (!simulation.PointsOf(node, options.core, made))
        return false;
      // Reached only with points that were valued without an error, so the data file gets no
      // samples from a failed step.
      return AppendSimulatedSamples(inputs, made, errors);
    };
    NewSamplePoints points;
    const auto result = RunRankedSearch(inputs.settings, simulation.Blocks(), options, inputs.samples,
                                        simulation.DataIncluded(), scoresFor, make, simulation.Data(), points,
                                        errors, progress);
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    if (progress.IsCanceled()) {
      errors.setErrorID(-1);
      return;
    }
    // Must come before the remediation step, so that the flags and the volume reflect the last
    // samples as well.
    if (!simulation.Reestimate())
      return;
    std::vector<double> flags;
    bool warned = false;
    // Works on the estimate, not on the scores; the resulting flags, not the map, become the block
    // values of the picture.
    modGeneralModeling::CalculateBlockScaleRemediation(
        inputs.settings, simulation.Blocks(), simulation.Estimate(), remedial, flags, !result.ranOut, warned);
    simulation.Commit(std::move(flags), std::move(points), results);
  });
}

} // namespace design
