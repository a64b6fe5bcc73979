// The percentile estimate of ordinary kriging: the kriged value plus the standard normal
// quantile of the percentile times the kriging standard error (of the logarithms, then
// back-transformed, for log-normal data); blocks without an estimate stay without one.
// Three-dimensional kriging with a structure's Rotation left empty: it is kriged as with
// Rotation 0, which equals ordinary kriging solved here directly.
#include <Eigen/Dense>
#include <gtest/gtest.h>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/clslayer.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <array>
#include <cmath>
#include <numbers>

using namespace estimationtest;

namespace {

TEST(KrigingPercentileValues, EstimatePlusTheNormalQuantileTimesTheStandardError) {
  modGeneralModeling::OrdinaryKrigingResults results;
  results.kriged = {0, 10, -999, -1e20, 10};
  results.variance = {0, 4, 0, 0, 4};
  std::vector<double> estimate;
  modGeneralModeling::CalculateKrigingPercentileValues(results, false, 0.95, estimate);
  ASSERT_EQ(estimate.size(), 5u);
  EXPECT_NEAR(estimate[1], 13.28970725390294, 1e-9); // R: 10 + 2 * qnorm(0.95)
  EXPECT_EQ(estimate[2], -1e20);
  EXPECT_EQ(estimate[3], -1e20);
  modGeneralModeling::CalculateKrigingPercentileValues(results, false, 0.5, estimate);
  EXPECT_NEAR(estimate[4], 10, 1e-12) << "the median is the estimate itself";
}

TEST(KrigingPercentileValues, LogNormalDataTakeThePercentileOfTheLogarithms) {
  modGeneralModeling::OrdinaryKrigingResults results;
  results.kriged = {0, 3};
  results.logKriged = {0, 1};
  results.logVariance = {0, 0.25};
  std::vector<double> estimate;
  modGeneralModeling::CalculateKrigingPercentileValues(results, true, 0.8, estimate);
  EXPECT_NEAR(estimate[1], 4.140475419145248, 1e-9); // R: exp(1 + qnorm(0.8) * 0.5)
}

// The finished variances: one computed below 0 (noise about 0) becomes 0, one of a block the
// library left without an estimate (-999, kept as -1e20) keeps the mark, under either option.
TEST(FinishOrdinaryKrigingValues, NegativeVariancesBecomeZeroAndUnestimatedBlocksKeepTheirMark) {
  for (const long option : {1L, 3L}) {
    // The library's value and variance of blocks 1 to 4.
    const std::array<std::array<double, 2>, 4> read{{{4, 2.5}, {-999, -999}, {6, -1e-12}, {5, 0}}};
    modGeneralModeling::OrdinaryKrigingResults results;
    results.kriged.assign(5, 0.0);
    results.variance.assign(5, 0.0);
    for (long t = 1; t <= 4; ++t)
      modGeneralModeling::StoreKrigedBlock(read[t - 1][0], read[t - 1][1], false, t, results);
    std::vector<double> estimate, variance;
    modGeneralModeling::FinishOrdinaryKrigingValues(results, false, option, 0.5, estimate, variance);
    EXPECT_EQ(variance, (std::vector<double>{0, 2.5, -1e20, 0, 0})) << "option " << option;
    EXPECT_EQ(estimate, (std::vector<double>{0, 4, -1e20, 6, 5})) << "option " << option;
  }
}

// One spherical structure as the analyst types it: ranges along its major axis, its minor
// axis and vertically, the azimuth of the major axis (clockwise from north) and its dip.
struct Typed {
  double contribution, major, minor, vertical, azimuth, dip;
};

// The structure's covariance at the offset (dx, dy, dz), worked from the axes of the
// ellipsoid: the major axis along the azimuth, dipping by the dip; with no rotation about
// it, the minor axis lies level, across the major axis; the third axis is square to both.
double Covariance(const Typed &t, double dx, double dy, double dz) {
  const double a = t.azimuth * std::numbers::pi / 180, d = t.dip * std::numbers::pi / 180;
  const Eigen::Vector3d major(std::cos(d) * std::sin(a), std::cos(d) * std::cos(a), std::sin(d));
  const Eigen::Vector3d minor(std::cos(a), -std::sin(a), 0);
  const Eigen::Vector3d third = major.cross(minor);
  const Eigen::Vector3d h(dx, dy, dz);
  const double r = std::sqrt(std::pow(h.dot(major) / t.major, 2) + std::pow(h.dot(minor) / t.minor, 2) +
                             std::pow(h.dot(third) / t.vertical, 2));
  return r >= 1 ? 0 : t.contribution * (1 - 1.5 * r + 0.5 * r * r * r);
}

constexpr double kNugget = 0.5;

// 27 samples at the depths 0, 0.75 and 1.5 under 10 x 10 blocks of 10 with one layer over
// the depths, a search that takes every sample, and a model whose minor and vertical ranges
// differ widely: a rotation about the major axis changes every estimate.
struct RotationRun {
  estimation::SampleArrays samples = MakeSamples(LoadReferenceTable("three_depths.csv").rows);
  std::shared_ptr<clsGeospatialParameters> settings = MakeSettings(3, 10, 10, 1, 10, 0, 0, 1.5);
  std::vector<Typed> typed{{300, 150, 50, 1, 30, -0.6}, {100, 60, 25, 0.5, 110, -0.4}};

  // Kriges with the given rotations of the structures (-999: left empty).
  std::vector<double> Krige(const std::vector<double> &rotations, bool inProcess) const {
    clsVariographySet variography;
    clsVariographyCutoff &cutoff = variography.Cutoff(0);
    cutoff.Nugget = kNugget;
    clsCorrelationStructure *structures[] = {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond};
    for (std::size_t i = 0; i < rotations.size(); ++i) {
      clsCorrelationStructure &s = *structures[i];
      s.StructureID = 1;
      s.Contribution = typed[i].contribution;
      s.MajorRange = typed[i].major;
      s.MinorRange = typed[i].minor;
      s.ZRange = typed[i].vertical;
      s.HorizontalAngle = typed[i].azimuth;
      s.VerticalAngle = typed[i].dip;
      s.RotationAboutMajorAxis = rotations[i];
      s.ThreeDimensionalModel = true;
    }
    SetWideSearch(*settings);
    MapChoices choices;
    choices.variography = &variography;
    choices.threeDimensional = true;
    choices.inProcess = inProcess;
    std::vector<double> estimate, variance;
    clsErrorReport errors;
    ProduceMap(*settings, samples, choices, estimate, variance, errors);
    EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    return estimate;
  }
  // The largest difference of the estimates from kriging with all samples under the first
  // `structures` structures, at the blocks' centres and the layer's interpolation depth.
  double LargestDifferenceFromKrigingByHand(const std::vector<double> &estimate,
                                            std::size_t structures) const {
    const std::vector<Typed> model(typed.begin(), typed.begin() + long(structures));
    auto covariance = [&](double dx, double dy, double dz) {
      double c = dx == 0 && dy == 0 && dz == 0 ? kNugget : 0;
      for (const Typed &t : model)
        c += Covariance(t, dx, dy, dz);
      return c;
    };
    const double z = settings->Layers()->Item("1")->VerticalInterpolationPoint();
    double largest = 0;
    for (long j = 1; j <= 10; ++j)
      for (long i = 1; i <= 10; ++i) {
        const double expected = KrigedWithAllSamples(samples, covariance, 10.0 * i - 5, 10.0 * j - 5, z);
        largest = std::max(largest, std::fabs(estimate.at(std::size_t(10 * (j - 1) + i)) - expected));
      }
    return largest;
  }
};

TEST(OrdinaryKrigingRotation, AnEmptyRotationKrigesAsRotationZeroForEitherStructure) {
  const RotationRun run;
  struct Case {
    const char *what;
    std::vector<double> empty, zero;
  } cases[] = {
      {"the only structure", {-999}, {0}},
      {"the second structure", {0, -999}, {0, 0}},
      {"both structures", {-999, -999}, {0, 0}},
  };
  for (const Case &c : cases)
    for (const bool inProcess : {false, true}) {
      const std::string where =
          std::string(c.what) + (inProcess ? ", in process" : ", through the work files");
      const std::vector<double> empty = run.Krige(c.empty, inProcess);
      const std::vector<double> zero = run.Krige(c.zero, inProcess);
      ASSERT_EQ(empty.size(), 101u) << where;
      EXPECT_TRUE(BitIdentical(empty, zero)) << where;
      EXPECT_LT(run.LargestDifferenceFromKrigingByHand(zero, c.zero.size()), 1e-11) << where;
    }
  // The rotation matters to these estimates: a typed one moves them away.
  EXPECT_GT(run.LargestDifferenceFromKrigingByHand(run.Krige({45}, false), 1), 1) << "rotation 45";
}

} // namespace
