#include "main/model/design/PooledDesigns.h"

#include <memory>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/RtError.h"

namespace design {

namespace {

constexpr long kLocationsMode = 1;

// One run of a pooled design: the pooled risk map it ranks and, with simulated sampling,
// the new samples with the pooled contaminants' estimates at their blocks.
class PooledDesignRun {
public:
  PooledDesignRun(bool simulated, const producers::PictureInputs &inputs,
                  const producers::PooledRiskRequest &pooled, const RankedSearchOptions &options,
                  clsErrorReport &errors)
      : mSimulatedSampling(simulated), mInputs(inputs), mPooled(pooled), mOptions(options), mErrors(errors),
        mRun(simulated ? std::make_unique<RunProgress>(inputs) : nullptr) {
    mOptions.rank = PooledRankingPass;
    mSimulated.eastings = mSimulated.northings = mSimulated.depths = {0.0};
    mSimulated.values.assign(1, {});
  }

  bool Run(NewSamplePoints &points, long &identified) {
    std::vector<bool> dataIncluded;
    if (!IncludeForDesign(mInputs, mBlocks, dataIncluded, mErrors))
      return false;
    // The tie breaks measure the distance to the pooled entry's included points and to
    // every new point; their values play no part.
    estimation::SampleArrays tieSet = IncludedDataPoints(mInputs, dataIncluded);
    const long requested = mOptions.requested;
    const auto grid = [&](long k) -> const std::vector<double> * {
      if (k == 1 || mSimulatedSampling) {
        const std::string suffix = "(Sample " + std::to_string(k) + " of " + std::to_string(requested) + ")";
        if (!MakeMap(suffix))
          return nullptr;
      }
      return &mMap.pooledBlockRisk;
    };
    const auto make = [&](long node, NewNodePoints &made) { return PointsOf(node, tieSet, made); };
    const auto result = RunRankedSearch(mInputs.settings, mBlocks, mOptions, mInputs.samples, dataIncluded,
                                        grid, make, tieSet, points, mErrors, Progress());
    identified = result.identified;
    if (mErrors.ErrorID() != 0)
      return false;
    // The final map holds every new sample; none is made when no node qualified at all.
    if (!mSimulatedSampling || !mMade)
      return true;
    kova::Feedback &progress = Progress();
    progress.SetText("Building final prediction map...");
    if (progress.IsCanceled()) {
      mErrors.setErrorID(-1);
      return false;
    }
    return MakeMap("(Building final prediction map)");
  }

  void Commit(NewSamplePoints &&points, producers::PictureResults &results) {
    producers::PictureOutputs out;
    if (mMade) {
      out.blockValues = std::move(mMap.pooledBlockRisk);
      out.blockIncluded = std::move(mMap.blockIncluded);
      out.plottedValues = std::move(mMap.plottedValues);
      out.dataIncluded = std::move(mMap.dataIncluded);
    }
    CommitWithNewSamples(std::move(out), std::move(points), results);
  }

private:
  // The simulated variant's placements, with every map it makes below them, go into one
  // window for the whole run; the simple variant's one map shows a window of its own.
  kova::Feedback &Progress() const { return mRun ? mRun->Line() : ProgressOf(mInputs); }

  // The pooled risk map, with the new samples so far for simulated sampling, in the
  // design's progress window (the simple variant's map shows its own).
  bool MakeMap(const std::string &suffix) {
    producers::PooledRiskRequest request = mPooled;
    request.pictureContent = 13;
    if (mSimulatedSampling) {
      request.simulated = &mSimulated;
      request.progress = &Progress().Child();
      request.captionSuffix = suffix;
    }
    producers::PooledRiskResults map;
    if (!producers::PooledRiskMap(request, map, mErrors) || mErrors.ErrorID() != 0)
      return false;
    mMap = std::move(map);
    mMade = true;
    return true;
  }

  // The winner's block centre, or with the core option one point per interpolated layer
  // whose polygons hold it; with simulated sampling each point's block estimates of the
  // pooled contaminants, read from the Results Table of the map just ranked.
  bool PointsOf(long node, const estimation::SampleArrays &tieSet, NewNodePoints &made) {
    const clsGridDefinition &g = *mInputs.settings.GridDefinition();
    long column = 0, row = 0, layer = 0;
    modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                         layer);
    modGeneralModeling::EstimateValuesAtCandidateLocations(
        mInputs.media, mMap.pooledBlockRisk, kLocationsMode,
        {mInputs.settings, mInputs.variography, mInputs.logNormal, mInputs.dataSpreadInDepth, tieSet.eastings,
         tieSet.northings, tieSet.depths, tieSet.values, false},
        {column, row, layer, mOptions.core}, mBlocks, true,
        {made.count, made.eastings, made.northings, made.depths, made.values}, mErrors, nullptr);
    if (mErrors.ErrorID() != 0)
      return false;
    return !mSimulatedSampling ||
           AppendPooledEstimates(mPooled.db, long(mPooled.contaminants.size()), mInputs.settings,
                                 mOptions.core, node, made, mSimulated, mErrors);
  }

  const bool mSimulatedSampling;
  const producers::PictureInputs &mInputs;
  const producers::PooledRiskRequest &mPooled;
  RankedSearchOptions mOptions;
  clsErrorReport &mErrors;
  std::vector<bool> mBlocks;
  producers::SimulatedSamples mSimulated;
  producers::PooledRiskResults mMap;
  bool mMade = false;
  const std::unique_ptr<RunProgress> mRun;
};

} // namespace

bool AppendPooledEstimates(dao::Database &db, long contaminants, const clsGeospatialParameters &settings,
                           bool core, long node, const NewNodePoints &made,
                           producers::SimulatedSamples &simulated, clsErrorReport &errors) {
  const clsGridDefinition &g = *settings.GridDefinition();
  long column = 0, row = 0, layer = 0;
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                       layer);
  std::vector<long> layers{0};
  if (core) {
    const double x = g.Xbegin() + double(column - 1) * g.XSize() + g.XSize() / 2;
    const double y = g.Ybegin() + double(row - 1) * g.YSize() + g.YSize() / 2;
    const auto holding = modGeneralModeling::ActiveLayersContainingMapPoint(x, y, *settings.Layers());
    layers.insert(layers.end(), holding.begin(), holding.end());
  } else {
    layers.push_back(layer);
  }
  if (long(layers.size()) - 1 != made.count)
    vbrt::Raise(9);
  const std::size_t rowsBefore = simulated.values.size();
  long failure = 0;
  modGeneralModeling::ReadResultsTableRecord(db, contaminants, simulated.Count(), made.count,
                                             simulated.values, column, row, layers, g.NumberOfX(),
                                             g.NumberOfY(), failure);
  // A value not read would enter the next map as a measured 0.
  if (failure != 0) {
    simulated.values.resize(rowsBefore);
    errors.setErrorID(failure);
    errors.setErrorDescription("The pooled estimates at a new sample could not be read (" +
                               vbrt::StandardDescription(failure) + ").");
    return false;
  }
  for (long i = 1; i <= made.count; ++i) {
    simulated.eastings.push_back(made.eastings[std::size_t(i)]);
    simulated.northings.push_back(made.northings[std::size_t(i)]);
    simulated.depths.push_back(made.depths[std::size_t(i)]);
  }
  return true;
}

std::vector<long> PooledRankingPass(const std::vector<double> &map, const std::vector<bool> &qualifying) {
  std::vector<long> tied;
  double best = -1e20;
  for (std::size_t i = 1; i < map.size() && i < qualifying.size(); ++i) {
    if (!qualifying[i])
      continue;
    if (map[i] > best) {
      best = map[i];
      tied.assign(1, long(i));
    } else if (map[i] == best) {
      tied.push_back(long(i));
    }
  }
  return tied;
}

void CalculateSamplesForPooledData(bool simulated, const producers::PictureInputs &inputs,
                                   const producers::PooledRiskRequest &pooled,
                                   const RankedSearchOptions &options, producers::PictureResults &results,
                                   long &identified, clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateSamplesForPooledData", [&] {
    PooledDesignRun run(simulated, inputs, pooled, options, errors);
    NewSamplePoints points;
    long placed = 0;
    const bool done = run.Run(points, placed);
    identified = placed;
    if (done)
      run.Commit(std::move(points), results);
  });
}

} // namespace design
