/*
 * Checks shapes made of line segments, the named collections that hold them, and levels that group
 * shapes and find the one closest to a point. Small builders make closed chains, single segments
 * and ellipses, and Measure and MeasureOne run the closest-shape search on them. Segment and shape
 * indexes start at 1. The distances are checked against hand-worked values and, over many random
 * inputs, against separately written formulas.
 */
#include "main/core/colPolygonLevels.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Points = std::vector<std::pair<double, double>>;

// A closed chain through the given vertices.
std::shared_ptr<clsPolygonStructure> Chain(const Points &vertices, long style = 1) {
  // Segment i runs from vertex i to the next one, and the modulo sends the last segment back to
  // the first vertex. Four vertices thus give four segments, which the insertion and removal tests
  // rely on.
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(style);
  const long n = static_cast<long>(vertices.size());
  for (long i = 0; i < n; ++i) {
    const auto &a = vertices[static_cast<size_t>(i)];
    const auto &b = vertices[static_cast<size_t>((i + 1) % n)];
    shape->AddLineSegmentWithSimpleCoordinates(i + 1, a.first, a.second, b.first, b.second);
  }
  return shape;
}

// Builds one open segment, so a measured distance can come from no other side.
std::shared_ptr<clsPolygonStructure> Segment(double ax, double ay, double bx, double by) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(1);
  shape->AddLineSegmentWithSimpleCoordinates(1, ax, ay, bx, by);
  return shape;
}

// An ellipse has style 2 and uses a single segment record: the first point holds the centre, and
// the second holds the full width and height, not a position.
std::shared_ptr<clsPolygonStructure> Ellipse(double cx, double cy, double width, double height) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(2);
  shape->AddLineSegmentWithSimpleCoordinates(1, cx, cy, width, height);
  return shape;
}

// Reads the start points alone, which describe the whole outline once ExpectClosedChain has shown
// that each segment ends where the next begins.
Points Vertices(const clsPolygonStructure &shape) {
  Points out;
  for (long i = 1; i <= shape.NumberOfLines(); ++i)
    out.emplace_back(shape.FirstX(i), shape.FirstY(i));
  return out;
}

// Compares with exact equality because neighbouring segments should hold the same stored
// coordinate, so even a tiny gap is an error.
void ExpectClosedChain(const clsPolygonStructure &shape) {
  const long n = shape.NumberOfLines();
  for (long i = 1; i <= n; ++i) {
    const long next = i == n ? 1 : i + 1;
    EXPECT_EQ(shape.SecondX(i), shape.FirstX(next)) << "segment " << i;
    EXPECT_EQ(shape.SecondY(i), shape.FirstY(next)) << "segment " << i;
  }
}

// The starting values -7 and -99 are not possible results, so a field the search leaves untouched
// can be recognised.
struct Closest {
  std::shared_ptr<clsPolygonStructure> shape;
  double distance = -7;
  long segment = -99;
};

Closest Measure(const clsPolygonLevel &level, double x, double y) {
  Closest c;
  level.PolygonStructureClosestToAPoint(x, y, c.shape, c.distance, c.segment);
  return c;
}

// Puts the shape alone on a fresh level, so the answer cannot come from a neighbouring shape.
double MeasureOne(std::shared_ptr<clsPolygonStructure> shape, double x, double y) {
  clsPolygonLevel level;
  level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(std::move(shape));
  return Measure(level, x, y).distance;
}

// Euclidean distance to a segment through the projection parameter, clamped to [0, 1].
double ProjectionDistance(double ax, double ay, double bx, double by, double px, double py) {
  const double dx = bx - ax, dy = by - ay;
  const double lengthSquared = dx * dx + dy * dy;
  // A segment of zero length would divide by zero, so t is set to 0 and the distance runs to its
  // single point. For (0,0) to (10,10) and the point (30,0), t is 300 / 200 = 1.5, clamped to 1,
  // which leaves sqrt(400 + 100) from the end point.
  double t = lengthSquared == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / lengthSquared;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

TEST(clsPolygonStructure, SegmentsReadZeroPastTheCountAndAppendOrOverwrite) {
  auto square = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(square->FirstX(5), 0);
  double x1 = 1, y1 = 1, x2 = 1, y2 = 1;
  square->GetLineSegmentCoordinates(5, x1, y1, x2, y2);
  // The variables started at 1, so a zero sum shows that all four were overwritten for an index
  // past the count.
  EXPECT_EQ(x1 + y1 + x2 + y2, 0);
  square->setFirstX(7, 3);
  EXPECT_EQ(square->NumberOfLines(), 4) << "a single-array setter does not count a segment";
  EXPECT_EQ(square->FirstX(7), 0);
  // An index within the count overwrites that segment and keeps the count; the index one past the
  // count, used below, appends a segment.
  square->AddLineSegmentWithSimpleCoordinates(2, 1, 2, 3, 4);
  EXPECT_EQ(square->NumberOfLines(), 4);
  EXPECT_EQ(square->SecondY(2), 4);
  square->AddLineSegmentWithSimpleCoordinates(5, 5, 6, 7, 8);
  EXPECT_EQ(square->NumberOfLines(), 5);
  EXPECT_EQ(square->FirstY(5), 6);
  // Index 0 throws, unlike an index past the end, which reads as zero.
  EXPECT_THROW(square->FirstX(0), vbrt::RtError);
}

TEST(clsPolygonStructure, MetaDataHoldsTenLines) {
  clsPolygonStructure shape;
  shape.setMetaData(10, "last");
  // Writing past the tenth line is silently dropped, but reading there throws, so a caller learns
  // of a bad index only when reading.
  shape.setMetaData(11, "ignored");
  EXPECT_EQ(shape.MetaData(10), "last");
  EXPECT_THROW(shape.MetaData(11), vbrt::RtError);
  EXPECT_THROW(shape.MetaData(0), vbrt::RtError);
}

TEST(clsPolygonStructure, ACloneIsEquivalentAndIndependent) {
  auto square = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3);
  square->setName("Pond");
  square->setExclude(true);
  square->setMetaData(3, "note");
  square->setLineID(2, 17);
  auto copy = square->Clone();
  EXPECT_TRUE(copy->EquivalentPolygonStructure(*square));
  EXPECT_EQ(copy->Name(), "Pond");
  EXPECT_EQ(copy->Style(), 3);
  EXPECT_TRUE(copy->Exclude());
  EXPECT_EQ(copy->MetaData(3), "note");
  EXPECT_EQ(copy->LineID(2), 17);
  copy->setFirstX(1, 0.5);
  EXPECT_FALSE(copy->EquivalentPolygonStructure(*square));
  // Two shapes without any segments count as equivalent.
  EXPECT_TRUE(clsPolygonStructure().EquivalentPolygonStructure(clsPolygonStructure()));
}

TEST(clsPolygonStructure, InsertingAVertexKeepsTheChainClosed) {
  const Points square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::pair<double, double> added = {5, -1};
  for (long k = 1; k <= 4; ++k) {
    auto shape = Chain(square);
    shape->BreakALineSegmentIntoTwoLines(k, added.first, added.second);
    ASSERT_EQ(shape->NumberOfLines(), 5) << "side " << k;
    ExpectClosedChain(*shape);
    Points expected = square;
    // Breaking side k puts the new vertex after vertex k. For k = 1 the order becomes (0,0),
    // (5,-1), (10,0) and so on; for k = 4 it goes at the end, between (0,10) and the return to
    // (0,0).
    expected.insert(expected.begin() + k, added);
    EXPECT_EQ(Vertices(*shape), expected) << "side " << k;
  }
}

TEST(clsPolygonStructure, RemovingAVertexKeepsTheChainClosed) {
  const Points pentagon = {{0, 0}, {10, 0}, {12, 6}, {5, 10}, {-2, 6}};
  for (long p = 1; p <= 5; ++p) {
    auto shape = Chain(pentagon);
    shape->RemoveALineSegment(p);
    ASSERT_EQ(shape->NumberOfLines(), 4) << "vertex " << p;
    ExpectClosedChain(*shape);
    Points expected = pentagon;
    // Removing segment p drops its start vertex, and the segment before it must then reach the
    // next vertex. For p = 1 that is the last segment, which has to close on the former second
    // vertex.
    expected.erase(expected.begin() + (p - 1));
    EXPECT_EQ(Vertices(*shape), expected) << "vertex " << p;
  }
}

TEST(colPolygons, NewShapesGetFreeNames) {
  colPolygons shapes;
  // The style picks the base name, and each base name has its own numbering. The second shape of
  // style 2 therefore becomes "Ellipse 2" although it is the fourth shape in the collection.
  for (long style : {1, 2, 3, 2}) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(style);
    shapes.AddAnExistingPolygonStructureToTheCollection(shape);
  }
  EXPECT_EQ(shapes.Item(1)->Name(), "Polygon 1");
  EXPECT_EQ(shapes.Item(2)->Name(), "Ellipse 1");
  EXPECT_EQ(shapes.Item(3)->Name(), "Rectangle 1");
  EXPECT_EQ(shapes.Item(4)->Name(), "Ellipse 2");
  // An unknown name gives a null pointer here, not an error, so callers have to test the result.
  EXPECT_EQ(shapes.Item("Nothing"), nullptr);
}

TEST(colPolygons, ATakenNameIsNumberedWhateverItsLetterCase) {
  struct Case {
    // Names are compared without case, yet the added name keeps its own spelling. "pond" finds
    // "Pond" taken, then "POND 1" taken, and ends as "pond 2".
    std::vector<std::string> held;
    std::string added, expected;
  };
  const Case cases[] = {
      {{"Site", "Site 1"}, "Site", "Site 2"},
      {{"Pond"}, "Pond", "Pond 1"},
      {{"Pond"}, "pond", "pond 1"},
      {{"Pond", "POND 1"}, "pond", "pond 2"},
      {{"Pond"}, "Lake", "Lake"},
  };
  for (const Case &c : cases) {
    colPolygons shapes;
    for (const auto &name : c.held) {
      auto shape = std::make_shared<clsPolygonStructure>();
      shape->setName(name);
      shapes.AddAnExistingPolygonStructureToTheCollection(shape);
    }
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setName(c.added);
    // The collection stores the very object it is given and renames it in place, so the caller's
    // pointer shows the new name.
    EXPECT_EQ(shapes.AddAnExistingPolygonStructureToTheCollection(shape), shape);
    EXPECT_EQ(shape->Name(), c.expected);
    EXPECT_EQ(shapes.Count(), static_cast<long>(c.held.size()) + 1);
  }
}

TEST(clsPolygonLevel, ACloneCopiesTheShapesAndLocksButNotTheName) {
  clsPolygonLevel level;
  // The clone drops the name and caption but carries over the lock count, so a copy of a locked
  // level is itself locked.
  level.setName("Ponds");
  level.setNumberOfLocks(2);
  level.setZValue(3);
  level.setCaption("caption");
  for (const char *name : {"Pond", "Pond 1"}) {
    auto shape = Chain({{0, 0}, {1, 0}, {1, 1}});
    shape->setName(name);
    level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  }
  auto copy = level.Clone();
  EXPECT_EQ(copy->Name(), "");
  EXPECT_EQ(copy->Caption(), "");
  EXPECT_EQ(copy->NumberOfLocks(), 2);
  EXPECT_EQ(copy->ZValue(), 3);
  ASSERT_EQ(copy->CollectionOfPolygonsAtThisLevel()->Count(), 2);
  EXPECT_EQ(copy->CollectionOfPolygonsAtThisLevel()->Item(2)->Name(), "Pond 1");
  EXPECT_NE(copy->CollectionOfPolygonsAtThisLevel()->Item(1), level.CollectionOfPolygonsAtThisLevel()->Item(1));
}

TEST(clsPolygonLevel, SegmentsAreCountedOverAllShapesAndLocksLockIt) {
  clsPolygonLevel level;
  EXPECT_EQ(level.NumberOfLineSegmentsOnThisLevel(), 0);
  auto &shapes = *level.CollectionOfPolygonsAtThisLevel();
  shapes.AddAnExistingPolygonStructureToTheCollection(Chain({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3));
  shapes.AddAnExistingPolygonStructureToTheCollection(Chain({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 2}}));
  shapes.AddAnExistingPolygonStructureToTheCollection(Ellipse(0, 0, 2, 2));
  // The rectangle gives 4, the six-vertex chain 6 and the ellipse 1, since it occupies a single
  // segment record.
  EXPECT_EQ(level.NumberOfLineSegmentsOnThisLevel(), 11);
  EXPECT_FALSE(level.Locked());
  level.setNumberOfLocks(1);
  EXPECT_TRUE(level.Locked());
}

TEST(clsPolygonLevel, TheClosestSideOfASquareIsTheFirstOfEqualOnes) {
  clsPolygonLevel level;
  auto square = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(square);
  // The centre is 5 away from all four sides, so the result shows that a later side must be
  // strictly closer to replace an earlier one.
  const Closest c = Measure(level, 5, 5);
  EXPECT_EQ(c.shape, square);
  EXPECT_DOUBLE_EQ(c.distance, 5);
  EXPECT_EQ(c.segment, 1);
  const Closest right = Measure(level, 12, 4);
  EXPECT_DOUBLE_EQ(right.distance, 2);
  EXPECT_EQ(right.segment, 2);
}

TEST(clsPolygonLevel, DistancesToSlopedSegmentsMatchHandWorkedValues) {
  EXPECT_NEAR(MeasureOne(Segment(0, 0, 10, 10), 30, 0), std::sqrt(500.0), 1e-12);
  EXPECT_NEAR(MeasureOne(Segment(0, 0, 10, 10), 0, 10), std::sqrt(50.0), 1e-12);
}

TEST(clsPolygonLevel, SegmentDistancesAgreeWithTheProjectionMethod) {
  // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  std::uniform_int_distribution<int> kind(0, 3);
  for (int i = 0; i < 20000; ++i) {
    double ax = coordinate(random), ay = coordinate(random), bx = coordinate(random), by = coordinate(random);
    // About a quarter of the inputs go to each kind. Random coordinates would practically never
    // produce a vertical, horizontal or zero-length segment, where slope-based arithmetic breaks
    // down.
    switch (kind(random)) {
    case 1: bx = ax; break;           // vertical
    case 2: by = ay; break;           // horizontal
    case 3: bx = ax; by = ay; break;  // zero length
    default: break;
    }
    const double px = coordinate(random), py = coordinate(random);
    const double expected = ProjectionDistance(ax, ay, bx, by, px, py);
    // The tolerance grows with the distance but never falls below 1e-9, which keeps the check
    // workable near zero.
    ASSERT_NEAR(MeasureOne(Segment(ax, ay, bx, by), px, py), expected, 1e-9 * (1 + expected))
        << ax << "," << ay << " " << bx << "," << by << " from " << px << "," << py;
  }
}

TEST(clsPolygonLevel, EllipseDistanceRunsAlongTheLineThroughTheCentre) {
  struct Case {
    double px, py, expected;
  };
  // The half axes are 2 and 1. From (0, 3) the curve is met at (0, 1), giving 2; (0, 0.5) lies
  // inside and still gives a positive 0.5; (0, -1) is on the curve and gives 0.
  const Case cases[] = {{0, 3, 2}, {0, 0.5, 0.5}, {4, 0, 2}, {-4, 0, 2}, {0, -1, 0}};
  for (const Case &c : cases)
    EXPECT_NEAR(MeasureOne(Ellipse(0, 0, 4, 2), c.px, c.py), c.expected, 1e-12) << c.px << "," << c.py;

  // Closed form along the ray: |1 - 1/sqrt(dx^2/a^2 + dy^2/b^2)| * |P - C|.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-20, 20), size(0.5, 30);
  for (int i = 0; i < 5000; ++i) {
    const double cx = coordinate(random), cy = coordinate(random), w = size(random), h = size(random);
    const double px = coordinate(random), py = coordinate(random);
    const double dx = px - cx, dy = py - cy, a = w / 2, b = h / 2;
    // This is the distance along the ray from the centre, not the shortest distance to the curve.
    // For the first ellipse and (4, 0) the root is sqrt(16 / 4) = 2, so the result is |1 - 1/2| *
    // 4 = 2. The formula has no value at the centre itself, where the root is 0.
    const double expected = std::fabs(1 - 1 / std::sqrt(dx * dx / (a * a) + dy * dy / (b * b))) * std::hypot(dx, dy);
    ASSERT_NEAR(MeasureOne(Ellipse(cx, cy, w, h), px, py), expected, 1e-9 * (1 + expected));
  }
}

TEST(clsPolygonLevel, AFlatEllipseMeasuresToItsCentre) {
  // With one axis at zero, the distance runs to the centre: from (4, 5) to (1, 1) the offsets are
  // 3 and 4, giving 5. The last case lies in line with the height of 4, so the half height counts
  // and 4 - 2 = 2 remains.
  EXPECT_DOUBLE_EQ(MeasureOne(Ellipse(1, 1, 0, 4), 4, 5), 5);
  EXPECT_DOUBLE_EQ(MeasureOne(Ellipse(1, 1, 6, 0), 4, 5), 5);
  EXPECT_DOUBLE_EQ(MeasureOne(Ellipse(1, 1, 0, 0), 4, 1), 3);
  EXPECT_DOUBLE_EQ(MeasureOne(Ellipse(1, 1, 0, 4), 1, 5), 2) << "on the centre's vertical line";
}

TEST(clsPolygonLevel, AnEllipseHasNoClosestSegment) {
  clsPolygonLevel level;
  level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(Ellipse(0, 0, 4, 2));
  // The search writes -1 for an ellipse, which differs from the untouched -99, so callers can tell
  // that a shape was found but has no side to name.
  EXPECT_EQ(Measure(level, 0, 3).segment, -1);
}

TEST(clsPolygonLevel, NothingNearLeavesTheCallersShapeAndSegment) {
  clsPolygonLevel level;
  level.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(
      std::make_shared<clsPolygonStructure>());
  auto mine = std::make_shared<clsPolygonStructure>();
  // The shape on the level has no segments, so nothing can be measured. The distance is still
  // overwritten with 1E+20, while shape and segment keep the caller's values; the distance is what
  // tells a caller that nothing was found.
  Closest c{mine, -7, 42};
  level.PolygonStructureClosestToAPoint(1, 1, c.shape, c.distance, c.segment);
  EXPECT_EQ(c.shape, mine);
  EXPECT_EQ(c.segment, 42);
  EXPECT_EQ(c.distance, 1E+20);
}

TEST(clsPolygonLevel, TheNearerOfTwoShapesWinsAndTiesKeepTheFirst) {
  clsPolygonLevel level;
  auto &shapes = *level.CollectionOfPolygonsAtThisLevel();
  auto first = shapes.AddAnExistingPolygonStructureToTheCollection(Segment(0, 0, 10, 0));
  auto second = shapes.AddAnExistingPolygonStructureToTheCollection(Segment(0, 4, 10, 4));
  // The point (5, 2) is 2 away from both segments, so the shape added first is kept. At (5, 3) the
  // distances are 3 and 1, and the second wins.
  EXPECT_EQ(Measure(level, 5, 2).shape, first);
  EXPECT_EQ(Measure(level, 5, 3).shape, second);
}

TEST(colPolygonLevels, TheUserSelectedLevelIsMarkedAlone) {
  colPolygonLevels levels;
  for (const char *name : {"A", "B"}) {
    auto level = std::make_shared<clsPolygonLevel>();
    level->setName(name);
    levels.AddExistingPolygonLevel(level);
  }
  EXPECT_EQ(levels.CurrentUserSelectedPolygonLevel(), nullptr);
  levels.SetTheCurrentUserSelectedPolygonLevel("b");
  EXPECT_EQ(levels.CurrentUserSelectedPolygonLevel(), levels.Item("B"));
  // A failed selection loses the previous one as well, so after this error no level is selected.
  EXPECT_THROW(levels.SetTheCurrentUserSelectedPolygonLevel("C"), vbrt::RtError);
  EXPECT_EQ(levels.CurrentUserSelectedPolygonLevel(), nullptr) << "marks are cleared before the lookup";
  EXPECT_EQ(levels.Item("C"), nullptr);
  auto duplicate = std::make_shared<clsPolygonLevel>();
  duplicate->setName("a");
  // Levels refuse a name that differs only in case, whereas the shape collection above accepts it
  // under a new number.
  EXPECT_THROW(levels.AddExistingPolygonLevel(duplicate), vbrt::RtError);
  EXPECT_EQ(levels.Count(), 2);
  // Removing an unknown name throws, although looking one up with Item returns a null pointer.
  EXPECT_THROW(levels.Remove("C"), vbrt::RtError);
}

} // namespace
