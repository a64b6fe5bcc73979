// The hot spot grid calculations: orientation checks, result texts, the node walk, the
// budget search and the unit conversions, with hostile settings ending in a message.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "main/core/clsSampleDesignParameters.h"
#include "main/model/design/TwoDEllipGridFunctions.h"
#include "platform/eslib/ESLib.h"
#include "platform/vbrt/Format.h"
#include "tests/main/model/ShapeBuilders.h"

using namespace modTwoDEllipGridFunctions;

namespace {

// Hot spot calculations run here on small records whose answers can be worked by hand, counted
// separately or taken from ESLib. Record and CostRecord build the inputs, and four wrappers turn
// the output arguments of each calculation into an Outcome. A calculation reads and writes the
// same clsElipGrid, so tests look both at the returned text and at the fields left in the record,
// and build a new record before the next calculation. The node walk and the node count are also
// tested directly, because a budget result is judged by how many nodes its spacing gives.
constexpr double kRandom = 99;
// Area, the two side lengths, then the corner the nodes start from: with 3 and 7 in the last two
// places the walk test below gets its first node at (3 + 5, 7 + 5).
const GridBox kBox{10000, 100, 100, 0, 0};

// The default case is a semi-major axis of 10 on a spacing of 20, in metres. Shape and Ratio keep
// what SetToClearedValues gives them, and the circle tests depend on that Shape, so a test that
// needs a given ellipse or ratio sets it itself.
clsElipGrid Record(double type, double angle) {
  clsElipGrid grid;
  grid.SetToClearedValues();
  grid.GridType = type;
  grid.Angle = angle;
  grid.UnitsXY = grid.UnitsAxis = grid.UnitsArea = 0;
  grid.XLength = grid.YLength = 20;
  grid.AxisLength = 10;
  grid.Probability = 0.5;
  return grid;
}

// What a calculation answered.
struct Outcome {
  // The member order matters: tests unpack an Outcome as [message, ok], which binds by position.
  std::string message;
  bool ok = false;
};

Outcome ForProbability(clsElipGrid &grid) {
  Outcome o;
  CalculateGridSizeForProbability(grid, kBox, nullptr, o.message, o.ok);
  return o;
}

Outcome Smallest(clsElipGrid &grid) {
  Outcome o;
  CalculateSmallestDetectableHotSpot(grid, o.message, o.ok);
  return o;
}

Outcome Hitting(clsElipGrid &grid) {
  Outcome o;
  CalculateProbabilityOfHittingHotSpot(grid, o.message, o.ok);
  return o;
}

Outcome ForBudget(clsElipGrid &grid, const clsPolygonLevel *level = nullptr) {
  Outcome o;
  // Starts as true, unlike in the other wrappers, so a refusal is seen only when the calculation
  // itself clears the flag.
  o.ok = true;
  CalculateGridSizeForBudget(grid, kBox, level, o.message, o.ok);
  return o;
}

struct OrientationCase {
  double type, angle;
  bool passesGridSize, passesSmallest, passesProbability;
};

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, EachCalculationChecksTheAngleAgainstTheGrid) {
  const OrientationCase c = GetParam();
  clsElipGrid grid = Record(c.type, c.angle);
  const Outcome size = ForProbability(grid);
  EXPECT_EQ(size.ok, c.passesGridSize) << size.message;
  grid = Record(c.type, c.angle);
  const Outcome smallest = Smallest(grid);
  EXPECT_EQ(smallest.ok, c.passesSmallest) << smallest.message;
  grid = Record(c.type, c.angle);
  const auto [message, ok] = Hitting(grid);
  EXPECT_EQ(ok, c.passesProbability) << message;
  // Indexed by grid type: 1 square, 2 triangular, 3 rectangular. The empty text at 0 only fills
  // the place that none of the cases uses.
  const char *refusals[] = {
      "",
      "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or between 0 and 45 "
      "degrees.",
      "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random or between 0 and 30 "
      "degrees.",
      "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random.\rPlease Try Again."};
  if (!c.passesProbability) {
    EXPECT_EQ(message, refusals[int(c.type)]);
  }
}

// The limits belong to the allowed range: 45 passes on a square grid and 45.5 does not, 30 passes
// on a triangular one and 30.5 does not. The value 99 is accepted as a random angle although it is
// far above 45. A rectangular grid with a fixed 30 degrees still gets a size and a smallest hot
// spot, but its hitting probability is refused.
INSTANTIATE_TEST_SUITE_P(Angles, Orientation,
                         ::testing::Values(OrientationCase{1, 45, true, true, true},
                                           OrientationCase{1, 45.5, false, false, false},
                                           OrientationCase{1, kRandom, true, true, true},
                                           OrientationCase{2, 30, true, true, true},
                                           OrientationCase{2, 30.5, false, false, false},
                                           OrientationCase{3, 30, true, true, false},
                                           OrientationCase{3, kRandom, true, true, true}));

TEST(SmallestDetectableHotSpot, RectangularGridAngleIsMeasuredFromTheOtherAxis) {
  clsElipGrid grid = Record(3, 30);
  grid.Ratio = 2;
  grid.XLength = 20;
  grid.YLength = 10;
  grid.Shape = 0.5;
  const auto [message, ok] = Smallest(grid);
  ASSERT_TRUE(ok) << message;
  double axis = 0, actual = 0;
  // The library is given 90 - 30 = 60 degrees and the ratio as 10 / 20 = 0.5, while the grid-size
  // call below takes the record's own 30 degrees and ratio 2. Passing the angle unchanged to both
  // would describe two different layouts.
  ASSERT_EQ(eslib::dGetSmallestAreaVB(20, 0.5, 60, 3, 0.5, 0.5, axis, actual), 0);
  EXPECT_DOUBLE_EQ(grid.AxisLength, axis);
  // The same grid found by the grid-size search, with the angle from the easting axis.
  double spacing = 0;
  ASSERT_EQ(eslib::dGridSizeReqVB(axis, 0.5, 30, 3, 2, 0.5, spacing, actual), 0);
  // A round trip: the axis found for a spacing of 20 must lead back to that spacing.
  EXPECT_NEAR(spacing, 20, 1e-6);
}

TEST(GridSizeForProbability, CircleOnSquareGridGivesItsSpacingAndText) {
  clsElipGrid grid = Record(1, 0);
  grid.Probability = 0.785398; // just under pi/4: a circle of radius 10 on a grid of 20
  const auto [message, ok] = ForProbability(grid);
  ASSERT_TRUE(ok) << message;
  EXPECT_EQ(message,
            "Grid Def Calculation Results\r Approximate Number of Samples: 25\r Minimum Grid X length: 20\r "
            "Actual Probability: 78.54 %");
  // XLength is rounded to two decimals. The exact spacing is sqrt(100 pi / 0.785398), about
  // 20.000002, so rounding gives exactly 20 while YLength keeps the small excess.
  EXPECT_EQ(grid.XLength, 20);
  EXPECT_NEAR(grid.YLength, 20, 1e-4) << "a square grid keeps the unrounded spacing beside it";
  EXPECT_NE(grid.YLength, 20);
}

TEST(GridSizeForProbability, LengthsAreShownInTheChosenUnitButStoredInSiteUnits) {
  clsElipGrid grid = Record(3, 0);
  grid.Ratio = 2;
  grid.UnitsXY = 1;
  grid.Probability = 0.5;
  const auto [message, ok] = ForProbability(grid);
  ASSERT_TRUE(ok) << message;
  double spacing = 0, actual = 0;
  eslib::dGridSizeReqVB(10, 1, 0, 3, 2, 0.5, spacing, actual);
  // Rounding to two decimals happens in metres first. YLength is then half of the rounded value,
  // and the text converts the rounded value to feet and rounds once more, so starting from the raw
  // spacing could differ in the last digit.
  const double rounded = std::nearbyint(spacing * 100) / 100;
  EXPECT_EQ(grid.XLength, rounded);
  EXPECT_EQ(grid.YLength, rounded / 2);
  // In feet with two decimals, as every length of the results is written.
  EXPECT_NE(message.find(" Minimum Grid X length: " +
                         vbrt::GeneralNumber(vbrt::Round(rounded * 3.28083989501312, 2)) + "\r"),
            std::string::npos)
      << message;
}

TEST(SmallestDetectableHotSpot, CircleOnSquareGridGivesTheAxisAndArea) {
  clsElipGrid grid = Record(1, 0);
  grid.Probability = 0.785398;
  const auto [message, ok] = Smallest(grid);
  ASSERT_TRUE(ok) << message;
  EXPECT_EQ(message,
            "Hot Spot Calculation Results:\r    Min Semi-Major Axis Length: 10\r    Actual Probability: "
            "78.54 %");
  EXPECT_NEAR(grid.AxisLength, 10, 1e-5);
  // The area is rounded to two decimals but is computed from the stored axis, which is not rounded
  // itself: pi x 10 x 10 gives about 314.16.
  EXPECT_EQ(grid.HotSpotArea,
            std::nearbyint(std::numbers::pi * grid.AxisLength * grid.AxisLength * 100) / 100);
}

// The text carries a percentage with at most two decimals, while the record gets the unrounded
// fraction, hence two expectations for one result.
struct HitCase {
  double axis, spacing;
  const char *text;
  double probability;
};

class ProbabilityOfHitting : public ::testing::TestWithParam<HitCase> {};

TEST_P(ProbabilityOfHitting, ShowsThePercentAndStoresTheFraction) {
  const HitCase c = GetParam();
  clsElipGrid grid = Record(1, 0);
  grid.AxisLength = c.axis;
  grid.XLength = c.spacing;
  const auto [message, ok] = Hitting(grid);
  ASSERT_TRUE(ok) << message;
  EXPECT_EQ(message, c.text);
  EXPECT_NEAR(grid.Probability, c.probability, 1e-9);
}

// While circles do not overlap, the chance is circle area over cell area: 25 pi / 400 = pi / 16,
// or 19.63 %. With radius 15 they cover everything, because the point farthest from the nodes, the
// middle of a cell, is only 14.14 away, so the result is 1.
INSTANTIATE_TEST_SUITE_P(
    Circles, ProbabilityOfHitting,
    ::testing::Values(HitCase{10, 20, "Probability Hot Spot Will Be Hit: 78.54 %", std::numbers::pi / 4},
                      HitCase{5, 20, "Probability Hot Spot Will Be Hit: 19.63 %", std::numbers::pi / 16},
                      HitCase{15, 20, "Probability Hot Spot Will Be Hit: 100 %", 1}));

struct HostileCase {
  const char *name;
  double axis, shape, spacing;
};

class HostileHotSpot : public ::testing::TestWithParam<HostileCase> {};

// Runs all three calculations on each bad setting. A calculation is skipped when the bad value is
// one it does not use, so a zero spacing is checked for the smallest hot spot and the probability,
// and a bad shape for all three.
TEST_P(HostileHotSpot, EndsWithAMessageAndKeepsTheRecord) {
  const HostileCase c = GetParam();
  for (int calculation = 0; calculation < 3; ++calculation) {
    clsElipGrid grid = Record(1, 0);
    grid.AxisLength = c.axis;
    grid.Shape = c.shape;
    grid.XLength = c.spacing;
    // A copy taken before the call, since a calculation that fails halfway could already have
    // written a length or a probability into the record.
    const clsElipGrid before = grid;
    const auto [message, ok] = calculation == 0   ? ForProbability(grid)
                               : calculation == 1 ? Smallest(grid)
                                                  : Hitting(grid);
    // Shapes from 0.2 to 1 count as valid here, so 0 and 1.5 do not reach this exit and must be
    // refused even by the calculation that ignores the spacing.
    if (calculation == 0 && c.axis > 0 && c.shape >= 0.2 && c.shape <= 1)
      continue; // the grid size does not read the spacing
    if (calculation == 1 && c.spacing > 0 && c.shape >= 0.2 && c.shape <= 1)
      continue; // the smallest hot spot does not read the axis
    EXPECT_FALSE(ok) << c.name << " " << calculation;
    EXPECT_FALSE(message.empty()) << c.name << " " << calculation;
    EXPECT_EQ(grid.XLength, before.XLength) << c.name;
    EXPECT_EQ(grid.AxisLength, before.AxisLength) << c.name;
    EXPECT_EQ(grid.Probability, before.Probability) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, HostileHotSpot,
                         ::testing::Values(HostileCase{"zero spacing", 10, 1, 0},
                                           HostileCase{"negative spacing", 10, 1, -20},
                                           HostileCase{"zero-size hot spot", 0, 1, 20},
                                           HostileCase{"flat hot spot", 10, 0, 20},
                                           HostileCase{"shape above 1", 10, 1.5, 20}));

TEST(GridNodes, SquareGridStartsHalfASpacingInAndIncludesTheEdges) {
  std::vector<std::pair<double, double>> nodes;
  // A square grid needs only the first spacing; the -999 stands in the place where a rectangular
  // grid gives its second one, and the rows still come out 10 apart.
  ASSERT_TRUE(ForEachGridNode(1, 10, -999, {10000, 100, 100, 3, 7}, [&](double x, double y) {
    nodes.emplace_back(x, y);
    return true;
  }));
  // Stops the test before front() and back() are used, which would be undefined on an empty list.
  // Ten columns by ten rows end at 3 + 95 and 7 + 95.
  ASSERT_EQ(nodes.size(), 100u);
  EXPECT_EQ(nodes.front(), std::make_pair(8.0, 12.0));
  EXPECT_DOUBLE_EQ(nodes.back().first, 98);
  EXPECT_DOUBLE_EQ(nodes.back().second, 102);
  EXPECT_EQ(nodes[1], std::make_pair(18.0, 12.0)) << "west to east within a row";
}

TEST(GridNodes, TriangularRowsAlternateAndStayStrictlyInside) {
  std::vector<std::vector<double>> rows;
  std::vector<double> heights;
  ASSERT_TRUE(ForEachGridNode(2, 10, -999, {10000, 100, 100, 0, 0}, [&](double x, double y) {
    // A change of y opens a new row, which works because the walk delivers a row completely before
    // it moves on. Exact comparison is enough, as the nodes of a row share one y.
    if (heights.empty() || heights.back() != y) {
      heights.push_back(y);
      rows.emplace_back();
    }
    rows.back().push_back(x);
    return true;
  }));
  // Row distance of equilateral triangles with side 10: 10 x sqrt(3) / 2 = sqrt(75), about 8.66.
  const double d = std::sqrt(75.0);
  ASSERT_EQ(rows.size(), 12u) << "d/2 + 11 d = 99.59 < 100";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_NEAR(heights[r], d / 2 + double(r) * d, 1e-9);
    // Rows are counted from one in this name, so index 0 is an odd row. Odd rows run 5 to 95 with
    // ten nodes; even rows are shifted by half a spacing and run 10 to 90 with nine, because 0 and
    // 100 would lie on the edge.
    const bool odd = r % 2 == 0;
    ASSERT_EQ(rows[r].size(), odd ? 10u : 9u);
    EXPECT_DOUBLE_EQ(rows[r].front(), odd ? 5 : 10);
    EXPECT_DOUBLE_EQ(rows[r].back(), odd ? 95 : 90);
  }
}

TEST(GridNodes, CountKeepsOnlyNodesInsideThePolygons) {
  const auto level = shapes::Level({shapes::Rectangle(0, 0, 50, 100)});
  bool ok = false;
  // The polygon covers the western half: columns 5 to 45 are five, times ten rows gives 50. With a
  // null level, as below, every node of the box counts.
  EXPECT_EQ(CountGridNodesInPolygons(1, 10, 100, 0, -999, 100, 0, level.get(), ok), 50);
  EXPECT_TRUE(ok);
  EXPECT_EQ(CountGridNodesInPolygons(3, 10, 100, 0, 25, 100, 0, nullptr, ok), 40) << "rows 12.5 .. 87.5";
  EXPECT_EQ(CountGridNodesInPolygons(1, 0, 100, 0, 0, 100, 0, nullptr, ok), 0);
  EXPECT_FALSE(ok) << "zero spacing is no grid";
  EXPECT_EQ(CountGridNodesInPolygons(1, 1e-4, 100, 0, 0, 100, 0, nullptr, ok), 0);
  EXPECT_FALSE(ok) << "10^12 nodes are not walked";
}

// Validation is paid once per design, collection and analysis once per sample, so the affordable
// number is (budget - validation) / (collection + analysis).
clsElipGrid CostRecord(double budget, double validation, double collection, double analysis) {
  clsElipGrid grid = Record(1, 0);
  grid.Budget = budget;
  grid.ValidationCost = validation;
  grid.CollectionCost = collection;
  grid.AnalysisCost = analysis;
  return grid;
}

// Nodes of a square grid of spacing s over the 100 x 100 box, counted independently.
long SquareNodes(double s) {
  // Nodes lie at s/2 + k s with k from 0, and one exactly at 100 still counts. For s = 20 that is
  // floor(90 / 20) + 1 = 5 a side.
  const long perSide = long(std::floor((100 - s / 2) / s)) + 1;
  return perSide * perSide;
}

// Budget 1000, validation 100, 20 + 10 a sample: 30 samples paid for; the closest square grid
// within them has 5 x 5 nodes, which cost 100 + 25 x 30 = 850.
TEST(GridSizeForBudget, AffordableNumberAndTheClosestGridWithinIt) {
  clsElipGrid grid = CostRecord(1000, 100, 20, 10);
  const auto [message, ok] = ForBudget(grid);
  ASSERT_TRUE(ok) << message;
  // Searching backwards from position 0 tests for a prefix. The spacing that follows is left open,
  // since the search settles on it only within a tolerance.
  EXPECT_EQ(message.rfind("Cost Calculation Results: \r Number of Samples: 25\r Cost of the Samples: 850\r "
                          "Minimum Grid X length: ",
                          0),
            0u)
      << message;
  EXPECT_LE(SquareNodes(grid.XLength), 30);
  EXPECT_EQ(SquareNodes(grid.XLength), 25) << "5 x 5 is the largest square count within 30";
}

// Budget 2090, validation 150, 12 + 8 a sample: (2090 - 150) / 20 = 97 samples paid for. The
// rectangular grid (ratio 2) the search finds has 7 columns and 13 rows, 91 nodes, counted here
// by their own rule; the design places those 91, at 150 + 91 x 20 = 1970.
TEST(GridSizeForBudget, TellsTheSamplesTheGridPlacesAndWhatTheyCost) {
  clsElipGrid grid = CostRecord(2090, 150, 12, 8);
  grid.GridType = 3;
  grid.Ratio = 2;
  const auto [message, ok] = ForBudget(grid);
  ASSERT_TRUE(ok) << message;
  // Seven columns and 13 rows is a tight fit: one more row would make 7 x 14 = 98 nodes, one above
  // the 97 paid for.
  const auto along = [](double spacing) { return long(std::floor((100 - spacing / 2) / spacing)) + 1; };
  ASSERT_EQ(along(grid.XLength), 7);
  ASSERT_EQ(along(grid.YLength), 13);
  EXPECT_EQ(message.rfind("Cost Calculation Results: \r Number of Samples: 91\r Cost of the Samples: 1970\r "
                          "Minimum Grid X length: ",
                          0),
            0u)
      << message;
}

// Budget for 35: the first guess (16.9) has 36 nodes, one step wider 25. A search that
// stops at the first midpoint keeps 36 nodes, more than the budget pays for.
TEST(GridSizeForBudget, NeverEndsOnMoreNodesThanTheBudgetPaysFor) {
  clsElipGrid grid = CostRecord(450, 100, 5, 5);
  const auto [message, ok] = ForBudget(grid);
  ASSERT_TRUE(ok) << message;
  EXPECT_NE(message.find(" Number of Samples: 25\r Cost of the Samples: 350\r"), std::string::npos)
      << message;
  EXPECT_EQ(SquareNodes(grid.XLength), 25);
  // Six nodes a side fit while 5.5 spacings are at most 100, that is up to 200 / 11 = 18.18.
  // Anything wider has five, so the search must end just above that border, within 0.02 percent of
  // it.
  EXPECT_NEAR(grid.XLength, 200.0 / 11, 200.0 / 11 * 2e-4) << "the closest spacing with 5 nodes a side";
}

TEST(GridSizeForBudget, RectangularGridKeepsTheRatio) {
  clsElipGrid grid = CostRecord(1000, 100, 20, 10);
  grid.GridType = 3;
  grid.Ratio = 2;
  const auto [message, ok] = ForBudget(grid);
  ASSERT_TRUE(ok) << message;
  EXPECT_DOUBLE_EQ(grid.YLength, grid.XLength / 2);
  bool counted = false;
  // The limit is (1000 - 100) / 30 = 30 samples.
  EXPECT_LE(CountGridNodesInPolygons(3, grid.XLength, 100, 0, grid.YLength, 100, 0, nullptr, counted), 30);
}

struct BudgetRefusal {
  const char *name;
  double budget, validation, collection, analysis;
  const char *message;
};

class BudgetRefused : public ::testing::TestWithParam<BudgetRefusal> {};

TEST_P(BudgetRefused, EndsWithItsMessageAndKeepsTheGrid) {
  const BudgetRefusal c = GetParam();
  clsElipGrid grid = CostRecord(c.budget, c.validation, c.collection, c.analysis);
  const auto [message, ok] = ForBudget(grid);
  EXPECT_FALSE(ok);
  EXPECT_EQ(message, c.message);
  // 20 is the spacing Record put in, so a refused budget must leave it alone.
  EXPECT_EQ(grid.XLength, 20);
}

// The first case needs 100 + 30 = 130 for a single sample. The second would divide by a cost of
// zero per sample. The third pays for 1e9 samples at 1 each, far above the 100000 limit.
INSTANTIATE_TEST_SUITE_P(
    Costs, BudgetRefused,
    ::testing::Values(
        BudgetRefusal{
            "one sample dearer than the budget", 100, 100, 20, 10,
            "The Cost to take one Sample is greater then the entire Budget.\r  Please fix your Cost Plan."},
        BudgetRefusal{"free samples", 1000, 100, 0, 0,
                      "The costs of collecting and analysing one sample must add up to more than 0."},
        BudgetRefusal{"a billion samples", 1e9 + 100, 100, 0.5, 0.5,
                      "The budget pays for 1000000000 samples; a hot spot grid may hold at most 100000."}));

// The rectangle from 200 to 300 lies wholly outside the 100 x 100 box, so the count inside it is 0
// at every spacing and the search has to give up with a message. The 30 in the text is (1000 -
// 100) / 30.
TEST(GridSizeForBudget, PolygonsNoNodeCanReachEndTheSearch) {
  // A sliver between node rows of every spacing the search can try.
  const auto level = shapes::Level({shapes::Rectangle(200, 200, 300, 300)});
  clsElipGrid grid = CostRecord(1000, 100, 20, 10);
  const auto [message, ok] = ForBudget(grid, level.get());
  EXPECT_FALSE(ok);
  EXPECT_EQ(message,
            "Cost Calculation Results: \rNo grid over the site has 30 nodes inside the polygons of the "
            "current layer.");
}

struct UnitCase {
  double length, code, metresToUnit, unitToMetres;
};

class Units : public ::testing::TestWithParam<UnitCase> {};

TEST_P(Units, ConvertBothWays) {
  const UnitCase c = GetParam();
  EXPECT_DOUBLE_EQ(ConvertMetersToUnits(c.length, c.code), c.metresToUnit);
  EXPECT_DOUBLE_EQ(ConvertUnitsToMeters(c.length, c.code), c.unitToMetres);
}

INSTANTIATE_TEST_SUITE_P(Codes, Units,
                         ::testing::Values(UnitCase{10, 0, 10, 10}, UnitCase{10, 1, 32.8083989501312, 3.048},
                                           UnitCase{100, 2, 3937.00787401574, 2.54}, UnitCase{10, 7, 0, 0}));

} // namespace
