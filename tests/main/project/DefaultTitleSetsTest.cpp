/*
 * Creates the title sets for the fixed picture contents and the gallery's results, applies the
 * default titles, and compares the texts, fonts and positions. Results are appended after the
 * fixed keys unless their name is already a key. Two inputs steer the defaults: the custom count
 * decides how many custom texts certain titles receive, and the direction flag picks the field
 * name used in axis titles. Titles keep one text per kind of analysis, so several tests read the
 * same title through its different variants.
 */
#include "main/project/DefaultTitleSets.h"

#include <gtest/gtest.h>

#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"

using namespace modDatabaseOperations;

namespace {

// Names go in as given, including ones that equal a fixed key; sorting out such duplicates is left
// to CreateTitleFormatSets.
colResults Gallery(std::initializer_list<const char *> names) {
  colResults results;
  for (const char *name : names) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    results.AddExistingResult(r);
  }
  return results;
}

std::vector<std::string> Keys(const colTitles &titles) {
  std::vector<std::string> keys;
  for (const auto &set : titles)
    keys.push_back(set->Key());
  return keys;
}

// Runs the two steps in the order they need: the collection must exist before
// SetDefaultTitleFormats can be handed a reference to it. Without a gallery the result holds just
// the fixed sets.
std::shared_ptr<colTitles> Defaults(long customCount, bool directionFlag, const colResults &results = {}) {
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, results);
  SetDefaultTitleFormats(*titles, customCount, directionFlag);
  return titles;
}

TEST(DefaultTitleSets, PictureContentsInTheirFixedOrderThenTheResults) {
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, Gallery({"Kriged", "12", "Last"}));
  std::vector<std::string> expected;
  // The sequence is not numeric: 15 and 16 come after 20, 25 and 26 after 28, and 11 only just
  // before 34. Since whole key lists are compared, moving a single content breaks this test.
  for (long k : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 17, 18, 19, 20,
                 15, 16, 21, 22, 23, 24, 27, 28, 25, 26, 29, 30, 31, 32, 33, 11, 34})
    expected.push_back(std::to_string(k));
  for (long k = 36; k <= 61; ++k)
    expected.push_back(std::to_string(k));
  // The list above has 34 keys and 36 to 61 adds 26, which makes 60. Of the three gallery names
  // "12" repeats a fixed key, so two sets are added and the total is 62.
  ASSERT_EQ(Keys(*titles).size(), 60u + 2u);
  expected.push_back("Kriged");
  expected.push_back("Last");
  EXPECT_EQ(Keys(*titles), expected);
  EXPECT_FALSE(titles->Item("35"));
}

TEST(DefaultTitleSets, DirectionFieldFollowsTheFlagExceptForContentEleven) {
  for (bool flag : {true, false}) {
    auto titles = Defaults(0, flag);
    // The bars are part of the stored text: the defaults keep the field name as a placeholder and
    // do not replace it with a direction.
    const std::string direction = flag ? "|Database Direction|" : "|KOVA Direction|";
    for (const char *key : {"1", "7", "8", "9", "13", "20", "45", "61"}) {
      auto set = titles->Item(key);
      EXPECT_EQ(set->XTitle().ConcentrationBased(), direction) << key;
      EXPECT_EQ(set->YTitle().HumanHealthBased(), direction) << key;
      EXPECT_EQ(set->ZTitle().MARSSIMBased(), direction) << key;
    }
    // Content 11 has the KOVA field under both flag values, so its expectation is a constant
    // instead of the direction computed above.
    EXPECT_EQ(titles->Item("11")->XTitle().ConcentrationBased(), "|KOVA Direction|");
    EXPECT_EQ(titles->Item("11")->Maintitle().ConcentrationBased(), "");
  }
}

TEST(DefaultTitleSets, CustomTextsGoOnlyToTheTitlesThatHaveThem) {
  auto titles = Defaults(3, true);
  const std::vector<std::string> withMainCustom = {"6", "9", "10", "12", "19", "23", "44"};
  for (const auto &set : *titles) {
    // The walk covers every set, so a custom text that turns up on a title outside the list fails
    // just as a missing one does.
    const bool main =
        std::find(withMainCustom.begin(), withMainCustom.end(), set->Key()) != withMainCustom.end();
    EXPECT_EQ(set->Maintitle().NumberOfCustomBasedValues(), main ? 3 : 0) << set->Key();
    // "12" is the one set whose X title also takes custom texts; no Y title takes them.
    EXPECT_EQ(set->XTitle().NumberOfCustomBasedValues(), set->Key() == "12" ? 3 : 0) << set->Key();
    EXPECT_EQ(set->YTitle().NumberOfCustomBasedValues(), 0) << set->Key();
  }
  EXPECT_EQ(titles->Item("23")->Maintitle().CustomBased("2"), "|Analyte Name| Geobayesian Probability Map");
  EXPECT_EQ(titles->Item("23")->Maintitle().HumanHealthBased(), "|Analyte Name| Geobayesian Probability Map");
  // Holding custom texts does not make a title analysis dependent: for "23" the custom and human
  // health variants read the same, and the flag stays false.
  EXPECT_FALSE(titles->Item("23")->Maintitle().AnalysisDependent());
  EXPECT_EQ(titles->Item("12")->XTitle().CustomBased("3"), "Cleanup Goal");
  // "9" is among the titles that take custom texts, so with a count of 0 its zero comes from the
  // count and not from the kind of title.
  EXPECT_EQ(Defaults(0, true)->Item("9")->Maintitle().NumberOfCustomBasedValues(), 0);
}

TEST(DefaultTitleSets, TheAPrioriMapOfTheBlockVariancesIsTitledAsVariances) {
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, Gallery({}));
  SetDefaultTitleFormats(*titles, 0, true);
  // "31" and "24" differ in a single word, "Prior"; checking both guards against one text being
  // used for the two maps.
  EXPECT_EQ(titles->Item("31")->Maintitle().ConcentrationBased(),
            "|Analyte Name| Geobayesian Prior Variance Map");
  EXPECT_EQ(titles->Item("24")->Maintitle().ConcentrationBased(), "|Analyte Name| Geobayesian Variance Map")
      << "as the posterior's";
}

TEST(DefaultTitleSets, TheGeobayesianCostCurveTitlesItsProbabilityAndCostAxes) {
  // Both flag values must give the same texts, because the axes of "40" carry no direction field.
  for (bool flag : {true, false}) {
    auto titles = Defaults(0, flag);
    const clsTitles &curve = *titles->Item("40");
    EXPECT_EQ(curve.XTitle().ConcentrationBased(), "Probability Cleanup Goal");
    EXPECT_EQ(curve.YTitle().ConcentrationBased(), "Cost $");
    EXPECT_EQ(curve.ZTitle().ConcentrationBased(), "");
    EXPECT_EQ(curve.Maintitle().ConcentrationBased(), "|Analyte Name| Cost vs Cleanup");
  }
}

TEST(DefaultTitleSets, AnalysisDependentTitlesHoldEachVariant) {
  auto titles = Defaults(1, false);
  const clsPrimaryTitles &nine = titles->Item("9")->Maintitle();
  EXPECT_TRUE(nine.AnalysisDependent());
  EXPECT_EQ(nine.ConcentrationBased(), "|Analyte Name| Probability Map (|Interpolant|)");
  EXPECT_EQ(nine.MARSSIMBased(), "|Analyte Name| Probability Map (|Interpolant|)");
  // The human health text has two blanks after "Map" where the concentration text has one. The
  // comparison is exact, so tidying the spacing on either side alone makes the test fail.
  EXPECT_EQ(nine.HumanHealthBased(), "|Analyte Name| Probability Map  (|Interpolant|) "
                                     "|Analyte Name|/|Scenario|/|Pathway|/|Carc/Noncarc|/|Age|/|Media|");
  EXPECT_EQ(
      nine.EcologyBased(2),
      "|Analyte Name| Probability Map Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)");
  // The custom variant is looked up by its number written as text, and it exists here because the
  // sets were built with a custom count of 1.
  EXPECT_EQ(
      nine.CustomBased("1"),
      "|Analyte Name| Probability Map (|Interpolant|) |Custom Criteria Name| = |Custom Criteria Value|");
  const clsPrimaryTitles &x12 = titles->Item("12")->XTitle();
  EXPECT_EQ(x12.ConcentrationBased(), "Concentration Cleanup Goal");
  EXPECT_EQ(x12.HumanHealthBased(), "Zida Goal");
  EXPECT_EQ(x12.MARSSIMBased(), "Cleanup Goal");
  // These titles are analysis dependent and yet have an empty concentration variant, so an empty
  // text there must not be read as a title without variants.
  for (const char *key : {"17", "18", "32", "33"}) {
    EXPECT_TRUE(titles->Item(key)->Maintitle().AnalysisDependent()) << key;
    EXPECT_EQ(titles->Item(key)->Maintitle().ConcentrationBased(), "") << key;
  }
  EXPECT_EQ(titles->Item("18")->Maintitle().EcologyBased(1),
            "|Analyte Name|/|Benchmark Name|=|Benchmark Value|");
  EXPECT_EQ(titles->Item("25")->Maintitle().ConcentrationBased(),
            "|Analyte Name| Interim Ordinary Kriging Probability Map for Geobayesian Update Model");
  EXPECT_EQ(titles->Item("43")->YTitle().ConcentrationBased(), "Cumulative Freq.");
  for (const char *key : {"2", "3", "5", "6", "12", "21", "22", "34", "38", "43", "44"})
    EXPECT_EQ(titles->Item(key)->ZTitle().ConcentrationBased(), "") << key;
}

TEST(DefaultTitleSets, EverySetGetsTheDefaultFontsAndPositions) {
  // A gallery result is included so that the loop also covers a set that does not belong to the
  // fixed contents.
  auto titles = Defaults(0, true, Gallery({"Stored"}));
  for (const auto &set : *titles) {
    SCOPED_TRACE(set->Key());
    EXPECT_EQ(set->MainTitleFontName, "Times New Roman");
    EXPECT_EQ(set->MainTitleFontSize, 10);
    EXPECT_EQ(set->XTitleFontSize, 8);
    EXPECT_TRUE(set->YTitleFontBold);
    EXPECT_FALSE(set->MainTitleFontItalic);
    EXPECT_EQ(set->MainTitleXPosition, 0.5);
    EXPECT_EQ(set->XTitleYPosition().XYView(), 0.75);
    EXPECT_EQ(set->XTitleYPosition().GeneralGraph(), 0.75);
    EXPECT_EQ(set->YTitleXPosition().GeneralGraph(), 0.9);
    EXPECT_EQ(set->YTitleYPosition().XYView(), 0.25);
    // XYView, XZView and GeneralGraph are separate values of one position: the Y title stands at
    // 0.25 in the XY view but at 0 in the XZ view.
    EXPECT_EQ(set->YTitleYPosition().XZView(), 0);
  }
  // Three fixed contents and the stored result get fonts and positions like the others but no main
  // title text.
  for (const char *key : {"4", "15", "16", "Stored"}) {
    EXPECT_EQ(titles->Item(key)->Maintitle().ConcentrationBased(), "") << key;
    EXPECT_FALSE(titles->Item(key)->Maintitle().AnalysisDependent()) << key;
  }
}

} // namespace
