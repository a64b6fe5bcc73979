// The windowed qualifying-node updates against the full scans they replace, node for node:
// samples at block centres, between them, outside the grid and without a place, layers that
// are not interpolated, a zero-thickness layer, blocks left out, and separation distances
// from none to endless.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/design/NodeQualification.h"
#include "main/model/modGeneralModeling.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

// The grid spans eastings 3.25 to 28.75 and northings -4.5 to 5.25. With three layers it has 17 x
// 13 x 3 = 663 nodes, and flag vectors need 664 entries because slot 0 is unused. The uneven
// origin and unequal block sizes keep a mix-up of the two axes from passing by chance.
constexpr long kNx = 17, kNy = 13, kLayers = 3;
constexpr double kX0 = 3.25, kY0 = -4.5, kDx = 1.5, kDy = 0.75;

// Slot 0 is a placeholder in all four arrays and points start at index 1, so Count is the size
// less one. The arrays run in parallel: a point must be pushed to each of them, or the indices
// drift apart.
struct Points {
  std::vector<double> e{0.0}, n{0.0}, z{0.0};
  std::vector<bool> included{false};
  long Count() const { return long(e.size()) - 1; }
};

class NodeQualification : public ::testing::Test {
protected:
  NodeQualification() {
    layers = shapes::Layers({{0, 1, true}, {1, 2, false}, {2, 2, true}}, kX0, kY0, kX0 + kNx * kDx,
                            kY0 + kNy * kDy);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(kNx);
    grid->setNumberOfY(kNy);
    grid->setXbegin(kX0);
    grid->setYbegin(kY0);
    grid->setXSize(kDx);
    grid->setYSize(kDy);
    settings.setGridDefinition(grid);
    settings.setLayers(layers);
    eligible.assign(kNx * kNy * kLayers + 1, true);
    // Blocks 1, 8, 15 and so on are left out, 95 of the 663. The step of 7 does not divide the 17
    // columns, so the gaps fall in different columns from row to row.
    for (std::size_t i = 1; i < eligible.size(); i += 7)
      eligible[i] = false;
  }

  // Centres by the grid's own expression, points between and beyond them, and no place.
  Points Scatter(unsigned seed, int count) {
    std::mt19937 random(seed);
    // Fractions below 0 and above 1 put points outside the grid, up to 5.1 beyond it in easting
    // (0.2 x 25.5) and 1.95 in northing.
    std::uniform_real_distribution<double> u(-0.2, 1.2);
    std::uniform_int_distribution<int> column(1, kNx), row(1, kNy), kind(0, 5);
    // Against the fixture's layers, 0.5 lies inside the first, 1.5 inside the one that is not
    // interpolated, 2.0 on the level of the zero-thickness layer, and 7.0 below them all.
    const double depths[] = {0.5, 1.5, 2.0, 7.0};
    Points p;
    for (int i = 0; i < count; ++i) {
      const int k = kind(random);
      double e = kX0 + u(random) * kNx * kDx, n = kY0 + u(random) * kNy * kDy;
      if (k <= 2) {
        // Column 2 gives 3.25 + 1.5 + 0.75 = 5.5. Exact centres matter most at a separation
        // distance of 0, where a small rounding difference could decide whether a node is hit.
        e = kX0 + (column(random) - 1) * kDx + kDx / 2;
        n = kY0 + (row(random) - 1) * kDy + kDy / 2;
      } else if (k == 5 && i % 4 == 0) {
        // Only the easting is lost. Comparisons with NaN are false, and converting it to a column
        // number is undefined, so such a point has to be handled before any window is worked out
        // from it.
        e = std::numeric_limits<double>::quiet_NaN();
      }
      p.e.push_back(e);
      p.n.push_back(n);
      p.z.push_back(depths[random() % 4]);
      p.included.push_back(random() % 3 != 0);
    }
    return p;
  }

  std::shared_ptr<colLayer> layers;
  clsGeospatialParameters settings;
  std::vector<bool> eligible;
};

const double kDistances[] = {0.0, 0.8, 2.3, 1e9, std::numeric_limits<double>::infinity(), -1.0};

TEST_F(NodeQualification, QualifyingFlagsAndCountEqualTheFullScan) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const Points data = Scatter(seed, 25);
    for (bool separation : {false, true})
      for (bool includedOnly : {false, true})
        for (double distance : kDistances)
          for (bool initialise : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << " separation " << separation << " included " << includedOnly
                         << " distance " << distance << " initialise " << initialise);
            std::vector<bool> expected(eligible.size(), true), actual;
            expected[0] = false;
            // Flags 3, 8, 13 and so on start cleared, so a run without initialising shows whether
            // earlier flags are respected. Node 8 is also among the ineligible blocks, so the two
            // exclusions overlap there.
            for (std::size_t i = 3; i < expected.size(); i += 5)
              expected[i] = false;
            // Both counts start at the same made-up 100, which is not the number of flags set, so
            // a count that is carried on and one that is started afresh can be told apart.
            long expectedCount = 100, actualCount = 100;
            actual = expected;
            clsErrorReport reference, fast;
            modGeneralModeling::IdentifyQualifyingSampleNodes(
                settings, eligible, expectedCount, expected, separation,
                {data.Count(), includedOnly, data.e, data.n, data.z, data.included}, initialise, distance,
                reference);
            design::QualifyNodes(settings, eligible, actualCount, actual, separation,
                                 {data.Count(), includedOnly, data.e, data.n, data.z, data.included},
                                 initialise, distance, fast);
            // Agreement with a full scan that failed would prove nothing, so the test stops here
            // if the reference reports an error.
            ASSERT_EQ(reference.ErrorID(), 0);
            EXPECT_EQ(fast.ErrorID(), 0);
            EXPECT_EQ(actual, expected);
            EXPECT_EQ(actualCount, expectedCount);
          }
  }
}

TEST_F(NodeQualification, NewPointsWithdrawTheNodesOfTheFullScan) {
  for (unsigned seed = 11; seed <= 16; ++seed) {
    const Points placed = Scatter(seed, 6);
    for (bool separation : {false, true})
      for (double distance : kDistances) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << seed << " separation " << separation << " distance " << distance);
        std::vector<bool> expected(eligible), actual;
        // The eligible vector has slot 0 set, but that slot is no node, so it is cleared before
        // the copy is made and both sides start alike.
        expected[0] = false;
        long expectedCount = 500, actualCount = 500;
        actual = expected;
        clsErrorReport reference, fast;
        modGeneralModeling::IdentifyNewlyDisqualifiedNodes(settings, expected, placed.e, placed.n, placed.z,
                                                           separation, distance, expectedCount, reference);
        design::DisqualifyNodesNearNewPoints(settings, actual, placed.e, placed.n, placed.z, separation,
                                             distance, actualCount, fast);
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(actualCount, expectedCount);
        EXPECT_EQ(fast.ErrorID(), reference.ErrorID());
      }
  }
}

TEST_F(NodeQualification, ArraysShorterThanTheGridFailAsTheFullScanFails) {
  // Ten flags hold slot 0 and nine nodes, far short of the grid's 663. The single point sits at
  // the centre of the first block, (4, -4.125).
  std::vector<bool> shortFlags(10, true);
  long count = 9;
  clsErrorReport reference, fast;
  std::vector<bool> expected = shortFlags, actual = shortFlags;
  long expectedCount = count, actualCount = count;
  modGeneralModeling::IdentifyNewlyDisqualifiedNodes(settings, expected, {0, kX0 + kDx / 2},
                                                     {0, kY0 + kDy / 2}, {0, 0.5}, false, 0, expectedCount,
                                                     reference);
  design::DisqualifyNodesNearNewPoints(settings, actual, {0, kX0 + kDx / 2}, {0, kY0 + kDy / 2}, {0, 0.5},
                                       false, 0, actualCount, fast);
  // The reference must really fail here; otherwise two error numbers of 0 would satisfy the next
  // check.
  EXPECT_NE(reference.ErrorID(), 0);
  EXPECT_EQ(fast.ErrorID(), reference.ErrorID());
  EXPECT_EQ(actual, expected);
}

} // namespace
