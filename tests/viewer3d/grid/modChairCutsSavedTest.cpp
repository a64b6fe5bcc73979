// The box-cut settings in a saved view: the fifteen keys, what a load takes from them and
// what it leaves.
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/util/CViewSaver.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

using namespace modChairCuts;

// In order: the x, y and z limits, the three AtMin flags, the three lengths. The y limits are
// reversed and the z limits equal on purpose, to reach the edge cases of the saved fractions.
const BoxCutRecord kSettings{5, 95, 40, 10, -3, -3, true, false, true, 27, 12.5, 0};

TEST(modChairCutsSaved, FifteenKeysInTheirOrderWithTheFractionsOfEachExtent) {
  CViewSaver saver;
  saveBoxCutProperties("Oxel3D_CMorvelGrid", kSettings, saver);
  const std::vector<std::string> keys = {"Oxel3D_CMorvelGrid_boxcut_XMin",
                                         "Oxel3D_CMorvelGrid_boxcut_XMax",
                                         "Oxel3D_CMorvelGrid_boxcut_YMin",
                                         "Oxel3D_CMorvelGrid_boxcut_YMax",
                                         "Oxel3D_CMorvelGrid_boxcut_ZMin",
                                         "Oxel3D_CMorvelGrid_boxcut_ZMax",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_AtXMin",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_xLength",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_xLength_Fraction_0_1",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_AtYMin",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_yLength",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_yLength_Fraction_0_1",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_AtZMin",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_zLength",
                                         "Oxel3D_CMorvelGrid_boxcut_chaircut_zLength_Fraction_0_1"};
  // The keys are compared as a sequence, so the order of saving counts too: first the six limits,
  // then flag, length and fraction for each axis. The record groups its fields differently.
  EXPECT_EQ(saver.keys(), keys);
  EXPECT_EQ(saver.getStringValue(keys[6], ""), "1");
  EXPECT_EQ(saver.getStringValue(keys[9], ""), "0");
  // The length over the extent: 27 / (95 - 5) = 0.3.
  EXPECT_DOUBLE_EQ(saver.getDoubleValue(keys[8], 0), 27.0 / 90);
  // Limits in reverse order still give a positive share; equal limits give 1.
  EXPECT_DOUBLE_EQ(saver.getDoubleValue(keys[11], 0), 12.5 / 30);
  // Length and extent are both 0 here, so the share cannot come from a plain division.
  EXPECT_DOUBLE_EQ(saver.getDoubleValue(keys[14], 0), 1);
}

TEST(modChairCutsSaved, SavingAndLoadingGivesEveryFieldBack) {
  CViewSaver saver;
  saveBoxCutProperties("P", kSettings, saver);
  // Loading starts from a default record rather than from kSettings, so the values checked below
  // have to come out of the saved keys.
  const BoxCutRecord r = loadBoxCutProperties("P", BoxCutRecord{}, saver);
  EXPECT_EQ(r.XMin, 5);
  EXPECT_EQ(r.XMax, 95);
  EXPECT_EQ(r.YMin, 40);
  EXPECT_EQ(r.YMax, 10);
  EXPECT_EQ(r.ZMin, -3);
  EXPECT_EQ(r.ZMax, -3);
  EXPECT_TRUE(r.AtXMin);
  EXPECT_FALSE(r.AtYMin);
  EXPECT_TRUE(r.AtZMin);
  EXPECT_EQ(r.xLength, 27);
  EXPECT_EQ(r.yLength, 12.5);
  EXPECT_EQ(r.zLength, 0);
}

TEST(modChairCutsSaved, AbsentKeysKeepTheCurrentValuesAndFractionsAreNotRead) {
  CViewSaver saver;
  saver.saveDoubleValue("P_boxcut_YMax", 77);
  saver.saveStringValue("P_boxcut_chaircut_AtYMin", "True");
  // If this were read, the notch would become 0.9 x 90 = 81 instead of staying at 27.
  saver.saveDoubleValue("P_boxcut_chaircut_xLength_Fraction_0_1", 0.9);
  // The flag is turned on first, so that the false found below can come only from the loaded text
  // and not from the old value.
  BoxCutRecord current = kSettings;
  current.AtYMin = true;
  const BoxCutRecord r = loadBoxCutProperties("P", current, saver);
  EXPECT_EQ(r.YMax, 77);
  // Only "1" is true.
  EXPECT_FALSE(r.AtYMin);
  EXPECT_EQ(r.xLength, 27);
  EXPECT_EQ(r.XMin, 5);
  EXPECT_TRUE(r.AtXMin);
}

TEST(modChairCutsSaved, ASecondSaveIntoTheSameViewFailsAtTheFirstKey) {
  CViewSaver saver;
  // YMin is the third key a save writes, so the save gets through XMin and XMax before it meets
  // the duplicate.
  saver.saveDoubleValue("P_boxcut_YMin", 1);
  try {
    saveBoxCutProperties("P", kSettings, saver);
    FAIL() << "no error";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 457);
  }
  // The key put in beforehand plus XMin and XMax: a failed save leaves behind what it had already
  // written.
  EXPECT_EQ(saver.keys().size(), 3u);
}

// A key that does not convert fails the load of the grid's settings, and they stay as
// they were: nothing read before the bad key is taken.
TEST(modChairCutsSaved, ATextThatIsNoNumberLeavesTheGridsSettingsUnchanged) {
  CMorvelGrid grid;
  grid.setupGrid(11, 0, 10, 11, 0, 10, std::vector<double>{0, 1, 3}, false, 0, 0, 0);
  const BoxCutRecord before = grid.getBoxCut();
  CViewSaver saver;
  // The two good keys differ from the key that fails, and the flag is the opposite of the current
  // one, so a load that took values as it went would show up in the checks.
  saver.saveDoubleValue("_CMorvelGrid_boxcut_XMin", 20);
  saver.saveBooleanValue("_CMorvelGrid_boxcut_chaircut_AtXMin", !before.AtXMin);
  saver.saveStringValue("_CMorvelGrid_boxcut_ZMax", "deep");
  EXPECT_THROW(grid.loadProperties(saver), vbrt::RtError);
  EXPECT_EQ(grid.getBoxCut().XMin, before.XMin);
  EXPECT_EQ(grid.getBoxCut().AtXMin, before.AtXMin);
  EXPECT_EQ(grid.getBoxCut().ZMax, before.ZMax);
}

TEST(modChairCutsSaved, TheGridBringsALoadedDepthInsideItsExtent) {
  // x block centres 5 to 95: the deepest notch is 90 x 0.9999999999999.
  CMorvelGrid grid;
  grid.setupGrid(11, 0, 10, 11, 0, 10, std::vector<double>{0, 1, 3}, false, 0, 0, 0);
  CViewSaver saver;
  // Less than the extent of 90 but 1e-12 above the deepest notch allowed, 90 - 9e-12 =
  // 89.999999999991, so the load has to bring it down. The comparison below is fine enough to tell
  // the two apart, as doubles near 90 are about 1.4e-14 apart.
  saver.saveDoubleValue("_CMorvelGrid_boxcut_chaircut_xLength", 89.999999999992);
  grid.loadProperties(saver);
  EXPECT_DOUBLE_EQ(grid.getBoxCut().xLength, 89.999999999991);
  EXPECT_DOUBLE_EQ(grid.getMaximumBoxChairCutLength(1), 89.999999999991);
}

} // namespace
} // namespace oxel
