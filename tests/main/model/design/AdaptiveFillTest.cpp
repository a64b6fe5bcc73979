// The adaptive fill design against a straight reading of its rules (gap distance of every
// qualifying node to every counted point, recomputed per placement) on small grids, and its
// dead ends: no qualifying node, nodes running out, a core without a layer, a cancel.
#include <gtest/gtest.h>

#include <cmath>

#include "main/core/clsGeospatialParameters.h"
#include "main/model/design/AdaptiveFillDesign.h"
#include "main/model/design/DesignSupport.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// The reference: every node of an interpolated layer inside the site qualifies except a
// node with a data point at its centre; the farthest node from all points wins, ties go to
// the first node in flat order; a new point removes its own node.
std::vector<Point> ReferenceFill(DesignFixture &f, long n) {
  const long nx = f.settings.GridDefinition()->NumberOfX(), ny = f.settings.GridDefinition()->NumberOfY();
  const double size = f.settings.GridDefinition()->XSize();
  std::vector<Point> counted, placed;
  for (std::size_t p = 1; p < f.samples.eastings.size(); ++p)
    counted.push_back({f.samples.eastings[p], f.samples.northings[p], f.samples.depths[p]});
  std::vector<Point> nodes;
  std::vector<bool> open;
  for (long l = 1; l <= f.layers->Count(); ++l)
    for (long r = 1; r <= ny; ++r)
      for (long c = 1; c <= nx; ++c) {
        const Point node{(double(c) - 0.5) * size, (double(r) - 0.5) * size,
                         f.layers->Item(l)->VerticalInterpolationPoint()};
        bool free = f.layers->Item(l)->Interpolate();
        for (const Point &d : counted)
          free = free && !(d.x == node.x && d.y == node.y);
        nodes.push_back(node);
        open.push_back(free);
      }
  for (long k = 0; k < n; ++k) {
    double best = -1;
    long winner = -1;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (!open[i])
        continue;
      double gap = 1e20;
      for (const auto *set : {&counted, &placed})
        for (const Point &p : *set)
          gap = std::min(gap, std::sqrt(std::pow(nodes[i].x - p.x, 2) + std::pow(nodes[i].y - p.y, 2) +
                                        std::pow(nodes[i].z - p.z, 2)));
      if (gap > best) {
        best = gap;
        winner = long(i);
      }
    }
    if (winner < 0)
      break;
    placed.push_back(nodes[std::size_t(winner)]);
    open[std::size_t(winner)] = false;
  }
  return placed;
}

class AdaptiveFill : public ::testing::Test {
protected:
  void Fill(DesignFixture &f, long n, long tieBreaker = 4, bool core = false) {
    responder.clear();
    f.errors.Reset();
    design::RankedSearchOptions request;
    request.tieBreaker = 4;
    request.requested = n;
    request.tieBreaker = tieBreaker;
    request.core = core;
    design::CalculateAdaptiveFillSampleLocations(f.Inputs(), request, results, identified, f.errors);
  }
  producers::PictureResults results;
  long identified = -1;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(AdaptiveFill, PlacementsFollowTheLargestGapsNodeForNode) {
  struct Case {
    const char *name;
    std::vector<shapes::LayerSpec> layers;
    std::vector<Point> data;
  };
  const Case cases[] = {
      {"no data", {{0, 2, true}}, {}},
      {"one layer, corners sampled",
       {{0, 2, true}},
       {{
            0.5,
            0.5,
            1,
        },
        {5.5, 3.5, 1}}},
      {"three layers, middle off",
       {{0, 2, true}, {2, 4, false}, {4, 6, true}},
       {{2.5, 1.5, 1}, {4.5, 2.5, 5}}},
  };
  for (const Case &c : cases) {
    DesignFixture f(c.layers, 6, 4, 1, 6);
    for (const Point &d : c.data)
      f.Sample(d.x, d.y, d.z, 1);
    Fill(f, 8);
    ASSERT_EQ(f.errors.ErrorID(), 0) << c.name << f.errors.ErrorDescription();
    EXPECT_EQ(identified, 8) << c.name;
    EXPECT_EQ(NewPoints(results), ReferenceFill(f, 8)) << c.name;
  }
}

TEST_F(AdaptiveFill, WithoutDataEveryNodeTiesAndSpatialCoverageTakesTheFirst) {
  DesignFixture f({{0, 2, true}}, 6, 4, 1, 6);
  Fill(f, 1);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{0.5, 0.5, 1}}));
  Fill(f, 1, 3);
  // Corners (0, 0) and (5, 3) rounded: centre (2.5, 1.5); nearest corner (2, 1) or (3, 1) ...
  // first of them in flat order is (2, 1), the block centred at (2.5, 1.5).
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{2.5, 1.5, 1}}));
}

TEST_F(AdaptiveFill, DistancesAreThreeDimensional) {
  // A datum over block (1, 1) of layer 1 leaves that block of layer 2 at gap 4 (the
  // depth difference), not 0: with one column it is the farthest node of layer 2.
  DesignFixture f({{0, 2, true}, {4, 6, true}}, 1, 1, 1, 1);
  f.layers->Item(2)->setZMinimum(4);
  f.Sample(0.5, 0.5, 1, 1);
  f.settings.GridDefinition()->setNumberOfX(2);
  f.layers->SiteBoundary()->setEastingMaximum(2);
  Fill(f, 1);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  // Layer 1 node (1.5, 0.5, 1): gap 1; layer 2 (0.5, 0.5, 5) is excluded by the datum at
  // its centre (any layer); layer 2 (1.5, 0.5, 5): gap sqrt(1 + 16).
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{1.5, 0.5, 5}}));
}

TEST_F(AdaptiveFill, RunningOutOfNodesKeepsThePointsAndSaysHowMany) {
  DesignFixture f({{0, 2, true}}, 3, 1, 1, 3);
  Fill(f, 5);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(identified, 3);
  EXPECT_EQ(NewPoints(results).size(), 3u);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Given the conditions of the new sampling scheme, there are no more qualifying grid "
                        "points available to use as new sample locations. There have been 3 sample "
                        "location(s) identified."});
  f.layers->Item(1)->setInterpolate(false);
  Fill(f, 2);
  EXPECT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(identified, 0);
  EXPECT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().contains("There have been 0 sample location(s)"));
}

TEST_F(AdaptiveFill, ACoreNoLayerHoldsIsNotChosenAgain) {
  // A polygon without lines restricts no block, but holds no point either: the core of
  // every winner is empty. Each node may win once; then the nodes have run out.
  DesignFixture f({{0, 2, true, shapes::Level({shapes::Polygon({})})}}, 3, 1, 1, 3);
  Fill(f, 5, 4, true);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(identified, 3);
  EXPECT_TRUE(NewPoints(results).empty());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().contains("There have been 3 sample location(s)"));
}

TEST_F(AdaptiveFill, CancelKeepsTheEarlierPicture) {
  DesignFixture f({{0, 2, true}}, 6, 4, 1, 6);
  results.newSampleEastings = {0.0, 42.0};
  f.progress.stopAfter = 6;
  Fill(f, 10);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
}

} // namespace
