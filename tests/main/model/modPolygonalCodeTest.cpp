/*
 * Checks which points count as inside a shape, a level of shapes and a stack of layers, and that
 * hiding map lines reaches each line. Single shapes are probed through tables at edges, corners
 * and vertices, where the boundary rules differ by shape; random polygons are compared with a
 * second algorithm. A level adds exclusion on top of the shapes, and layers add a depth range and
 * a level. Mind the argument order: the single-shape test takes northing before easting, while the
 * layer test takes easting first.
 */
#include "main/model/modPolygonalCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "main/model/MapLines.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

struct PointCase {
  const char *what;
  double easting, northing;
  bool inside;
};

void ExpectCases(const clsPolygonStructure &shape, const std::vector<PointCase> &cases) {
  for (const auto &c : cases)
    EXPECT_EQ(modPolygonalCode::PointIsInPolygonStructure(c.northing, c.easting, shape), c.inside) << c.what;
}

// Edges are not treated alike: a point on a side counts as inside, but one at exactly the lowest
// or highest northing does not, corners included. Two rectangles sharing a horizontal edge would
// therefore both leave out the points on it.
TEST(modPolygonalCode, RectangleHoldsItsSideEdgesButNotItsTopBottomOrCorners) {
  const auto rectangle = shapes::Rectangle(0, 0, 10, 5);
  ExpectCases(*rectangle, {{"centre", 5, 2.5, true},
                           {"left edge", 0, 2, true},
                           {"right edge", 10, 3, true},
                           {"top edge", 5, 5, false},
                           {"bottom edge", 5, 0, false},
                           {"lower left corner", 0, 0, false},
                           {"upper right corner", 10, 5, false},
                           {"east of it", 10.0001, 2, false},
                           {"north of it", 5, 5.0001, false}});
}

TEST(modPolygonalCode, ScanLineThroughAPassingVertexCountsItOnceAndATouchingVertexNotAtAll) {
  // At northing 5 the scan line meets the left and right corners, where two edges join. Counting
  // both edges there would give two crossings on one side of the centre and put it outside.
  const auto diamond = shapes::Polygon({{0, 5}, {5, 10}, {10, 5}, {5, 0}});
  ExpectCases(*diamond, {{"centre, scan line through the left and right corners", 5, 5, true},
                         {"left corner", 0, 5, true},
                         {"west of the left corner", -1, 5, false},
                         {"east of the right corner", 11, 5, false},
                         {"sloping edge", 2.5, 7.5, true},
                         {"just outside a sloping edge", 2.4, 7.5, false}});
  // At the apex both edges lie below the scan line, so it touches without crossing; a single count
  // there would put one of the two neighbours inside.
  const auto triangle = shapes::Polygon({{0, 0}, {5, 10}, {10, 0}});
  ExpectCases(*triangle, {{"beside the apex on its scan line", 4, 10, false},
                          {"beside the apex, other side", 6, 10, false},
                          {"under the apex", 5, 9, true}});
}

TEST(modPolygonalCode, VertexCrossingsOfAConcaveShapeAgreeWithTheBoundary) {
  // A shape with a notch: the scan line y = 5 passes a reflex vertex at (5, 5) that only
  // touches the line, and the vertices (0, 5) and (10, 5) lie on vertical runs.
  const auto notch = shapes::Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}});
  ExpectCases(*notch, {{"left of the notch's tip", 3, 5, true},
                       {"right of the notch's tip", 7, 5, true},
                       {"inside the notch below its tip", 5, 3, false},
                       {"upper part", 5, 8, true}});
}

TEST(modPolygonalCode, EllipseHoldsItsWholeBoundary) {
  // At dx = 2 the boundary lies at dy = 2 * sqrt(1 - (2 / 4)^2) = 1.73, so 21.7 is inside and
  // 21.75 outside.
  const auto ellipse = shapes::Ellipse(10, 20, 8, 4); // semi-axes 4 and 2
  ExpectCases(*ellipse, {{"centre", 10, 20, true},
                         {"east end of the axis", 14, 20, true},
                         {"west end of the axis", 6, 20, true},
                         {"north end of the axis", 10, 22, true},
                         {"at half the width but off the axis", 14, 20.001, false},
                         {"beyond half the width", 14.001, 20, false},
                         {"inside at dx = 2", 12, 21.7, true},
                         {"outside at dx = 2", 12, 21.75, false}});
  const auto circle = shapes::Ellipse(10, 20, 10, 10);
  ExpectCases(*circle, {{"on the boundary at (3, 4) from the centre", 13, 24, true},
                        {"just beyond it", 13, 24.000001, false}});
}

TEST(modPolygonalCode, EllipseOfNoWidthIsTheLineOfItsHeight) {
  // A half width of 0 cannot be divided by in the ellipse equation, so this shape needs its own
  // rule: easting 0 and northing from -2 to 2.
  const auto line = shapes::Ellipse(0, 0, 0, 4);
  ExpectCases(*line,
              {{"on the line", 0, 1.5, true}, {"beyond its end", 0, 2.5, false}, {"beside", 0.1, 0, false}});
}

TEST(modPolygonalCode, UnknownStylesContainNoPoint) {
  for (long style : {0L, 4L}) {
    auto square = shapes::Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    // The square would hold (5, 5), so the style alone accounts for the refusal.
    square->setStyle(style);
    EXPECT_FALSE(modPolygonalCode::PointIsInPolygonStructure(5, 5, *square)) << style;
  }
}

// An independent test by the winding number, for points that lie on no edge.
bool InsideByWinding(const std::vector<std::pair<double, double>> &v, double x, double y) {
  int winding = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const auto &a = v[i];
    const auto &b = v[(i + 1) % v.size()];
    const double cross = (b.first - a.first) * (y - a.second) - (x - a.first) * (b.second - a.second);
    // The half-open ranges give a vertex on the scan line to just one of two edges passing through
    // it, and a horizontal edge matches neither branch. Both branches count edges east of the
    // point.
    if (a.second <= y && b.second > y && cross > 0)
      ++winding;
    else if (a.second > y && b.second <= y && cross < 0)
      --winding;
  }
  return winding != 0;
}

TEST(modPolygonalCode, RandomStarPolygonsAgreeWithTheWindingNumber) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> radius(2, 10), coordinate(-12, 12);
  for (int polygon = 0; polygon < 30; ++polygon) {
    std::vector<std::pair<double, double>> vertices;
    const int n = 5 + polygon % 9;
    for (int k = 0; k < n; ++k) {
      // Evenly rising angles with positive radii give an outline that cannot cross itself, which
      // matters because crossing counts and winding numbers can disagree for self-crossing shapes.
      const double angle = 2 * M_PI * k / n;
      const double r = radius(random);
      vertices.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    const auto shape = shapes::Polygon(vertices);
    for (int p = 0; p < 300; ++p) {
      const double x = coordinate(random), y = coordinate(random);
      EXPECT_EQ(modPolygonalCode::PointIsInPolygonStructure(y, x, *shape), InsideByWinding(vertices, x, y))
          << "polygon " << polygon << " point " << x << ", " << y;
    }
    // Scan lines through every vertex, east and west of it.
    for (const auto &vertex : vertices)
      for (double dx : {-0.37, 0.41})
        EXPECT_EQ(modPolygonalCode::PointIsInPolygonStructure(vertex.second, vertex.first + dx, *shape),
                  InsideByWinding(vertices, vertex.first + dx, vertex.second))
            << "polygon " << polygon << " beside vertex " << vertex.first << ", " << vertex.second;
  }
}

TEST(modPolygonalCode, LevelWithoutARestrictingShapeContainsEveryPoint) {
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(500, 500, nullptr));
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(500, 500, shapes::Level({}).get()));
  auto excluded = shapes::Rectangle(0, 0, 1, 1);
  excluded->setExclude(true);
  const auto allExcluded = shapes::Level({excluded});
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(500, 500, allExcluded.get()));
  // Even a point in the excluded rectangle passes: with no shape left to restrict it, the level
  // places no limit.
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(0.5, 0.5, allExcluded.get()));
}

TEST(modPolygonalCode, LevelContainsThePointsOfAnyShapeThatIsNotExcluded) {
  // One shape that is not excluded turns the level into a restriction, so positions outside both
  // remaining shapes are refused.
  auto excluded = shapes::Rectangle(20, 20, 30, 30);
  excluded->setExclude(true);
  const auto level =
      shapes::Level({shapes::Rectangle(0, 0, 10, 10), shapes::Ellipse(50, 50, 10, 10), excluded});
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(5, 5, level.get()));
  EXPECT_TRUE(modPolygonalCode::PointIsInPolygonLevel(52, 50, level.get()));
  EXPECT_FALSE(modPolygonalCode::PointIsInPolygonLevel(25, 25, level.get()))
      << "excluded shapes include nothing";
  EXPECT_FALSE(modPolygonalCode::PointIsInPolygonLevel(40, 40, level.get()));
}

TEST(modPolygonalCode, ActiveLayersNeedAnInterpolatedLayerHoldingZAndItsShapes) {
  const auto level = shapes::Level({shapes::Rectangle(0, 0, 10, 10)});
  // Given as top, bottom, interpolated and an optional level. A depth picks its layer by top <= z
  // < bottom, so z = 15 falls out of the last one, and a layer without a level accepts even (500,
  // 500).
  const auto layers = shapes::Layers({{0, 5, false}, {5, 10, true, level}, {10, 15, true}});
  struct Case {
    const char *what;
    double e, n, z;
    bool inside;
  } cases[] = {{"layer 1 is not interpolated", 50, 50, 2, false},
               {"layer 2 inside its rectangle", 5, 5, 7, true},
               {"layer 2 outside its rectangle", 50, 50, 7, false},
               {"layer 3 has no level", 50, 50, 12, true},
               {"below every layer", 50, 50, 15, false},
               {"outside the site but in layer 3: the boundary is not consulted", 500, 500, 12, true}};
  for (const auto &c : cases)
    EXPECT_EQ(modPolygonalCode::PointIsInActiveLayers(c.e, c.n, c.z, *layers), c.inside) << c.what;
  const auto none = shapes::Layers({{0, 5, false}, {5, 10, false}});
  EXPECT_FALSE(modPolygonalCode::PointIsInActiveLayers(1, 1, 1, *none));
}

class RecordedLines : public model::MapLines {
public:
  explicit RecordedLines(long n) : visible(static_cast<size_t>(n), true) {}
  long Count() const override { return static_cast<long>(visible.size()); }
  // The checked at() throws for a wrong index, so counting 1 to 3 instead of 0 to 2 fails the
  // test.
  void SetVisible(long index, bool value) override { visible.at(static_cast<size_t>(index)) = value; }
  std::vector<bool> visible;
};

TEST(modPolygonalCode, HideMapLinesHidesEveryLine) {
  RecordedLines lines(3);
  modPolygonalCode::HideMapLines(lines);
  EXPECT_EQ(lines.visible, (std::vector<bool>{false, false, false}));
}

} // namespace
