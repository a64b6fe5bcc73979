// The grid's set-up, extents, block centres, hinge range, box-cut defaults and events.
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/scene/clsCube.h"

#include <gtest/gtest.h>

#include <vector>

namespace oxel {
namespace {

// Checks what setupGrid derives from level counts, spacings and z values, and how later settings,
// flags and messages behave. A test makes a grid, attaches an EventLog if it needs the events,
// runs the set-up and reads the results back. The log's handlers hold a pointer to the log, so it
// must be alive whenever the grid raises an event. A count of levels gives one block fewer along
// that axis, and the hinge range and default box cut run between the outer block centres.
struct EventLog {
  std::vector<std::int32_t> lessThanTwo;
  int atLeastTwo = 0;
  std::vector<std::string> announced;
  void attach(CMorvelGrid &grid) {
    grid.NumberValuesSetToLessThanTwo = [this](CMorvelGrid &, std::int32_t d) { lessThanTwo.push_back(d); };
    grid.AllNumberValuesSetToAtLeastTwo = [this](CMorvelGrid &) { ++atLeastTwo; };
    grid.AnnounceMessage = [this](CMorvelGrid &, const std::string &t) { announced.push_back(t); };
  }
};

// Uses the same count, start and spacing for x and y, so a test that goes through here cannot tell
// those two axes apart; tests that need them to differ call setupGrid directly.
void setUp(CMorvelGrid &grid, std::int32_t nx, double xBegin, double xDelta, std::vector<double> z,
           bool depth = false) {
  grid.setupGrid(nx, xBegin, xDelta, nx, xBegin, xDelta, z, depth, 0, 0, 0);
}

TEST(CMorvelGridSetup, ElevenLevelsOfTenGiveCentresHingeRangeAndBoxCut) {
  CMorvelGrid grid;
  EventLog log;
  log.attach(grid);
  setUp(grid, 11, 0, 10, {0, 1, 3});
  std::vector<double> x, y, z;
  grid.getBlockCenters(x, y, z);
  ASSERT_EQ(x.size(), 10u);
  EXPECT_DOUBLE_EQ(x.front(), 5);
  EXPECT_DOUBLE_EQ(x.back(), 95);
  EXPECT_DOUBLE_EQ(grid.minimumXHingeValue(), 5);
  EXPECT_DOUBLE_EQ(grid.maximumXHingeValue(), 95);
  EXPECT_DOUBLE_EQ(grid.getBoxCut().XMin, 5);
  EXPECT_DOUBLE_EQ(grid.getBoxCut().XMax, 95);
  // The default cut length is 0.3 of the distance between the outer centres: 0.3 * (95 - 5) = 27.
  EXPECT_DOUBLE_EQ(grid.getBoxCut().xLength, 27);
  EXPECT_FALSE(grid.getBoxCut().AtXMin);
  EXPECT_TRUE(grid.getBoxCut().AtYMin);
  // The limit stays a hair below the full width of 90, so a cut never takes up the whole box. Axis
  // numbers start at 1, and 4 names no axis and gives 0.
  EXPECT_DOUBLE_EQ(grid.maximumChairCutLength(1), 90 * 0.9999999999999);
  EXPECT_NEAR(grid.maximumChairCutLength(1), 89.999999999991, 1e-12);
  EXPECT_EQ(grid.maximumChairCutLength(4), 0);
  // Blocks are 10 * 10 * 2 = 200, while the level points below are 11 * 11 * 3 = 363.
  EXPECT_EQ(grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS(), 200);
  EXPECT_EQ(grid.Numberpoints_NOT_NUMBER_BLOCKS(), 363);
  EXPECT_TRUE(log.lessThanTwo.empty());
  EXPECT_EQ(log.atLeastTwo, 1);
}

TEST(CMorvelGridSetup, DepthsAreStoredNegated) {
  CMorvelGrid grid;
  // There is no bounding cube until the first set-up, so callers must allow for null.
  EXPECT_EQ(grid.boundingCube(), nullptr);
  setUp(grid, 3, 0, 1, {0, 5, 10}, true);
  ASSERT_NE(grid.boundingCube(), nullptr);
  EXPECT_EQ(grid.boundingCube()->zMinimum(), -10);
  EXPECT_EQ(grid.boundingCube()->zMaximum(), 0);
  EXPECT_EQ(grid.boundingCube()->xMaximum(), 2);
  // Negating keeps the order of the levels, so they now fall: the first level is the top at 0 and
  // the last is the bottom at -10. The two block centres become -2.5 and -7.5, and the smaller
  // hinge value belongs to the last layer.
  EXPECT_EQ(grid.getZValues(), (std::vector<double>{0, -5, -10}));
  EXPECT_TRUE(grid.bZInterpretedAsNegative());
  EXPECT_DOUBLE_EQ(grid.zMax(), 0);
  EXPECT_DOUBLE_EQ(grid.zMin(), -10);
  std::vector<double> x, y, z;
  grid.getBlockCenters(x, y, z);
  EXPECT_EQ(z, (std::vector<double>{-2.5, -7.5}));
  EXPECT_DOUBLE_EQ(grid.minimumZHingeValue(), -7.5);
  EXPECT_DOUBLE_EQ(grid.maximumZHingeValue(), -2.5);
}

TEST(CMorvelGridSetup, NegativeSpacingRunsTheLevelsDownwards) {
  CMorvelGrid grid;
  setUp(grid, 11, 100, -10, {0, 1});
  // The first level is 100 and the last is 100 - 10 * 10 = 0. Minimum and maximum are put in order
  // and the width stays positive, whichever way the levels run.
  EXPECT_DOUBLE_EQ(grid.xMax(), 100);
  EXPECT_DOUBLE_EQ(grid.xMin(), 0);
  EXPECT_DOUBLE_EQ(grid.xWidth(), 100);
  EXPECT_DOUBLE_EQ(grid.getBoxCut().XMin, 5);
  EXPECT_DOUBLE_EQ(grid.getBoxCut().XMax, 95);
}

TEST(CMorvelGridSetup, FewerThanTwoLevelsAreReportedPerDimension) {
  struct Case {
    std::int32_t nx, ny;
    std::vector<double> z;
    std::vector<std::int32_t> reported;
  };
  // Dimensions are numbered 1 for x, 2 for y and 3 for z, and are reported in that order, one
  // event for each that is short. One short dimension is enough to hold back the "at least two"
  // event.
  for (const Case &c :
       {Case{1, 3, {0, 1}, {1}}, Case{3, 1, {0, 1}, {2}}, Case{3, 3, {0}, {3}}, Case{1, 1, {0}, {1, 2, 3}}}) {
    CMorvelGrid grid;
    EventLog log;
    log.attach(grid);
    grid.setupGrid(c.nx, 0, 1, c.ny, 0, 1, c.z, false, 0, 0, 0);
    EXPECT_EQ(log.lessThanTwo, c.reported);
    EXPECT_EQ(log.atLeastTwo, 0);
  }
}

TEST(CMorvelGridSetup, ASecondSetUpKeepsTheSettings) {
  CMorvelGrid grid;
  setUp(grid, 3, 0, 1, {0, 1});
  grid.setCurrentShellMode(1);
  grid.setBadPointCutoff(0.5);
  grid.setXScaleForVolume(2);
  // Set to true so that the second set-up can be seen to clear it: the block list depends on the
  // levels, while the other settings here do not and survive.
  grid.setBlockListCurrent(true);
  setUp(grid, 5, 0, 2, {0, 1, 2});
  EXPECT_EQ(grid.currentShellMode(), 1);
  EXPECT_EQ(grid.badPointCutoff(), 0.5);
  EXPECT_EQ(grid.xScaleForVolume(), 2);
  EXPECT_FALSE(grid.blockListCurrent());
  EXPECT_EQ(grid.numberXValues(), 5);
}

TEST(CMorvelGridSettings, CutSwitchesMarkTheirRebuildOnlyWhenTurnedOn) {
  CMorvelGrid grid;
  grid.bChairCutNeedsUpdate = false;
  grid.setUseBoxChairCut(true);
  EXPECT_TRUE(grid.bChairCutNeedsUpdate);
  grid.bChairCutNeedsUpdate = false;
  grid.setUseBoxChairCut(false);
  EXPECT_FALSE(grid.bChairCutNeedsUpdate);
  // The chair-cut switch marks only the chair cut; the shells have their own switch and flag.
  EXPECT_FALSE(grid.bShellsNeedUpdate);
  grid.setUseBoxCutWithIsosurfaceShells(true);
  EXPECT_TRUE(grid.bShellsNeedUpdate);
}

TEST(CMorvelGridSettings, BoundaryFlagFollowsTheShellModeAndFailsInOtherModes) {
  CMorvelGrid grid;
  // In the starting mode the setter reaches the single shells alone. After the change to mode 1
  // the getter reads the multiple shells, whose flag is still false.
  grid.setBDrawIsosurfaceBoundary(true);
  EXPECT_TRUE(grid.singleShells().bDrawIsosurfaceBorderOnCube());
  EXPECT_FALSE(grid.multipleShells().bDrawIsosurfaceBorderOnCube());
  grid.setCurrentShellMode(1);
  EXPECT_FALSE(grid.bDrawIsosurfaceBoundary());
  grid.setCurrentShellMode(2);
  // Mode 2 has no shells object, so callers must check for null; the boundary flag has nothing to
  // read from and throws.
  EXPECT_EQ(grid.currentShells(), nullptr);
  EXPECT_ANY_THROW(grid.bDrawIsosurfaceBoundary());
}

TEST(CMorvelGridAnnounce, NestedAnnouncementsAreIndentedByTabs) {
  CMorvelGrid grid;
  EventLog log;
  log.attach(grid);
  grid.announceBegin("a");
  grid.announceBegin("b");
  grid.announceEnd("b done");
  grid.announceEnd("a done");
  grid.announceEnd("unbalanced");
  // A begin steps the depth up before it writes and an end steps it down afterwards, so both
  // messages of a pair get the same tabs. An end without a begin still gets one tab.
  EXPECT_EQ(log.announced,
            (std::vector<std::string>{"\ta", "\t\tb", "\t\tb done", "\ta done", "\tunbalanced"}));
}

} // namespace
} // namespace oxel
