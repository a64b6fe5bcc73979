#pragma once
// The estimate a ranked design works on: the inclusions of the new-sample picture, the data
// (the included samples, then every new sample with its value), the map estimated from
// them, and the points and values a winning node gives.
#include <memory>
#include <vector>

#include "main/model/design/LocalReestimation.h"
#include "main/model/design/RankedSearch.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace modGeneralModeling {
struct BayesianRequest;
struct Posterior;
} // namespace modGeneralModeling

namespace design {

// The prior of Geobayesian data (medium 8), whose map is the prior updated with 0/1
// indicators of the supporting samples (1 above the probabilistic threshold).
struct DesignPrior {
  const modGeneralModeling::BayesianRequest *request = nullptr;
  // The indicators are those of the included data points, each taking part (the simple
  // estimate-rank design), not those of every sample under its include flag.
  bool indicatorsOfIncludedData = false;
  // No included data point ends the design with the no-data text; the simple
  // uncertainty-rank design updates the prior without any.
  bool requiresData = true;
};

// The progress line of the inputs, or one that nobody watches.
kova::Feedback &ProgressOf(const producers::PictureInputs &inputs);

// The progress of a design's whole run: its caller's line, or without one an estimation
// window of the run's own, which shows at its first report and closes when this goes, on
// every way out of the run.
class RunProgress {
public:
  explicit RunProgress(const producers::PictureInputs &inputs);
  ~RunProgress();
  RunProgress(const RunProgress &) = delete;
  RunProgress &operator=(const RunProgress &) = delete;
  kova::Feedback &Line() const { return *mLine; }

private:
  std::unique_ptr<kova::Feedback> mOwnWindow;
  kova::Feedback *mLine = nullptr;
};

// Sample and block include flags of the new-sample picture over the settings' grid; false
// after a failure or a cancel (then in the record).
[[nodiscard]] bool IncludeForDesign(const producers::PictureInputs &inputs, std::vector<bool> &blocks,
                                    std::vector<bool> &dataIncluded, clsErrorReport &errors);

// The included samples (all of them unless the analyst uses only selected data) as data
// points; empty arrays (entry 0 only) when none.
estimation::SampleArrays IncludedDataPoints(const producers::PictureInputs &inputs,
                                            const std::vector<bool> &dataIncluded);

class DesignEstimate {
public:
  DesignEstimate(const producers::PictureInputs &inputs, clsErrorReport &errors, DesignPrior prior = {});
  ~DesignEstimate();

  // Inclusion and the first estimate; false after a failure (then in the record).
  [[nodiscard]] bool Start();
  // Estimates the grid again from the data with the new samples: under inverse distance,
  // nearest neighbour and the kriging methods only the blocks whose selection the samples
  // added since the last estimate can join (the others would come out the same to the bit),
  // otherwise every block. Geobayesian data: the prior is updated again with every
  // indicator added so far.
  bool Reestimate();
  // Geobayesian data: the new points join the indicators of the next update, their values
  // (0 or 1) as indicators.
  void AddIndicators(const NewNodePoints &made);
  bool Geobayesian() const { return mPrior.request != nullptr; }
  // The winner's points, valued by the design kind's rule: 14 its block's estimate, 1 a
  // fresh estimate at each point from the current data.
  bool PointsOf(long node, bool core, long mode, NewNodePoints &made);

  estimation::SampleArrays &Data() { return mData; }
  const std::vector<bool> &Blocks() const { return mBlocks; }
  const std::vector<bool> &DataIncluded() const { return mDataIncluded; }
  const std::vector<double> &Estimate() const { return mEstimate; }
  const std::vector<double> &Variance() const { return mVariance; }

  // Hands the picture over: the inclusions, the block values and the new samples.
  void Commit(std::vector<double> blockValues, NewSamplePoints &&points, producers::PictureResults &results);

private:
  // Estimates from the data; with blocks to redo only those.
  bool Estimate(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                const std::vector<bool> *redo);
  // The included data, the prior and the indicators, then the first update.
  bool StartFromPrior();
  // The prior updated with the indicators into the estimate.
  bool UpdatePrior();

  const producers::PictureInputs &mInputs;
  clsErrorReport &mErrors;
  std::vector<bool> mBlocks, mDataIncluded;
  std::vector<double> mEstimate, mVariance;
  estimation::SampleArrays mData;
  // The kriging results of the last estimate and how near new samples must come to change
  // its blocks.
  modGeneralModeling::OrdinaryKrigingResults mKriged;
  SelectionReach mReach;
  // Geobayesian data: the prior, its stored grids and the indicators with their flags.
  DesignPrior mPrior;
  std::unique_ptr<modGeneralModeling::Posterior> mPosterior;
  std::vector<double> mStoredProbabilities;
  estimation::SampleArrays mIndicators;
  std::vector<bool> mIndicatorIncluded;
};

} // namespace design
