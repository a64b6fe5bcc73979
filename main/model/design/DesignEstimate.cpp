/*
 * Two routes lead to the map a ranked design works on. Ordinary data are gathered and estimated
 * over the grid, and Geobayesian data update a stored prior with 0/1 indicators. Start must run
 * first, because it fills the block and sample flags that the later steps read. A design can then
 * take a node's points, add them to the data or the indicators and call Reestimate, and Commit
 * hands over the same flags with the result. The arrays are 1-based with entry 0 unused, and
 * failures travel through the shared error record.
 */
#include "main/model/design/DesignEstimate.h"

#include <algorithm>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/model/ProgressWindows.h"
#include "main/model/design/LocalReestimation.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/VariogramPlots.h"

namespace design {

namespace {
// Marks a block without a value. It is compared for exact equality, so it must stay the very
// number that the stored prior grids use.
constexpr double kMissing = -1e20;
}

kova::Feedback &ProgressOf(const producers::PictureInputs &inputs) {
  return inputs.progress ? *inputs.progress : kova::NoFeedback();
}

// The caller's line wins, and a window is made only when there is none. mLine is initialised from
// mOwnWindow, so the window must stay declared before the line in the class.
RunProgress::RunProgress(const producers::PictureInputs &inputs)
    : mOwnWindow(inputs.progress ? nullptr : model::CreateEstimationWindow()),
      mLine(inputs.progress ? inputs.progress : mOwnWindow.get()) {}

RunProgress::~RunProgress() = default;

// Fills both flag arrays from the complete sample set. The outcome is read from the error record,
// so an error already recorded before the call also gives false.
bool IncludeForDesign(const producers::PictureInputs &inputs, std::vector<bool> &blocks,
                      std::vector<bool> &dataIncluded, clsErrorReport &errors) {
  const auto &s = inputs.samples;
  modGeneralModeling::ConfigureSpatialInclusions(13, s.eastings, s.northings, s.depths, inputs.layers,
                                                 *inputs.settings.GridDefinition(), blocks, dataIncluded,
                                                 errors, inputs.media, 0, ProgressOf(inputs));
  return errors.ErrorID() == 0;
}

DesignEstimate::DesignEstimate(const producers::PictureInputs &inputs, clsErrorReport &errors,
                               DesignPrior prior)
    : mInputs(inputs), mErrors(errors), mPrior(prior) {}

DesignEstimate::~DesignEstimate() = default;

estimation::SampleArrays IncludedDataPoints(const producers::PictureInputs &inputs,
                                            const std::vector<bool> &dataIncluded) {
  const estimation::SampleArrays &s = inputs.samples;
  estimation::SampleArrays points{{0.0}, {0.0}, {0.0}, {0.0}};
  long count = 0;
  if (s.Count() > 0)
    modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        s.values, s.eastings, s.northings, s.depths, dataIncluded, points.values, points.eastings,
        points.northings, points.depths, inputs.useOnlySelectedData, count);
  // With no point kept, the arrays are put back to entry 0 alone, whatever the call left in them,
  // so that Count() is 0 for the callers.
  if (count < 1)
    points = {{0.0}, {0.0}, {0.0}, {0.0}};
  return points;
}

bool DesignEstimate::Start() {
  if (!IncludeForDesign(mInputs, mBlocks, mDataIncluded, mErrors))
    return false;
  // A prior replaces the estimation altogether: on this branch neither the kriging results nor the
  // reach are filled.
  if (Geobayesian())
    return StartFromPrior();
  // The null redo list asks for every block, as there is no earlier estimate to keep values from.
  return producers::GatherEstimationData(mInputs, mDataIncluded, mData, mErrors) &&
         Estimate(mInputs, mData, nullptr);
}

bool DesignEstimate::StartFromPrior() {
  const estimation::SampleArrays &samples = mInputs.samples;
  // Both branches fill mData. Only the gathering one can end the design here; the other goes on
  // with empty arrays.
  if (mPrior.requiresData) {
    if (!producers::GatherEstimationData(mInputs, mDataIncluded, mData, mErrors))
      return false;
  } else {
    mData = IncludedDataPoints(mInputs, mDataIncluded);
  }
  mPosterior = std::make_unique<modGeneralModeling::Posterior>();
  if (!modGeneralModeling::ReadPriorOf(mInputs, *mPrior.request, *mPosterior, mStoredProbabilities, mErrors))
    return false;
  const double threshold = mPrior.request->threshold;
  // The choice decides which flags fit later: included points are already filtered and all take
  // part, while the complete sample set still needs its include flags.
  const estimation::SampleArrays &source = mPrior.indicatorsOfIncludedData ? mData : samples;
  if (source.Count() > 0)
    mIndicators = {modGeneralModeling::IndicatorsAbove(source.values, threshold), source.eastings,
                   source.northings, source.depths};
  else
    mIndicators = {{0.0}, {0.0}, {0.0}, {0.0}};
  if (mPrior.indicatorsOfIncludedData)
    mIndicatorIncluded.assign(mIndicators.values.size(), true);
  else
    mIndicatorIncluded = mDataIncluded;
  // Flags and indicators must have equal length, because AddIndicators pushes one entry onto each.
  // Three samples give four entries in both; a shorter flag array is filled up with false.
  mIndicatorIncluded.resize(mIndicators.values.size(), false);
  return UpdatePrior();
}

bool DesignEstimate::UpdatePrior() {
  // The search skips entry 0, which belongs to no sample but is true after the assign in
  // StartFromPrior. Counting it would send an empty indicator set into the update.
  if (std::find(mIndicatorIncluded.begin() + 1, mIndicatorIncluded.end(), true) != mIndicatorIncluded.end())
    return modGeneralModeling::UpdatePriorWithIndicators(mInputs, mIndicators, mIndicatorIncluded,
                                                         *mPosterior, mBlocks, mEstimate, mErrors);
  // No indicator takes part: the stored prior is the map, over the included blocks that have
  // one.
  mEstimate.assign(mStoredProbabilities.size(), kMissing);
  // Blocks without a stored probability are also switched off in mBlocks, which later steps and
  // Commit use. With stored values 0.2, missing, 0.7 and all three blocks included, the estimate
  // becomes 0.2, missing, 0.7 and block 2 is excluded.
  for (std::size_t b = 1; b < mStoredProbabilities.size() && b < mBlocks.size(); ++b) {
    if (mStoredProbabilities[b] == kMissing)
      mBlocks[b] = false;
    if (mBlocks[b])
      mEstimate[b] = mStoredProbabilities[b];
  }
  return true;
}

// Only the indicators grow here; the map stays as it was until the next Reestimate. The points are
// read from 1 to made.count, so entry 0 is never added.
void DesignEstimate::AddIndicators(const NewNodePoints &made) {
  for (long i = 1; i <= made.count; ++i) {
    const auto at = std::size_t(i);
    mIndicators.eastings.push_back(made.eastings[at]);
    mIndicators.northings.push_back(made.northings[at]);
    mIndicators.depths.push_back(made.depths[at]);
    mIndicators.values.push_back(made.values[at]);
    mIndicatorIncluded.push_back(true);
  }
}

bool DesignEstimate::Reestimate() {
  if (Geobayesian())
    return UpdatePrior();
  // mData already holds just the points that take part, so every flag is true. The original
  // include flags would not match its length once samples have been added.
  const std::vector<bool> all(mData.values.size(), true);
  producers::PictureInputs onData = producers::OnSamples(mInputs, mData);
  // The selection was applied when mData was first gathered. Applied again, it could drop the new
  // samples.
  onData.useOnlySelectedData = false;
  // The first estimate told the analyst about blocks out of reach; a box after every
  // placement would only repeat it.
  onData.showMessages = false;
  // Nor may it count the simulated samples among the analyst's in the picture's note.
  onData.estimationNote = nullptr;
  estimation::SampleArrays gathered;
  if (!producers::GatherEstimationData(onData, all, gathered, mErrors))
    return false;
  // No list means that the whole grid is estimated again. The reach still describes the previous
  // estimate at this point; Estimate measures it anew afterwards.
  const auto redo =
      mReach.BlocksToRedo(mInputs.settings, gathered, mInputs.dataSpreadInDepth, mInputs.logNormal);
  return Estimate(onData, gathered, redo ? &*redo : nullptr);
}

bool DesignEstimate::Estimate(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                              const std::vector<bool> *redo) {
  auto request = producers::EstimationRequest(inputs, data, mBlocks, inputs.settings.GSLIBEstimationOption(),
                                              inputs.settings.GSLIBEstimationParameter());
  request.keptKriging = &mKriged;
  request.blocksToRedo = redo;
  // A copy is needed because mEstimate is also the output of the run, so the values of untouched
  // blocks could otherwise be overwritten while they are still being read.
  const std::vector<double> kept = redo ? mEstimate : std::vector<double>{};
  request.keptEstimate = redo ? &kept : nullptr;
  modGeneralModeling::ProduceRawContourMap(request, mEstimate, mVariance, mErrors);
  if (mErrors.ErrorID() != 0) {
    // A run that stopped part way leaves kept results that no later run may build on.
    mKriged = {};
    // Forgotten together with the kriging results, since a reach left from an earlier run would
    // describe blocks whose kept results are gone.
    mReach.Forget();
    return false;
  }
  // Measured only after success and from the same data as the map, so that the next Reestimate
  // compares its new samples with the estimate actually held.
  mReach.Measure(inputs.settings, inputs.variography, data, inputs.dataSpreadInDepth, inputs.logNormal, redo);
  return true;
}

bool DesignEstimate::PointsOf(long node, bool core, long mode, NewNodePoints &made) {
  const clsGridDefinition &g = *mInputs.settings.GridDefinition();
  long column = 0, row = 0, layer = 0;
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                       layer);
  // Works from the current map and from mData as it stands, so samples added to mData count for
  // mode 1 even before the grid is estimated again. The result is written straight into the fields
  // of made.
  modGeneralModeling::EstimateValuesAtCandidateLocations(
      mInputs.media, mEstimate, mode,
      {mInputs.settings, mInputs.variography, mInputs.logNormal, mInputs.dataSpreadInDepth, mData.eastings,
       mData.northings, mData.depths, mData.values, false},
      {column, row, layer, core}, mBlocks, false,
      {made.count, made.eastings, made.northings, made.depths, made.values}, mErrors, &ProgressOf(mInputs));
  return mErrors.ErrorID() == 0;
}

// The flags are copied, so the estimate stays usable, while the block values and points are moved
// out. The caller chooses the block values, which need not be the estimate.
void DesignEstimate::Commit(std::vector<double> blockValues, NewSamplePoints &&points,
                            producers::PictureResults &results) {
  producers::PictureOutputs out;
  out.dataIncluded = mDataIncluded;
  out.blockIncluded = mBlocks;
  out.blockValues = std::move(blockValues);
  CommitWithNewSamples(std::move(out), std::move(points), results);
}

} // namespace design
