// The chair cuts of one cut plane: keys, outward turn, drawing order and colours; and the
// back-to-front drawing of cut pieces.
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "tests/viewer3d/grid/CutFeedbackSupport.h"
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/modChairCuts.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace oxel {
namespace {

// Returns 0 when the call raises nothing. An exception of another type is not caught here and
// fails the test.
long raisedNumber(const std::function<void()> &call) {
  try {
    call();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

TEST(CChairCutsForPlane, LevelsAreKeptUnderTheirGeneralNumberText) {
  // As a double, 0.1 + 0.2 is slightly above 0.3. The key rounds it to 15 significant digits, so
  // levels that differ only by rounding noise share one entry.
  EXPECT_EQ(CChairCutsForPlane::getKeyForLevel(0.1 + 0.2), "0.3");
  EXPECT_EQ(CChairCutsForPlane::getKeyForLevel(-0.0), "0");
  EXPECT_EQ(CChairCutsForPlane::getKeyForLevel(1e20), "1E+20");
  CChairCutsForPlane plane;
  const std::vector<double> levels = {0.0, 2.5};
  plane.initializeForLevels(levels);
  // A level computed as -0 finds the chair cut of 0.
  EXPECT_EQ(plane.getChairCut(-0.0).dLevel(), 0.0);
  EXPECT_EQ(raisedNumber([&] { plane.getChairCut(1); }), 5);
}

TEST(CChairCutsForPlane, ALevelGivenTwiceFailsAndKeepsTheChairCutsBeforeIt) {
  CChairCutsForPlane plane;
  // Equal in their first 15 significant digits.
  const std::vector<double> levels = {3, 1, 3.0000000000000004, 2};
  // The third level has the same key as the first, so adding it raises 457. By then 3 and 1 are
  // stored and 2 is never reached: a failed call leaves the plane partly filled.
  EXPECT_EQ(raisedNumber([&] { plane.initializeForLevels(levels); }), 457);
  EXPECT_EQ(plane.numberLevels(), 2);
  EXPECT_EQ(plane.getChairCut(1).dLevel(), 1);
}

TEST(CChairCutsForPlane, TheOutwardTurnMakesEveryTriangleFaceTheOutsidePoint) {
  CChairCut cut;
  cut.addTriangle({0, 0, 0, 1, 0, 0, 0, 1, 0});
  // This triangle is wound the other way from the first: nz is 1 there and -1 here. The first turn
  // must therefore swap only this one, and the second turn, from below, must swap both.
  cut.addTriangle({0, 0, 0, 0, 1, 0, 1, 0, 0});
  cut.fixTriangleOrderBasedOnPointOutsidePlane({0.2, 0.2, 1000});
  for (const auto &t : cut.triangles()) {
    const double nz = (t[3] - t[0]) * (t[7] - t[1]) - (t[4] - t[1]) * (t[6] - t[0]);
    EXPECT_GT(nz, 0);
  }
  cut.fixTriangleOrderBasedOnPointOutsidePlane({0.2, 0.2, -1000});
  for (const auto &t : cut.triangles()) {
    const double nz = (t[3] - t[0]) * (t[7] - t[1]) - (t[4] - t[1]) * (t[6] - t[0]);
    EXPECT_LT(nz, 0);
  }
}

TEST(CChairCutsForPlane, ADegenerateTriangleSwapsItsFirstAndThirdVertexOnEveryTurn) {
  CChairCut cut;
  cut.addTriangle({0, 0, 0, 1, 1, 1, 2, 2, 2});
  // The three vertices lie on one line, so there is no normal to compare with the outside point.
  // Because such a triangle is swapped on each call, a second turn undoes the first: vertex one
  // goes from (0, 0, 0) to (2, 2, 2) and back.
  cut.fixTriangleOrderBasedOnPointOutsidePlane({5, 0, 0});
  EXPECT_EQ(cut.triangles()[0][0], 2);
  cut.fixTriangleOrderBasedOnPointOutsidePlane({5, 0, 0});
  EXPECT_EQ(cut.triangles()[0][0], 0);
  // A triangle whose plane holds the outside point swaps as well.
  CChairCut flat;
  flat.addTriangle({0, 0, 0, 1, 0, 0, 0, 1, 0});
  flat.fixTriangleOrderBasedOnPointOutsidePlane({3, 3, 0});
  EXPECT_EQ(flat.triangles()[0][0], 0);
  EXPECT_EQ(flat.triangles()[0][6], 0);
  EXPECT_EQ(flat.triangles()[0][7], 0);
  EXPECT_EQ(flat.triangles()[0][1], 1);
}

TEST(CChairCutsForPlane, SettingTheCentreGivesEveryChairCutItsMidPoint) {
  CChairCutsForPlane plane;
  const std::vector<double> levels = {1, 2};
  plane.initializeForLevels(levels);
  // Setting the centre by three numbers does not reach the chair cuts, whose midpoints stay at 0.
  // The overload that takes a CutPoint passes it on to them.
  plane.setCenterOfPlane(4, 5, 6);
  EXPECT_EQ(plane.getChairCut(1).planeMidpoint().x, 0);
  plane.setCenterOfPlane(CutPoint{7, 8, 9});
  EXPECT_EQ(plane.getChairCut(2).planeMidpoint().z, 9);
  EXPECT_DOUBLE_EQ(plane.getDistanceToCenterPoint({7, 8, 12}), 3);
}

// A legend whose red byte is ten times the value.
class ValueLegend : public testing::TwoBandLegend {
public:
  // Levels 1, 2 and 3 give 10, 20 and 30 in the low byte, which is red, so the red of a polygon
  // tells its level.
  long InterpretColorLegendAsColor(double value, double, double) override { return std::lround(10 * value); }
};

TEST(CChairCutsForPlane, ChairCutsAreDrawnLowestLevelFirstInTheirLevelColours) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  CChairCutsForPlane plane;
  // The levels come unsorted, so the order of the polygons shows that drawing does not follow the
  // order in which they were given.
  const std::vector<double> levels = {3, 1, 2};
  plane.initializeForLevels(levels);
  for (double level : levels)
    plane.getChairCut(level).addTriangle({0, 0, 0, 1, 0, 0, 0, 1, 0});
  ValueLegend legend;
  CutDrawingArguments a;
  a.colorLegend = &legend;
  a.dMinimumViewValue = 1;
  a.dMaximumViewValue = 3;
  gl.reset();
  gl.orthographic(-1, 2, -1, 2);
  const auto polygons = testing::feedbackPolygons([&] { plane.spitOutChairCuts(a); });
  ASSERT_EQ(polygons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(polygons[i][0].rgba[0] * 255, 10.0 * (i + 1), 0.5);
    // From 0.1 at the lowest value shown to 0.9 at the highest.
    EXPECT_NEAR(polygons[i][0].rgba[3], 0.1 + 0.4 * i, 1e-6);
  }
}

TEST(CChairCutsForPlane, TransparencyFollowsTheLevelWithinTheValuesShown) {
  struct AlphaCase {
    double level, minimum, maximum, alpha;
  };
  // Alpha follows 0.1 + 0.8 * (level - minimum) / (maximum - minimum): level 9 in 0 to 8 gives 0.1
  // + 0.9 = 1, and level -4 gives -0.3, reported as 0. With equal bounds the expected values fit a
  // width of 1: 5.5 over 5 gives 0.1 + 0.4 = 0.5.
  const AlphaCase cases[] = {{0, 0, 8, 0.1},  {8, 0, 8, 0.9},  {9, 0, 8, 1.0}, {20, 0, 8, 1.0},
                             {-1, 0, 8, 0.0}, {-4, 0, 8, 0.0}, {5, 5, 5, 0.1}, {5.5, 5, 5, 0.5}};
  test::OffscreenGL gl(50, 50);
  OXEL_REQUIRE_GL(gl);
  for (const AlphaCase &c : cases) {
    SCOPED_TRACE(c.level);
    CChairCut cut;
    cut.setLevel(c.level);
    cut.addTriangle({0, 0, 0, 1, 0, 0, 0, 1, 0});
    CutDrawingArguments a;
    a.dMinimumViewValue = c.minimum;
    a.dMaximumViewValue = c.maximum;
    gl.reset();
    gl.orthographic(-1, 2, -1, 2);
    const auto polygons = testing::feedbackPolygons([&] { cut.spitOutOpenGL(a, nullptr, 0, 0, 0); });
    ASSERT_EQ(polygons.size(), 1u);
    // OpenGL clamps the colour it reports to 0 .. 1; below 0.1 the alpha may go negative.
    EXPECT_NEAR(polygons[0][0].rgba[3], std::clamp(c.alpha, 0.0, 1.0), 1e-6);
  }
}

TEST(CChairCutsForPlane, AnEmptyLevelListDrawsNothing) {
  test::OffscreenGL gl(50, 50);
  OXEL_REQUIRE_GL(gl);
  CChairCutsForPlane plane;
  plane.initializeForLevels({});
  gl.reset();
  const auto polygons = testing::feedbackPolygons([&] { plane.spitOutChairCuts({}); });
  EXPECT_TRUE(polygons.empty());
}

// Pieces that remember the order they were drawn in.
class Piece : public ICanSpitOutOpenGL {
public:
  // The distance is fixed, whatever the eye point. The log is held by reference, so it must
  // outlive the pieces.
  Piece(double distance, std::vector<int> &log, int name) : mDistance(distance), mLog(log), mName(name) {}
  double getDistanceToCenterPoint(const CutPoint &) const override { return mDistance; }
  void spitOutOpenGL(const CutDrawingArguments &) const override { mLog.push_back(mName); }

private:
  double mDistance;
  std::vector<int> &mLog;
  int mName;
};

TEST(CChairCutsForPlane, PiecesAreDrawnFromTheFarthestToTheNearestEachOnce) {
  std::vector<int> log;
  const Piece a(5, log, 1), b(9, log, 2), c(1, log, 3), d(9, log, 4);
  const ICanSpitOutOpenGL *pieces[] = {&a, &b, &c, &d};
  modChairCuts::spitOutOpenGLBackToFront(pieces, {});
  ASSERT_EQ(log.size(), 4u);
  // Pieces 2 and 4 are both 9 away and have no promised order, so either may come first.
  EXPECT_TRUE((log[0] == 2 && log[1] == 4) || (log[0] == 4 && log[1] == 2));
  EXPECT_EQ(log[2], 1);
  EXPECT_EQ(log[3], 3);
  log.clear();
  modChairCuts::spitOutOpenGLBackToFront({}, {});
  EXPECT_TRUE(log.empty());
}

TEST(CChairCutsForPlane, TheCutLevelListsNeverRepeatAKeyAndNeverComeEmpty) {
  using modChairCuts::levelsForCuts;
  // The step is (7 - 1) / 3 = 2, with both bounds included. A count of 1 leaves no interval to
  // divide, so the minimum stands alone.
  EXPECT_EQ(levelsForCuts(4, 1, 7), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_EQ(levelsForCuts(1, 1, 7), (std::vector<double>{1}));
  // A saved view without a shell count loads -1; a constant picture has equal bounds.
  EXPECT_EQ(levelsForCuts(-1, 2, 9), (std::vector<double>{2}));
  EXPECT_EQ(levelsForCuts(0, 2, 9), (std::vector<double>{2}));
  EXPECT_EQ(levelsForCuts(5, 2, 2), (std::vector<double>{2}));
  // Levels closer than 15 significant digits share one key: one level is kept.
  const auto close = levelsForCuts(3, 1, 1 + 4e-16);
  EXPECT_EQ(close.size(), 1u);
  CChairCutsForPlane plane;
  // A repeated key would raise 457 here and fail the test, so this call needs no check of its own.
  plane.initializeForLevels(close);
}

} // namespace
} // namespace oxel
