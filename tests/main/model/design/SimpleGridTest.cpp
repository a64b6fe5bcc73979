// The simple grid designs: the grid layout and included-area estimate by hand-worked
// cases, the spacing search against the textbook spacing sqrt(A / n), the messages, seeds,
// cores, the unaligned move along the cell diagonal, and the settings that cannot give a
// grid, which end with a message instead of a hang.
#include <gtest/gtest.h>

#include <cmath>

#include "main/core/clsDataSpatialExtent.h"
#include "main/model/design/SimpleGridDesign.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Takes the minimum corner first and then the maximum corner, easting before northing in both.
clsDataSpatialExtent Extent(double e0, double n0, double e1, double n1) {
  clsDataSpatialExtent extent;
  extent.setEastingMinimum(e0);
  extent.setNorthingMinimum(n0);
  extent.setEastingMaximum(e1);
  extent.setNorthingMaximum(n1);
  return extent;
}

TEST(SimpleGridLayout, SquareCountsNodesOnTheMaximumEdgesStaggeredDoesNot) {
  // Origin (0, 0), spacing 5: the first node lies half a spacing in, at (2.5, 2.5); over
  // [0, 7.5]^2 the next nodes lie on the maximum edges.
  struct Case {
    // Style 1 is the square grid and style 2 the staggered one.
    long style;
    long count;
  };
  // Along each axis the nodes fall at 2.5 and 7.5. The square grid accepts 7.5 on the edge and
  // gets 2 x 2 = 4 nodes; the staggered one needs a coordinate below the maximum and keeps the
  // single node (2.5, 2.5).
  const auto edges = Extent(0, 0, 7.5, 7.5);
  for (const Case c : {Case{1, 4}, Case{2, 1}}) {
    std::vector<double> e{0.0}, n{0.0};
    // Starts as true so that the check below proves the layout sets it to false itself.
    bool overflow = true;
    EXPECT_EQ(design::LayOutSimpleGrid(c.style, nullptr, 5, edges, 0, 0, true, e, n, overflow), c.count)
        << c.style;
    EXPECT_FALSE(overflow);
    // The layout appends behind the filler in slot 0, so the vector is one longer than the node
    // count.
    EXPECT_EQ(long(e.size()) - 1, c.count);
  }
  // With spacing 4 the first row has eastings 2 and 6, and the second starts at 2 + 2 = 4 and goes
  // on to 8.
  std::vector<double> e{0.0}, n{0.0};
  bool overflow = false;
  design::LayOutSimpleGrid(2, nullptr, 4, Extent(0, 0, 10, 10), 0, 0, true, e, n, overflow);
  // Rows 2 and 6 (10 is not below the maximum); the second row shifted by 2.
  EXPECT_EQ(e, (std::vector<double>{0.0, 2, 6, 4, 8}));
  EXPECT_EQ(n, (std::vector<double>{0.0, 2, 2, 6, 6}));
}

TEST(SimpleGridLayout, FirstNodeLiesWithinHalfASpacingOfTheMinimum) {
  const auto extent = Extent(0, 0, 10, 10);
  std::vector<double> e{0.0}, n{0.0};
  bool overflow = false;
  // From x0 = 7.3 back by 2.5 to -0.2, then forward to 2.3; likewise y from 4 to 1.5.
  design::LayOutSimpleGrid(1, nullptr, 5, extent, 7.3, 4, true, e, n, overflow);
  // Slot 1 is read next, so an empty layout has to end the test here.
  ASSERT_GT(e.size(), 1u);
  EXPECT_NEAR(e[1], 2.3, 1e-12);
  EXPECT_NEAR(n[1], 1.5, 1e-12);
}

// The rectangle covers 50 x 100 of the 100 x 100 extent, hence 5000. A null level means no polygon
// limit and gives the full 10000, and an extent without height gives exactly 0.
TEST(SimpleGridLayout, AreaEstimateCountsTheCellsInsideThePolygons) {
  const auto level = shapes::Level({shapes::Rectangle(0, 0, 50, 100)});
  EXPECT_NEAR(design::EstimateIncludedArea(Extent(0, 0, 100, 100), level.get()), 5000, 1e-6);
  EXPECT_NEAR(design::EstimateIncludedArea(Extent(0, 0, 100, 100), nullptr), 10000, 1e-6);
  EXPECT_EQ(design::EstimateIncludedArea(Extent(0, 5, 100, 5), nullptr), 0) << "no northing range";
}

class SimpleGrid : public ::testing::Test {
protected:
  SimpleGrid() : f({{0, 2, true}}, 10, 10, 10, 100) {}
  // Runs one design on the fixture's layers and extent, so a test changes those before the call.
  // Prompts and errors are cleared first and belong to the latest run.
  void Design(long n, long style = 1, long seed = 7, bool unaligned = false, bool core = false) {
    responder.clear();
    f.errors.Reset();
    design::SimpleGridRequest request;
    request.requested = n;
    request.style = style;
    request.seed = seed;
    request.unaligned = unaligned;
    request.core = core;
    request.mediaId = 2;
    design::SimpleGridDesign(points, request, *f.layers, extent, returned, f.errors, f.progress);
  }
  DesignFixture f;
  clsDataSpatialExtent extent = Extent(0, 0, 100, 100);
  design::NewSamplePoints points;
  // Starts at -1 so that a design that reports 0 points can be told from one that never set the
  // number.
  long returned = -1;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(SimpleGrid, FindsExactlyTheRequestedNumberAtAboutTheTextbookSpacing) {
  const auto level = shapes::Level({shapes::Polygon({{10, 10}, {90, 20}, {80, 90}, {20, 80}})});
  f.layers->Item(1)->setPolygonLevel(level);
  // The polygon's corners enclose 4900, so 100 points should lie about sqrt(49) = 7 apart. The 6
  // percent tolerance below admits spacings from about 6.6 to 7.4.
  const double area = design::EstimateIncludedArea(extent, level.get());
  for (long style : {1L, 2L}) {
    Design(100, style);
    ASSERT_EQ(f.errors.ErrorID(), 0) << style;
    EXPECT_EQ(responder.promptTexts(), QStringList{"100 sample locations successfully identified."}) << style;
    ASSERT_EQ(returned, 100) << style;
    // Nearest-neighbour distance of a square or staggered grid is its spacing.
    double spacing = 1e300;
    // Distances are taken from point 1 and start at point 2, because the distance to itself would
    // be 0. In the staggered grid a neighbour in the next row is sqrt(1 + 0.25) = 1.12 spacings
    // away, so the minimum still comes from the same row.
    for (long j = 2; j <= points.Count(); ++j)
      spacing = std::min(spacing, std::hypot(points.eastings[std::size_t(j)] - points.eastings[1],
                                             points.northings[std::size_t(j)] - points.northings[1]));
    EXPECT_NEAR(spacing / std::sqrt(area / 100), 1.0, 0.06) << style;
    for (long j = 1; j <= points.Count(); ++j)
      EXPECT_EQ(points.depths[std::size_t(j)], 1);
  }
}

// Finding no node is an ordinary result here: the error number stays 0 and the message reports 0
// points, unlike the settings further down that end with -1.
TEST_F(SimpleGrid, ExtentOutsideThePolygonsIdentifiesNothing) {
  f.layers->Item(1)->setPolygonLevel(shapes::Level({shapes::Rectangle(200, 200, 300, 300)}));
  Design(10);
  EXPECT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"KOVA not able to locate exactly 10 in the form of a grid given the spatial extents and "
                  "polygon(s) that are in place. 0 have been identified and are now shown."});
  EXPECT_EQ(points.Count(), 0);
  EXPECT_EQ(returned, 0);
}

TEST_F(SimpleGrid, SamePositiveSeedGivesTheSameGridAndCoresDoubleThePoints) {
  Design(12, 1, 99);
  const auto first = points.eastings;
  Design(12, 1, 99);
  EXPECT_EQ(points.eastings, first);
  // A second interpolated layer from 2 to 4 lets each of the 12 grid nodes become a core of two
  // points, which makes the 24 expected below.
  auto second = std::make_shared<clslayer>();
  second->setZMinimum(2);
  second->setZMaximum(4);
  second->setInterpolate(true);
  second->setZOrder(2);
  f.layers->AddExistingLayer(second);
  Design(12, 1, 99, false, true);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(returned, 24);
}

TEST_F(SimpleGrid, UnalignedPointsLieOnTheirCellsDiagonal) {
  Design(16, 1, 5);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  // Keeps the aligned grid as reference. The next run uses the same seed and so the same nodes in
  // the same order, which lets the points be compared index by index.
  const auto nodes = points;
  Design(16, 1, 5, true);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  ASSERT_EQ(points.Count(), nodes.Count());
  // The first two nodes are neighbours in one row, so their easting difference is the spacing.
  double spacing = std::fabs(nodes.eastings[2] - nodes.eastings[1]);
  for (long j = 1; j <= points.Count(); ++j) {
    const double dx = points.eastings[std::size_t(j)] - nodes.eastings[std::size_t(j)];
    const double dy = points.northings[std::size_t(j)] - nodes.northings[std::size_t(j)];
    EXPECT_NEAR(dx, dy, 1e-9) << "one random number moves both coordinates";
    EXPECT_LE(std::fabs(dx), spacing / 2 + 1e-9);
  }
}

TEST_F(SimpleGrid, SettingsWithoutAGridEndWithAMessageAndNoPoints) {
  struct Case {
    const char *name;
    clsDataSpatialExtent extent;
    std::shared_ptr<clsPolygonLevel> level;
    long n;
  };
  // The first two extents have no area to divide among the points. In the third an area of 0.2 x
  // 0.2 = 0.04 for 100000 points asks for a spacing of about 0.00063, which would take some 2.5e10
  // nodes to cover the 100 x 100 extent.
  const Case cases[] = {
      {"one sample", Extent(5, 5, 5, 5), nullptr, 10},
      {"samples on one east-west line", Extent(0, 5, 100, 5), nullptr, 10},
      {"tiny polygon, many samples", Extent(0, 0, 100, 100),
       shapes::Level({shapes::Rectangle(50.4, 50.4, 50.6, 50.6)}), 100000},
  };
  for (const Case &c : cases) {
    extent = c.extent;
    // A null level removes the polygons of the case before.
    f.layers->Item(1)->setPolygonLevel(c.level);
    Design(c.n);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(points.Count(), 0) << c.name;
    EXPECT_EQ(responder.promptTexts().size(), 1) << c.name;
  }
}

// A cancelled spacing search leaves no partial grid behind.
TEST_F(SimpleGrid, CancelEndsWithoutPoints) {
  f.progress.stopAfter = 2;
  Design(30);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(points.Count(), 0);
}

} // namespace
