// Re-estimating only the blocks whose selection new samples can join gives, to the bit, the
// estimates and variances of estimating every block again: checked after each of several
// simulated placements against a full estimate of the same data, for ordinary kriging over
// search settings that keep a new sample's reach small, make it cover the grid, cap the data
// taken, split them by octant, stretch the search ellipsoid, and krige logarithms for a
// percentile; and for inverse distance, nearest neighbour and indicator kriging (with and
// without a nugget, through the work files and in process) and natural neighbour; on a square
// grid and on one of 120 columns and 80 rows, where a row taken for a column shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/design/LocalReestimation.h"
#include "main/model/estimation/EstimationEngine.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/producers/ProducerContract.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// 120 x 120 unit blocks: nine super blocks of the kriging runs per layer (a grid of fewer rows:
// six).
constexpr long kSide = 120;
constexpr long kBlocks = kSide * kSide;

struct SearchCase {
  std::string name;
  double major, minor;
  long minData, maxData, octant;
  double angle;
  bool logNormal, percentile;
  // Whether one new sample reaches only part of the grid.
  bool partial;
  // Samples spread in depth over two layers, estimated in three dimensions.
  bool threeDimensional = false;
  long scheme = 3;
  bool inProcess = false;
  // Indicator kriging: the cutoffs' nugget (none: a system may go unsolved, so every new
  // sample changes every block through the global distribution).
  double indicatorNugget = 0.1;
  // Whether a placement estimates fewer blocks than a run over every block.
  bool local = true;
  // The grid's rows (of kSide columns); the samples lie over them.
  long rows = kSide;
};
void PrintTo(const SearchCase &c, std::ostream *os) {
  *os << c.name;
}

// Counts how often a run asks whether to stop: once per super block it estimates, and more
// within the large ones.
class CountingFeedback : public kova::Feedback {
public:
  bool IsCanceled() const override {
    ++asked;
    return false;
  }
  mutable long asked = 0;
};

// The next number of a fixed sequence in [0, 1).
double NextFraction(unsigned &state) {
  state = state * 1103515245u + 12345u;
  return double((state >> 8) % 100000) / 100000.0;
}

// One isotropic spherical structure of sill 1 over the nugget.
void Spherical(clsVariographySet &variography, double nugget, double range) {
  clsVariographyCutoff &model = variography.Cutoff(0);
  model.Nugget = nugget;
  model.CorrelationFirst.StructureID = 1;
  model.CorrelationFirst.Contribution = 1;
  model.CorrelationFirst.MajorRange = range;
  model.CorrelationFirst.MinorRange = range;
  model.CorrelationFirst.HorizontalAngle = 0;
}

class LocalReestimation : public ::testing::TestWithParam<SearchCase> {
protected:
  LocalReestimation()
      : f(GetParam().threeDimensional ? std::vector<shapes::LayerSpec>{{0, 2, true}, {2, 4, true}}
                                      : std::vector<shapes::LayerSpec>{{0, 2, true}},
          kSide, GetParam().rows, 1, double(kSide)) {
    estimation::InstallEstimationEngine();
    const SearchCase &c = GetParam();
    f.settings.setChosenInterpolationScheme(c.scheme);
    f.settings.setInverseDistancePower(2);
    f.settings.setSearchRadiusAlongMajorAxis(c.major);
    f.settings.setSearchRadiusAlongMinorAxis(c.minor);
    f.settings.setVerticalSearchRadius(c.major);
    f.settings.setMajorAxisHorizontalSearchAngle(c.angle);
    f.settings.setMinimumData(c.minData);
    f.settings.setMaximumData(c.maxData);
    f.settings.setOctant(c.octant);
    if (c.percentile) {
      f.settings.setEstimationOption(2);
      f.settings.setEstimationPercentile(0.7);
    }
    Spherical(variography, 0.1, 25);
    for (double threshold : {5.0, 8.0, 11.0}) {
      clsVariographyCutoff cutoff;
      cutoff.Cutoff = threshold;
      cutoff.Nugget = c.indicatorNugget;
      cutoff.CorrelationFirst.StructureID = 1;
      cutoff.CorrelationFirst.Contribution = 0.2;
      cutoff.CorrelationFirst.MajorRange = 30;
      cutoff.CorrelationFirst.MinorRange = 30;
      cutoff.CorrelationFirst.HorizontalAngle = 0;
      cutoff.CorrelationSecond.StructureID = -999;
      variography.AddCutoff(cutoff);
    }
    if (c.threeDimensional) {
      variography.Cutoff(0).CorrelationFirst.ThreeDimensionalModel = true;
      variography.Cutoff(0).CorrelationFirst.ZRange = 5;
      variography.Cutoff(0).CorrelationFirst.VerticalAngle = 0;
    }
    // Samples spread over the site by a fixed sequence, values positive for the logarithms.
    unsigned state = 12345;
    const auto next = [&state] { return NextFraction(state); };
    for (int i = 0; i < 150; ++i) {
      const double x = 2 + next() * (kSide - 4), y = 2 + next() * double(c.rows - 4);
      const double depth = !c.threeDimensional ? 1 : i == 0 ? 0 : i == 1 ? 3.5 : 3.5 * next();
      f.Sample(x, y, depth, 1 + 10 * next() + 0.05 * x);
    }
  }

  producers::PictureInputs Inputs() {
    producers::PictureInputs inputs = f.Inputs();
    inputs.variography = &variography;
    inputs.logNormal = GetParam().logNormal;
    inputs.dataSpreadInDepth = GetParam().threeDimensional;
    inputs.showMessages = false;
    inputs.progress = &counting;
    inputs.inProcess = GetParam().inProcess;
    return inputs;
  }

  // Every block estimated again from the data, as the designs did before each placement.
  void EstimateEveryBlock(const producers::PictureInputs &inputs, design::DesignEstimate &estimate,
                          std::vector<double> &values, std::vector<double> &variances) {
    producers::PictureInputs onData = producers::OnSamples(inputs, estimate.Data());
    onData.useOnlySelectedData = false;
    const std::vector<bool> all(estimate.Data().values.size(), true);
    ASSERT_TRUE(producers::EstimateIncludedData(onData, all, estimate.Blocks(), values, variances, f.errors))
        << f.errors.ErrorDescription();
  }

  DesignFixture f;
  clsVariographySet variography;
  CountingFeedback counting;
};

bool SameBits(const std::vector<double> &a, const std::vector<double> &b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST_P(LocalReestimation, EachPlacementMatchesEstimatingEveryBlockToTheBit) {
  const producers::PictureInputs inputs = Inputs();
  design::DesignEstimate estimate(inputs, f.errors);
  ASSERT_TRUE(estimate.Start()) << f.errors.ErrorDescription();
  // Nodes across the grid (rows in proportion to the grid's); the last lies in the corner
  // block, outside the data's box. In three dimensions every other node lies in the second
  // layer.
  const long rows = GetParam().rows, layerBlocks = kSide * rows;
  const long second = GetParam().threeDimensional ? layerBlocks : 0;
  const auto node = [rows](long row, long column) { return kSide * (row * rows / kSide) + column; };
  const std::vector<long> nodes{node(60, 61),          second + node(20, 15), node(95, 100),
                                second + node(61, 62), node(40, 90),          1};
  bool reachedPart = false, askedLess = false;
  for (long node : nodes) {
    design::NewNodePoints made;
    // Natural neighbour values a new point by its block's estimate.
    ASSERT_TRUE(estimate.PointsOf(node, false, GetParam().scheme == 5 ? 14 : 1, made))
        << f.errors.ErrorDescription();
    // Natural neighbour has no value outside the hull of the samples (the corner block): no
    // point is made there.
    if (GetParam().scheme == 5 && made.count == 0 && node == 1)
      continue;
    ASSERT_EQ(made.count, 1);
    auto &data = estimate.Data();
    const long earlier = data.Count();
    data.eastings.push_back(made.eastings[1]);
    data.northings.push_back(made.northings[1]);
    data.depths.push_back(made.depths[1]);
    data.values.push_back(made.values[1]);
    const auto reach =
        design::BlocksWithinReach(f.settings, data, earlier + 1, inputs.dataSpreadInDepth, inputs.logNormal);
    reachedPart = reachedPart || (reach && std::count(reach->begin() + 1, reach->end(), false) > 0);
    const long before = counting.asked;
    ASSERT_TRUE(estimate.Reestimate()) << f.errors.ErrorDescription();
    const long local = counting.asked - before;
    std::vector<double> values, variances;
    EstimateEveryBlock(inputs, estimate, values, variances);
    askedLess = askedLess || local < counting.asked - before - local;
    ASSERT_EQ(values.size(), std::size_t(layerBlocks) * (second > 0 ? 2 : 1) + 1);
    EXPECT_TRUE(SameBits(estimate.Estimate(), values)) << "estimates after the sample at node " << node;
    EXPECT_TRUE(SameBits(estimate.Variance(), variances)) << "variances after the sample at node " << node;
  }
  EXPECT_EQ(reachedPart, GetParam().partial);
  EXPECT_EQ(askedLess, GetParam().local) << "fewer super blocks estimated than by a run over every block";
}

INSTANTIATE_TEST_SUITE_P(
    SearchSettings, LocalReestimation,
    ::testing::Values(
        SearchCase{"SmallRadius", 12, 12, 1, 8, 0, 0, false, false, true},
        SearchCase{"RadiusBeyondTheGrid", 500, 500, 1, 12, 0, 0, false, false, false},
        SearchCase{"FewDataAndMinimum", 15, 15, 3, 4, 0, 0, false, false, true},
        SearchCase{"OctantSearch", 20, 20, 2, 16, 2, 0, false, false, true},
        SearchCase{"RotatedEllipsoid", 25, 8, 1, 10, 0, 30, false, false, true},
        SearchCase{"LogarithmsAndPercentile", 14, 14, 1, 8, 0, 0, true, true, true},
        SearchCase{"ThreeDimensionalTwoLayers", 15, 15, 1, 8, 0, 0, false, false, true, true},
        SearchCase{"KrigingInProcess", 500, 500, 1, 12, 0, 0, false, false, false, false, 3, true},
        SearchCase{"InverseDistance", 500, 500, 2, 12, 0, 0, false, false, false, false, 2},
        SearchCase{"InverseDistanceOctants", 20, 20, 1, 12, 1, 30, false, false, true, false, 2},
        SearchCase{"InverseDistanceInProcess", 15, 15, 3, 4, 0, 0, false, false, true, false, 2, true},
        SearchCase{"InverseDistanceThreeDimensional", 15, 15, 1, 8, 0, 0, false, false, true, true, 2},
        SearchCase{"NearestNeighbour", 12, 12, 1, 8, 0, 0, false, false, false, false, 1},
        SearchCase{"NearestNeighbourInProcess", 12, 12, 1, 8, 0, 0, false, false, false, false, 1, true},
        SearchCase{"IndicatorKriging", 500, 500, 1, 12, 0, 0, false, false, false, false, 4},
        SearchCase{"IndicatorKrigingInProcess", 20, 20, 2, 16, 2, 0, false, false, true, false, 4, true},
        SearchCase{"IndicatorKrigingWithoutNugget", 20, 20, 1, 8, 0, 0, false, false, true, false, 4, false,
                   0, false},
        // One tile takes the whole grid: the blocks to redo are counted by NaturalNeighbourRedo.
        SearchCase{"NaturalNeighbour", 12, 12, 1, 8, 0, 0, false, false, false, false, 5, false, 0.1, false},
        SearchCase{"NaturalNeighbourInProcess", 12, 12, 1, 8, 0, 0, false, false, false, false, 5, true, 0.1,
                   false},
        // 120 columns and 80 rows.
        SearchCase{"SmallRadiusFewerRows", 12, 12, 1, 8, 0, 0, false, false, true, false, 3, false, 0.1, true,
                   80},
        SearchCase{"RotatedEllipsoidFewerRows", 25, 8, 1, 10, 0, 30, false, false, true, false, 3, false, 0.1,
                   true, 80},
        SearchCase{"ThreeDimensionalFewerRows", 15, 15, 1, 8, 0, 0, false, false, true, true, 3, false, 0.1,
                   true, 80},
        SearchCase{"KrigingInProcessFewerRows", 15, 15, 1, 8, 0, 0, false, false, true, false, 3, true, 0.1,
                   true, 80},
        SearchCase{"InverseDistanceOctantsFewerRows", 20, 20, 1, 12, 1, 30, false, false, true, false, 2,
                   false, 0.1, true, 80},
        SearchCase{"IndicatorKrigingFewerRows", 20, 20, 2, 16, 2, 0, false, false, true, false, 4, false, 0.1,
                   true, 80},
        SearchCase{"NaturalNeighbourFewerRows", 12, 12, 1, 8, 0, 0, false, false, false, false, 5, false, 0.1,
                   false, 80}),
    [](const auto &info) { return info.param.name; });

// The entry of the kriging run itself: handed its kept results and the blocks to redo, it
// leaves the super blocks without such a block as they were kept.
TEST(LocalKrigingRun, SuperBlocksWithoutABlockToRedoKeepTheirResults) {
  DesignFixture f({{0, 2, true}}, kSide, kSide, 1, double(kSide));
  estimation::InstallEstimationEngine();
  f.settings.setChosenInterpolationScheme(3);
  f.settings.setSearchRadiusAlongMajorAxis(30);
  f.settings.setSearchRadiusAlongMinorAxis(30);
  f.settings.setVerticalSearchRadius(30);
  f.settings.setMinimumData(1);
  f.settings.setMaximumData(8);
  clsVariographySet variography;
  Spherical(variography, 0, 40);
  for (double x : {10.0, 60.0, 110.0})
    for (double y : {10.0, 60.0, 110.0})
      f.Sample(x, y, 1, x + y);
  const std::vector<bool> blocks(std::size_t(kBlocks) + 1, true);
  modGeneralModeling::RawContourMapRequest request{f.settings, f.samples, blocks};
  request.variography = &variography;
  request.showMessages = false;
  modGeneralModeling::OrdinaryKrigingResults kept;
  request.keptKriging = &kept;
  std::vector<double> estimate, variance;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const std::vector<double> first = estimate;
  // Marks in the kept results of block (1, 1) (first super block) and (120, 120) (last).
  const std::size_t southWest = 1, northEast = std::size_t(kBlocks);
  kept.kriged[southWest] = kept.kriged[northEast] = 777;
  std::vector<bool> redo(std::size_t(kBlocks) + 1, false);
  redo[northEast] = true;
  request.blocksToRedo = &redo;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(estimate[southWest], 777) << "not re-estimated: the kept value";
  EXPECT_EQ(estimate[northEast], first[northEast]) << "re-estimated";
  // A super block runs only as far as its last row and column to redo.
  const auto at = [](long row, long column) { return std::size_t(kSide * (row - 1) + column); };
  kept.kriged[at(51, 51)] = kept.kriged[at(51, 52)] = kept.kriged[at(52, 51)] = 777;
  std::fill(redo.begin(), redo.end(), false);
  redo[at(51, 51)] = true;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, f.errors);
  EXPECT_EQ(estimate[at(51, 51)], first[at(51, 51)]) << "first row and column of its super block";
  EXPECT_EQ(estimate[at(51, 52)], 777) << "beyond the last column to redo";
  EXPECT_EQ(estimate[at(52, 51)], 777) << "beyond the last row to redo";
  // Without kept results of this grid every block is estimated.
  modGeneralModeling::OrdinaryKrigingResults none;
  request.keptKriging = &none;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, f.errors);
  EXPECT_EQ(estimate, first);
}

// Data in the plane leave the vertical radius empty; the run searches them with a vertical
// anisotropy of 1, and so does the reach of a new sample. By hand: a new sample at (60.5, 60.5)
// under a search radius of 12 reaches the columns and rows from floor(48.5) - 1 = 47 to
// ceil(72.5) + 1 = 74, one more on each side for rounding: 28 x 28 = 784 of the 14400 blocks.
TEST(LocalReestimationReach, AnEmptyVerticalRadiusStretchesTheReachAsTheRunsSearchDoes) {
  for (const double verticalRadius : {12.0, -999.0}) {
    DesignFixture f({{0, 2, true}}, kSide, kSide, 1, double(kSide));
    f.settings.setChosenInterpolationScheme(3);
    f.settings.setSearchRadiusAlongMajorAxis(12);
    f.settings.setSearchRadiusAlongMinorAxis(12);
    f.settings.setVerticalSearchRadius(verticalRadius);
    for (double x : {10.0, 110.0})
      for (double y : {10.0, 110.0})
        f.Sample(x, y, 1, x + y);
    f.Sample(60.5, 60.5, 1, 3);
    const auto reach = design::BlocksWithinReach(f.settings, f.samples, 5, false, false);
    ASSERT_TRUE(reach.has_value()) << verticalRadius;
    EXPECT_EQ(std::count(reach->begin() + 1, reach->end(), true), 784) << verticalRadius;
    EXPECT_TRUE((*reach)[std::size_t(kSide * 46 + 47)]) << verticalRadius << ": column 47 of row 47";
    EXPECT_FALSE((*reach)[std::size_t(kSide * 46 + 46)]) << verticalRadius << ": column 46 of row 47";
  }
}

// Natural neighbour: the blocks a new sample can change are those whose centres lie in the
// circumcircle of a triangle the sample replaces or makes. Every block whose value differs
// between estimates of every block before and after the sample is among them, and they are a
// small part of the grid; a sample outside the hull of the earlier ones changes where there is
// a value at all, so every block is estimated again.
TEST(NaturalNeighbourRedo, TheBlocksToRedoHoldEveryBlockTheNewSampleChanges) {
  DesignFixture f({{0, 2, true}}, kSide, kSide, 1, double(kSide));
  estimation::InstallEstimationEngine();
  f.settings.setChosenInterpolationScheme(5);
  unsigned state = 777;
  for (int i = 0; i < 150; ++i) {
    const double x = 2 + NextFraction(state) * (kSide - 4), y = 2 + NextFraction(state) * (kSide - 4);
    f.Sample(x, y, 1, 1 + 10 * NextFraction(state) + 0.05 * x);
  }
  const std::vector<bool> blocks(std::size_t(kBlocks) + 1, true);
  const auto estimateEveryBlock = [&](const estimation::SampleArrays &data) {
    modGeneralModeling::RawContourMapRequest request{f.settings, data, blocks};
    request.showMessages = false;
    std::vector<double> estimate, variance;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, f.errors);
    EXPECT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    return estimate;
  };
  const std::vector<double> before = estimateEveryBlock(f.samples);
  design::SelectionReach reach;
  reach.Measure(f.settings, nullptr, f.samples, false, false, nullptr);
  struct Added {
    double x, y, v;
    bool everyBlock;
  };
  // Between samples; at the place of the first sample (its mean value changes); beyond the hull.
  const std::vector<Added> cases{{60.3, 61.7, 50, false},
                                 {f.samples.eastings[1], f.samples.northings[1], -20, false},
                                 {0.4, 119.6, 5, true}};
  for (const Added &a : cases) {
    estimation::SampleArrays data = f.samples;
    data.eastings.push_back(a.x);
    data.northings.push_back(a.y);
    data.depths.push_back(1);
    data.values.push_back(a.v);
    const auto redo = reach.BlocksToRedo(f.settings, data, false, false);
    ASSERT_EQ(!redo, a.everyBlock) << a.x << ", " << a.y;
    if (!redo)
      continue;
    const std::vector<double> after = estimateEveryBlock(data);
    long changed = 0, marked = 0;
    for (std::size_t b = 1; b <= std::size_t(kBlocks); ++b) {
      marked += (*redo)[b] ? 1 : 0;
      if (std::memcmp(&before[b], &after[b], sizeof(double)) != 0) {
        ++changed;
        EXPECT_TRUE((*redo)[b]) << "block " << b << " changed but is not estimated again";
      }
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(marked, kBlocks / 4) << "a sample changes only the blocks around it";
  }
}

} // namespace

// The note of the samples the vertical search cannot take counts the analyst's samples: the
// estimates again after each simulated placement leave it as the first estimate wrote it.
TEST(DesignEstimateNote, TheSamplesBeyondReachAreCountedAmongTheAnalystsOnly) {
  DesignFixture f({{0, 2, true}}, 4, 4, 1, 4);
  f.EstimateByNearestNeighbour();
  f.settings.setChosenInterpolationScheme(2); // inverse distance: its search takes the samples
  f.settings.setVerticalSearchRadius(0.5);
  for (double x : {0.5, 1.5, 2.5})
    f.Sample(x, 0.5, 1, x);
  for (double x : {0.5, 3.5})
    f.Sample(x, 3.5, 0, x); // a unit above the blocks' middle: out of vertical reach
  producers::PictureInputs inputs = f.Inputs();
  inputs.dataSpreadInDepth = true;
  inputs.showMessages = false;
  std::string note;
  inputs.estimationNote = &note;
  design::DesignEstimate estimate(inputs, f.errors);
  ASSERT_TRUE(estimate.Start()) << f.errors.ErrorDescription();
  const std::string first = "Not used: 2 of 5 samples of layer 1 (beyond the vertical search radius)";
  ASSERT_EQ(note, first);
  auto &data = estimate.Data();
  data.eastings.push_back(3.5);
  data.northings.push_back(0.5);
  data.depths.push_back(1);
  data.values.push_back(9);
  ASSERT_TRUE(estimate.Reestimate()) << f.errors.ErrorDescription();
  EXPECT_EQ(note, first);
}
