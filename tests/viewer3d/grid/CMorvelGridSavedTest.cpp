// The grid's saved keys, the box cut brought inside the present grid on load, and the shell
// options' load rules.
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/cShellOptions.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

// Checks which keys the grid and the shell options write to a CViewSaver, and what each does when
// the keys are read back, absent or out of range. A test saves into or fills a saver in memory,
// loads from it, and compares the object's values and change flags. The helper's x and y levels
// run from 0 to 100 in tens, so the outer block centres lie at 5 and 95, the limits used when a
// loaded box cut is brought inside. The prefix is set before the save or load that is to use it.
std::unique_ptr<CMorvelGrid> gridOfElevenLevels() {
  auto grid = std::make_unique<CMorvelGrid>();
  grid->setupGrid(11, 0, 10, 11, 0, 10, std::vector<double>{0, 1, 3}, false, 0, 0, 0);
  return grid;
}

TEST(CMorvelGridSaved, KeysCarryThePrefixAndComeInTheirOrder) {
  auto grid = gridOfElevenLevels();
  grid->setExtraPrefixForNextSaveLoad("P");
  grid->setCurrentShellMode(1);
  CViewSaver saver;
  grid->saveProperties(saver);
  EXPECT_EQ(saver.getLongValue("P_CMorvelGrid_CurrentShellMode", -1), 1);
  // Stops the test on a wrong count, because the next lines index into the key list.
  ASSERT_EQ(saver.keys().size(), 18u);
  EXPECT_EQ(saver.keys()[1], "P_CMorvelGrid_ShowBoxCutWithIsosurfaceShells");
  EXPECT_EQ(saver.keys()[3], "P_CMorvelGrid_boxcut_XMin");
  EXPECT_EQ(saver.keys()[9], "P_CMorvelGrid_boxcut_chaircut_AtXMin");
  EXPECT_DOUBLE_EQ(saver.getDoubleValue("P_CMorvelGrid_boxcut_chaircut_xLength_Fraction_0_1", 0), 0.3);

  CMorvelGrid unprefixed;
  CViewSaver plain;
  unprefixed.saveProperties(plain);
  // An empty prefix still leaves the joining underscore in front, so unprefixed keys begin with
  // "_".
  EXPECT_EQ(plain.keys().front(), "_CMorvelGrid_CurrentShellMode");
}

TEST(CMorvelGridSaved, LoadingBringsTheBoxCutInsideTheGrid) {
  auto grid = gridOfElevenLevels();
  CViewSaver saver;
  saver.saveDoubleValue("_CMorvelGrid_boxcut_XMin", -50);
  saver.saveDoubleValue("_CMorvelGrid_boxcut_XMax", 200);
  saver.saveDoubleValue("_CMorvelGrid_boxcut_chaircut_xLength", 1000);
  saver.saveDoubleValue("_CMorvelGrid_boxcut_YMin", 20);
  grid->loadProperties(saver);
  // XMin -50 and XMax 200 move to the outer block centres 5 and 95. The length 1000 is then cut to
  // just under the new width of 90, while YMin 20 already lies inside and stays.
  EXPECT_DOUBLE_EQ(grid->getBoxCut().XMin, 5);
  EXPECT_DOUBLE_EQ(grid->getBoxCut().XMax, 95);
  EXPECT_DOUBLE_EQ(grid->getBoxCut().xLength, 90 * 0.9999999999999);
  EXPECT_DOUBLE_EQ(grid->getBoxCut().YMin, 20);
}

TEST(CMorvelGridSaved, MissingKeysKeepTheValuesButMarkTheCutsForRebuilding) {
  auto grid = gridOfElevenLevels();
  grid->setCurrentShellMode(1);
  // Cleared after the shell mode is set, so that a flag found true at the end was raised by the
  // load itself.
  grid->bShellsNeedUpdate = false;
  grid->bChairCutNeedsUpdate = false;
  const BoxCutRecord before = grid->getBoxCut();
  CViewSaver empty;
  grid->loadProperties(empty);
  EXPECT_EQ(grid->currentShellMode(), 1);
  EXPECT_EQ(grid->getBoxCut().xLength, before.xLength);
  EXPECT_TRUE(grid->bShellsNeedUpdate);
  EXPECT_TRUE(grid->bChairCutNeedsUpdate);
}

TEST(cShellOptionsSaved, LoadReadsOnlyTheCountUnlessToldOtherwise) {
  cShellOptions saved;
  saved.setNumberShells(6);
  saved.setMinValue(1.5);
  saved.setMaxValue(9.5);
  saved.setExtraPrefixForNextSaveLoad("P");
  CViewSaver saver;
  saved.saveProperties(saver);
  EXPECT_EQ(saver.keys(), (std::vector<std::string>{"P_SHELLOPTIONS_NumberShells", "P_SHELLOPTIONS_MinValue",
                                                    "P_SHELLOPTIONS_MaxValue"}));
  cShellOptions loaded;
  loaded.setExtraPrefixForNextSaveLoad("P");
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.numberShells(), 6);
  // The saver holds 1.5 for the minimum, but a load in the default state takes the count and
  // leaves the bounds alone.
  EXPECT_EQ(loaded.minValue(), 0);
  EXPECT_TRUE(loaded.bLastLoadOfPropertiesChangedValues());

  CViewSaver empty;
  loaded.loadProperties(empty);
  // Unlike the grid, the options do not keep their old value for a missing key: the count 6
  // becomes -1, which is reported as a change.
  EXPECT_EQ(loaded.numberShells(), -1);
  EXPECT_TRUE(loaded.bLastLoadOfPropertiesChangedValues());

  // Stays in force for later loads: the load from the empty saver below still reads both bounds,
  // and turns them into -10000.
  loaded.setBLoadJustNumberShellsNextLoad(false);
  loaded.loadProperties(saver);
  EXPECT_TRUE(loaded.equals(&saved));
  loaded.loadProperties(saver);
  EXPECT_FALSE(loaded.bLastLoadOfPropertiesChangedValues());
  loaded.loadProperties(empty);
  EXPECT_EQ(loaded.minValue(), -10000);
  EXPECT_EQ(loaded.maxValue(), -10000);
}

} // namespace
} // namespace oxel
