// The two-dimensional hot spot designs: the grid each calculation fixes, laid over the
// current layer inside its polygons, their messages, and their refusals, which place nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/design/HotSpotGridDesign.h"
#include "platform/vbrt/Format.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Runs the hot spot designs through design::RunDesignEngine and checks three outcomes: the points
// placed, the prompts shown and the error ID. The input travels through shared session records,
// elipGrid and dataExtent, which the fixture swaps for fresh objects before a test and puts back
// afterwards. A test fills the grid record with one of the static helpers, adjusts single fields,
// and then calls Design, so changes made after that call do not reach the run. Some designs write
// back to the same grid record, and the tests read the calculated length or area from there.
class TwoDHotSpot : public ::testing::Test {
protected:
  // The initializer list takes hold of the session's own records before the body replaces them;
  // the reverse order would keep the test's objects and lose the originals.
  TwoDHotSpot()
      : keptGrid(kova::CurrentSession().Records().elipGrid),
        keptExtent(kova::CurrentSession().Records().dataExtent) {
    kova::CurrentSession().Records().elipGrid = std::make_shared<clsElipGrid>();
    kova::CurrentSession().Records().elipGrid->SetToClearedValues();
    // Set after the clearing, so the zeros stand whatever the clearing writes.
    kova::CurrentSession().Records().elipGrid->UnitsXY =
        kova::CurrentSession().Records().elipGrid->UnitsAxis =
            kova::CurrentSession().Records().elipGrid->UnitsArea = 0;
    // The new extent must be in place before Extent runs, since Extent writes through the
    // session's pointer and would otherwise alter the kept record.
    kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
    Extent(100, 100);
  }
  // Putting the pointers back is enough to undo a test: its writes went to the replacement
  // objects, not to the kept ones.
  ~TwoDHotSpot() override {
    kova::CurrentSession().Records().elipGrid = keptGrid;
    kova::CurrentSession().Records().dataExtent = keptExtent;
  }
  // The south-west corner is fixed at (0, 0), so width and height serve directly as the maxima. It
  // changes the session's current extent in place and may be called again to resize the site, as
  // the refusal cases do.
  static void Extent(double width, double height) {
    kova::CurrentSession().Records().dataExtent->setEastingMinimum(0);
    kova::CurrentSession().Records().dataExtent->setNorthingMinimum(0);
    kova::CurrentSession().Records().dataExtent->setEastingMaximum(width);
    kova::CurrentSession().Records().dataExtent->setNorthingMaximum(height);
  }
  // A square grid of the spacing and a circle of the radius, both marked valid.
  static clsElipGrid &SquareGridAndCircle(double spacing, double radius) {
    // A reference into the session's record, so a caller can still change fields before the run
    // and read results from it afterwards.
    clsElipGrid &g = *kova::CurrentSession().Records().elipGrid;
    g.GridType = 1;
    g.XLength = spacing;
    // -999 stands for an empty number; a square grid is described by XLength alone.
    g.YLength = -999;
    g.Angle = 0;
    g.Shape = 1;
    g.AxisLength = radius;
    g.HotSpotArea = std::numbers::pi * radius * radius;
    // Both flags are set whatever the arguments hold. A test that passes -999 as the spacing or
    // radius must clear the matching flag itself.
    g.GridDef = g.HotSpotDef = true;
    return g;
  }
  // A square grid and a cost plan that pays for 30 samples.
  static void SquareGridForBudgetOfThirty() {
    // The plan works out as (1000 - 100) / (20 + 10) = 30 samples: the validation cost is paid
    // once, the collection and analysis costs per sample.
    clsElipGrid &g = *kova::CurrentSession().Records().elipGrid;
    g.GridType = 1;
    g.Budget = 1000;
    g.ValidationCost = 100;
    g.CollectionCost = 20;
    g.AnalysisCost = 10;
    g.Cost = true;
  }
  // Clears the prompts, errors and results first, so the checks that follow see this run alone.
  // The engine's return value does not tell success: a refused design also returns true and
  // reports itself through an error ID of -1. A failed ASSERT in here leaves only this helper, and
  // the calling test goes on.
  void Design(DesignFixture &f, long type) {
    responder.clear();
    f.errors.Reset();
    results = {};
    std::optional<long> returned;
    ASSERT_TRUE(design::RunDesignEngine(type, f.Inputs(), results, returned, f.errors));
    EXPECT_FALSE(returned.has_value());
  }
  std::shared_ptr<clsElipGrid> keptGrid;
  std::shared_ptr<clsDataSpatialExtent> keptExtent;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  // Declared after responder because it is built from it; members are destroyed in reverse order,
  // so the scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
};

TEST_F(TwoDHotSpot, GridForTheGoalPlacesItsNodesAtTheLayersInterpolationPoint) {
  DesignFixture f({{2, 6, true}}, 10, 10, 10, 100);
  clsElipGrid &g = SquareGridAndCircle(-999, 10);
  // The grid length is the unknown here, so the validity set by the helper is withdrawn and the
  // goal probability drives the calculation.
  g.GridDef = false;
  // About pi / 4, which is pi 10^2 / L^2 for L = 20.
  g.Probability = 0.785398;
  g.ProbabilityGoal = true;
  Design(f, design::kHotSpotByDefinition);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  std::vector<Point> expected;
  const double depth = f.layers->CurrentLayer()->VerticalInterpolationPoint();
  // Nodes sit in the middle of 20 x 20 cells, from 10 to 90 on both axes. The comparison is exact
  // and ordered: west to east within a row, rows from south to north.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      expected.push_back({10.0 + 20 * c, 10.0 + 20 * r, depth});
  EXPECT_EQ(NewPoints(results), expected);
  EXPECT_EQ(g.XLength, 20) << "the record receives the calculation's grid";
  // What the design was for: the grid length it works out and the probability that grid gives
  // a circle of radius 10 (pi 10^2 / 20^2).
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"25 new samples included in the sample design.\rGrid Def Calculation Results\r "
                        "Approximate Number of Samples: 25\r Minimum Grid X length: 20\r Actual Probability: "
                        "78.54 %"});
}

TEST_F(TwoDHotSpot, NodesOutsideTheLayersPolygonsAreLeftOut) {
  DesignFixture f({{0, 2, true, shapes::Level({shapes::Rectangle(0, 0, 60, 100)})}}, 10, 10, 10, 100);
  SquareGridAndCircle(20, 10);
  Design(f, design::kHotSpotProbability);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const auto points = NewPoints(results);
  // The site takes 5 x 5 nodes, but the polygon ends at x = 60, so the columns at 10, 30 and 50
  // stay and those at 70 and 90 go: 3 x 5 = 15.
  ASSERT_EQ(points.size(), 15u);
  for (const Point &p : points)
    EXPECT_LT(p.x, 60);
}

// The closing message gives its numbers in the one form of the hot spot results: the
// probability as a percentage with two decimals, the hot spot's area with two decimals (the
// area of a circle of radius 0.4 is 0.502654824574367).
TEST_F(TwoDHotSpot, ProbabilityDesignEndsWithTheProbabilityAndAreaAsTheResultsGiveThem) {
  DesignFixture f({{0, 2, true}}, 10, 10, 10, 100);
  // A circle on a triangular grid, small enough that one node at most falls inside:
  // pi r^2 / (sqrt(0.75) L^2) = 0.875.
  clsElipGrid &g = SquareGridAndCircle(20, 20 * std::sqrt(0.875 * std::sqrt(0.75) / std::numbers::pi));
  g.GridType = 2;
  // Deliberately differs from the area of the circle above: the size in the message comes from
  // this field, while the probability follows from the axis length.
  g.HotSpotArea = std::numbers::pi * 0.4 * 0.4;
  Design(f, design::kHotSpotProbability);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const long n = long(NewPoints(results).size());
  EXPECT_EQ(n, 3 * 5 + 3 * 4) << "six rows 17.3 apart: odd rows at 10..90 by 20, even rows at 20..80";
  // An ASSERT, because front() below needs a list that is not empty.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts().front().toStdString(),
      "The " + std::to_string(n) +
          " new samples included in the sample design would find a hotspot of size 0.5 with probability "
          "87.5 %.");
}

TEST_F(TwoDHotSpot, UnknownHotSpotDesignNamesTheSmallestAreaItFinds) {
  DesignFixture f({{0, 2, true}}, 10, 10, 10, 100);
  clsElipGrid &g = SquareGridAndCircle(20, -999);
  // The helper was given an empty radius, so the axis and area it stored mean nothing; the flag
  // says so, and the design has to find them.
  g.HotSpotDef = false;
  g.Probability = 0.785398;
  g.ProbabilityGoal = true;
  Design(f, design::kHotSpotUnknown);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results).size(), 25u);
  // With spacing 20 and probability pi / 4 the radius is 10 and the area 314.159...; the exact
  // comparison shows that the record receives the value rounded to two decimals.
  EXPECT_EQ(g.HotSpotArea, 314.16);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"The 25 new samples included in the sample design would detect a hotspot of the minimum "
                  "size 314.16 with probability of 78.54 %.\rHot Spot Calculation Results:\r    Min "
                  "Semi-Major Axis Length: 10\r    Actual Probability: 78.54 %"});
}

TEST_F(TwoDHotSpot, BudgetDesignLaysTheGridTheBudgetPaysFor) {
  DesignFixture f({{0, 2, true}}, 10, 10, 10, 100);
  SquareGridForBudgetOfThirty();
  Design(f, design::kHotSpotByCost);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // A square site takes n x n nodes: 5 x 5 = 25 fits within 30, while 6 x 6 = 36 does not.
  EXPECT_EQ(NewPoints(results).size(), 25u) << "5 x 5 is the most a budget for 30 pays for";
  // The grid length the budget pays for is told with the samples it places.
  const double length = kova::CurrentSession().Records().elipGrid->XLength;
  ASSERT_GT(length, 0);
  // The cost told is that of the samples placed, 100 + 25 x 30 = 850, not the whole budget of
  // 1000. The length is taken from the record, so the test ties the message to the record without
  // fixing the number.
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(
                                         "25 new samples included in the sample design.\rCost Calculation "
                                         "Results: \r Number of Samples: 25\r Cost of the Samples: 850\r "
                                         "Minimum Grid X length: " +
                                         vbrt::GeneralNumber(vbrt::Round(length, 2)))});
}

// The current layer's polygons lie outside the site: no grid over the site has a node inside
// them. (A site of one sample is framed square around it, so no design is laid over a point.)
TEST_F(TwoDHotSpot, BudgetOverNoPolygonEndsWithAMessage) {
  DesignFixture f({{0, 2, true}}, 10, 10, 10, 100);
  f.layers->Item(1)->setPolygonLevel(shapes::Level({shapes::Rectangle(500, 500, 600, 600)}));
  SquareGridForBudgetOfThirty();
  Design(f, design::kHotSpotByCost);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_TRUE(NewPoints(results).empty());
  const QString text =
      "Cost Calculation Results: \rNo grid over the site has 30 nodes inside the polygons of the "
      "current layer.";
  // The text is expected twice. The parentheses keep the comma inside the braces from splitting
  // the macro's arguments.
  EXPECT_EQ(responder.promptTexts(), (QStringList{text, text}));
}

TEST_F(TwoDHotSpot, TwoLayersNameTheLayerTheGridIsBuiltOn) {
  DesignFixture f({{0, 2, true}, {2, 6.5, true}}, 10, 10, 10, 100);
  f.layers->setCurrentLayerID(2);
  SquareGridAndCircle(50, 10);
  Design(f, design::kHotSpotProbability);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_GE(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front(), "Building hot spot design for layer [2,6.5].");
  // Spacing 50 gives 2 x 2 nodes on the site. Four points rather than eight show that the other
  // layer receives none.
  EXPECT_EQ(NewPoints(results).size(), 4u);
}

// One refused run: the settings that differ between cases and the complete list of prompts
// expected, in order and with repeats. The flag interpolated turns the layer on, and gridValid
// becomes the record's GridDef.
struct RefusalCase {
  const char *name;
  long type;
  double width, height, spacing, gridType;
  bool interpolated, gridValid;
  QStringList messages;
};

class TwoDHotSpotRefusal : public TwoDHotSpot, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TwoDHotSpotRefusal, ShowsItsMessagesAndPlacesNothing) {
  const RefusalCase c = GetParam();
  DesignFixture f({{0, 2, c.interpolated}}, 10, 10, 10, 1000);
  Extent(c.width, c.height);
  // The radius stays at 0.1 in these cases. No cost plan is ever filled in, so the case that needs
  // one has nothing to switch off.
  clsElipGrid &g = SquareGridAndCircle(c.spacing, 0.1);
  // The type and validity must follow the helper, which would overwrite them with a valid square
  // grid.
  g.GridType = c.gridType;
  g.GridDef = c.gridValid;
  g.Probability = 0.5;
  g.ProbabilityGoal = true;
  Design(f, c.type);
  EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
  EXPECT_TRUE(NewPoints(results).empty()) << c.name;
  EXPECT_EQ(responder.promptTexts(), c.messages) << c.name;
}

// For the square grid of spacing 1: pi 0.1^2 / 1^2 = 0.0314. On triangles the same circle gives
// 0.0314 / sqrt(0.75) = 0.0363.
const QString kProbabilityMessage = "Probability Hot Spot Will Be Hit: 3.14 %";

// The limit is met in two ways. An estimate above 10000 is refused with its number: 200 x 100 =
// 20000, or (100 / 0.0001)^2 = 10^12, a count beyond 32 bits. Triangles of spacing 1 on 100 x 100
// are estimated at 10000, which passes, but their rows lie closer together and the count goes over
// while the grid is built, hence the other text. The probability is still told after these
// refusals.
INSTANTIATE_TEST_SUITE_P(
    Settings, TwoDHotSpotRefusal,
    ::testing::Values(
        RefusalCase{"layer off", 12, 100, 100, 1, 1, false, true, {"Current layer not turned on."}},
        RefusalCase{"20000 points",
                    12,
                    200,
                    100,
                    1,
                    1,
                    true,
                    true,
                    {"Your parameters require 20000 sample points. This is too many for KOVA to draw.",
                     kProbabilityMessage}},
        RefusalCase{
            "triangles keep more than the estimate",
            12,
            100,
            100,
            1,
            2,
            true,
            true,
            {"Your design specifications result in more than 10000 sample points. This is too many for KOVA "
             "to draw. Terminating.",
             "Probability Hot Spot Will Be Hit: 3.63 %"}},
        RefusalCase{
            "no grid definition",
            12,
            100,
            100,
            1,
            1,
            true,
            false,
            {"To view the sampling scheme you must have a valid Grid Definition and Hot Spot Definition",
             "To view the sampling scheme you must have a valid Grid Definition and Hot Spot Definition"}},
        RefusalCase{
            "no grid definition, unknown hot spot",
            11,
            100,
            100,
            1,
            1,
            true,
            false,
            {"To view the sampling scheme you must have a valid Grid Definition and Probability Goal"}},
        RefusalCase{
            "no cost plan",
            10,
            100,
            100,
            1,
            1,
            true,
            true,
            {"A Full Set of Cost Parameters is necessary to calculate a Minimum Grid Length and Number of "
             "Samples.",
             "A Full Set of Cost Parameters is necessary to calculate a Minimum Grid Length and Number of "
             "Samples."}},
        RefusalCase{
            "zero spacing",
            12,
            100,
            100,
            0,
            1,
            true,
            true,
            {"Error: The probability cannot be calculated: the grid spacing and the hot spot axis must be "
             "greater than 0.",
             "Error: The probability cannot be calculated: the grid spacing and the hot spot axis must be "
             "greater than 0."}},
        RefusalCase{
            "tiny spacing",
            12,
            100,
            100,
            1e-4,
            1,
            true,
            true,
            {"Your parameters require 1000000000000 sample points. This is too many for KOVA to draw.",
             "Probability Hot Spot Will Be Hit: 100 %"}}));

// Calls the grid builder directly with a grid of its own, so the session's record plays no part.
// Spacing 0.5 would need 200 x 200 = 40000 nodes and returns 0; spacing 1 needs exactly 10000,
// which the limit still allows.
TEST_F(TwoDHotSpot, BuilderStopsPastTheLimitWithoutPoints) {
  std::vector<model::PlanePoint> points;
  bool ok = true;
  clsElipGrid g;
  g.GridType = 1;
  g.XLength = 0.5;
  EXPECT_EQ(modGeneralModeling::BuildHotSpotGridPoints(g, nullptr, {10000, 100, 100, 0, 0}, points, ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(points.size(), 1u) << "only the empty slot";
  g.XLength = 1;
  // The same vector and flag are used again: the builder has to set ok back to true and start the
  // points afresh.
  EXPECT_EQ(modGeneralModeling::BuildHotSpotGridPoints(g, nullptr, {10000, 100, 100, 0, 0}, points, ok),
            10000);
  EXPECT_TRUE(ok);
  // The nodes fill slots 0 to 9999 and one empty slot follows them, so the return value, not the
  // size, is the number of nodes.
  ASSERT_EQ(points.size(), 10001u);
  EXPECT_EQ(points[0].X, 0.5);
  EXPECT_EQ(points[9999].Y, 99.5);
}

} // namespace
