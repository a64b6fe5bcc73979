// Which variant of a picture's texts the format step edits, and the filling and writing of
// the title and axis format sets with them.
#include "main/ui/FormatStepRules.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsTitles.h"

#include <gtest/gtest.h>

using namespace formatstep;

namespace {

// A variant is a kind plus a custom key. The key stays empty for every kind but the custom one,
// and comparing two variants takes in both parts.
const TextVariant kNone{};
const TextVariant kConc{Variant::Concentration, ""};
const TextVariant kHH{Variant::HumanHealth, ""};
const TextVariant kEco1{Variant::Ecology1, ""};
const TextVariant kEco2{Variant::Ecology2, ""};
TextVariant Custom(const char *key) {
  return {Variant::Custom, key};
}

// Turns a variant into readable text for failure messages: Custom("3") gives "custom 3". The
// kind's number is the index into the list, so the names must stand in the order of the
// enumerators, and a kind added after the custom one needs its own name here.
std::string Describe(const TextVariant &v) {
  const char *names[] = {"none", "concentration", "human health", "ecology 1", "ecology 2", "custom "};
  return names[static_cast<int>(v.variant)] + v.customKey;
}

} // namespace

TEST(FormatStepRulesTest, MapTextsByContentAndAnalysis) {
  struct Case {
    long content, analysis, designType, basis;
    TextVariant mainAndLegend;
  };
  // Columns are content, analysis, design type, basis and the expected variant. Content 13 under
  // analysis 3 gives ecology 2 only with design type 3 and basis 2; with design type 1 or basis 0
  // it falls back to concentration. Content 10 with basis 5 gives none instead.
  const Case cases[] = {
      {8, 1, 0, 0, kConc},  {8, 2, 0, 0, kConc},        {8, 7, 0, 0, kConc},       {36, 4, 0, 0, kConc},
      {13, 3, 3, 2, kEco2}, {13, 3, 3, 1, kEco1},       {13, 3, 1, 2, kConc},      {13, 3, 3, 0, kConc},
      {13, 2, 3, 2, kConc}, {9, 1, 0, 0, kConc},        {9, 2, 0, 0, kHH},         {10, 3, 0, 2, kEco2},
      {10, 3, 0, 5, kNone}, {9, 5, 0, 0, kNone},        {9, 8, 0, 0, Custom("3")}, {17, 1, 0, 0, kNone},
      {18, 2, 0, 0, kHH},   {17, 3, 0, 2, kEco1},       {19, 3, 0, 1, kEco1},      {19, 1, 0, 0, kNone},
      {33, 3, 0, 1, kEco2}, {33, 6, 0, 0, Custom("1")}, {37, 1, 0, 0, kNone},      {11, 1, 0, 0, kNone},
      {41, 2, 0, 0, kNone}, {6, 1, 0, 0, kNone},        {32, 2, 0, 0, kNone},
  };
  for (const Case &c : cases) {
    const TextVariants v = MapTextVariants(c.content, c.analysis, c.designType, c.basis);
    const std::string what =
        "content " + std::to_string(c.content) + " analysis " + std::to_string(c.analysis);
    // Compared as text so that a failure names the kind and its key.
    EXPECT_EQ(Describe(v.mainTitle), Describe(c.mainAndLegend)) << what;
    EXPECT_EQ(v.legend, v.mainTitle) << what;
    // The axis titles of every map are the concentration texts.
    EXPECT_EQ(v.xTitle, kConc) << what;
    EXPECT_EQ(v.yTitle, kConc) << what;
  }
}

TEST(FormatStepRulesTest, GraphTextsByContentAndAnalysis) {
  struct Case {
    long content, analysis, basis;
    TextVariant mainXAndLegend, y;
  };
  // The vertical title goes its own way: content 12 under human health keeps concentration there,
  // and so does analysis 3 with basis 0, where the other texts have no variant. Analyses 4 and 5,
  // and contents 8, 41 and 13, leave all four texts without one.
  const Case cases[] = {
      {2, 1, 0, kConc, kConc},  {5, 2, 0, kConc, kConc},        {44, 9, 0, kConc, kConc},
      {12, 1, 0, kConc, kConc}, {12, 2, 0, kHH, kConc},         {40, 3, 1, kEco1, kConc},
      {12, 3, 2, kEco2, kConc}, {12, 3, 0, kNone, kConc},       {12, 4, 0, kNone, kNone},
      {40, 5, 0, kNone, kNone}, {12, 8, 0, Custom("3"), kConc}, {8, 1, 0, kNone, kNone},
      {41, 1, 0, kNone, kNone}, {13, 3, 2, kNone, kNone},
  };
  for (const Case &c : cases) {
    const TextVariants v = GraphTextVariants(c.content, c.analysis, c.basis);
    const std::string what =
        "content " + std::to_string(c.content) + " analysis " + std::to_string(c.analysis);
    EXPECT_EQ(Describe(v.mainTitle), Describe(c.mainXAndLegend)) << what;
    EXPECT_EQ(v.xTitle, c.mainXAndLegend) << what;
    EXPECT_EQ(v.legend, c.mainXAndLegend) << what;
    EXPECT_EQ(Describe(v.yTitle), Describe(c.y)) << what;
  }
}

TEST(FormatStepRulesTest, FontSizesGoToTheEvenNeighbourAtHalves) {
  // R's round() rounds exact halves to even: round(10.5) = 10, round(11.5) = 12.
  const std::pair<double, long> cases[] = {{10.5, 10}, {11.5, 12}, {12.5, 12},
                                           {8.25, 8},  {9.75, 10}, {14, 14}};
  // Besides the halves, 8.25 and 9.75 go to the nearest whole number and 14 stays as it is.
  for (const auto &[size, points] : cases)
    EXPECT_EQ(WholePoints(size), points) << size;
}

namespace {

// Both collections hold sets under the same four keys, and each main title contains its key, so a
// write that lands in the wrong set shows up in the text. "Spring lead" stands for a stored
// result, whose key is a name and not a content number.
class FormatSets : public ::testing::Test {
protected:
  FormatSets() {
    for (const char *key : {"8", "11", "12", "Spring lead"}) {
      auto t = std::make_shared<clsTitles>();
      t->Maintitle().setAnalysisDependent(true);
      t->Maintitle().setConcentrationBased(std::string("title ") + key);
      t->Maintitle().setHumanHealthBased(std::string("risk title ") + key);
      // The axis titles get a concentration text only, which is the variant the rules above name
      // for the vertical title of a graph under human health.
      t->XTitle().setConcentrationBased("Easting");
      t->YTitle().setConcentrationBased("Northing");
      t->MainTitleFontName = "Arial";
      t->MainTitleFontSize = 12;
      titles.Add(t, key);
      auto f = std::make_shared<clsAxisFormats>();
      f->LegendNumberFormat().setAnalysisDependent(true);
      f->LegendNumberFormat().setConcentrationBased("Fixed");
      f->XAxisNumberFormat = "General Number";
      f->LegendAxisXPosition = 0.75;
      formats.Add(f, key);
    }
  }
  colTitles titles;
  colAxisFormats formats;
  // Lives through the whole test, as the step's boxes do: a fill that takes no text leaves here
  // what the fill before it put in.
  FormatStepValues values;
};

} // namespace

TEST_F(FormatSets, WritingPutsBackExactlyTheTextsThatWereFilled) {
  // The key picks the set, the content number and the variants pick the texts. The flag is true
  // for a map and false for a graph.
  FilledSets filled = FillValues(values, "8", 8, true, MapTextVariants(8, 1, 0, 0), titles, formats);
  EXPECT_TRUE(filled.found);
  EXPECT_EQ(values.msMainTitle, "title 8");
  EXPECT_EQ(values.msLegendNumberFormat, "Fixed");
  EXPECT_EQ(values.mdLegendXPosition, 0.75);
  EXPECT_EQ(values.msMainTitleFontName, "Arial");

  // A map no rule names (the site map) shows what the step held; writing it back must not
  // give the site map the estimate map's title.
  filled = FillValues(values, "11", 11, true, MapTextVariants(11, 1, 0, 0), titles, formats);
  EXPECT_EQ(values.msMainTitle, "title 8");
  values.msMainTitleFontName = "Courier";
  values.msXAxisNumberFormat = "#.##E+##";
  // The filled record remembers which texts were really taken, so the held "title 8" is not
  // written into set 11, although the font and number format are.
  WriteValues(values, filled, titles, formats);
  EXPECT_EQ(titles.Item("11")->Maintitle().ConcentrationBased(), "title 11");
  EXPECT_EQ(formats.Item("11")->LegendNumberFormat().ConcentrationBased(), "Fixed");
  // Fonts and number formats are written all the same.
  EXPECT_EQ(titles.Item("11")->MainTitleFontName, "Courier");
  EXPECT_EQ(formats.Item("11")->XAxisNumberFormat, "#.##E+##");
  EXPECT_EQ(titles.Item("8")->MainTitleFontName, "Arial");
}

// The two titles come from different variants of one set: the main title from human health, the
// vertical title from concentration. The write has to send each back to its own variant and leave
// the concentration main title alone.
TEST_F(FormatSets, AGraphUnderHumanHealthEditsTheRiskTextsAndTheConcentrationVerticalTitle) {
  FilledSets filled = FillValues(values, "12", 12, false, GraphTextVariants(12, 2, 0), titles, formats);
  EXPECT_EQ(values.msMainTitle, "risk title 12");
  EXPECT_EQ(values.msYAxisTitle, "Northing");
  values.msMainTitle = "Cost of cleanup";
  values.msYAxisTitle = "Dollars";
  values.mdLegendXPosition = 9; // graphs do not own the legend's position
  WriteValues(values, filled, titles, formats);
  EXPECT_EQ(titles.Item("12")->Maintitle().HumanHealthBased(), "Cost of cleanup");
  EXPECT_EQ(titles.Item("12")->Maintitle().ConcentrationBased(), "title 12");
  EXPECT_EQ(titles.Item("12")->YTitle().ConcentrationBased(), "Dollars");
  // The 9 typed above must not arrive, so the position is still the 0.75 of the fixture.
  EXPECT_EQ(formats.Item("12")->LegendAxisXPosition, 0.75);
}

TEST_F(FormatSets, ACustomAnalysisWithoutItsTextShowsNothingAndWritingAddsIt) {
  // Content 9 under analysis 8 names custom variant "3", for which the set has no text yet. The
  // write creates it beside the concentration text.
  FilledSets filled = FillValues(values, "8", 9, true, MapTextVariants(9, 8, 0, 0), titles, formats);
  EXPECT_EQ(values.msMainTitle, "");
  values.msMainTitle = "Custom map";
  WriteValues(values, filled, titles, formats);
  EXPECT_EQ(titles.Item("8")->Maintitle().CustomBased("3"), "Custom map");
  EXPECT_EQ(titles.Item("8")->Maintitle().ConcentrationBased(), "title 8");
}

TEST_F(FormatSets, ATitleThatDoesNotDependOnTheAnalysisIsShownUnderEveryAnalysisAfterAnEdit) {
  // With the dependence off, an edit made under human health has to show under the other analyses
  // too.
  titles.Item("12")->Maintitle().setAnalysisDependent(false);
  FilledSets filled = FillValues(values, "12", 12, false, GraphTextVariants(12, 2, 0), titles, formats);
  values.msMainTitle = "One title for all";
  WriteValues(values, filled, titles, formats);
  for (long analysis : {1L, 2L, 3L}) {
    // Basis 1 matters for analysis 3. With basis 0 the rules name no variant for content 12, and
    // the title would merely be held over from the pass before, proving nothing.
    FillValues(values, "12", 12, false, GraphTextVariants(12, analysis, 1), titles, formats);
    EXPECT_EQ(values.msMainTitle, "One title for all") << analysis;
  }
}

TEST_F(FormatSets, AStoredResultKeepsItsOwnSets) {
  // Content 8 is also the key of another set; the key passed, not the content, decides which one
  // is edited.
  FilledSets filled =
      FillValues(values, "Spring lead", 8, true, MapTextVariants(8, 1, 0, 0), titles, formats);
  values.msMainTitle = "Spring lead, kriged";
  WriteValues(values, filled, titles, formats);
  EXPECT_EQ(titles.Item("Spring lead")->Maintitle().ConcentrationBased(), "Spring lead, kriged");
  EXPECT_EQ(titles.Item("8")->Maintitle().ConcentrationBased(), "title 8");
}

TEST_F(FormatSets, NoSetUnderTheKeyTakesNothingAndWritesNothing) {
  // Set beforehand so that a fill that cleared or replaced the title would be noticed.
  values.msMainTitle = "held";
  FilledSets filled = FillValues(values, "0", 0, true, MapTextVariants(0, 1, 0, 0), titles, formats);
  EXPECT_FALSE(filled.found);
  EXPECT_EQ(values.msMainTitle, "held");
  // With found false the write must not create a set under "0" in either collection.
  WriteValues(values, filled, titles, formats);
  EXPECT_FALSE(titles.Contains("0"));
  EXPECT_FALSE(formats.Contains("0"));
}
