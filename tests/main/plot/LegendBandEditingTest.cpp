/*
 * Checks the editing of a legend's thresholds and colours: inserting, dragging and deleting stops
 * on the colour band, splitting categories and typing new bounds. Each test works on its own
 * CopyOf a built-in legend, so no state passes from one to the next. The continuous legend starts
 * with two stops, 0 and 1, coloured 380 and 680. The categorical one starts with inner bounds 2, 3
 * and 4 between ends of -1e20 and 1e20.
 */
#include "main/plot/LegendBandEditing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"
#include "main/plot/NewLegendRules.h"

namespace {

using namespace LegendBandEditing;

// Red sits in the lowest byte, so pure red is 255 and pure blue is 65536 * 255 = 16711680. An
// argument above 255 would spill into the next colour.
long Rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

// An editable copy of a built-in legend, as the new legend dialog makes it.
std::shared_ptr<clsLegend> CopyOf(const std::string &builtIn) {
  // The collection is local, but the returned shared pointer keeps the copy alive after it is
  // gone.
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  modGeneral::CreateDefaultLegends(keys, legends);
  NewLegendRules::BuildNewLegend(*legends, "Mine", builtIn);
  return legends->Item("Mine");
}

std::vector<double> Bounds(const clsLegend &legend) {
  std::vector<double> t;
  for (long i = 1; i <= legend.NumberOfCategories(); ++i)
    t.push_back(legend.CategoryThreshold(i));
  return t;
}

std::vector<double> Colours(const clsLegend &legend) {
  std::vector<double> c;
  for (long i = 1; i <= legend.NumberOfCategories(); ++i)
    c.push_back(legend.CategoryColor(i));
  return c;
}

void SetBounds(clsLegend &legend, const std::vector<double> &t) {
  // The count goes first so that the thresholds written below have their categories. The virtual
  // ends follow from the inner bounds and are therefore recalculated last. Colours are not set
  // here.
  legend.setNumberOfCategories(static_cast<long>(t.size()));
  for (long i = 1; i <= legend.NumberOfCategories(); ++i)
    legend.setCategoryThreshold(i, t[i - 1]);
  CalculateVirtualLegendBoundaries(legend);
}

TEST(LegendBandEditing, PressOneThirdAboveTheBottomInsertsAStopWithTheColourOnTheLine) {
  auto legend = CopyOf("Default Color");
  // A press is measured from the top and a position from the bottom, so 2/3 down the band is
  // position 1 - 2/3 = 1/3.
  const double p = BandPosition(*legend, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(p, 1.0 / 3.0);
  EXPECT_EQ(HitLine(*legend, p), 0);
  EXPECT_EQ(InsertColorStop(*legend, p), 2);
  EXPECT_EQ(legend->NumberOfCategories(), 3);
  EXPECT_DOUBLE_EQ(legend->CategoryThreshold(2), 1.0 / 3.0);
  // A third of the way from 380 to 680: 380 + 300 / 3 = 480.
  EXPECT_DOUBLE_EQ(legend->CategoryColor(2), 480);
  EXPECT_EQ(Colours(*legend), (std::vector<double>{380, legend->CategoryColor(2), 680}));
}

TEST(LegendBandEditing, PressWithinTwoPercentOfALineHitsItInsteadOfInserting) {
  auto legend = CopyOf("Default Color");
  InsertColorStop(*legend, 1.0 / 3.0);
  struct Case {
    double p;
    long hit;
  } cases[] = {{1.0 / 3.0 + 0.019, 2}, {1.0 / 3.0 - 0.019, 2}, {1.0 / 3.0 + 0.021, 0}, {0.9, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(HitLine(*legend, c.p), c.hit) << c.p;
  // Two lines within reach: the lower one wins.
  InsertColorStop(*legend, 0.345);
  // The upper line is the nearer one, 0.005 away against 0.0067, so order decides here and not
  // distance.
  EXPECT_EQ(HitLine(*legend, 0.34), 2);
}

TEST(LegendBandEditing, PressOnTheEndOfTheBandInsertsNothing) {
  auto legend = CopyOf("Default Color");
  // Positions 0 and 1 already hold the end stops. A refused insertion returns 0, which is no valid
  // stop number because stops count from 1.
  EXPECT_EQ(InsertColorStop(*legend, 1), 0);
  EXPECT_EQ(InsertColorStop(*legend, 0), 0);
  EXPECT_EQ(legend->NumberOfCategories(), 2);
}

TEST(LegendBandEditing, DraggedLineNeverPassesOrTouchesItsNeighbours) {
  auto legend = CopyOf("Default Color");
  InsertColorStop(*legend, 0.3);
  InsertColorStop(*legend, 0.6);
  EXPECT_TRUE(DragLine(*legend, 2, 0.5));
  EXPECT_FALSE(DragLine(*legend, 2, 0.6));
  EXPECT_FALSE(DragLine(*legend, 2, 0.7));
  EXPECT_DOUBLE_EQ(legend->CategoryThreshold(2), 0.5);
  EXPECT_FALSE(DragLine(*legend, 2, 0));
}

TEST(LegendBandEditing, DeletingAStopClosesTheGap) {
  auto legend = CopyOf("Default Color");
  InsertColorStop(*legend, 0.3);
  InsertColorStop(*legend, 0.6);
  DeleteAThreshold(*legend, 2);
  EXPECT_EQ(Bounds(*legend), (std::vector<double>{0, 0.6, 1}));
  // The stops above the deleted one move down a number and take their colours along, so the top
  // colour is now number 3 instead of 4.
  EXPECT_EQ(legend->CategoryColor(3), 680);
}

TEST(LegendBandEditing, LeftPressSplitsACategoryKeepingItsColour) {
  auto legend = CopyOf("Default Categorical");
  // 2.5 lies at (4.1 - 2.5) / (4.1 - 1.9) below the top.
  const double d = (4.1 - 2.5) / (4.1 - 1.9);
  double v = 0;
  const long k = CategoryUnderPress(*legend, d, v);
  ASSERT_EQ(k, 3);
  EXPECT_NEAR(v, 2.5, 1e-12);
  // Category 3 is the range from bound 2 up to bound 3: it has the number of its upper bound,
  // while its colour is stored at the lower one. The split puts 2.5 in as the new bound 3 and
  // repeats the blue there, so both halves look as before.
  SplitCategory(*legend, k, 2.5);
  EXPECT_EQ(Bounds(*legend), (std::vector<double>{-1e20, 2, 2.5, 3, 4, 1e20}));
  const std::vector<double> expected = {
      0, double(Rgb(0, 0, 255)), double(Rgb(0, 0, 255)), double(Rgb(0, 255, 0)), 255, 0};
  EXPECT_EQ(Colours(*legend), expected);
  // The virtual ends lie 5 percent of the inner span outside the outermost inner bounds: 4 + 0.05
  // * (4 - 2) = 4.1 and 2 - 0.1 = 1.9. A split inside the span does not move them.
  EXPECT_DOUBLE_EQ(legend->VirtualCategoryTop, 4.1);
  EXPECT_DOUBLE_EQ(legend->VirtualCategoryBottom, 1.9);
}

TEST(LegendBandEditing, PressExactlyOnABoundSplitsNothing) {
  auto legend = CopyOf("Default Categorical");
  double v = 0;
  // The press falls on 4.1 - 1.1 = 3, where a split would only repeat the bound; 0 reports that
  // there is no category to split.
  EXPECT_EQ(CategoryUnderPress(*legend, (4.1 - 3) / 2.2, v), 0);
}

TEST(LegendBandEditing, EvenSpacingSplitsAtTheSameRelativePlaceBetweenTheTrueBounds) {
  auto legend = CopyOf("Default Categorical");
  SetBounds(*legend, {-1e20, 0.001, 0.01, 100, 1e20});
  legend->EvenSpacing = true;
  // Evenly spaced, 0.01 stands where 100 - step is, step = (100 - 0.001) / 2.
  const double step = (100 - 0.001) / 2;
  // Bounds 3 and 4 are drawn at 50.0005 and 100, so the press is at 75.00025. The value expected
  // below is the middle of the true bounds instead: (0.01 + 100) / 2 = 50.005.
  const double halfway = ((100 - step) + 100) / 2;
  const double d =
      (legend->VirtualCategoryTop - halfway) / (legend->VirtualCategoryTop - legend->VirtualCategoryBottom);
  double v = 0;
  EXPECT_EQ(CategoryUnderPress(*legend, d, v), 4);
  EXPECT_NEAR(v, 50.005, 1e-9);
  EXPECT_NEAR(LabelFraction(*legend, 3), LabelFraction(*legend, 2) / 2 + LabelFraction(*legend, 4) / 2,
              1e-12);
}

TEST(LegendBandEditing, TypedBoundReplacesAndSortsKeepingTheColoursInPlace) {
  auto legend = CopyOf("Default Categorical");
  SplitCategory(*legend, 3, 2.5);
  const std::vector<double> colours = Colours(*legend);
  // Bound 4 held 3. The inner bounds become 2, 2.5, 10, 4 and are then sorted, while the colours
  // stay at their numbers.
  const BoundEdit edit = EnterBound(*legend, 4, "10");
  EXPECT_TRUE(edit.accepted);
  EXPECT_EQ(Bounds(*legend), (std::vector<double>{-1e20, 2, 2.5, 4, 10, 1e20}));
  EXPECT_EQ(Colours(*legend), colours);
  EXPECT_DOUBLE_EQ(legend->VirtualCategoryTop, 10 + 0.05 * 8);
}

TEST(LegendBandEditing, ClearingABoundMergesItsCategoriesIntoTheLowerColour) {
  auto legend = CopyOf("Default Categorical");
  SplitCategory(*legend, 3, 2.5);
  EXPECT_TRUE(EnterBound(*legend, 3, "").accepted);
  EXPECT_EQ(Bounds(*legend), (std::vector<double>{-1e20, 2, 3, 4, 1e20}));
  EXPECT_EQ(Colours(*legend),
            (std::vector<double>{0, double(Rgb(0, 0, 255)), double(Rgb(0, 255, 0)), 255, 0}));
}

TEST(LegendBandEditing, RefusedBoundEditsChangeNothing) {
  struct Case {
    long bound;
    const char *text;
    const char *message;
  } cases[] = {
      {3, "", kNeedThreeCategories},
      {3, "abc", kNeedANumber},
      {3, "nan", kNeedANumber},
      {3, "inf", kNeedANumber},
      {2, "3", kNeedThreeCategoriesAfterEdit}, // both inner bounds would be 3
  };
  // Each case gets a new legend, so an edit wrongly accepted in one cannot disturb the next. The
  // texts nan and inf are included because C's own number parsing accepts them.
  for (const Case &c : cases) {
    auto legend = CopyOf("Default Categorical");
    SetBounds(*legend, {-1e20, 2, 3, 1e20}); // two inner bounds: three categories
    const std::vector<double> bounds = Bounds(*legend);
    const BoundEdit edit = EnterBound(*legend, c.bound, c.text);
    EXPECT_FALSE(edit.accepted) << c.text;
    EXPECT_EQ(edit.message, c.message) << c.text;
    EXPECT_EQ(Bounds(*legend), bounds) << c.text;
  }
}

TEST(LegendBandEditing, SortIsStableAndLeavesTheEndsAndColours) {
  auto legend = CopyOf("Default Categorical");
  SetBounds(*legend, {-1e20, 5, 1, 3, 1, 1e20});
  // Six different colours would reveal one that had travelled with its threshold.
  for (long i = 1; i <= 6; ++i)
    legend->setCategoryColor(i, static_cast<double>(i));
  SortTheCategories(*legend);
  EXPECT_EQ(Bounds(*legend), (std::vector<double>{-1e20, 1, 1, 3, 5, 1e20}));
  EXPECT_EQ(Colours(*legend), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

} // namespace
