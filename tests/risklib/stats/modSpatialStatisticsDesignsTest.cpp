// The spatial-statistic sample designs: their picks against a transcription of the greedy
// loops in R (tests/reference/spatialstats/make_design_reference.R), and the rules of
// availability, ties, core sampling and the end without a location on hand-made grids.
#include "risklib/stats/modSpatialStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/stats/SpatialReferenceTestSupport.h"

namespace {

using namespace modSpatialStatistics;
constexpr double kNone = -1e20;
const QString kNoLocations = "Given the grid resolution and the secondary constraint, there are no locations "
                             "available to be considered for additional samples.";

struct Samples {
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  void Add(double xi, double yi, double zi, double vi) {
    x.push_back(xi);
    y.push_back(yi);
    z.push_back(zi);
    v.push_back(vi);
  }
};

Samples ReferenceSamples(const std::string &file, bool threeD) {
  const auto table = kova::test::ReadSpatialReference(file);
  Samples s;
  for (size_t r = 0; r < table.rows.size(); ++r)
    s.Add(table.At(r, "x"), table.At(r, "y"), threeD ? table.At(r, "z") : 0.0, table.At(r, "v"));
  return s;
}

std::vector<long> Winners(const std::string &name) {
  std::vector<long> winners{0};
  for (double w : kova::test::ReadSpatialReference(name + "_winners.csv").OneBased("winner"))
    if (w > 0)
      winners.push_back(long(w));
  return winners;
}

class SpatialDesign : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::vector<double> newX, newY, newZ, original, second, third;
  std::vector<long> winners;
  bool ok = false;
};

// ---------------------------------------------------------------- against R

TEST_F(SpatialDesign, TwoDimensionalDesignsPickAsTheTranscriptionInR) {
  const std::vector<double> u = kova::test::ReadSpatialReference("design2d_estimates.csv").OneBased("u");
  const std::vector<bool> includes(81, true);
  {
    Samples s = ReferenceSamples("design2d_samples.csv", false);
    SampleDesignGearysCProduct2D(s.x, s.y, s.v, 10, 8, 0.25, 0.5, 1.5, 1.5, includes, u, 3.5, 2, 5, newX,
                                 newY, original, second, third, winners, ok);
    const std::vector<long> expected = Winners("gearyproduct2d");
    EXPECT_EQ(std::vector<long>(winners.begin(), winners.begin() + long(expected.size())), expected);
    EXPECT_EQ(ok, expected.size() == 6)
        << "R ran out of candidates after " << expected.size() - 1 << " picks";
    EXPECT_EQ(s.x.size(), 26 + expected.size() - 1) << "every pick joined the samples";
    EXPECT_EQ(s.v.back(), u[size_t(expected.back())]) << "valued at its interpolated concentration";
  }
  {
    Samples s = ReferenceSamples("design2d_samples.csv", false);
    SampleDesignMoransI2D(s.x, s.y, s.v, u, 10, 8, 0.25, 0.5, 1.5, 1.5, includes, 3.5, 2, 5, newX, newY,
                          original, second, winners, ok);
    const std::vector<long> expected = Winners("moran2d");
    EXPECT_EQ(std::vector<long>(winners.begin(), winners.begin() + long(expected.size())), expected);
  }
  {
    Samples s = ReferenceSamples("design2d_samples.csv", false);
    SampleDesignRipleysK2D(s.x, s.y, 10, 8, 0.25, 0.5, 1.5, 1.5, includes, 3.5, 2, 5, newX, newY, original,
                           winners, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(winners, Winners("ripley2d"));
    const auto expectedNew = kova::test::ReadSpatialReference("ripley2d_new.csv");
    for (size_t j = 1; j <= 5; ++j) {
      EXPECT_EQ(newX[j], expectedNew.At(j - 1, "x")) << j;
      EXPECT_EQ(newY[j], expectedNew.At(j - 1, "y")) << j;
    }
  }
}

TEST_F(SpatialDesign, ThreeDimensionalDesignsWithCoresPickAsTheTranscriptionInR) {
  const std::vector<double> u = kova::test::ReadSpatialReference("design3d_estimates.csv").OneBased("u");
  std::vector<bool> includes(61, true);
  includes[7] = includes[28] = includes[50] = false;
  const std::vector<double> depths{0, 1, 3, 5};
  const auto reorder = [&](const std::string &name) {
    // The transcription lists each pick followed by its core; the library lists the picks
    // first and then the cores in the order taken.
    auto expected = kova::test::ReadSpatialReference(name + "_new.csv");
    std::vector<std::vector<double>> picks, cores;
    size_t row = 0;
    for (long w : Winners(name)) {
      if (w == 0)
        continue;
      picks.push_back(expected.rows[row++]);
      while (row < expected.rows.size()) {
        const auto &next = expected.rows[row];
        // A core cell shares the pick's easting and northing.
        if (next[0] != picks.back()[0] || next[1] != picks.back()[1])
          break;
        cores.push_back(next);
        ++row;
      }
    }
    expected.rows = picks;
    expected.rows.insert(expected.rows.end(), cores.begin(), cores.end());
    return expected;
  };
  for (const std::string name : {"moranproduct3d", "geary3d", "ripley3d"}) {
    Samples s = ReferenceSamples("design3d_samples.csv", true);
    if (name == "moranproduct3d")
      SampleDesignMoransIProduct3D(s.x, s.y, s.z, s.v, u, includes, 5, 4, 0, 0, 2, 2, depths, 3, 1, 4, newX,
                                   newY, newZ, original, second, third, true, winners, ok);
    else if (name == "geary3d")
      SampleDesignGearysC3D(s.x, s.y, s.z, s.v, 5, 4, 0, 0, 2, 2, depths, includes, u, 3, 1, 4, newX, newY,
                            newZ, original, second, true, winners, ok);
    else
      SampleDesignRipleysK3D(s.x, s.y, s.z, 5, 4, depths, 2, 2, 0, 0, includes, 3, 1, 4, newX, newY, newZ,
                             original, true, winners, ok);
    EXPECT_TRUE(ok) << name;
    EXPECT_EQ(winners, Winners(name)) << name;
    const auto expected = reorder(name);
    ASSERT_EQ(newX.size(), expected.rows.size() + 1) << name << ": the picks, then their cores";
    for (size_t j = 1; j < newX.size(); ++j) {
      EXPECT_EQ(newX[j], expected.At(j - 1, "x")) << name << " " << j;
      EXPECT_EQ(newY[j], expected.At(j - 1, "y")) << name << " " << j;
      EXPECT_EQ(newZ[j], expected.At(j - 1, "z")) << name << " " << j;
    }
    EXPECT_EQ(s.x.size(), 31 + expected.rows.size()) << name;
  }
}

// ---------------------------------------------------------------- availability

// One cell at (0, 0) and three samples at distance d from it (values 1, 2, 4, so that the
// statistic is defined): the cell can be picked only when d, rounded half to even, is
// above the constraint (the Ripley's K design: when d itself is).
TEST_F(SpatialDesign, AvailabilityRoundsTheDistanceHalfToEven) {
  const struct {
    double constraint, distance;
    bool roundedAvailable, unroundedAvailable;
  } cases[] = {
      {10, 10.4, false, true}, {10, 10.6, true, true}, {10, 10.5, false, true}, {10, 11.5, true, true},
      {2, 2.5, false, true},   {2, 2.51, true, true},  {3, 3.5, true, true},    {3, 3.0, false, false},
      {0, 0.0, false, false},  {-1, 0.0, true, true},
  };
  for (const auto &c : cases) {
    const std::string what =
        "constraint " + std::to_string(c.constraint) + ", distance " + std::to_string(c.distance);
    const auto samples = [&] {
      Samples s;
      s.Add(c.distance, 0, 0, 1);
      s.Add(-c.distance, 0, 0, 2);
      s.Add(0, c.distance, 0, 4);
      return s;
    };
    Samples s = samples();
    SampleDesignGearysC2D(s.x, s.y, s.v, 1, 1, 0, 0, 1, 1, {false, true}, {0, 3}, 100, c.constraint, 1, newX,
                          newY, original, second, winners, ok);
    EXPECT_EQ(ok, c.roundedAvailable) << "Geary's C, " << what;
    s = samples();
    SampleDesignMoransI3D(s.x, s.y, s.z, s.v, {0, 3}, {false, true}, 1, 1, 0, 0, 1, 1, {0, 0}, 100,
                          c.constraint, 1, newX, newY, newZ, original, second, false, winners, ok);
    EXPECT_EQ(ok, c.roundedAvailable) << "Moran's I, " << what;
    s = samples();
    SampleDesignRipleysK2D(s.x, s.y, 1, 1, 0, 0, 1, 1, {}, 100, c.constraint, 1, newX, newY, original,
                           winners, ok);
    EXPECT_EQ(ok, c.unroundedAvailable) << "Ripley's K, " << what;
  }
}

TEST_F(SpatialDesign, ANegativeConstraintLetsACellBePickedAgain) {
  Samples s;
  s.Add(0.5, 0, 0, 1);
  s.Add(-0.5, 0, 0, 3);
  SampleDesignGearysC2D(s.x, s.y, s.v, 1, 1, 0, 0, 1, 1, {}, {0, 2}, 5, -1, 3, newX, newY, original, second,
                        winners, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(winners, (std::vector<long>{0, 1, 1, 1}));
  EXPECT_EQ(s.v, (std::vector<double>{0, 1, 3, 2, 2, 2}));
}

// ---------------------------------------------------------------- ties and centres

// No samples: every cell has K = 0 and the one nearest the grid's rounded centre wins.
TEST_F(SpatialDesign, TiesGoToTheCellNearestTheRoundedCentre) {
  const struct {
    double begin;
    long nx, winner;
  } cases[] = {
      {0.4, 10, 5}, // eastings 0.4..9.4: centre (0 + 9) / 2 = 4.5, nearest 4.4
      {0.5, 9, 4},  // 0.5..8.5: (0 + 8) / 2 = 4, so 3.5 and 4.5 tie and the lower number wins
      {0.5, 11, 5}, // 0.5..10.5: (0 + 10) / 2 = 5, 4.5 and 5.5 tie
  };
  for (const auto &c : cases) {
    Samples s;
    SampleDesignRipleysK2D(s.x, s.y, c.nx, 1, c.begin, 0, 1, 1, {}, 0.5, 0, 1, newX, newY, original, winners,
                           ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(winners.at(1), c.winner) << c.begin << " .. " << c.nx;
  }
}

// After a pick every cell within the radius of the new sample has K raised by G / g.
TEST_F(SpatialDesign, ANewSampleRaisesKAroundItByTheGridShare) {
  Samples s;
  s.Add(1, 1, 0, 0);
  std::vector<double> before, after;
  SampleDesignRipleysK2D(s.x, s.y, 4, 3, 0, 0, 1, 1, {}, 1.0, -1, 1, newX, newY, before, winners, ok);
  // G is 5 (an inner cell and its four neighbours); corner cells see 3, edge cells 4.
  Samples t;
  t.Add(1, 1, 0, 0);
  t.Add(newX[1], newY[1], 0, 0);
  SampleDesignRipleysK2D(t.x, t.y, 4, 3, 0, 0, 1, 1, {}, 1.0, -1, 1, newX, newY, after, winners, ok);
  const std::vector<double> cells{0, 3, 4, 4, 3, 4, 5, 5, 4, 3, 4, 4, 3};
  int raised = 0;
  for (size_t k = 1; k <= 12; ++k) {
    const double rise = after[k] - before[k];
    if (rise != 0) {
      EXPECT_DOUBLE_EQ(rise, 5 / cells[k]) << k;
      ++raised;
    }
  }
  EXPECT_GE(raised, 3);
  SampleDesignRipleysK2D(s.x, s.y, 4, 3, 0, 0, 1, 1, {}, 0.0, -1, 1, newX, newY, before, winners, ok);
  EXPECT_EQ(before[6], 1) << "radius 0: every cell sees itself, G = 1";
}

// ---------------------------------------------------------------- core sampling

// Three layers of 4 x 3 cells, no samples: every cell ties at K = 0 and the one nearest
// the centre (1.5, 1, 10) of layer 2, cell 18, wins; its core is cells 6 and 30. The
// constraint then leaves no cell for the second pick.
TEST_F(SpatialDesign, ACorePickTakesTheColumnAndTheLaterPicksStayZero) {
  Samples s;
  std::vector<bool> includes(37, true);
  SampleDesignRipleysK3D(s.x, s.y, s.z, 4, 3, {0, 0, 10, 20}, 1, 1, 0, 0, includes, 0.5, 100, 3, newX, newY,
                         newZ, original, true, winners, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(winners, (std::vector<long>{0, 18, 0, 0}));
  EXPECT_EQ(newZ, (std::vector<double>{0, 10, 0, 0, 0, 20}))
      << "the pick, two empty picks, then layers 1 and 3";
  EXPECT_EQ(newX, (std::vector<double>{0, 1, 0, 0, 1, 1}));
  EXPECT_EQ(s.z, (std::vector<double>{0, 10, 0, 20}));
  EXPECT_EQ(responder.promptTexts(), QStringList{kNoLocations});
}

// Winner 24 (the last cell of layer 2 of 12-cell layers) has the core 12, 36, 48; winner
// 13 (the first) 1, 25, 37. A cell not included (48, 25) is left out.
TEST_F(SpatialDesign, TheCoreIsTheSameCellOfEveryOtherLayer) {
  for (const long alone : {24L, 13L}) {
    Samples s;
    for (long k = 1; k <= 48; ++k)
      if (k != alone)
        s.Add(double((k - 1) % 4), double(((k - 1) % 12) / 4), 10.0 * double((k - 1) / 12), 0);
    std::vector<bool> includes(49, true);
    includes[alone == 24 ? 48 : 25] = false;
    SampleDesignRipleysK3D(s.x, s.y, s.z, 4, 3, {0, 0, 10, 20, 30}, 1, 1, 0, 0, includes, 0.5, -1, 1, newX,
                           newY, newZ, original, true, winners, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(winners.at(1), alone);
    // Layer 2 lies at depth 10; the core takes layers 1, 3 and 4 at 0, 20 and 30.
    const std::vector<double> coreDepths =
        alone == 24 ? std::vector<double>{0, 10, 0, 20} : std::vector<double>{0, 10, 0, 30};
    EXPECT_EQ(newZ, coreDepths) << alone << ": the pick, then the included cells of its column";
    const double column = alone == 24 ? 3.0 : 0.0;
    EXPECT_EQ(newX, (std::vector<double>{0, column, column, column})) << alone;
  }
}

// ---------------------------------------------------------------- no location

TEST_F(SpatialDesign, AFirstPickWithoutLocationKeepsWhatEachDesignKeeps) {
  Samples base;
  base.Add(0, 0, 0, 1);
  base.Add(1, 0, 0, 2);
  base.Add(0, 1, 0, 5);
  const std::vector<double> u{0, 1, 2, 3, 4};
  Samples s = base;
  SampleDesignGearysC2D(s.x, s.y, s.v, 2, 2, 0, 0, 1, 1, {}, u, 10, 50, 2, newX, newY, original, second,
                        winners, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(original.size(), 5u);
  EXPECT_GT(original[1], 0) << "Geary's C in 2D keeps the statistic of the first pick";
  EXPECT_EQ(newX, std::vector<double>(3, 0.0));
  s = base;
  SampleDesignGearysCProduct2D(s.x, s.y, s.v, 2, 2, 0, 0, 1, 1, {}, u, 10, 50, 2, newX, newY, original,
                               second, third, winners, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(original, std::vector<double>(5, 0.0)) << "the product design's originals stay zero";
  EXPECT_EQ(third, std::vector<double>(5, 0.0));
  s = base;
  SampleDesignRipleysK2D(s.x, s.y, 2, 2, 0, 0, 1, 1, {}, 1, 50, 2, newX, newY, original, winners, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(original[4], 2 / (3.0 / 3)) << "Ripley's K is kept: cell (1, 1) sees two samples";
  EXPECT_EQ(s.x.size(), 4u) << "no sample was added";
  EXPECT_EQ(responder.promptTexts(), (QStringList{kNoLocations, kNoLocations, kNoLocations}));
}

// Equal concentrations leave Moran's I without a value everywhere; cells without an
// interpolated concentration are never picked, whatever their statistic.
TEST_F(SpatialDesign, CellsWithoutAStatisticOrAnEstimateAreNotPicked) {
  Samples s;
  s.Add(0, 0, 0, 2);
  s.Add(1, 0, 0, 2);
  s.Add(2, 0, 0, 2);
  SampleDesignMoransI2D(s.x, s.y, s.v, {0, 1, 1, 1}, 3, 1, 0, 0, 1, 1, {}, 5, -1, 1, newX, newY, original,
                        second, winners, ok);
  EXPECT_FALSE(ok) << "all concentrations equal";
  EXPECT_EQ(responder.promptTexts(), QStringList{kNoLocations});
  Samples t;
  t.Add(0, 0, 0, 1);
  t.Add(1, 0, 0, 2);
  t.Add(2, 0, 0, 7);
  t.Add(3, 0, 0, 4);
  // The product ranks -1e20 x a positive statistic lowest; such a cell must not win.
  SampleDesignMoransIProduct2D(t.x, t.y, t.v, {0, kNone, 3, 3, 3}, 4, 1, 0, 0, 1, 1, {}, 1.5, -1, 2, newX,
                               newY, original, second, third, winners, ok);
  EXPECT_TRUE(ok);
  EXPECT_NE(winners[1], 1);
  EXPECT_NE(winners[2], 1);
  EXPECT_EQ(second[1], kNone) << "its score has no value";
  for (size_t k = 5; k < t.v.size(); ++k)
    EXPECT_NE(t.v[k], kNone) << "no sample joins with the missing-value marker";
}

} // namespace
