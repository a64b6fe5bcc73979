/*
 * Checks the functions that stand between the selection and grid boxes of the forms and the data
 * objects behind them. The grid tests follow the order a form works in: texts are checked, the
 * cells are fitted to the site, and the result is applied to a grid definition. The size boxes
 * carry state between those calls, since a box can hold a more exact size than it shows. The list
 * tests fill combo boxes and then translate positions back to media, contaminants or layers.
 * Prompts go to a scripted responder, so both their wording and their absence can be tested.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsSelectionState.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

using namespace modDatabaseOperations;

namespace {

// The first text answers an entry that is no number at all, the second a number that cannot serve
// as a count, such as 2.5 or 3000000000.
const char *const kMessageA = "You must enter valid numerical values into the grid specifications.";
const char *const kMessageB = "You must enter integer values into the grid specifications.";

// The order is easting size, northing size, easting count, northing count, the same as in the
// calls under test, so the case tables below can be read straight across.
struct Boxes {
  QLineEdit sizeE, sizeN, countE, countN;
  void Set(const char *se, const char *sn, const char *ce, const char *cn) {
    sizeE.setText(se);
    sizeN.setText(sn);
    countE.setText(ce);
    countN.setText(cn);
  }
};

// Takes both easting limits before the northing limits and does not sort them, which lets a test
// build an inverted site such as Site(100, 0, 0, 50).
clsDataSpatialExtent Site(double minE, double maxE, double minN, double maxN) {
  clsDataSpatialExtent site;
  site.setEastingMinimum(minE);
  site.setEastingMaximum(maxE);
  site.setNorthingMinimum(minN);
  site.setNorthingMaximum(maxN);
  return site;
}

// The responder is declared before the scope because the scope is built from it; members are
// constructed in this order and destroyed in reverse. GoogleTest makes a new fixture for each
// test, so no size held by a box leaks from one test into the next.
class GridSpecification : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  Boxes b;
};

} // namespace

TEST_F(GridSpecification, CheckAcceptsEmptyAndNumbersAndNamesTheFault) {
  struct Case {
    const char *se, *sn, *ce, *cn;
    bool valid;
    const char *message;
  };
  // Zero and negative entries pass, because this check looks only at the form of the text; a zero
  // size or count is refused later, by the fit. 3000000000 is whole but too large for a 32-bit
  // integer, and gets the integer message.
  const Case cases[] = {
      {"", "", "", "", true, nullptr},       {"30", "25.5", "10", "20", true, nullptr},
      {"abc", "", "", "", false, kMessageA}, {"", "1x", "", "", false, kMessageA},
      {"", "", "2.5", "", false, kMessageB}, {"", "", "", "2.5", false, kMessageB},
      {"", "", "ten", "", false, kMessageA}, {"", "", "", "ten", false, kMessageA},
      {"-5", "0", "-3", "0", true, nullptr}, {"", "", "3000000000", "", false, kMessageB},
  };
  for (const Case &c : cases) {
    responder.clear();
    b.Set(c.se, c.sn, c.ce, c.cn);
    // Starts as the opposite of the expected answer, so a call that left the flag untouched would
    // fail.
    bool valid = !c.valid;
    CheckGridSpecificationEntries(b.sizeE, b.sizeN, b.countE, b.countN, valid);
    EXPECT_EQ(valid, c.valid) << c.se << "|" << c.sn << "|" << c.ce << "|" << c.cn;
    if (c.message) {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.message);
    } else {
      EXPECT_TRUE(responder.promptTexts().isEmpty());
    }
  }
}

TEST_F(GridSpecification, ReadGivesMinus999ForEmptyBoxesAndRoundsCountsHalfToEven) {
  clsGridDefinition grid;
  b.Set("", "", "", "");
  ReadGridSpecificationEntries(b.sizeE, b.sizeN, b.countE, b.countN, grid);
  EXPECT_EQ(grid.XSize(), -999);
  EXPECT_EQ(grid.YSize(), -999);
  EXPECT_EQ(grid.NumberOfX(), -999);
  EXPECT_EQ(grid.NumberOfY(), -999);
  // Counts of 2.5 and 3.5 would be refused by the check above, but the read does not repeat that
  // check: it rounds a half to the even neighbour, giving 2 and 4.
  b.Set("12.5", "3", "2.5", "3.5");
  ReadGridSpecificationEntries(b.sizeE, b.sizeN, b.countE, b.countN, grid);
  EXPECT_EQ(grid.XSize(), 12.5);
  EXPECT_EQ(grid.NumberOfX(), 2);
  EXPECT_EQ(grid.NumberOfY(), 4);
}

TEST_F(GridSpecification, FitBySizeAdjustsCellsToTheSite) {
  struct Case {
    const char *size;
    const char *fittedBox; // easting size box afterwards
    const char *count;
    bool message;
  };
  // Site easting range 100, northing range 50 with a northing size that fits (25).
  const Case cases[] = {
      {"30", "33.33333", "3", true}, // shown with 7 digits, held in full
      {"40", "50", "2", true},       {"150", "100", "1", true},
      {"25", "25", "4", false},      {"25.000000001", "25.000000001", "4", false}, // within 1e-8: unchanged
  };
  // The number of cells is the range divided by the size, rounded, and the fitted size is the
  // range divided by that number. 100 / 30 = 3.33 gives 3 cells of 33.33333; 100 / 40 = 2.5 rounds
  // to the even 2, cells of 50; 100 / 150 = 0.67 still rounds up to 1 cell of 100.
  const auto site = Site(0, 100, 0, 50);
  for (const Case &c : cases) {
    responder.clear();
    // The count boxes start empty because a fit by size has to fill them in itself.
    b.Set(c.size, "25", "", "");
    bool go = true;
    FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, site, go);
    EXPECT_TRUE(go) << c.size;
    EXPECT_EQ(b.sizeE.text().toStdString(), c.fittedBox) << c.size;
    EXPECT_EQ(b.countE.text().toStdString(), c.count) << c.size;
    EXPECT_EQ(b.countN.text().toStdString(), "2") << c.size;
    EXPECT_EQ(responder.promptTexts().size(), c.message ? 1 : 0) << c.size;
  }
}

TEST_F(GridSpecification, FitMessageNamesBothSizesInItsOwnWords) {
  // The message gives the new size in 15 digits, whereas the box shows the same size in 7.
  b.Set("30", "25", "", "");
  bool go = true;
  FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, Site(0, 100, 0, 50), go);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts()[0].toStdString(),
      "Because of your grid easting size parameter, there is an uneven number of grid cells that can be "
      "placed on your site. KOVA is adjusting the size of your cells to fit the site exactly. The easting "
      "size has been changed from 30 to 33.3333333333333. The northing size has not changed. If you wish to "
      "maintain your original size(s) you specified you'll need to adjust site boundaries accordingly.");

  responder.clear();
  // Now only the northing changes: 50 / 30 = 1.67 rounds to 2 cells of 25.
  b.Set("25", "30", "", "");
  FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, Site(0, 100, 0, 50), go);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const std::string text = responder.promptTexts()[0].toStdString();
  EXPECT_EQ(text.rfind("Because of your grid easting size parameter,", 0), 0u);
  EXPECT_NE(text.find("The easting size has not changed. The northing size has been changed from 30 to 25."),
            std::string::npos);
}

// The size 10 given for a site 95 wide is shown fitted (9.5); over a site 100 wide, which 10
// divides, nothing the analyst gave changes: the box shows 10 again without a word. Back over the
// first site the change is told once.
TEST_F(GridSpecification, FitTellsOnlyAChangeOfTheSizeGiven) {
  const auto narrow = Site(0, 95, 0, 50);
  const auto wide = Site(0, 100, 0, 50);
  struct Step {
    const clsDataSpatialExtent *site;
    const char *shown, *count;
    bool told;
  } steps[] = {{&narrow, "9.5", "10", true},
               {&wide, "10", "10", false},
               {&wide, "10", "10", false},
               {&narrow, "9.5", "10", true},
               {&narrow, "9.5", "10", false}};
  // The boxes are set once, outside the loop, since each step must start from what the former one
  // left. The size given, 10, has to survive behind the shown 9.5: reading 9.5 back over the wide
  // site would give 100 / 9.5 = 10.5, so 11 cells, instead of 10 cells of 10.
  b.Set("10", "25", "", "");
  for (const Step &step : steps) {
    SCOPED_TRACE(step.site == &wide ? "wide" : "narrow");
    responder.clear();
    bool go = true;
    // On the narrow site 95 / 10 = 9.5 rounds to the even 10, hence 10 cells of 9.5. The last step
    // repeats a fit already told, so it must stay silent.
    FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, *step.site, go);
    EXPECT_TRUE(go);
    EXPECT_EQ(b.sizeE.text().toStdString(), step.shown);
    EXPECT_EQ(b.countE.text().toStdString(), step.count);
    EXPECT_EQ(b.sizeN.text().toStdString(), "25");
    if (step.told) {
      ASSERT_EQ(responder.promptTexts().size(), 1);
      EXPECT_NE(responder.promptTexts()[0].indexOf("The easting size has been changed from 10 to 9.5. The "
                                                   "northing size has not changed."),
                -1)
          << responder.promptTexts()[0].toStdString();
    } else {
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().value(0).toStdString();
    }
  }
}

TEST_F(GridSpecification, FitRefusesCellsLargerThanTheSiteAndDegenerateSites) {
  struct Case {
    const char *sizeE, *sizeN;
    clsDataSpatialExtent site;
    const char *message;
  };
  const std::string tooLargeE =
      "Your grid cell easting size is too large for your site. KOVA cannot even place one "
      "such cell over your site. You need to make the easting cell size smaller.";
  const std::string tooLargeN =
      "Your grid cell northing size is too large for your site. KOVA cannot even place one "
      "such cell over your site. You need to make the northing cell size smaller.";
  // A size is too large when the rounded number of cells comes to 0. 100 / 200 = 0.5 rounds to the
  // even 0, and 50 / 101 = 0.495 also gives 0, whereas the 150 of the earlier test still gave one
  // cell. A site without a positive easting range gets the same message. A size of 0 gets a
  // message of its own, as it cannot be divided by.
  const Case cases[] = {
      {"200", "25", Site(0, 100, 0, 50), tooLargeE.c_str()},
      {"10", "101", Site(0, 100, 0, 50), tooLargeN.c_str()},
      {"10", "10", Site(5, 5, 0, 50), tooLargeE.c_str()},   // no easting extent
      {"10", "10", Site(100, 0, 0, 50), tooLargeE.c_str()}, // inverted site
      {"0", "10", Site(0, 100, 0, 50),
       "Before you can continue, you must enter valid numerical values for the block length and width. These "
       "are "
       "located under set grid specs."},
  };
  for (const Case &c : cases) {
    responder.clear();
    // The counts 7 and 8 match none of the cases, so a count written before the refusal would show
    // up below.
    b.Set(c.sizeE, c.sizeN, "7", "8");
    bool go = true;
    FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, c.site, go);
    EXPECT_FALSE(go) << c.sizeE;
    ASSERT_EQ(responder.promptTexts().size(), 1) << c.sizeE;
    EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.message);
    EXPECT_EQ(b.sizeE.text().toStdString(), c.sizeE) << "no box changes";
    EXPECT_EQ(b.countE.text(), "7");
  }
}

TEST_F(GridSpecification, FitAndApplyByNumber) {
  b.Set("", "", "10", "20");
  bool go = true;
  const auto site = Site(1000, 1100, 200, 250);
  // By number the roles are swapped: the counts are given and the sizes follow, 100 / 10 = 10 and
  // 50 / 20 = 2.5.
  FitGridCellsToSite(false, b.sizeE, b.sizeN, b.countE, b.countN, site, go);
  EXPECT_TRUE(go);
  EXPECT_EQ(b.sizeE.text(), "10");
  EXPECT_EQ(b.sizeN.text(), "2.5");
  clsGridDefinition grid;
  // The grid starts at the lower corner of the site and its end follows from count times size:
  // 1000 + 10 * 10 = 1100 and 200 + 20 * 2.5 = 250.
  ApplyGridSpecification(false, b.sizeE, b.sizeN, b.countE, b.countN, grid, site);
  EXPECT_FALSE(grid.GridSpecificationBySize());
  EXPECT_EQ(grid.Xbegin(), 1000);
  EXPECT_EQ(grid.Ybegin(), 200);
  EXPECT_EQ(grid.NumberOfX(), 10);
  EXPECT_EQ(grid.YSize(), 2.5);
  EXPECT_EQ(grid.XEnd(), 1100);
  EXPECT_EQ(grid.YEnd(), 250);

  // The responder has not been cleared since the start of the test, so finding this refusal as the
  // first prompt also proves that the fit and apply above said nothing.
  b.Set("", "", "0", "5");
  FitGridCellsToSite(false, b.sizeE, b.sizeN, b.countE, b.countN, site, go);
  EXPECT_FALSE(go);
  EXPECT_EQ(responder.promptTexts().value(0).toStdString(),
            "Before you can continue, you must enter valid numerical values for the number of blocks in each "
            "direction. These are located under set grid specs.");
}

TEST_F(GridSpecification, ApplyBySizeAfterAFitCoversTheSiteExactly) {
  const auto site = Site(0, 100, 0, 50);
  b.Set("30", "7", "", "");
  bool go = true;
  // The fit has to come before the apply, which takes over the sizes held by the boxes. 50 / 7 =
  // 7.14 gives 7 cells of 7.142857...
  FitGridCellsToSite(true, b.sizeE, b.sizeN, b.countE, b.countN, site, go);
  clsGridDefinition grid;
  ApplyGridSpecification(true, b.sizeE, b.sizeN, b.countE, b.countN, grid, site);
  EXPECT_TRUE(grid.GridSpecificationBySize());
  EXPECT_EQ(grid.NumberOfX(), 3);
  EXPECT_EQ(grid.NumberOfY(), 7);
  // The shown text would not pass here: 3 * 33.33333 = 99.99999 misses the end by 1e-5. The
  // tolerance of 1e-9 holds only if the size is taken in full.
  EXPECT_NEAR(grid.XEnd(), 100, 1e-9);
  EXPECT_NEAR(grid.YEnd(), 50, 1e-9);
}

TEST_F(GridSpecification, ShowEmptiesUnsetValues) {
  // Only one count and one size are set; the two values left at their defaults must appear as
  // empty boxes and not as -999.
  clsGridDefinition grid;
  grid.setNumberOfX(25);
  grid.setYSize(2.5);
  ShowGridSpecification(grid, b.sizeE, b.sizeN, b.countE, b.countN);
  EXPECT_EQ(b.sizeE.text(), "");
  EXPECT_EQ(b.sizeN.text(), "2.5");
  EXPECT_EQ(b.countE.text(), "25");
  EXPECT_EQ(b.countN.text(), "");
}

// A site 440.67 wide holds 448 cells of 0.98363839285714...: the boxes show a size they can
// hold, and reading, fitting or applying boxes left as they were filled keeps the grid.
TEST_F(GridSpecification, SizesShowSevenDigitsAndAcceptingThemKeepsTheGrid) {
  const auto site = Site(0, 440.67, 0, 440.67);
  const double exact = 440.67 / 448;
  // Both ways of giving a grid must lead to the same boxes, once from the size and once from the
  // count of 448.
  for (const bool bySize : {true, false}) {
    SCOPED_TRACE(bySize);
    clsGridDefinition grid;
    grid.setGridSpecificationBySize(bySize);
    grid.setXSize(bySize ? exact : clsGridDefinition::kNotSet);
    grid.setYSize(bySize ? exact : clsGridDefinition::kNotSet);
    // Only the half that the analyst would have given is set; the other half is marked as unset
    // and is worked out by laying the grid over the site.
    grid.setNumberOfX(bySize ? -999 : 448);
    grid.setNumberOfY(bySize ? -999 : 448);
    const clsGridDefinition shown = GridOverTheSite(grid, &site);
    ShowGridSpecification(shown, b.sizeE, b.sizeN, b.countE, b.countN);
    EXPECT_EQ(b.sizeE.text(), "0.9836384");
    EXPECT_EQ(b.sizeN.text(), "0.9836384");
    EXPECT_EQ(b.countE.text(), "448");

    // The grid read is the grid given, laid over the site as the boxes showed it.
    const clsGridDefinition read =
        ReadGridBoxesOverTheSite(bySize, b.sizeE, b.sizeN, b.countE, b.countN, grid, &site);
    // Equality without a tolerance is meant here: the size read must be the held number, not the
    // seven digits of the text.
    EXPECT_EQ(read.XSize(), shown.XSize());
    EXPECT_EQ(read.YSize(), shown.YSize());
    EXPECT_EQ(read.NumberOfX(), 448);
    // The given size is kept apart from the size laid over the site. Under a grid by number no
    // size was given, so the calculated one is expected.
    EXPECT_EQ(read.GivenXSize(), bySize ? exact : shown.XSize());

    // Fitting boxes that nobody touched must neither change a size nor raise a prompt, although
    // the shown 0.9836384 differs slightly from the exact quotient.
    bool go = true;
    FitGridCellsToSite(bySize, b.sizeE, b.sizeN, b.countE, b.countN, site, go);
    EXPECT_TRUE(go);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().value(0).toStdString();
    clsGridDefinition applied;
    ApplyGridSpecification(bySize, b.sizeE, b.sizeN, b.countE, b.countN, applied, site);
    EXPECT_EQ(applied.NumberOfX(), 448);
    EXPECT_EQ(applied.NumberOfY(), 448);
    if (bySize) {
      EXPECT_EQ(applied.XSize(), exact);
    }
    // With the shown text the end would be 448 * 0.9836384 = 440.6700032, about 3e-6 too far.
    EXPECT_NEAR(applied.XEnd(), 440.67, 1e-9);
    EXPECT_EQ(b.sizeE.text(), "0.9836384");
  }
}

// What the analyst types is read as typed, and the shown text typed again gives the same
// cells over the site.
TEST_F(GridSpecification, ASizeTypedIsReadAsTyped) {
  const auto site = Site(0, 440.67, 0, 440.67);
  clsGridDefinition grid;
  grid.setGridSpecificationBySize(true);
  grid.setXSize(440.67 / 448);
  grid.setYSize(440.67 / 448);
  ShowGridSpecification(grid, b.sizeE, b.sizeN, b.countE, b.countN);
  // Both boxes hold exact sizes from the line above; typing must replace the held number along
  // with the text.
  b.sizeE.setText("2");
  b.sizeN.setText("0.983638");
  // Read as typed, and laid over the site: 440.67 / 2 = 220.3 gives 220 cells of 440.67 / 220,
  // 440.67 / 0.983638 = 448.0003 gives 448 of 440.67 / 448.
  const clsGridDefinition read =
      ReadGridBoxesOverTheSite(true, b.sizeE, b.sizeN, b.countE, b.countN, grid, &site);
  EXPECT_EQ(read.GivenXSize(), 2);
  EXPECT_EQ(read.GivenYSize(), 0.983638);
  EXPECT_NEAR(read.XSize(), 440.67 / 220, 1e-13);
  EXPECT_NEAR(read.YSize(), 440.67 / 448, 1e-13);
  EXPECT_EQ(read.NumberOfX(), 220);
  EXPECT_EQ(read.NumberOfY(), 448);
  clsGridDefinition applied;
  ApplyGridSpecification(true, b.sizeE, b.sizeN, b.countE, b.countN, applied, site);
  // No fit was run, so the apply keeps the typed size of 2 even though it works out 220 cells; it
  // is the fit that would stretch the size to 440.67 / 220.
  EXPECT_EQ(applied.XSize(), 2);
  EXPECT_EQ(applied.NumberOfX(), 220);
  EXPECT_EQ(applied.NumberOfY(), 448);
  // A box cleared and filled again is read as its text.
  ShowGridSpecification(clsGridDefinition(), b.sizeE, b.sizeN, b.countE, b.countN);
  // This is the very text the box showed for 440.67 / 448 earlier. Since the boxes were emptied in
  // between, it must now be read as 0.9836384 and not bring the old exact size back.
  b.sizeE.setText("0.9836384");
  ReadGridSpecificationEntries(b.sizeE, b.sizeN, b.countE, b.countN, grid);
  EXPECT_EQ(grid.XSize(), 0.9836384);
}

TEST(GridTypeCombo, SquareAndTriangular) {
  QComboBox combo;
  // Types 0 and 1 both select Square. The same combo is filled three times, so the count of 2 also
  // proves that each filling replaces the former entries.
  for (auto [type, text] : {std::pair{2L, "Triangular"}, {0L, "Square"}, {1L, "Square"}}) {
    FillGridTypeCombo(combo, type);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText().toStdString(), text) << type;
  }
}

TEST(SelectionLists, MediaBoxAndItsTranslation) {
  clsMediaData media;
  media.setMediaIsAvailable(2, true);
  media.setMediaIsAvailable(3, true);
  clsSelectionState selection;
  selection.setMediaType(3);
  QComboBox combo;
  // Positions count only the media that are available: 2 and 3 take positions 0 and 1, so the
  // selected medium 3 is at position 1.
  FillMediaCombo(combo, media, &selection);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), "Soil");
  EXPECT_EQ(combo.currentIndex(), 1);
  // Medium 5 is not available here, so the box falls back to its first entry.
  selection.setMediaType(5);
  FillMediaCombo(combo, media, &selection);
  EXPECT_EQ(combo.currentIndex(), 0);

  clsMediaData special;
  for (long id : {1L, 8L, 10L})
    special.setMediaIsAvailable(id, true);
  FillMediaCombo(combo, special, nullptr);
  // With media 1, 8 and 10 available, position 1 is medium 8; a position is never the medium
  // number itself.
  combo.setCurrentIndex(1);
  EXPECT_EQ(MediaIdFromComboIndex(combo, special), 8);
  // This translation passes over media 8 and 10, so only medium 1 is left for position 0, and
  // position 1 has no medium, which is reported as 0. The entries are added by hand because a
  // combo can only select a position that exists.
  QComboBox plain;
  plain.addItem("Surfacewater");
  plain.setCurrentIndex(0);
  EXPECT_EQ(MediaIdFromComboIndexWithoutSpecialMedia(plain, special), 1);
  plain.addItem("second");
  plain.setCurrentIndex(1);
  EXPECT_EQ(MediaIdFromComboIndexWithoutSpecialMedia(plain, special), 0);
  EXPECT_EQ(FirstAvailableMedia(special), 1);
  EXPECT_EQ(FirstAvailableMedia(clsMediaData()), 0);
}

// Under an analysis type the box offers only the media whose data it analyses, and its
// positions translate to those media: Human Health (2) the surface water, soil, groundwater
// and sediment, Ecological (3) those but groundwater and with biota, General (1) and the
// MARSSIM data analysis (5) every available medium, a DCGL screen (4) none of the priors and
// stored results.
TEST(SelectionLists, MediaBoxOffersTheMediaOfTheAnalysis) {
  clsMediaData media;
  for (long id : {2L, 3L, 5L, 8L, 10L})
    media.setMediaIsAvailable(id, true);
  struct Case {
    long analysis;
    std::vector<long> offered;
  } cases[] = {{0, {2, 3, 5, 8, 10}}, {1, {2, 3, 5, 8, 10}}, {2, {2, 3}},
               {3, {2, 5}},           {4, {2, 3, 5}},        {5, {2, 3, 5, 8, 10}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.analysis);
    EXPECT_EQ(OfferedMedia(media, c.analysis), c.offered);
    clsSelectionState selection;
    // Choosing the last offered medium makes the expected position depend on the filter: medium 5
    // is at position 1 under analysis 3 but at position 2 under analysis 0, which offers
    // everything available.
    selection.setMediaType(c.offered.back());
    QComboBox combo;
    FillMediaCombo(combo, media, &selection, c.analysis);
    ASSERT_EQ(combo.count(), static_cast<int>(c.offered.size()));
    EXPECT_EQ(combo.currentIndex(), combo.count() - 1);
    for (int i = 0; i < combo.count(); ++i) {
      // Walks each position there and back: the text, the medium number and the position must
      // agree under one and the same analysis type. A caller that filled the box with one type and
      // translated with another would get the wrong medium.
      combo.setCurrentIndex(i);
      EXPECT_EQ(combo.itemText(i).toStdString(), media.FullMediaName(c.offered[static_cast<size_t>(i)]));
      EXPECT_EQ(MediaIdFromComboIndex(combo, media, c.analysis), c.offered[static_cast<size_t>(i)]);
      EXPECT_EQ(PositionOfTheOfferedMedium(media, c.offered[static_cast<size_t>(i)], c.analysis), i);
    }
  }
  // The two cases give -1 for different reasons: medium 8 is available but not offered by the
  // analysis, medium 1 is not available in the first place.
  EXPECT_EQ(PositionOfTheOfferedMedium(media, 8, 2), -1) << "no Geobayesian Data under Human Health";
  EXPECT_EQ(PositionOfTheOfferedMedium(media, 1, 1), -1) << "surface water is not available";
}

namespace {
// A project database with a "General Indexes" table of assigned names.
std::shared_ptr<dao::Database> IndexDatabase(const std::vector<std::string> &assigned) {
  const std::string folder = kova::test::MakeScratchFolder("indexes");
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd");
  db->Execute("CREATE TABLE [General Indexes] (TableIndexer INTEGER PRIMARY KEY, [Officially Assigned] TEXT, "
              "[Assigned Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
  for (size_t i = 0; i < assigned.size(); ++i)
    db->Execute("INSERT INTO [General Indexes] (TableIndexer, [Assigned Contaminant Names]) VALUES (?, ?)",
                {dao::Value(static_cast<long>(i + 1)), dao::Value(assigned[i])});
  return db;
}
} // namespace

TEST(SelectionLists, DataNamesSortedWithAssignedNamesAndPooledData) {
  // Contaminants 1 Zinc, 2 Lead, 3 arsenic (soil), 4 Benzene (not included); 11 pooled names follow.
  std::vector<std::string> names = {"", "Zinc", "Lead", "arsenic", "Benzene"};
  // Name and inclusion lists count from 1, so their slot 0 is only a filler. The pooled names
  // stand behind the last contaminant, outside the count of 4 that is passed below.
  for (int i = 0; i < 11; ++i)
    names.push_back("All medium");
  const std::vector<bool> included = {false, true, true, true, false};
  const std::vector<long> soil = {0, 1, 2, 3, 4};
  auto db = IndexDatabase({"Zinc", "LEAD", "arsenic", "Benzene"});
  clsMediaData media;
  media.setMediaId(2);
  clsSelectionState selection;
  QComboBox combo;
  std::vector<long> numbers;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The assigned name is added in brackets when it differs, even if only in case: "Lead" against
  // "LEAD" gives "Lead (LEAD)", while "Zinc" stays bare. Benzene is left out because its inclusion
  // flag is false.
  FillAnalyteCombo(db.get(), 4, included, soil, media, names, numbers, combo, true, &selection);
  ASSERT_EQ(combo.count(), 4);
  // The order ignores case; by character code the small a of "arsenic" would come after "Zinc".
  EXPECT_EQ(combo.itemText(0), "arsenic");
  EXPECT_EQ(combo.itemText(1), "Lead (LEAD)");
  EXPECT_EQ(combo.itemText(2), "Zinc");
  EXPECT_EQ(combo.itemText(3), "Pooled Data");
  // Maps combo positions to contaminant numbers, shifted by one: position 0 is numbers[1] = 3,
  // arsenic. The pooled entry has no number here and is not counted in the selection either, so
  // code that uses this list has to treat it separately.
  EXPECT_EQ(numbers, (std::vector<long>{0, 3, 2, 1}));
  EXPECT_EQ(selection.NumberOfContaminantsInAnalyteComboBox(), 3);
  EXPECT_EQ(selection.Analyte(), 3) << "an unset analyte takes the first entry";
  EXPECT_EQ(combo.currentIndex(), 0);

  selection.setAnalyte(1);
  // Refilling keeps an analyte that is still listed: contaminant 1 is found again at the third
  // position, not replaced by the first entry.
  FillAnalyteCombo(db.get(), 4, included, soil, media, names, numbers, combo, true, &selection);
  EXPECT_EQ(combo.currentText(), "Zinc");
  EXPECT_EQ(selection.Analyte(), 1);

  media.setMediaId(10);
  FillAnalyteCombo(db.get(), 4, included, soil, media, names, numbers, combo, true, &selection);
  EXPECT_EQ(combo.findText("Pooled Data"), -1);
  // First means first in the sorted list, so the answer is 3, arsenic, and not the lowest included
  // number.
  EXPECT_EQ(FirstAnalyteOfMedia(db.get(), 4, included, soil, media, names), 3);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  db->Close();
}

TEST(SelectionLists, NoIncludedContaminantGivesNoneAvailable) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<std::string> names(16, "x");
  clsMediaData media;
  clsSelectionState selection;
  // A count left over from an earlier filling must go back to 0, because the "None Available"
  // entry is no contaminant.
  selection.setNumberOfContaminantsInAnalyteComboBox(9);
  QComboBox combo;
  std::vector<long> numbers;
  FillAnalyteCombo(nullptr, 0, {}, {}, media, names, numbers, combo, true, &selection);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), "None Available");
  EXPECT_EQ(selection.NumberOfContaminantsInAnalyteComboBox(), 0);
  EXPECT_EQ(
      responder.promptTexts().value(0).toStdString(),
      "No data are available for this data category and analysis type. Many of KOVA's functions will be "
      "disabled. To re-enable them, select a different data category or analysis type.");
}

TEST(SelectionLists, MissingIndexTableShowsEmptyBrackets) {
  std::vector<std::string> names(16, "All x");
  names[1] = "Lead";
  QComboBox combo;
  std::vector<long> numbers;
  clsMediaData media;
  // Neither a database nor a selection is passed. The assigned name then counts as empty, which
  // differs from "Lead" and so still brings the brackets.
  FillAnalyteCombo(nullptr, 1, {false, true}, {0, 1}, media, names, numbers, combo, false, nullptr);
  EXPECT_EQ(combo.itemText(0), "Lead ()");
}

TEST(SelectionLists, LayersAndTheirDescriptions) {
  colLayer layers;
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Levee");
  struct L {
    double z0, z1;
    bool interpolate;
    std::shared_ptr<clsPolygonLevel> level;
  };
  // Covers a layer without thickness, shown as "Z = 0", and two adjoining ones. The lower bound
  // belongs to a layer and the upper does not, so Z = 5 falls only in the third.
  for (const L &l : {L{0, 0, true, nullptr}, L{0, 5, true, level}, L{5, 12.5, false, nullptr}}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(l.z0);
    layer->setZMaximum(l.z1);
    layer->setInterpolate(l.interpolate);
    layer->setPolygonLevel(l.level);
    layers.Add(layer);
  }
  QComboBox combo;
  layers.setCurrentLayerID(0);
  FillLayerCombo(layers, combo);
  EXPECT_EQ(combo.itemText(0), "Z = 0");
  EXPECT_EQ(combo.itemText(1), "0 <= Z < 5");
  EXPECT_EQ(combo.itemText(2), "5 <= Z < 12.5");
  EXPECT_EQ(combo.currentIndex(), 0);
  // Layer numbers count from 1 and combo positions from 0, so layer 3 is position 2. The numbers 0
  // and 9 match no layer and select the first entry.
  layers.setCurrentLayerID(3);
  FillLayerCombo(layers, combo);
  EXPECT_EQ(combo.currentIndex(), 2);
  layers.setCurrentLayerID(9);
  FillLayerCombo(layers, combo);
  EXPECT_EQ(combo.currentIndex(), 0);

  QListWidget list;
  // Whether a layer reads as active follows from its interpolate flag, independently of its
  // polygons: the second layer has both, the third neither.
  DescribeLayersInList(layers, list);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(0)->text(), "0-0 (Active with no polygons)");
  EXPECT_EQ(list.item(1)->text(), "0-5 (Active with Levee polygons)");
  EXPECT_EQ(list.item(2)->text(), "5-12.5 (Inactive with no polygons)");
}

TEST(SelectionLists, LayerDesignAndPolygonLevelBoxes) {
  colLayerDesigns designs;
  for (auto [name, hidden] : {std::pair{"All", false}, {"Hidden", true}, {"Surface Only", false}}) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    design->setHideFromList(hidden);
    designs.Add(design);
  }
  QComboBox combo;
  // The hidden design takes up no position, so "Surface Only" is the second of two entries. A name
  // that is not listed selects the first entry.
  FillLayerDesignCombo(designs, combo, true, "Surface Only");
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentText(), "Surface Only");
  FillLayerDesignCombo(designs, combo, true, "Unknown");
  EXPECT_EQ(combo.currentIndex(), 0);

  colPolygonLevels levels;
  for (auto [name, locks] : {std::pair{"Levee", 0L}, {"Locked one", 2L}, {"Pond", 0L}}) {
    auto level = std::make_shared<clsPolygonLevel>();
    level->setName(name);
    level->setNumberOfLocks(locks);
    levels.AddExistingPolygonLevel(level);
  }
  // The list opens with "(None)" and leaves out a level that has locks, which is why three levels
  // give three entries. Asking for the locked one falls back to "(None)".
  FillPolygonLevelCombo(levels, combo, "Pond");
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), "(None)");
  EXPECT_EQ(combo.currentText(), "Pond");
  FillPolygonLevelCombo(levels, combo, "Locked one");
  EXPECT_EQ(combo.currentText(), "(None)");

  SetComboIndexSafely(combo, 2);
  EXPECT_EQ(combo.currentIndex(), 2);
  // Three entries have positions 0 to 2; 3 is just past the end and gives position 0.
  SetComboIndexSafely(combo, 3);
  EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(SelectionLists, NamesOfOneGroup) {
  std::vector<std::string> names;
  std::vector<long> positions;
  long count = -1;
  // Slot 0 is a filler in the input and stays one in the output. Names 1, 3 and 4 belong to group
  // 2, so the result moves up to slots 1 to 3, and the positions lead back to the original slots:
  // "Cd" at slot 3 came from slot 4.
  SelectNamesOfGroup(4, {"", "As", "Pb", "Zn", "Cd"}, {0, 2, 3, 2, 2}, 2, names, positions, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"", "As", "Zn", "Cd"}));
  EXPECT_EQ(positions, (std::vector<long>{0, 1, 3, 4}));
}

namespace {
std::shared_ptr<clsLayerDesign> Design(colLayerDesigns &designs, const std::string &name, double z0,
                                       double z1, bool current) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCurrentNonPJLayerDesign(current);
  // Splits the range at its middle, so 0 to 10 becomes 0 to 5 and 5 to 10. Two layers are needed
  // for the test below to move the current layer away from 1.
  for (int i = 0; i < 2; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(i == 0 ? z0 : (z0 + z1) / 2);
    layer->setZMaximum(i == 0 ? (z0 + z1) / 2 : z1);
    design->Layers()->Add(layer);
  }
  designs.Add(design);
  return design;
}
} // namespace

TEST(SelectionLists, LayerDesignOfTheAnalysis) {
  colLayerDesigns designs;
  Design(designs, "Surface Only", 0, 0, false);
  auto deep = Design(designs, "Deep", 0, 10, true);
  clsAnalysisTypes types;
  clsSelectionState selection;
  // Starts out null; the first call below must point it at the layers of the chosen design before
  // they can be used.
  std::shared_ptr<colLayer> layers;

  // Site without data, MARSSIM goal, nothing locked, the measured-data design spans 0..10.
  selection.setInterview(27);
  SelectLayerDesignForAnalysis(2, 0, designs, layers, types, "Surface Only", selection, nullptr, nullptr, "");
  EXPECT_EQ(designs.CurrentLayerDesignName(), "Surface Only");
  // A change of design starts again at layer 1.
  EXPECT_EQ(layers->CurrentLayerID(), 1);

  // Another goal: the measured-data design; the same design again keeps its current layer.
  selection.setInterview(7);
  SelectLayerDesignForAnalysis(2, 0, designs, layers, types, "Surface Only", selection, nullptr, nullptr, "");
  EXPECT_EQ(designs.CurrentLayerDesignName(), "Deep");
  // Compares the pointers: the caller receives the layer collection of the design itself, not a
  // copy, so setting the current layer below also changes the design.
  EXPECT_EQ(layers, deep->Layers());
  layers->setCurrentLayerID(2);
  SelectLayerDesignForAnalysis(1, 2, designs, layers, types, "Surface Only", selection, nullptr, nullptr, "");
  EXPECT_EQ(layers->CurrentLayerID(), 2);

  // A locked MARSSIM design brings its own layer design.
  clsMARSSIMSampleDesign marssim;
  marssim.setMARSSIMDesignWasLocked(true);
  marssim.setLayerDesignName("Surface Only");
  selection.setInterview(27);
  SelectLayerDesignForAnalysis(2, 0, designs, layers, types, "Surface Only", selection, &marssim, nullptr,
                               "");
  EXPECT_EQ(designs.CurrentLayerDesignName(), "Surface Only");
  EXPECT_FALSE(DesignUsesWilcoxonRankSumTest(&marssim));
  // Test number 2 is the one that counts as the rank sum test. A design with no test set, as
  // above, and a null design both answer false.
  marssim.setStatisticalTest(2);
  EXPECT_TRUE(DesignUsesWilcoxonRankSumTest(&marssim));
  EXPECT_FALSE(DesignUsesWilcoxonRankSumTest(nullptr));
}
