/*
 * Runs the program's risk screening against a small soil project and compares the rows and
 * concentrations that reach the library's tables. The fixture imports samples, matches
 * contaminants to parameter rows and describes a picture with four points, of which three are
 * included; a recording table or screen then keeps what it was given when shown. Single
 * contaminants, the pooled soil entry and estimated blocks take different paths to a
 * concentration, and each is checked with numbers that can be worked by hand. The fixture changes
 * the shared session, so its teardown has to put the analysis types, the progress factory and the
 * analyte back.
 */
#include "main/analysis/ProgramRiskScreening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/SingleProgress.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "tests/main/analysis/CustomScreenRecorder.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/HumanHealthProjectTables.h"

namespace {

namespace gr = modGlobalizedRoutines;
// Marks a sample or block without a value. It must stay out of means and maxima, and it is also
// what the custom screen receives for a code that is no statistic.
constexpr double kNoValue = -1e20;

// What the library's table was given when it was shown.
class RecordingTable : public HumanHealthTable {
public:
  void SetTableOfToxicologicalProfiles(dao::Recordset &) override { ++profiles; }
  void ShowTabularPRGs(const std::string &, const std::string &, const std::string &) override {
    Shown("PRG");
  }
  void ShowTabularScreen(const std::string &, const std::string &, const std::string &) override {
    Shown("screen");
  }
  void ShowTabularRisk(const std::string &, const std::string &, const std::string &) override {
    Shown("risk");
  }

  std::string shown;
  std::vector<long> indexes;
  std::vector<double> concentrations;
  long options = 0, profiles = 0;
  double targetRisk = 0;

private:
  // Copies the lists at the moment of showing, so the checks see what the library would have seen
  // even if the table is filled again later.
  void Shown(const std::string &kind) {
    shown = kind;
    indexes = ToxicologicalIndexes();
    concentrations = RepresentativeConcentrationList();
    // Packs the four report options into one number with a digit for each, so 1111 means that all
    // four are 1. This works as long as each option has a single digit.
    options = Results * 1000 + Models * 100 + ScenarioParameters * 10 + ToxicologicalParameters;
    targetRisk = TargetRisk;
  }
};

// A soil project of Arsenic, Copper and Lead matched to rows 7, 11 and 9 of "Chemical
// Parameters"; the current picture shows four data points, the first three included.
class ProgramRiskScreeningTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    // The base fixture comes first, because the project below is created in its folder.
    ProjectTest::SetUp();
    // The fields are name, CAS number, easting, northing, depth, value, detect flag, medium and
    // date. Arsenic has 1, 2, 10 and 50, lead a non-detect 4 and a detect 6, and copper a single 9
    // at the point that the picture excludes.
    CreateProjectWithData(dir + "/hh.kvd", "Arsenic,7440-38-2,0,0,0,1,1,SO,1/5/2020\n"
                                           "Arsenic,7440-38-2,10,10,0,2,1,SO,1/5/2020\n"
                                           "Arsenic,7440-38-2,20,0,0,10,1,SO,1/5/2020\n"
                                           "Arsenic,7440-38-2,30,30,0,50,1,SO,1/5/2020\n"
                                           "Lead,7439-92-1,0,0,0,4,0,SO,1/5/2020\n"
                                           "Lead,7439-92-1,10,10,0,6,1,SO,1/5/2020\n"
                                           "Copper,7440-50-8,30,30,0,9,1,SO,1/5/2020\n");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    kova::test::MakeChemicalParameters(
        *kova::CurrentSession().ProjectDatabase(),
        {kova::test::ArsenicRow(7), kova::test::LeadRow(9), kova::test::AntimonyRow(11)});
    arsenic = Number("Arsenic");
    lead = Number("Lead");
    copper = Number("Copper");
    // Number gives 0 for a name it does not find, so one missing contaminant makes the product 0
    // and stops the test here.
    ASSERT_GT(arsenic * lead * copper, 0);
    // Leaves room beyond the contaminants for the pooled entries, whose numbers follow the last
    // contaminant; pooled soil is count + 2.
    const auto size = static_cast<size_t>(kova::CurrentSession().Contaminants().count + 12);
    kova::CurrentSession().Contaminants().analysisIndex.assign(size, 0);
    kova::CurrentSession().Contaminants().analysisIndex[static_cast<size_t>(arsenic)] = 7;
    kova::CurrentSession().Contaminants().analysisIndex[static_cast<size_t>(lead)] = 9;
    kova::CurrentSession().Contaminants().analysisIndex[static_cast<size_t>(copper)] = 11;
    kova::CurrentSession().Contaminants().registered.assign(size, true);
    kova::CurrentSession().Contaminants().included.assign(size, true);
    // The expected limits are worked from the plain values, so no contaminant is marked as
    // log-transformed.
    kova::CurrentSession().Contaminants().logTransformed.assign(size, false);
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>(1, 0));
    // This order decides the order of the pooled tables: arsenic, lead and copper give the rows 7,
    // 9 and 11.
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, arsenic, lead, copper};
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().countPerMedium[2] = 3;
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().SetCurrentContaminant(arsenic);
    CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
    // Starts from an empty analyte, so block values left by an earlier test cannot enter. Points
    // count from 1, with a filler at element 0 of each list.
    analyte = CurrentAnalyteData();
    analyte.sampleEastings = {0, 0, 10, 20, 30};
    analyte.sampleNorthings = {0, 0, 10, 0, 30};
    analyte.sampleDepths = {0, 0, 0, 0, 0};
    analyte.sampleValues = {0, 1, 2, 10, 50};
    analyte.sampleDetects = {false, true, true, true, true};
    // The fourth point, with the value 50, is left out. Being the largest, it would show at once
    // in a maximum or a mean if it were counted.
    analyte.dataIncluded = {false, true, true, true, false};
  }
  void TearDown() override {
    // The optional tells a test that did not replace the analysis types from one that did, even
    // when the pointer kept was null.
    if (keptTypes)
      kova::CurrentSession().Records().analysisTypes = *keptTypes;
    // Removes the cancelling progress that two of the tests install, which would otherwise cancel
    // the pools of later tests.
    kova::SetSingleProgressFactory({});
    kova::CurrentSession().Analyte() = CurrentAnalyteData();
    ProjectTest::TearDown();
  }

  // Gives the position in the list of names, which is the contaminant's number, and 0 when the
  // name is absent; element 0 is the filler, so 0 is free to mean that.
  static long Number(const std::string &name) {
    const auto found = std::find(kova::CurrentSession().Contaminants().names.begin(),
                                 kova::CurrentSession().Contaminants().names.end(), name);
    return found == kova::CurrentSession().Contaminants().names.end()
               ? 0
               : static_cast<long>(found - kova::CurrentSession().Contaminants().names.begin());
  }
  // The pooled entry of a medium is the number of contaminants plus the number of the medium,
  // which is 2 for soil.
  long PooledSoil() const { return kova::CurrentSession().Contaminants().count + 2; }
  // Custom analysis 6 "Metals" selected, its table holding the rows the contaminants are
  // matched to (the same TableIndexers as above).
  void SelectCustomAnalysis() {
    // Has to be kept before the new types are installed; a second call within one test would keep
    // the replacement instead.
    keptTypes = kova::CurrentSession().Records().analysisTypes;
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE Metals (TableIndexer INTEGER PRIMARY KEY, Chemical TEXT, SSL REAL)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO Metals VALUES (7, 'Arsenic', 0.39), (9, 'Lead', 400), (11, 'Copper', 3100)");
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setNumber(6);
    kova::CurrentSession().Records().analysisTypes->setName(6, "Metals");
    kova::CurrentSession().Records().analysisTypes->setSetup(6, true);
    kova::CurrentSession().Records().analysisTypes->setNamesFieldIndex(6, 2);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  }

  long arsenic = 0, lead = 0, copper = 0;
  std::optional<std::shared_ptr<clsAnalysisTypes>> keptTypes;
  analysis::ProgramRiskScreening screening;
  RecordingTable table;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ProgramRiskScreeningTest, TheRiskTableOfDataTakesTheStatisticOfTheIncludedPoints) {
  // Pairs a statistic code with its result for 1, 2 and 10. Code 17 is the mean 13/3, 6 the
  // largest value, 18 the upper limit 4.3333 + 2.9200 * 4.9329 / 1.7321 = 12.6495, and 20 the
  // smaller of that limit and the largest detect.
  struct Case {
    long code;
    double expected;
  } cases[] = {
      // Included points 1, 2 and 10; R: x <- c(1, 2, 10); mean(x) + qt(0.95, 2) * sd(x) / sqrt(3)
      {18, 12.6494559116},
      {20, 10}, // the smaller of the largest detect 10 and that limit
      {17, 13.0 / 3},
      {6, 10},
  };
  for (const Case &c : cases) {
    // A fresh table for each code, so a call that shows nothing cannot pass on the values of the
    // one before.
    RecordingTable shown;
    bool ok = false;
    screening.ShowRiskTable(kova::CurrentSession(), shown, false, c.code, ok);
    EXPECT_TRUE(ok) << c.code;
    EXPECT_EQ(shown.shown, "risk");
    EXPECT_EQ(shown.indexes, (std::vector<long>{7}));
    ASSERT_EQ(shown.concentrations.size(), 1u);
    EXPECT_NEAR(shown.concentrations[0], c.expected, 1e-8) << c.code;
  }
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ProgramRiskScreeningTest, WithoutADetectedIncludedPointTheConcentrationIsZero) {
  // The one detect left is at the excluded fourth point. Samples are still present at the included
  // points, so the concentration is 0 without a message.
  kova::CurrentSession().Analyte().sampleDetects = {false, false, false, false, true};
  bool ok = false;
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 20, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(table.concentrations, (std::vector<double>{0}));
  // Now the fourth point alone is included and its sample has no value, so there is nothing to
  // take a statistic of. This second case is the one that tells the analyst, hence a single
  // message after both calls.
  kova::CurrentSession().Analyte().dataIncluded = {false, false, false, false, true};
  kova::CurrentSession().Analyte().sampleValues = {0, 1, 2, 10, kNoValue};
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 17, ok);
  EXPECT_EQ(table.concentrations, (std::vector<double>{0})) << "no included sample at all";
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0], "No sample of Arsenic lies at an included location of the current picture: its "
                             "representative concentration is shown as 0.");
}

TEST_F(ProgramRiskScreeningTest, AnEstimatedPictureGivesTheMeanToTheRiskAndTheLargestToTheScreen) {
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // Blocks 1 and 2 count. Block 3 is included but has no value, and block 4 has the largest value
  // but is excluded. The risk table gets (3 + 5) / 2 = 4 and the screen gets 5, although the code
  // 20 passed to the first asks for another statistic of data.
  analyte.blockValues = {0, 3, 5, kNoValue, 100};
  analyte.blockIncluded = {false, true, true, true, false};
  bool ok = false;
  screening.ShowRiskTable(kova::CurrentSession(), table, true, 20, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(table.concentrations, (std::vector<double>{4}));
  screening.ShowPRGScreenTable(kova::CurrentSession(), table, true, 16, 1e-6, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(table.shown, "screen");
  EXPECT_EQ(table.concentrations, (std::vector<double>{5}));
  EXPECT_EQ(table.targetRisk, 1e-6);
}

TEST_F(ProgramRiskScreeningTest, APooledTableTakesOneIndexAndConcentrationPerMemberInTheMediumsOrder) {
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  bool ok = false;
  screening.ShowPRGScreenTable(kova::CurrentSession(), table, false, 6, 1e-6, 1, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(table.indexes, (std::vector<long>{7, 9, 11}));
  // The samples at the included points (0,0), (10,10) and (20,0): arsenic 1, 2, 10; lead 4,
  // 6; copper none (its only sample is at the excluded point).
  EXPECT_EQ(table.concentrations, (std::vector<double>{10, 6, 0}));
  // A member without samples keeps its place with a concentration of 0, so that indexes and
  // concentrations stay aligned, and the analyst is told about it once.
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("No sample of Copper lies at an included location"), std::string::npos);
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 16, ok);
  EXPECT_EQ(table.concentrations, (std::vector<double>{10, 6, 0})) << "lead's 4 is no detect";
}

// A second session over the same project whose current entry is the pooled soil and whose
// picture includes only the point (10, 10), while the program's session has no project open
// and its current contaminant is arsenic: the table is that of the session given, its
// members, their rows and their samples at its included point.
TEST_F(ProgramRiskScreeningTest, TheTablesReadTheSessionTheyAreGiven) {
  kova::Session &program = kova::CurrentSession();
  kova::Session second;
  // Both sessions share the project's database; the records, contaminants, columns and settings
  // are assigned from the program's session, so the two differ in the current entry, the picture
  // and, further down, the open project.
  second.TakeProjectDatabase(program.ProjectDatabase());
  second.Records() = program.Records();
  second.Contaminants() = program.Contaminants();
  second.DataColumns() = program.DataColumns();
  second.Settings() = program.Settings();
  second.SetCurrentContaminant(PooledSoil());
  // Works on a copy, because the program's own picture must keep its three included points.
  CurrentAnalyteData picture = program.Analyte();
  picture.dataIncluded = {false, false, true, false, false};
  second.TakeAnalyte(PooledSoil(), picture, 4);
  const std::shared_ptr<dao::Database> database = program.ProjectDatabase();
  // Without a project in the program's session, a step that read that session instead of the one
  // given would find no database.
  program.ForgetProjectDatabase();

  bool ok = false;
  screening.ShowPRGScreenTable(second, table, false, 6, 1e-6, 1, ok);
  // Put back before the first assertion, since a failed assertion leaves the test at once and the
  // teardown would then run without the project.
  program.TakeProjectDatabase(database);
  ASSERT_TRUE(ok);
  EXPECT_EQ(table.shown, "screen");
  EXPECT_EQ(table.indexes, (std::vector<long>{7, 9, 11})) << "the members of the given session's entry";
  // At (10, 10) arsenic has 2 and lead 6; copper has no sample there.
  EXPECT_EQ(table.concentrations, (std::vector<double>{2, 6, 0}));
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("No sample of Copper"), std::string::npos);
  EXPECT_EQ(program.CurrentContaminant(), arsenic);
}

TEST_F(ProgramRiskScreeningTest, ACancelledPoolShowsNoTable) {
  // Reports a cancel from the first question on, so the collection of the pool is broken off
  // whatever its length.
  struct Cancels : kova::Feedback {
    bool IsCanceled() const override { return true; }
  };
  kova::SetSingleProgressFactory([](const std::string &, bool) { return std::make_unique<Cancels>(); });
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  // Starts as true, so the check below proves that the cancelled call itself set it to false.
  bool ok = true;
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 20, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(table.shown, "");
  screening.ShowPRGScreenTable(kova::CurrentSession(), table, false, 20, 1e-6, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(table.shown, "");
  EXPECT_TRUE(prompts.told.empty()) << "a cancel is the analyst's own";
}

TEST_F(ProgramRiskScreeningTest, TheReportOptionsAreOneAtTheStartOfEveryTable) {
  // Begins with 2 in each option, which would be recorded as 2222 if the call left them alone.
  table.Results = table.Models = table.ScenarioParameters = table.ToxicologicalParameters = 2;
  screening.ShowPRGTable(kova::CurrentSession(), table, 1e-5, 1);
  EXPECT_EQ(table.shown, "PRG");
  EXPECT_EQ(table.options, 1111);
  EXPECT_EQ(table.targetRisk, 1e-5);
  // This table is built from the target risk and the matched rows, so it receives no
  // concentrations.
  EXPECT_TRUE(table.concentrations.empty());
  // The reset must also happen on a table that was used before: two options at 0 would be recorded
  // as 11 instead of 1111.
  table.Results = table.Models = 0;
  bool ok = false;
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 20, ok);
  EXPECT_EQ(table.options, 1111);
}

TEST_F(ProgramRiskScreeningTest, ASelectionWithoutMatchedContaminantShowsNoTableAndSaysWhy) {
  // The rows in analysisIndex stay as they were, so it is the missing registration alone that
  // leaves the selection empty.
  kova::CurrentSession().Contaminants().registered.assign(
      kova::CurrentSession().Contaminants().registered.size(), false);
  bool ok = true;
  screening.ShowRiskTable(kova::CurrentSession(), table, false, 20, ok);
  EXPECT_FALSE(ok);
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  // This call has no success flag; the message and the table that was not shown are the signs of
  // the refusal.
  screening.ShowPRGTable(kova::CurrentSession(), table, 1e-6, 1);
  EXPECT_EQ(table.shown, "");
  EXPECT_EQ(prompts.told, (std::vector<std::string>(2, "No contaminant of this selection is set up for the "
                                                       "analysis.")));
}

TEST_F(ProgramRiskScreeningTest, APooledEntryOnAnEstimatedPictureIsRefused) {
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  // There is one included block with a value, so the refusal comes from the pooled entry and not
  // from a lack of estimates.
  kova::CurrentSession().Analyte().blockValues = {0, 3};
  kova::CurrentSession().Analyte().blockIncluded = {false, true};
  bool ok = true;
  screening.ShowRiskTable(kova::CurrentSession(), table, true, 20, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(table.shown, "");
  ASSERT_EQ(prompts.told.size(), 1u);
}

TEST_F(ProgramRiskScreeningTest, TheBenchmarkSamplesAreThoseAtTheIncludedPoints) {
  analysis::RiskScreening::Samples samples;
  std::vector<long> withSamples;
  bool ok = false;
  // The list of contaminants begins with a filler at element 0, and the list of those with samples
  // comes back in the same form. Copper is dropped from it, as its sample lies at the excluded
  // point.
  screening.CalculateStatisticsForAllContaminants(kova::CurrentSession(), {0, arsenic, lead, copper},
                                                  withSamples, samples, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(withSamples, (std::vector<long>{0, arsenic, lead}));
  // The samples of all contaminants stand in one list from position 1: arsenic fills 1 to 3 and
  // lead 4 and 5, which with the filler makes six elements.
  EXPECT_EQ(samples.firstPositions, (std::vector<long>{0, 1, 4}));
  // The order of the samples within a contaminant is not part of the check, so they are sorted
  // before comparing.
  std::vector<double> arsenicValues(samples.values.begin() + 1, samples.values.begin() + 4);
  std::sort(arsenicValues.begin(), arsenicValues.end());
  EXPECT_EQ(arsenicValues, (std::vector<double>{1, 2, 10}));
  EXPECT_EQ(samples.values.size(), 6u);
  EXPECT_EQ(std::count(samples.detects.begin() + 1, samples.detects.end(), false), 1) << "lead's 4";
}

TEST_F(ProgramRiskScreeningTest, TheSelectedSamplesAndTheBlocksStandAsOneContaminant) {
  analysis::RiskScreening::Samples samples;
  bool ok = false;
  screening.CalculateSelectedDataStatistics(kova::CurrentSession(), "Arsenic", samples, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(samples.firstPositions, (std::vector<long>{0, 1}));
  EXPECT_EQ(samples.values, (std::vector<double>{0, 1, 2, 10}));
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // Only the 3 is taken: the second block has no value and the 8 is excluded. Block values count
  // as detects.
  analyte.blockValues = {0, 3, kNoValue, 8};
  analyte.blockIncluded = {false, true, true, false};
  screening.CollectIncludedBlockValues(kova::CurrentSession(), "Arsenic", samples, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(samples.values, (std::vector<double>{0, 3}));
  EXPECT_EQ(samples.detects, (std::vector<bool>{false, true}));
  // Leaves one included block, which has no value, and no included point, so both calls must fail.
  // They must also leave the samples of the last success in place.
  analyte.blockIncluded = {false, false, true, false};
  analyte.dataIncluded = {false, false, false, false, false};
  screening.CollectIncludedBlockValues(kova::CurrentSession(), "Arsenic", samples, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(samples.values, (std::vector<double>{0, 3})) << "left as they were";
  screening.CalculateSelectedDataStatistics(kova::CurrentSession(), "Arsenic", samples, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(prompts.told, (std::vector<std::string>{"No block values are currently available.",
                                                    "No data are currently selected."}));
}

TEST_F(ProgramRiskScreeningTest, TheCustomScreenOfDataTakesTheStatisticOfTheIncludedPoints) {
  SelectCustomAnalysis();
  // The same statistics as for the risk table, with code 16 also giving the largest value. Code 5
  // is no statistic: the screen is still shown, with the value that stands for none.
  struct Case {
    long code;
    double expected;
  } cases[] = {
      // Included points 1, 2 and 10 (the excluded 50 does not count);
      // R: x <- c(1, 2, 10); mean(x) + qt(0.95, 2) * sd(x) / sqrt(3)
      {18, 12.6494559116}, {20, 10}, // the smaller of the largest detect 10 and that limit
      {17, 13.0 / 3},      {16, 10}, {6, 10}, {5, kNoValue}, // no statistic code
  };
  for (const Case &c : cases) {
    kova::test::CustomScreenRecorder screen;
    screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, false, c.code);
    EXPECT_EQ(screen.shown, 1) << c.code;
    EXPECT_EQ(screen.indexes, (std::vector<long>{7}));
    ASSERT_EQ(screen.concentrations.size(), 1u);
    EXPECT_NEAR(screen.concentrations[0], c.expected, 1e-8) << c.code;
  }
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ProgramRiskScreeningTest, TheCustomScreenOfAPooledEntryTakesItsMembersAtTheIncludedPoints) {
  SelectCustomAnalysis();
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  kova::test::CustomScreenRecorder screen;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, false, 18);
  EXPECT_EQ(screen.shown, 1);
  EXPECT_EQ(screen.indexes, (std::vector<long>{7, 9, 11}));
  // At the included points arsenic has 1, 2, 10 and lead 4 (no detect, taken at half by the
  // project's non-detect option) and 6; copper none.
  // R: x <- c(1, 2, 10); mean(x) + qt(0.95, 2) * sd(x) / sqrt(3)
  //    y <- c(4 / 2, 6); mean(y) + qt(0.95, 1) * sd(y) / sqrt(2)
  ASSERT_EQ(screen.concentrations.size(), 3u);
  EXPECT_NEAR(screen.concentrations[0], 12.6494559116, 1e-8);
  // Half of the non-detect 4 is 2, so the values are 2 and 6 with mean 4 and standard deviation
  // 2.8284. The limit is 4 + 6.3138 * 2.8284 / 1.4142 = 16.6275.
  EXPECT_NEAR(screen.concentrations[1], 16.6275030294, 1e-8);
  EXPECT_EQ(screen.concentrations[2], 0);
  kova::test::CustomScreenRecorder minimum;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), minimum, false, 20);
  // With code 20 the largest detect wins for both, 10 against 12.65 and 6 against 16.63, and
  // copper stays at 0.
  EXPECT_EQ(minimum.concentrations, (std::vector<double>{10, 6, 0}));
}

TEST_F(ProgramRiskScreeningTest, TheCustomScreenOfAPooledEntryLeavesOutTheUnregisteredAndTheExcluded) {
  SelectCustomAnalysis();
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  // Lead stays registered but is excluded, and copper stays included but is unregistered, so each
  // flag is shown to remove a member by itself. The spreadsheet view differs here: it also shows
  // registered contaminants that are not included.
  kova::CurrentSession().Contaminants().included[static_cast<size_t>(lead)] = false;
  kova::CurrentSession().Contaminants().registered[static_cast<size_t>(copper)] = false;
  kova::test::CustomScreenRecorder screen;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, false, 6);
  EXPECT_EQ(screen.indexes, (std::vector<long>{7}));
  EXPECT_EQ(screen.concentrations, (std::vector<double>{10}));
}

TEST_F(ProgramRiskScreeningTest, ACancelledPoolShowsNoCustomScreen) {
  SelectCustomAnalysis();
  struct Cancels : kova::Feedback {
    bool IsCanceled() const override { return true; }
  };
  // Installed after the project and the analysis are set up, so that the cancel meets the
  // screening and not the preparation.
  kova::SetSingleProgressFactory([](const std::string &, bool) { return std::make_unique<Cancels>(); });
  kova::CurrentSession().SetCurrentContaminant(PooledSoil());
  kova::test::CustomScreenRecorder screen;
  screening.ScreenAgainstCustomValues(kova::CurrentSession(), screen, false, 20);
  EXPECT_EQ(screen.shown, 0);
  EXPECT_TRUE(screen.concentrations.empty());
  EXPECT_TRUE(prompts.told.empty()) << "a cancel is the analyst's own";
}

} // namespace
