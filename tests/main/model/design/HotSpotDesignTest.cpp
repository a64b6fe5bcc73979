/*
 * Tests the simulated search for a buried ellipsoid: how often randomly placed and turned targets
 * are hit by a set of samples, and by how many. Most tests call SimulateEllipsoidHits directly,
 * and one runs the whole design from its grid settings. The exact check replays the same random
 * draws through HitsByMatrix, so both sides must draw in the same order from the same state.
 * Sample arrays leave entry 0 unused.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/model/design/HotSpotDesign.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/FeedbackRecorder.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Matrix = std::array<std::array<double, 3>, 3>;

// Keeps the process's random sequence where the test found it.
struct RandomState {
  RandomState() : kept(vbrt::RandomSequence::Process().State()) {}
  // Runs on every way out of a test, including the early return of a failed ASSERT, so later tests
  // see the same sequence as before.
  ~RandomState() { vbrt::RandomSequence::Process().SetState(kept); }
  std::uint32_t kept;
};

Matrix Multiply(const Matrix &p, const Matrix &q) {
  // Must start at zero, since the products are added up in place.
  Matrix r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        r[i][j] += p[i][k] * q[k][j];
  return r;
}

// The hits of one simulation recomputed from a copy of the random sequence: the centre, the
// three angles, and the rotation as one matrix Rz(gamma) Ry(beta) Rx(alpha).
long HitsByMatrix(vbrt::RandomSequence &copy, const Doubles &e, const Doubles &n, const Doubles &z, double a,
                  double b, double c, double size) {
  // The order of the six draws matters: centre x, y, z here, then the three angles, each in its
  // own declarator so that the sequence is fixed. The centre falls in a cube from 0 to size along
  // each axis.
  const double ce = size * copy.Next(), cn = size * copy.Next(), cz = size * copy.Next();
  const double k = 3.14159265 / 180;
  const double al = 180.0 * copy.Next() * k, be = 180.0 * copy.Next() * k, ga = 180.0 * copy.Next() * k;
  const Matrix rx{{{1, 0, 0}, {0, std::cos(al), -std::sin(al)}, {0, std::sin(al), std::cos(al)}}};
  const Matrix ry{{{std::cos(be), 0, std::sin(be)}, {0, 1, 0}, {-std::sin(be), 0, std::cos(be)}}};
  const Matrix rz{{{std::cos(ga), -std::sin(ga), 0}, {std::sin(ga), std::cos(ga), 0}, {0, 0, 1}}};
  // The rightmost matrix acts first, so an offset is turned about x, then y, then z.
  const Matrix r = Multiply(rz, Multiply(ry, rx));
  long hits = 0;
  for (size_t s = 1; s < e.size(); ++s) {
    // The offset is taken from the centre before turning; rotating the raw coordinates would swing
    // the samples about the origin instead.
    const double d[3] = {e[s] - ce, n[s] - cn, z[s] - cz};
    double t[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        t[i] += r[i][j] * d[j];
    // A point on the surface counts as inside. With half axes 6, 3 and 2, a turned offset of (3,
    // 0, 0) gives 9/36 = 0.25, a hit, (0, 3, 0) gives exactly 1, still a hit, and (0, 0, 3) gives
    // 9/4, a miss.
    hits += t[0] * t[0] / (a * a) + t[1] * t[1] / (b * b) + t[2] * t[2] / (c * c) <= 1 ? 1 : 0;
  }
  return hits;
}

TEST(HotSpotSearch, EachSimulationCountsTheSamplesInsideTheTurnedEllipsoid) {
  RandomState keep;
  const double size = 20;
  const auto layers = shapes::Layers({{0, size, true}}, 0, 0, size, size);
  Doubles e{0}, n{0}, z{0};
  // Gives 7 x 5 x 4 = 140 samples, spaced differently along each axis so that swapped axes would
  // change the count.
  for (double x = 1; x < size; x += 3)
    for (double y = 2; y < size; y += 4)
      for (double h = 1.5; h < size; h += 5) {
        e.push_back(x);
        n.push_back(y);
        z.push_back(h);
      }
  // The first shape depends on the angles and their order; the second is a sphere, where turning
  // changes nothing and only the centre matters.
  for (auto [a, b, c] : {std::array<double, 3>{6, 3, 2}, std::array<double, 3>{4, 4, 4}}) {
    for (int run = 0; run < 25; ++run) {
      vbrt::RandomSequence copy;
      // The state has to be copied before the call below advances the process's sequence. Each run
      // goes on from where the last one stopped, so the 25 runs test different targets.
      copy.SetState(vbrt::RandomSequence::Process().State());
      const long expected = HitsByMatrix(copy, e, n, z, a, b, c, size);
      double probability = -1, average = -1;
      clsErrorReport errors;
      // With a single simulation the average is the hit count itself, and the probability can only
      // be 0 or 1.
      modGeneralModeling::SimulateEllipsoidHits(e, n, z, 1, a, b, c, {0, 0, 0, size, size, size}, probability,
                                                average, *layers, errors);
      ASSERT_EQ(errors.ErrorID(), 0);
      EXPECT_EQ(average, expected) << a << " " << run;
      EXPECT_EQ(probability, expected > 0 ? 1 : 0);
    }
  }
}

TEST(HotSpotSearch, ProbabilityOfOneSampleMatchesTheVolumeRatio) {
  RandomState keep;
  // A fixed start makes the outcome repeatable, so the statistical tolerance below cannot fail at
  // random.
  vbrt::RandomSequence::Process().SetState(12345);
  const auto layers = shapes::Layers({{0, 100, true}}, 0, 0, 100, 100);
  const double r = 10;
  double probability = 0, average = 0;
  clsErrorReport errors;
  const long simulations = 10000;
  modGeneralModeling::SimulateEllipsoidHits({0, 50}, {0, 50}, {0, 50}, simulations, r, r, r,
                                            {0, 0, 0, 100, 100, 100}, probability, average, *layers, errors);
  // The sample is hit when the centre falls within 10 of it, a sphere wholly inside the site. Its
  // volume of about 4189 over 1e6 gives 0.0042, or some 42 hits in 10000 simulations; three sigma
  // allow about 19 hits either way.
  const double expected = 4.0 / 3 * M_PI * r * r * r / 1e6;
  const double sigma = std::sqrt(expected * (1 - expected) / simulations);
  EXPECT_NEAR(probability, expected, 3 * sigma);
  EXPECT_EQ(probability, average) << "one sample: a hit is one hit";
}

TEST(HotSpotSearch, WithoutAPlaceInAnActiveLayerTheRecordSaysSoInsteadOfHanging) {
  // The only layer is switched off, so no drawn centre can be accepted, however often the draw is
  // repeated.
  const auto layers = shapes::Layers({{0, 10, false}}, 0, 0, 10, 10);
  double probability = -1, average = -1;
  clsErrorReport errors;
  modGeneralModeling::SimulateEllipsoidHits({0, 5}, {0, 5}, {0, 5}, 3, 1, 1, 1, {0, 0, 0, 10, 10, 10},
                                            probability, average, *layers, errors);
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_NE(errors.ErrorDescription().find("cannot be placed"), std::string::npos);
}

TEST(HotSpotSearch, WithoutSamplesNothingIsHit) {
  const auto layers = shapes::Layers({{0, 10, true}}, 0, 0, 10, 10);
  double probability = -1, average = -1;
  clsErrorReport errors;
  // The arrays lack even the unused entry 0. Both results must still be overwritten, from -1 to 0,
  // without an error.
  modGeneralModeling::SimulateEllipsoidHits({}, {}, {}, 5, 1, 1, 1, {0, 0, 0, 10, 10, 10}, probability,
                                            average, *layers, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(probability, 0);
  EXPECT_EQ(average, 0);
}

TEST(HotSpotSearch, DesignBuildsItsGridOfIncludedBlocksAndStoresBothResults) {
  RandomState keep;
  clsMorvelEllipGridParameters design;
  auto &settings = *design.GeospatialParameters();
  auto &grid = *settings.SampleGridDefinition();
  grid.setNumberOfX(4);
  grid.setNumberOfY(4);
  grid.setXbegin(0);
  grid.setYbegin(0);
  grid.setXSize(5);
  grid.setYSize(5);
  // The 4 x 4 blocks of 5 cover the 20 x 20 site. Only the upper layer takes part, so each block
  // gives one sample at its mid-depth of 5, and the arrays hold 16 samples plus entry 0.
  settings.setLayers(shapes::Layers({{0, 10, true}, {10, 20, false}}, 0, 0, 20, 20));
  design.setEllipseXSize(50);
  design.setEllipseYSize(50);
  design.setEllipseZSize(50);
  design.setNumberOfSimulations(4);
  Doubles e, n, z;
  clsErrorReport errors;
  FeedbackRecorder progress;
  modGeneralModeling::CalculateMorvelHotSpotSearchDesign(design, e, n, z, errors, progress);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(e.size(), 17u) << "16 blocks of the interpolated layer";
  EXPECT_EQ(z[1], 5);
  EXPECT_EQ(design.ProbabilityOfHitting(), 1) << "a target larger than the site holds every sample";
  EXPECT_EQ(design.AverageNumberOfHits(), 16);
  progress.cancelAtQuestion = 1;
  // A probability lies between 0 and 1, so -7 can only survive if the cancelled run leaves the
  // stored result alone.
  design.setProbabilityOfHitting(-7);
  modGeneralModeling::CalculateMorvelHotSpotSearchDesign(design, e, n, z, errors, progress);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(design.ProbabilityOfHitting(), -7);
}

TEST(HotSpotSearch, ClearingTheTwoDimensionalDesign) {
  clsElipGrid design;
  // Cost and Budget are given other values first so that the clearing shows; the remaining fields
  // are checked from their state after construction.
  design.Cost = true;
  design.Budget = 5;
  modGeneralModeling::ClearElipGridParameters(design);
  EXPECT_EQ(design.Budget, -999);
  EXPECT_FALSE(design.Cost);
  EXPECT_EQ(design.Ratio, 1);
  EXPECT_EQ(design.Shape, 1);
  EXPECT_EQ(design.UnitsXY, -999);
}

} // namespace
