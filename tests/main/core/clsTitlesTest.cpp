/*
 * Checks a set of plot titles: the main and axis titles with their texts, fonts and positions, and
 * the keyed collection that holds such sets. FilledSet builds a set with recognisable values,
 * which the tests then clone or change. Clone gives an independent set but carries over only part
 * of the source, and ApplyResultsGalleryTitleToAllTitles turns the gallery texts into the titles
 * themselves. Each title follows its own dependence flag when written, apart from the flags the
 * set keeps beside it.
 */
#include "main/core/clsTitles.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

// Each view gets its own number above the base. With bases 10 apart no two positions agree, so a
// mix-up while copying shows in the value.
void FillPositions(clsGraphicalViews &views, double base) {
  views.setXYView(base + 1);
  views.setXZView(base + 2);
  views.setYZView(base + 3);
  views.setGeneralGraph(base + 4);
}

clsTitles FilledSet() {
  clsTitles set;
  set.setKey("12");
  // Must come before the texts: in an independent title each of these writes would replace the
  // ones before it. The axis titles stay independent, so a single write fills their other texts as
  // well.
  set.Maintitle().setAnalysisDependent(true);
  set.Maintitle().setConcentrationBased("Probability of |Analyte Name|");
  set.Maintitle().setHumanHealthBased("Risk of |Scenario|");
  set.Maintitle().setCustomBased("1", "Custom |Criterion|");
  set.XTitle().setConcentrationBased("Easting");
  set.YTitle().setConcentrationBased("Northing");
  set.ZTitle().setConcentrationBased("Depth");
  set.MainTitleFontName = "Arial";
  set.MainTitleFontSize = 14;
  set.MainTitleFontBold = true;
  set.XTitleFontName = "Courier";
  set.XTitleFontItalic = true;
  set.YTitleFontSize = 9;
  set.MainTitleXPosition = 0.5;
  set.MainTitleYPosition = 0.05;
  set.MainTitleIsAnalysisDependent = true;
  FillPositions(set.XTitleXPosition(), 10);
  FillPositions(set.XTitleYPosition(), 20);
  FillPositions(set.YTitleXPosition(), 30);
  FillPositions(set.YTitleYPosition(), 40);
  set.ResultsGalleryMainTitle = "Probability of Lead";
  set.ResultsGalleryZTitle = "Depth (m)";
  return set;
}

TEST(clsTitles, NewSetIsEmptyAndHandsOutItsOwnObjects) {
  clsTitles set;
  EXPECT_EQ(set.MainTitleFontName, "");
  EXPECT_EQ(set.MainTitleFontSize, 0);
  EXPECT_FALSE(set.MainTitleIsAnalysisDependent);
  EXPECT_EQ(set.XTitleXPosition().XYView(), 0);
  // The accessor hands out the set's own object, so a change made through one call is seen by the
  // next.
  set.XTitleXPosition().setXYView(0.3);
  EXPECT_EQ(set.XTitleXPosition().XYView(), 0.3);
  EXPECT_EQ(set.XTitleXPosition().GeneralGraph(), 0);
}

TEST(clsTitles, CloneCopiesTitlesFontsAndPlanAndGraphPositionsButNotTheZTitleOrSections) {
  const clsTitles source = FilledSet();
  auto copy = source.Clone();
  EXPECT_EQ(copy->Key(), "12");
  EXPECT_EQ(copy->Maintitle().ConcentrationBased(), "Probability of |Analyte Name|");
  EXPECT_EQ(copy->Maintitle().HumanHealthBased(), "Risk of |Scenario|");
  EXPECT_EQ(copy->Maintitle().CustomBased("1"), "Custom |Criterion|");
  EXPECT_TRUE(copy->Maintitle().AnalysisDependent());
  EXPECT_EQ(copy->XTitle().ConcentrationBased(), "Easting");
  // The z title starts empty in the copy although the source says "Depth"; the gallery z title
  // checked further down is copied.
  EXPECT_EQ(copy->ZTitle().ConcentrationBased(), "");
  EXPECT_EQ(copy->ZTitle().HumanHealthBased(), "");
  EXPECT_EQ(copy->MainTitleFontName, "Arial");
  EXPECT_EQ(copy->MainTitleFontSize, 14);
  EXPECT_TRUE(copy->MainTitleFontBold);
  EXPECT_TRUE(copy->XTitleFontItalic);
  EXPECT_EQ(copy->YTitleFontSize, 9);
  EXPECT_EQ(copy->MainTitleXPosition, 0.5);
  EXPECT_EQ(copy->MainTitleYPosition, 0.05);
  EXPECT_TRUE(copy->MainTitleIsAnalysisDependent);
  EXPECT_EQ(copy->ResultsGalleryMainTitle, "Probability of Lead");
  EXPECT_EQ(copy->ResultsGalleryZTitle, "Depth (m)");
  struct Case {
    const clsGraphicalViews &views;
    double base;
  } cases[] = {{copy->XTitleXPosition(), 10},
               {copy->XTitleYPosition(), 20},
               {copy->YTitleXPosition(), 30},
               {copy->YTitleYPosition(), 40}};
  for (const Case &c : cases) {
    EXPECT_EQ(c.views.XYView(), c.base + 1);
    // Only the XY view and the general graph are carried over. The source has base + 2 and base +
    // 3 for the two sections, while the copy keeps its initial 0.
    EXPECT_EQ(c.views.XZView(), 0);
    EXPECT_EQ(c.views.YZView(), 0);
    EXPECT_EQ(c.views.GeneralGraph(), c.base + 4);
  }
}

TEST(clsTitles, CloneOfAnIndependentTitleSpreadsTheHumanHealthText) {
  clsTitles source;
  source.Maintitle().setAnalysisDependent(true);
  source.Maintitle().setConcentrationBased("C");
  source.Maintitle().setHumanHealthBased("H");
  source.Maintitle().setMARSSIMBased("M");
  // Cleared only after the texts differ. In the copy the human health text then takes the place of
  // the others except MARSSIM, which keeps its own.
  source.Maintitle().setAnalysisDependent(false);
  auto copy = source.Clone();
  EXPECT_EQ(copy->Maintitle().ConcentrationBased(), "H");
  EXPECT_EQ(copy->Maintitle().EcologyBased(1), "H");
  EXPECT_EQ(copy->Maintitle().MARSSIMBased(), "M");
}

TEST(clsTitles, CloneAndSourceAreIndependent) {
  clsTitles source = FilledSet();
  auto copy = source.Clone();
  // Changes go both ways, first in the copy and then in the source, so a shared title, position or
  // font would be noticed on either side.
  copy->Maintitle().setConcentrationBased("changed");
  copy->XTitleXPosition().setXYView(99);
  EXPECT_EQ(source.Maintitle().ConcentrationBased(), "Probability of |Analyte Name|");
  EXPECT_EQ(source.XTitleXPosition().XYView(), 11);
  source.MainTitleFontName = "Other";
  EXPECT_EQ(copy->MainTitleFontName, "Arial");
}

TEST(clsTitles, ResultsGalleryTitlesBecomeTheFixedTitles) {
  clsTitles set = FilledSet();
  set.ResultsGalleryXTitle = "Easting (m)";
  set.ResultsGalleryYTitle = "Northing (m)";
  // Makes the z title the odd one out: the call clears the main title's own flag but leaves this
  // one set.
  set.ZTitle().setAnalysisDependent(true);
  set.XTitleIsAnalysisDependent = true;
  set.ApplyResultsGalleryTitleToAllTitles();
  EXPECT_FALSE(set.MainTitleIsAnalysisDependent);
  EXPECT_FALSE(set.XTitleIsAnalysisDependent);
  EXPECT_FALSE(set.Maintitle().AnalysisDependent());
  const clsPrimaryTitles &main = set.Maintitle();
  // With the flag cleared, one write reaches all six texts, including custom key "1", which
  // FilledSet had given a text of its own.
  for (const std::string &text : {main.ConcentrationBased(), main.HumanHealthBased(), main.EcologyBased(1),
                                  main.EcologyBased(2), main.MARSSIMBased(), main.CustomBased("1")})
    EXPECT_EQ(text, "Probability of Lead");
  EXPECT_EQ(set.XTitle().HumanHealthBased(), "Easting (m)");
  EXPECT_EQ(set.YTitle().MARSSIMBased(), "Northing (m)");
  // The z title follows its own flag: dependent, only its concentration text changes.
  EXPECT_EQ(set.ZTitle().ConcentrationBased(), "Depth (m)");
  // "Depth" got here from FilledSet, when the z title was still independent and its concentration
  // text spread.
  EXPECT_EQ(set.ZTitle().HumanHealthBased(), "Depth");
}

TEST(colTitles, AddSetsTheKeyFirstAndADuplicateFailsWithoutFiling) {
  colTitles titles;
  auto first = std::make_shared<clsTitles>();
  titles.Add(first, "1");
  auto second = std::make_shared<clsTitles>();
  EXPECT_THROW(titles.Add(second, "1"), vbrt::RtError);
  EXPECT_EQ(titles.Count(), 1);
  // The rejected set has already been given the key, so after a failed Add its key is no proof
  // that it is in the collection.
  EXPECT_EQ(second->Key(), "1");
  // A missing key gives a null pointer from Item but an error from Remove.
  EXPECT_EQ(titles.Item("absent"), nullptr);
  EXPECT_THROW(titles.Remove("absent"), vbrt::RtError);
  // Changing the key of a filed set does not move it: the collection still finds it under "1", the
  // key given to Add.
  first->setKey("2");
  EXPECT_EQ(titles.Item("1"), first);
  EXPECT_EQ(titles.Item("2"), nullptr);
}

} // namespace
