/*
 * Runs the main form's ecological commands and checks which library calls they make, what data
 * they hand over and what they store in the project and the session. The set-up, benchmark and
 * risk objects come from fakes whose calls appear in a log, and the benchmark fake also keeps the
 * samples it receives. The concentrations normally come from a fake screening; two tests switch to
 * the program's own screening to check the arithmetic. Lists kept by contaminant number have a
 * filler at 0, followed by 1 Arsenic, 2 Benzene, 3 Copper and 4 a stored result.
 */
#include "tests/main/ui/RiskCommandsTestSupport.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/plot/PictureContentTests.h"

using namespace modGlobalVariables;
using namespace riskfakes;
using namespace risktest;
namespace gr = modGlobalizedRoutines;

namespace {

class EcologicalCommandsTest : public RiskCommandsTest {
protected:
  // The ecological analysis set up, with Arsenic registered under its benchmark name.
  void SetUpEcology() {
    SetUpAnalysis(3);
    // Arsenic and Copper are linked to benchmarks under their own numbers, 1 and 3. Benzene is
    // left unregistered with index 0, which gives the rematch test something to change.
    WriteIndexTable("Ecological Indexes", {false, true, false, true, true},
                    {"", "Arsenic (benchmark)", "Benzene", "Copper (benchmark)", "Result A"},
                    {0, 1, 0, 3, 4});
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(3);
    // Because the screening statistic is 17 and the exposure statistic 18, the log shows which one
    // a command used: viewing and screening benchmarks ask for 17, doses and pooled ratios for 18.
    kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(3, 17);
    kova::CurrentSession().Records().analysisTypes->setExposureStatistic(3, 18);
  }

  // The makers below run when a command asks for an object, and reach these two members through
  // this. Declared first, they exist before the fakes are installed and until after those are
  // removed.
  EcoScript script;
  std::vector<EcoBenchmarkScreening::Samples> given;
  InstalledFake<EcologicalRiskSetup> setupFake{
      [this] { return std::make_unique<EcologicalRiskSetupFake>(script); }};
  InstalledFake<EcoBenchmarkScreening> benchmarksFake{
      [this] { return std::make_unique<EcoBenchmarkScreeningFake>(given); }};
  InstalledFake<EcoRisk> riskFake{[] { return std::make_unique<EcoRiskFake>(); }};
};

TEST_F(EcologicalCommandsTest, SetUpMatchesTheEcologicalMediaAndListsTheAnalysis) {
  // Positions here follow the wizard's list, not the contaminant numbers: 1 is Arsenic and 2 is
  // Copper, which is contaminant 3. Copper is unmatched, so its row 3 gets flag 0 and keeps its
  // plain name. Benzene is never offered to the wizard and gets flag 1 with index 0.
  script.matched = {false, true, false};
  script.names = {"", "Arsenic (benchmark)", ""};
  script.cas = {"", "7440-38-2", ""};
  frame().RunCommand("mnuEcologicalRiskSetup");
  // Soil and biota are ecological media; groundwater and the stored result are not.
  EXPECT_EQ(Log().front(), "ShowEcoRiskWizard Arsenic,Copper|7440-38-2,7440-50-8");
  EXPECT_EQ(
      projecttest::Rows(*db, "SELECT TableIndexer, [Officially Assigned] <> 0, [Assigned Contaminant Names], "
                             "[Index] FROM [Ecological Indexes] ORDER BY TableIndexer"),
      (std::vector<std::vector<std::string>>{{"1", "1", "Arsenic (benchmark)", "1"},
                                             {"2", "1", "Benzene", "0"},
                                             {"3", "0", "Copper", "0"},
                                             {"4", "1", "Result A", "4"}}));
  const clsAnalysisTypes stored = Stored();
  EXPECT_TRUE(stored.Setup(3));
  EXPECT_EQ(stored.ExposureStatistic(3), 20);
  EXPECT_EQ(stored.ScreeningStatistic(3), 16);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 3);
  EXPECT_EQ(AnalysisList(), (QStringList{"General", "Ecological"}));
  EXPECT_EQ(Log().back(), "step 1");
}

TEST_F(EcologicalCommandsTest, SetUpThatDoesNotCompleteStillMovesToTheFirstStep) {
  script.completes = false;
  const auto before = projecttest::Content(*db);
  frame().RunCommand("mnuEcologicalRiskSetup");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_FALSE(kova::CurrentSession().Records().analysisTypes->Setup(3));
  // The form goes on to the first step just as after a completed set-up, although nothing was
  // stored or registered.
  EXPECT_EQ(Log().back(), "step 1");
}

TEST_F(EcologicalCommandsTest, SetUpThatCannotBeStoredLeavesTheProjectAsItWas) {
  script.matched = {false, true, true};
  script.names = {"", "Arsenic", "Copper"};
  script.cas = {"", "a", "c"};
  frame().RunCommand("mnuEcologicalRiskSetup");
  // The undisturbed run above gives the result that a stored set-up must equal as a whole, so that
  // a partly written index table cannot pass for a finished one.
  const StoredSetUp complete = ReadStoredSetUp("Ecological Indexes");
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        // Starts from a new project each time, because the run above has already stored an
        // ecological set-up. Without this, Setup(3) would be true before the command and the
        // branches below would tell nothing.
        MakeProject();
        const auto before = projecttest::Content(*db);
        responder.clear();
        probe.Arm();
        frame().RunCommand("mnuEcologicalRiskSetup");
        probe.Disarm();
        if (!probe.reached) {
          EXPECT_EQ(ReadStoredSetUp("Ecological Indexes"), complete) << probe.What();
          return;
        }
        // Stands ahead of the branch because a message is due in both cases, whether the set-up
        // was kept or undone.
        EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
        // The session's registration decides what the database must hold: the complete set-up if
        // it is set, the content from before the command if not.
        if (kova::CurrentSession().Records().analysisTypes->Setup(3)) {
          EXPECT_EQ(ReadStoredSetUp("Ecological Indexes"), complete) << probe.What();
          // The stored set-up stays; the refresh or the switch to the first data name that
          // failed after it says so.
          const QString said = responder.promptTexts().last();
          EXPECT_TRUE(said.endsWith("occurred while refreshing the analysis lists.") ||
                      said.endsWith("The choice was not completed."))
              << probe.What() << ": " << said.toStdString();
          return;
        }
        EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
        // The settings carry a flag of their own for this analysis. If it stayed true after the
        // set-up was undone, it would contradict the records.
        EXPECT_FALSE(kova::CurrentSession().Settings().analysisIsSetUp[3]) << probe.What();
      });
  EXPECT_GT(failures, 3);
}

TEST_F(EcologicalCommandsTest, SetUpWithoutAContaminantOfAnEcologicalMediumSaysSoAndOpensNoWizard) {
  // Puts contaminants 1 to 3 into medium 3 and the stored result into 10. Neither counts as
  // ecological, so the wizard would have an empty list.
  kova::CurrentSession().Contaminants().mediumOf = {0, 3, 3, 3, 10};
  const auto before = projecttest::Content(*db);
  Log().clear();
  frame().RunCommand("mnuEcologicalRiskSetup");
  EXPECT_EQ(responder.promptTexts(), QStringList{"No contaminants in ecological media."});
  // A search with rfind from position 0 can match only at the very start, so a result of 0 would
  // mean that the logged call begins with the wizard's name.
  for (const std::string &call : Log())
    EXPECT_NE(call.rfind("ShowEcoRiskWizard", 0), 0u) << call;
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_FALSE(kova::CurrentSession().Records().analysisTypes->Setup(3));
}

// The program's question, then the library's own ("Delete Ecological Setup").
TEST_F(EcologicalCommandsTest, DeletionIsConfirmedTwiceAndAlwaysLeavesTheGeneralAnalysis) {
  SetUpEcology();
  CreatePlainTable(*db, "Ecological SO Benchmarks");
  // One answer is enough: the library's question is answered by the fake and shows up in the log,
  // not among the prompts.
  responder.queueMessage(forms::vbYes);
  frame().RunCommand("mnuDeleteEcologicalRisk");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Are you sure you want to delete your ecological analysis?"});
  EXPECT_TRUE(Logged("DeleteEcoSetup ask")) << "the library asks its own question";
  EXPECT_FALSE(projecttest::HasTable(*db, "Ecological SO Benchmarks"));
  EXPECT_FALSE(projecttest::HasTable(*db, "Ecological Indexes"));
  EXPECT_FALSE(Stored().Setup(3));
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
}

// A No to the library's question keeps everything: its tables, the index table and the
// analysis's registration.
TEST_F(EcologicalCommandsTest, DeletionAnsweredNoInTheLibrarysQuestionDeletesNothing) {
  SetUpEcology();
  CreatePlainTable(*db, "Ecological SO Benchmarks");
  // The user has already said Yes to the program at this point, so the program must wait for the
  // library's answer before it touches the index table, the registration or the selection.
  script.deletionConfirmed = false;
  const auto before = projecttest::Content(*db);
  Log().clear();
  responder.queueMessage(forms::vbYes);
  frame().RunCommand("mnuDeleteEcologicalRisk");
  EXPECT_TRUE(Logged("DeleteEcoSetup ask"));
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_TRUE(kova::CurrentSession().Records().analysisTypes->Setup(3));
  EXPECT_TRUE(Stored().Setup(3));
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 3);
}

TEST_F(EcologicalCommandsTest, DeletionAnsweredNoDeletesNothing) {
  SetUpEcology();
  CreatePlainTable(*db, "Ecological SO Benchmarks");
  const auto before = projecttest::Content(*db);
  Log().clear();
  responder.queueMessage(forms::vbNo);
  frame().RunCommand("mnuDeleteEcologicalRisk");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Are you sure you want to delete your ecological analysis?"});
  // A No to the program's question ends the command before the library is asked at all.
  EXPECT_FALSE(Logged("DeleteEcoSetup ask"));
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_TRUE(kova::CurrentSession().Records().analysisTypes->Setup(3));
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 3);
}

TEST_F(EcologicalCommandsTest, PooledBenchmarksPairEachNameWithItsOwnConcentrationAndSamples) {
  SetUpEcology();
  // Soil holds Arsenic and, for this test, Copper; Arsenic has no included sample.
  kova::CurrentSession().Contaminants().mediumOf[3] = 2;
  // The medium of each contaminant, the count per medium and the list of members describe the same
  // thing and must agree: soil now has two members, 1 and 3. The last element, kContaminants + 2,
  // is soil's pooled entry and is not part of the count.
  kova::CurrentSession().Contaminants().countPerMedium[2] = 2;
  kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 3, kContaminants + 2};
  kova::CurrentSession().SetCurrentContaminant(kContaminants + 2);
  // Samples are asked for 1 and 3, but after Arsenic yields none, concentrations are asked for 3
  // alone.
  screening.withoutSamples = {1};
  frame().RunCommand("mnuCalculateRatios");
  EXPECT_EQ(Log(), (std::vector<std::string>{"samples 1,3", "concentrations 3|18", "release report",
                                             "ShowBenchmarkRatios 2|Copper (benchmark)", "reload report"}));
  ASSERT_EQ(given.size(), 1u);
  // Copper, the second member of soil, moves up to position 1 in the names, concentrations and
  // values alike. If Arsenic were dropped from one list and not from another, Copper's 30 would
  // stand beside Arsenic's name.
  EXPECT_EQ(given[0].concentrations, (std::vector<double>{0.0, 30.0}));
  EXPECT_EQ(given[0].contaminantNames, given[0].analyteNames);
  EXPECT_EQ(given[0].values, (std::vector<double>{0.0, 3.0}));
}

TEST_F(EcologicalCommandsTest, PooledDoseTakesEveryRegisteredIncludedContaminant) {
  SetUpEcology();
  kova::CurrentSession().Contaminants().mediumOf[3] = 2;
  kova::CurrentSession().Contaminants().countPerMedium[2] = 2;
  kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 3, kContaminants + 2};
  kova::CurrentSession().SetCurrentContaminant(kContaminants + 2);
  frame().RunCommand("mnuShowDailyExposureDose");
  // The dose works on concentrations alone, so no samples are requested; both members go in, at
  // the exposure statistic 18.
  EXPECT_EQ(Log(), (std::vector<std::string>{"concentrations 1,3|18", "release report",
                                             "ShowDailyExposureDose 2|Arsenic (benchmark),Copper (benchmark)",
                                             "reload report"}));
}

TEST_F(EcologicalCommandsTest, SingleContaminantCommandsByTheirStatisticAndSamples) {
  SetUpEcology();
  // The cases show three patterns. Viewing and screening benchmarks take the screening statistic
  // 17 and the selected samples; the daily dose, risk ratio and rad dose take the exposure
  // statistic 18 without samples; the TRV values need neither.
  struct Case {
    const char *command;
    std::vector<std::string> log;
  } cases[] = {
      {"mnuViewBenchmarks",
       {"current concentration 17", "selected samples Arsenic", "release report",
        "ShowBenchmarkValues 2|Arsenic (benchmark)", "reload report"}},
      {"mnuBenchmarkScreen",
       {"current concentration 17", "selected samples Arsenic", "release report",
        "ShowBenchmarkScreens 2|Arsenic (benchmark)", "reload report"}},
      {"mnuShowDailyExposureDose",
       {"current concentration 18", "release report", "ShowDailyExposureDose 2|Arsenic (benchmark)",
        "reload report"}},
      {"mnuShowDailyRiskRatio",
       {"current concentration 18", "release report", "ShowDailyRiskRatio 2|Arsenic (benchmark)",
        "reload report"}},
      {"mnuShowDailyRadDose",
       {"current concentration 18", "release report", "ShowDailyRadDose 2|Arsenic (benchmark)",
        "reload report"}},
      {"mnuShowTRVValues", {"release report", "ShowTRVValues 2|Arsenic (benchmark)", "reload report"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    // The whole log is compared in each pass, so the calls of the previous command have to be
    // gone.
    Log().clear();
    frame().RunCommand(c.command);
    EXPECT_EQ(Log(), c.log);
  }
}

TEST_F(EcologicalCommandsTest, ScreeningCommandsDoNothingForAnUnregisteredContaminantOrAnEmptyPool) {
  SetUpEcology();
  const char *commands[] = {"mnuViewBenchmarks", "mnuBenchmarkScreen", "mnuCalculateRatios",
                            "mnuShowDailyExposureDose"};
  // Arsenic is the current contaminant, so the first round meets an unregistered one. It is also
  // the only contaminant of soil in this project, so the pooled entry chosen for the second round
  // has nothing left to pool.
  kova::CurrentSession().Contaminants().registered[1] = false;
  for (const char *command : commands)
    frame().RunCommand(command);
  kova::CurrentSession().SetCurrentContaminant(kContaminants + 2);
  for (const char *command : commands)
    frame().RunCommand(command);
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(EcologicalCommandsTest, BenchmarkTableOnAnEstimateMapDoesNothingAndRatiosUseTheBlocks) {
  SetUpEcology();
  glPictureContent = 8;
  kova::CurrentSession().Analyte().blockValues = {1.0, 3.0, 8.0};
  // The third block is excluded, so the concentration is (1 + 3) / 2 = 2; with the 8 counted in it
  // would be 4.
  kova::CurrentSession().Analyte().blockIncluded = {true, true, false};
  frame().RunCommand("mnuViewBenchmarks");
  EXPECT_TRUE(Log().empty());
  frame().RunCommand("mnuCalculateRatios");
  EXPECT_EQ(Log(), (std::vector<std::string>{"block samples Arsenic", "release report",
                                             "ShowBenchmarkRatios 2|Arsenic (benchmark)", "reload report"}));
  ASSERT_EQ(given.size(), 1u);
  // The mean of the included blocks, 1 and 3.
  EXPECT_EQ(given[0].concentrations, (std::vector<double>{0.0, 2.0}));
  // The session's data outlive the test, so they are emptied for the next one.
  kova::CurrentSession().Analyte() = CurrentAnalyteData();
}

// The current data as the data picture of Arsenic leaves them: its samples 5 at (0, 0) and 7 at
// (10, 10), both included.
CurrentAnalyteData &ArsenicsTwoSamples() {
  // The session's own object is returned by reference, so a change that a test makes to it later
  // is what the next command reads.
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // Starting from empty data removes the blocks and samples of any earlier picture. Samples are
  // counted from 1, with a filler at 0.
  analyte = CurrentAnalyteData();
  analyte.sampleEastings = {0, 0, 10};
  analyte.sampleNorthings = {0, 0, 10};
  analyte.sampleDepths = {0, 0, 0};
  analyte.sampleValues = {0, 5, 7};
  analyte.sampleDetects = {false, true, true};
  analyte.dataIncluded = {false, true, true};
  return analyte;
}

TEST_F(EcologicalCommandsTest, TheProgramsScreeningGivesTheBenchmarkTableTheIncludedSamplesOfTheProject) {
  SetUpEcology();
  analysis::SetRiskScreening(nullptr); // the program's own, on the project's samples
  // The data picture of Arsenic: its samples 5 at (0, 0) and 7 at (10, 10), both included.
  CurrentAnalyteData &analyte = ArsenicsTwoSamples();
  frame().RunCommand("mnuViewBenchmarks");
  ASSERT_EQ(given.size(), 1u);
  // Both samples are included: (5 + 7) / 2 = 6.
  EXPECT_EQ(given[0].concentrations, (std::vector<double>{0.0, 6.0})) << "the mean, statistic 17";
  EXPECT_EQ(given[0].values, (std::vector<double>{0.0, 5.0, 7.0}));
  // Entry 1 says that Arsenic's samples begin at position 1 of the values, right after the filler.
  EXPECT_EQ(given[0].firstPositions, (std::vector<long>{0, 1}));
  // The pooled entry of soil retrieves Arsenic's samples from the project at those places; only
  // the one at (10, 10) is included now.
  analyte.dataIncluded = {false, false, true};
  kova::CurrentSession().SetCurrentContaminant(kContaminants + 2);
  frame().RunCommand("mnuViewBenchmarks");
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[1].analyteNames, (std::vector<std::string>{"", "Arsenic (benchmark)"}));
  // With the 5 left out, the mean is that of 7 alone. A 6 here would show that the inclusion flags
  // were not applied to samples read from the project.
  EXPECT_EQ(given[1].concentrations, (std::vector<double>{0.0, 7.0}));
  EXPECT_EQ(given[1].values, (std::vector<double>{0.0, 7.0}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  analyte = CurrentAnalyteData();
}

// The daily exposure dose is a dose of the concentration: of the block estimates on the
// estimate map, of the samples on the contoured dose map, whose blocks are doses already.
TEST_F(EcologicalCommandsTest, TheDoseWindowTakesConcentrationsWhateverMapIsShown) {
  SetUpEcology();
  // Statistic 17 is the mean, which lets the expected concentrations be worked out by hand.
  kova::CurrentSession().Records().analysisTypes->setExposureStatistic(3, 17);
  analysis::SetRiskScreening(nullptr); // the program's own, on the project's samples
  // Arsenic's samples 5 and 7, both included: their mean is 6.
  CurrentAnalyteData &analyte = ArsenicsTwoSamples();
  // The three blocks are all marked as included, so the one not estimated has to be left out by
  // its value: averaging -1e20 with 4 and 10 would give about -3.3e19.
  analyte.blockIncluded = {false, true, true, true};
  // The picture content decides the source. Content 8 uses the blocks, as in (1 + 2 + 6) / 3 = 3;
  // contents 33, 17 and 10 give the samples' mean of 6, whatever their blocks hold.
  struct Case {
    long content;
    std::vector<double> blocks;
    double concentration;
  } cases[] = {
      // The estimates 4 and 10 beside a block not estimated: their mean, 7.
      {8, {0, 4.0, -1e20, 10.0}, 7.0},
      {8, {0, 1.0, 2.0, 6.0}, 3.0},
      // Doses of 0.05 mg/kg/day and so on are no concentrations: the samples' mean.
      {33, {0, 0.05, 0.04, 0.06}, 6.0},
      // Benchmark ratios and flags neither.
      {17, {0, 0.5, 0.7, 0.9}, 6.0},
      {10, {0, -1, 1, -1}, 6.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content);
    glPictureContent = c.content;
    analyte.blockValues = c.blocks;
    // The list is reached through the class, because the maker builds a new EcoRiskFake on
    // request. It is emptied in each pass so that the check sees one command's concentration.
    EcoRiskFake::DoseConcentrations().clear();
    frame().RunCommand("mnuShowDailyExposureDose");
    EXPECT_EQ(EcoRiskFake::DoseConcentrations(), (std::vector<double>{0.0, c.concentration}));
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  analyte = CurrentAnalyteData();
}

TEST_F(EcologicalCommandsTest, RematchRelinksTheChosenContaminantInTheIndexTable) {
  SetUpEcology();
  windows.chosenContaminant = 2;
  script.rematchName = "Benzene (benchmark)";
  script.rematchCas = "71-43-2";
  frame().RunCommand("mnuSingleContaminantRematch");
  EXPECT_TRUE(Logged("SingleContaminantRematch Benzene|cas"));
  // Benzene goes from unregistered with index 0 to registered with index 2, its own contaminant
  // number. The rematch of a custom analysis stores the matched row instead.
  EXPECT_EQ(projecttest::Rows(
                *db, "SELECT [Officially Assigned] <> 0, [Assigned Contaminant Names], "
                     "[Assigned CasNumbers], [Index] FROM [Ecological Indexes] WHERE TableIndexer = 2"),
            (std::vector<std::vector<std::string>>{{"1", "Benzene (benchmark)", "71-43-2", "2"}}));
  EXPECT_TRUE(kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(EcologicalCommandsTest, RematchWithoutAReplacementChangesNothing) {
  SetUpEcology();
  // The window closes without a replacement, so neither the index table nor the picture may
  // change.
  script.rematchSelected = false;
  const auto before = projecttest::Content(*db);
  frame().RunCommand("mnuSingleContaminantRematch");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(dispatcher.redraws, 0);
}

TEST_F(EcologicalCommandsTest, HistogramBrowseAndEditorsRunInTheReportFrame) {
  SetUpEcology();
  // These commands write into one log, so their order here is the order expected below. Each must
  // release the report before its window opens and reload it afterwards.
  for (const char *command :
       {"mnuShowBenchmarkHistogram", "mnuViewAllBenchmarks", "mnuBrowseBenchmarkHistogramFrom",
        "mnusetPhysicalParameters", "mnuSetTerrestrialExposureParameters",
        "mnuSetTerrestrialContaminantParameters"})
    frame().RunCommand(command);
  // The version check runs outside that frame, so its entry stands alone at the end of the log.
  frame().RunCommand("mnuCheckEcoVersion");
  // The histogram receives the contaminant's plain name, Arsenic, while the editor of terrestrial
  // contaminant parameters receives the registered one, Arsenic (benchmark).
  EXPECT_EQ(
      Log(),
      (std::vector<std::string>{
          "release report", "ShowBenchmarkHistogram 2||Arsenic", "reload report", "release report",
          "BrowseBenchmarkTables 2", "reload report", "release report", "BrowseBenchmarkHistograms 2",
          "reload report", "release report", "SetPhysicalParameters", "reload report", "release report",
          "SetTerrestrialExposureParameters", "reload report", "release report",
          "SetTerrestrialContaminantParameters Arsenic (benchmark)", "reload report", "CheckEcoVersion"}));
}

TEST_F(EcologicalCommandsTest, RatiosKeyRunsTheBenchmarkRatiosOfTheEcologicalAnalysis) {
  SetUpEcology();
  // What a tool key does depends on the selected analysis: TableScreenTool leads to the benchmark
  // screen here, but to the custom screen when a custom analysis is selected.
  EXPECT_TRUE(frame().RunCommand("DataRiskTool"));
  EXPECT_TRUE(Logged("ShowBenchmarkRatios 2|Arsenic (benchmark)"));
  // Cleared so that the second check looks only at calls made by the second key.
  Log().clear();
  EXPECT_TRUE(frame().RunCommand("TableScreenTool"));
  EXPECT_TRUE(Logged("ShowBenchmarkScreens 2|Arsenic (benchmark)"));
}

} // namespace
