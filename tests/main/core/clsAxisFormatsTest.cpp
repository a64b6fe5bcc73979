/*
 * Checks what a cloned axis-format record carries over, how four view positions are stored, and
 * how the keyed collection treats duplicate and absent keys. FilledSet builds a record with
 * non-default values, and the clone test compares a copy against it. Clone is a partial copy, so
 * the Z axis font, the Z axis number format and the section views have to be read from the source
 * record.
 */
#include "main/core/clsAxisFormats.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

clsAxisFormats FilledSet() {
  clsAxisFormats set;
  set.setKey("7");
  set.LegendNumberFormat().setAnalysisDependent(true);
  set.LegendNumberFormat().setConcentrationBased("Fixed");
  set.LegendNumberFormat().setHumanHealthBased("#.##E+##");
  set.LegendNumberFormat().setCustomBased("1", "Standard");
  set.LegendNumberFormat().setCustomBased("2", "General Number");
  set.LegendAxisFontName = "Arial";
  set.LegendAxisFontSize = 8;
  set.LegendAxisFontBold = true;
  set.LegendAxisXPosition = 0.9;
  set.LegendAxisYPosition = 0.1;
  set.LegendAxisIsAnalysisDependent = true;
  set.XAxisNumberFormat = "Standard";
  set.YAxisNumberFormat = "Fixed";
  set.ZAxisNumberFormat = "General Number";
  set.XAxisFontName = "Courier";
  set.YAxisFontItalic = true;
  set.ZAxisFontName = "Times";
  set.ZAxisFontSize = 12;
  set.ZAxisFontBold = true;
  set.ZAxisFontItalic = true;
  // The order of these pointers must match the cases in the clone test, which rebuild the same
  // base numbers.
  clsGraphicalViews *views[] = {&set.XAxisXPosition(), &set.XAxisYPosition(), &set.YAxisXPosition(),
                                &set.YAxisYPosition(), &set.ZAxisXPosition(), &set.ZAxisYPosition()};
  double base = 0;
  for (clsGraphicalViews *v : views) {
    // Stepping by ten keeps the numbers distinct: the first set gets 11 to 14 and the sixth 61 to
    // 64, so a clone that mixed up two axes or views would show.
    base += 10;
    v->setXYView(base + 1);
    v->setXZView(base + 2);
    v->setYZView(base + 3);
    v->setGeneralGraph(base + 4);
  }
  return set;
}

TEST(clsAxisFormats, CloneCopiesWhatThePicturesReadAndLeavesTheZFontAndSections) {
  const clsAxisFormats source = FilledSet();
  auto copy = source.Clone();
  EXPECT_EQ(copy->Key(), "7");
  EXPECT_EQ(copy->LegendAxisFontName, "Arial");
  EXPECT_EQ(copy->LegendAxisFontSize, 8);
  EXPECT_TRUE(copy->LegendAxisFontBold);
  EXPECT_EQ(copy->LegendAxisXPosition, 0.9);
  EXPECT_EQ(copy->LegendAxisYPosition, 0.1);
  EXPECT_TRUE(copy->LegendAxisIsAnalysisDependent);
  EXPECT_EQ(copy->XAxisNumberFormat, "Standard");
  EXPECT_EQ(copy->YAxisNumberFormat, "Fixed");
  EXPECT_EQ(copy->XAxisFontName, "Courier");
  EXPECT_TRUE(copy->YAxisFontItalic);
  // The source holds a format, a font name, size 12, bold and italic for this axis, yet the copy
  // has the values of a new record.
  EXPECT_EQ(copy->ZAxisNumberFormat, "");
  EXPECT_EQ(copy->ZAxisFontName, "");
  EXPECT_EQ(copy->ZAxisFontSize, 0);
  EXPECT_FALSE(copy->ZAxisFontBold);
  EXPECT_FALSE(copy->ZAxisFontItalic);
  const clsPrimaryTitles &legend = copy->LegendNumberFormat();
  EXPECT_EQ(legend.ConcentrationBased(), "Fixed");
  EXPECT_EQ(legend.HumanHealthBased(), "#.##E+##");
  EXPECT_EQ(legend.CustomBased("1"), "Standard");
  EXPECT_EQ(legend.CustomBased("2"), "General Number");
  struct Case {
    const clsGraphicalViews &views;
    double base;
    bool graphCopied;
  } cases[] = {{copy->XAxisXPosition(), 10, true},  {copy->XAxisYPosition(), 20, true},
               {copy->YAxisXPosition(), 30, true},  {copy->YAxisYPosition(), 40, true},
               {copy->ZAxisXPosition(), 50, false}, {copy->ZAxisYPosition(), 60, false}};
  for (const Case &c : cases) {
    EXPECT_EQ(c.views.XYView(), c.base + 1) << c.base;
    // The source holds base + 2 and base + 3 in the two section views, but neither is cloned. The
    // general graph position is cloned for the X and Y axes only: base 10 expects 14, base 50
    // expects 0.
    EXPECT_EQ(c.views.XZView(), 0) << c.base;
    EXPECT_EQ(c.views.YZView(), 0) << c.base;
    EXPECT_EQ(c.views.GeneralGraph(), c.graphCopied ? c.base + 4 : 0) << c.base;
  }
  // The copy has its own legend formats, so a change to them must not reach the source.
  copy->LegendNumberFormat().setConcentrationBased("changed");
  EXPECT_EQ(source.LegendNumberFormat().ConcentrationBased(), "Fixed");
}

TEST(clsGraphicalViews, TheFourViewsAreIndependent) {
  clsGraphicalViews views;
  views.setXZView(2);
  EXPECT_EQ(views.XYView(), 0);
  EXPECT_EQ(views.YZView(), 0);
  EXPECT_EQ(views.GeneralGraph(), 0);
  EXPECT_EQ(views.XZView(), 2);
}

TEST(colAxisFormats, DuplicateKeyFailsAfterSettingTheKeyAndAbsentKeysGiveNothing) {
  colAxisFormats formats;
  formats.Add(std::make_shared<clsAxisFormats>(), "3");
  auto other = std::make_shared<clsAxisFormats>();
  EXPECT_THROW(formats.Add(other, "3"), vbrt::RtError);
  // Add writes the key into the object before the duplicate is refused, so the rejected object
  // keeps it.
  EXPECT_EQ(other->Key(), "3");
  EXPECT_EQ(formats.Count(), 1);
  // Item answers an absent key with null, while Remove raises an error for it.
  EXPECT_EQ(formats.Item("4"), nullptr);
  EXPECT_THROW(formats.Remove("4"), vbrt::RtError);
}

} // namespace
