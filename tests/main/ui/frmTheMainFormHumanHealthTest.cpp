/*
 * Drives the main window's human-health commands by menu and tool key, then checks what reached
 * the project database, the session records and the shared call log. The fixtures put fakes in
 * place of the set-up wizard, the tables, the editors and the relink window; a test fills a
 * script, runs a command and reads the tables back. One fixture leaves the relink window real and
 * works on a profile file it writes itself. The write-failure tests repeat a command under a fault
 * probe and compare the project with a snapshot taken beforehand. The last test needs no project
 * and puts its questions straight to the frame.
 */
#include "tests/main/ui/CommandStateRunCount.h"
#include "tests/main/ui/RiskCommandsTestSupport.h"

#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/commands/CustomCommands.h"
#include "main/ui/commands/EcologicalCommands.h"
#include "main/ui/commands/HumanHealthCommands.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "platform/dao/Database.h"
#include "tests/support/HumanHealthProjectTables.h"

#include <QLineEdit>

#include "main/core/Session.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToxicologicalProfilesFile.h"

using namespace riskfakes;
using namespace risktest;
namespace gr = modGlobalizedRoutines;

namespace {

// A human-health controller of the test's own on the program's main window, with the
// controllers it reaches, so that the table it keeps can be seen.
struct HumanHealthControllers {
  // The human-health controller is handed the other three, so a call on it works with the same
  // support object that the ecological and custom controllers were given.
  explicit HumanHealthControllers(frmTheMainForm &frame)
      : support(frame), ecological(frame, support), custom(frame, support),
        humanHealth(frame, support, ecological, custom) {}
  // Members are built in declaration order, whatever the initialiser list says. Support must stay
  // first and the human-health controller last, or a constructor would be handed a reference to an
  // object that does not exist yet.
  commands::RiskAnalysisSupport support;
  commands::EcologicalCommands ecological;
  commands::CustomCommands custom;
  commands::HumanHealthCommands humanHealth;
};

// ---------------------------------------------------------------- human health

class HumanHealthCommandsTest : public RiskCommandsTest {
protected:
  // Carries data both ways: the test sets the wizard's answers before the command and reads the
  // given... fields after it. It stands before setupFake because that factory reads it through
  // this; being destroyed later, it is still there for as long as the factory is installed.
  HumanHealthScript script;
  InstalledFake<HumanHealthRiskSetup> setupFake{
      [this] { return std::make_unique<HumanHealthRiskSetupFake>(script); }};
  // The table and editor fakes take no script. What they were called with is read from Log(), and
  // a test makes a table run fail through screening.ok.
  InstalledFake<HumanHealthTable> tableFake{[] { return std::make_unique<HumanHealthTableFake>(); }};
  InstalledFake<HumanHealth> editorsFake{[] { return std::make_unique<HumanHealthFake>(); }};

  // The wizard matches Arsenic (row 7 of "Chemical Parameters") and not Benzene.
  void ScriptMatches() {
    // Element 0 is a filler, so index 1 answers for Arsenic and index 2 for Benzene. Benzene gets
    // a name, a CAS text and pointer 9 although its match is false, which lets a test see that the
    // answers of an unmatched entry are dropped.
    script.matched = {false, true, false};
    script.names = {"", "ARSENIC", "BENZENE"};
    script.cas = {"", "7440-38-2 (tox)", "71-43-2 (tox)"};
    script.pointers = {0, 7, 9};
  }
};

// Follows one set-up through all its effects: the lists handed to the wizard, the rows of the
// index table, the stored analysis record and the session's own copies.
TEST_F(HumanHealthCommandsTest, SetUpGivesTheWizardTheHumanHealthContaminantsAndStoresItsMatches) {
  ScriptMatches();
  // Both values differ from the defaults, so finding 20 and 16 stored later proves that they were
  // replaced and not merely left alone.
  kova::CurrentSession().Records().analysisTypes->setExposureStatistic(2, 6);
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(2, 17);
  frame().RunCommand("mnuHumanHealthRiskSetup");

  // Only soil and groundwater contaminants reach the wizard, one after another.
  EXPECT_EQ(script.givenNames, (std::vector<std::string>{"", "Arsenic", "Benzene"}));
  EXPECT_EQ(script.givenCas, (std::vector<std::string>{"", "7440-38-2", "71-43-2"}));
  EXPECT_FALSE(script.givenPreviouslySetup);
  // Row 1 takes the wizard's spelling, CAS text and pointer 7. Row 2 was not matched, so it keeps
  // the project's own name and CAS number with index 0, although the script offered 9. Copper
  // never went to the wizard, yet it is stored as assigned with index 0.
  EXPECT_EQ(projecttest::Rows(
                *db, "SELECT TableIndexer, [Officially Assigned], [Assigned Contaminant Names], "
                     "[Assigned CasNumbers], [Index] FROM [Human Health Indexes] ORDER BY TableIndexer"),
            (std::vector<std::vector<std::string>>{{"1", "True", "ARSENIC", "7440-38-2 (tox)", "7"},
                                                   {"2", "False", "Benzene", "71-43-2", "0"},
                                                   {"3", "True", "Copper", "7440-50-8", "0"},
                                                   {"4", "True", "Result A", "", "4"}}));
  // The first set-up since opening starts from the default statistics; both are stored.
  const clsAnalysisTypes stored = Stored();
  EXPECT_TRUE(stored.Setup(2));
  EXPECT_EQ(stored.ExposureStatistic(2), 20);
  EXPECT_EQ(stored.ScreeningStatistic(2), 16);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2);
  EXPECT_TRUE(kova::CurrentSession().Settings().analysisIsSetUp[2]);
  EXPECT_EQ(AnalysisList(), (QStringList{"General", "Human Health"}));
  // The session lists must agree with the table just read: entry 2 is the unmatched Benzene, and
  // entry 1 holds the same pointer 7 as row 1.
  EXPECT_FALSE(kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().analysisIndex[1], 7);
  // A set-up that succeeds is silent. The write-failure test further down relies on this when it
  // takes a prompt as the sign of a failed write.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(HumanHealthCommandsTest, SecondSetUpWhileOpenKeepsTheChosenStatistics) {
  ScriptMatches();
  // This flag alone separates the run from a first set-up. With it on, 6 and 17 survive; with it
  // off, the same command stores 20 and 16.
  kova::CurrentSession().Settings().analysisIsSetUp[2] = true;
  kova::CurrentSession().Records().analysisTypes->setExposureStatistic(2, 6);
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(2, 17);
  frame().RunCommand("mnuHumanHealthRiskSetup");
  EXPECT_EQ(Stored().ExposureStatistic(2), 6);
  EXPECT_EQ(Stored().ScreeningStatistic(2), 17);
}

TEST_F(HumanHealthCommandsTest, WizardThatDoesNotCompleteChangesNothing) {
  script.completes = false;
  const auto before = projecttest::Content(*db);
  // Created right before the command so that only runs caused by it are counted. The expected
  // count of 1 shows that the rules still run once when the wizard gives up.
  CommandStateRunCount ruleRuns(frame());
  frame().RunCommand("mnuHumanHealthRiskSetup");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_FALSE(kova::CurrentSession().Records().analysisTypes->Setup(2));
  // A completed set-up would have moved the selection to 2, so staying at 1 shows that the command
  // stopped before that step.
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  EXPECT_EQ(ruleRuns.count(), 1);
}

TEST_F(HumanHealthCommandsTest, SetUpWithoutResetLeavesTheIndexTableButStoresTheSetUp) {
  ScriptMatches();
  // The wizard still completes here, but without asking for a reset. The two effects must
  // therefore part: the index table is left alone, while the set-up flag and the selection are
  // stored.
  script.reset = false;
  // These rows differ from what the script would write, for instance "As" with 5 against "ARSENIC"
  // with 7, so a rewrite of the table could not pass unnoticed.
  WriteIndexTable("Human Health Indexes", {false, true, false, true, true}, {"", "As", "Bz", "Cu", "R"},
                  {0, 5, 0, 0, 4});
  const auto indexes = projecttest::Rows(*db, "SELECT * FROM [Human Health Indexes] ORDER BY TableIndexer");
  frame().RunCommand("mnuHumanHealthRiskSetup");
  EXPECT_EQ(projecttest::Rows(*db, "SELECT * FROM [Human Health Indexes] ORDER BY TableIndexer"), indexes);
  EXPECT_TRUE(Stored().Setup(2));
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2);
}

TEST_F(HumanHealthCommandsTest, SetUpThatCannotBeStoredLeavesTheProjectAsItWas) {
  ScriptMatches();
  // One run without faults yields the reference state. Each probed run that manages to store its
  // set-up must end up equal to it.
  frame().RunCommand("mnuHumanHealthRiskSetup");
  const StoredSetUp complete = ReadStoredSetUp("Human Health Indexes");
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::Persistent, 200, [&](kova::test::FaultProbe &probe) {
        // Each pass needs a fresh project, because a pass before it may have stored its set-up.
        // The snapshot is taken after that and before the probe is armed, so that it shows the
        // untouched project.
        MakeProject();
        const auto before = projecttest::Content(*db);
        responder.clear();
        // The probe is armed around the command only. Otherwise the fault could strike the project
        // building before it or the reads used for checking after it.
        probe.Arm();
        frame().RunCommand("mnuHumanHealthRiskSetup");
        probe.Disarm();
        // The fault was never met, so the command had to run through and must match the reference
        // in full.
        if (!probe.reached) {
          EXPECT_EQ(ReadStoredSetUp("Human Health Indexes"), complete) << probe.What();
          return;
        }
        EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
        // The record in memory tells the two permitted outcomes apart. Either the set-up counts as
        // done and is stored whole, or it does not count and the project must be unchanged; a
        // half-written index table fits neither.
        if (kova::CurrentSession().Records().analysisTypes->Setup(2)) {
          // Stored whole; only bringing the lists up to date afterwards failed, and said so.
          EXPECT_EQ(ReadStoredSetUp("Human Health Indexes"), complete) << probe.What();
          // The stored set-up stays; the refresh or the switch to the first data name that
          // failed after it says so.
          const QString said = responder.promptTexts().last();
          EXPECT_TRUE(said.endsWith("occurred while refreshing the analysis lists.") ||
                      said.endsWith("The choice was not completed."))
              << probe.What() << ": " << said.toStdString();
          return;
        }
        // The flag has to stay off together with the data. If it were on, the next attempt would
        // pass for a second set-up and keep the chosen statistics instead of starting from the
        // defaults.
        EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
        EXPECT_FALSE(kova::CurrentSession().Settings().analysisIsSetUp[2]) << probe.What();
      });
  // Keeps the test from passing without having tested anything: more than three failures must have
  // been met, or the checks above hardly ran.
  EXPECT_GT(failures, 3);
}

TEST_F(HumanHealthCommandsTest, PrgTableKeepsItsTableAndHandsTheReportOverAroundTheCall) {
  // The expected log text is built with std::to_string, which prints six decimals, so these
  // targets read 0.000010 and 2.000000. A target risk such as 1e-7 would print as 0.000000 and
  // could not be told from zero.
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-5);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(2);
  HumanHealthControllers own(frame());
  own.humanHealth.CalculateRBGsMenu();
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "release report", "ShowPRGTable " + std::to_string(1e-5) + "|" + std::to_string(2.0),
                       "reload report"}));
  // An assertion and not an expectation, because the next line dereferences the table and must not
  // run without one.
  ASSERT_TRUE(own.humanHealth.LastTable());
  EXPECT_TRUE(own.humanHealth.LastTable()->KOVAHTMLReportWasUpdated);
}

TEST_F(HumanHealthCommandsTest, ScreenAndRiskKeysRunTheTablesWithTheAnalysisStatistics) {
  SetUpAnalysis(2);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  // The screening and exposure statistics are given different values so that the log shows which
  // one each table took: 17 for the screen table, 18 for the risk table.
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(2, 17);
  kova::CurrentSession().Records().analysisTypes->setExposureStatistic(2, 18);
  // The completes field feeds the fake through screening.ok, and result is what the key must
  // return. The log is where the two keys differ: on failure the screen table still ends with
  // "reload report", the risk table does not.
  struct Case {
    const char *key;
    bool completes;
    bool result;
    std::vector<std::string> log;
  } cases[] = {
      {"TableScreenTool", true, true, {"release report", "ShowPRGScreenTable 0|17", "reload report"}},
      // An incomplete screen table still lets the viewer show the report again.
      {"TableScreenTool", false, false, {"release report", "ShowPRGScreenTable 0|17", "reload report"}},
      {"DataRiskTool", true, true, {"release report", "ShowRiskTable 0|18", "reload report"}},
      // An incomplete risk table ends before the viewer reloads.
      {"DataRiskTool", false, false, {"release report", "ShowRiskTable 0|18"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.completes ? " completes" : " does not complete"));
    // Cleared in each pass because the run on the test's own controllers, further down, adds
    // entries that nobody compares. They would otherwise lead the next case's log.
    Log().clear();
    screening.ok = c.completes;
    EXPECT_EQ(frame().RunCommand(c.key), c.result);
    EXPECT_EQ(Log(), c.log);
    // The table of the key's run is kept with its report-updated event.
    HumanHealthControllers own(frame());
    screening.ok = c.completes;
    // Repeats the run on the test's own controllers, since the frame's run gives no view of the
    // kept table. The return value must be the same by both ways.
    EXPECT_EQ(std::string(c.key) == "TableScreenTool" ? own.humanHealth.TableScreenTool()
                                                      : own.humanHealth.DataRiskTool(),
              c.result);
    // Checked for all four cases, so the table is kept even when its run did not complete.
    EXPECT_TRUE(own.humanHealth.LastTable());
  }
}

// The tables take the blocks as concentrations only where they are estimates of them: a risk,
// dose, probability or flag map leaves the tables to the samples' concentrations.
TEST_F(HumanHealthCommandsTest, TheTablesTakeBlocksOnlyOfAPictureOfConcentrationEstimates) {
  SetUpAnalysis(2);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(2, 17);
  kova::CurrentSession().Records().analysisTypes->setExposureStatistic(2, 18);
  // The blocks field turns into the 1 or 0 that opens the logged argument. Content 13 appears
  // twice, with design kind 1 giving true and kind 3 giving false, so the content alone does not
  // decide.
  struct Case {
    long content, designKind;
    bool blocks;
  } cases[] = {{8, 0, true},   {13, 1, true}, {1, 0, false},  {17, 0, false}, {33, 0, false},
               {10, 0, false}, {9, 0, false}, {14, 0, false}, {13, 3, false}, {37, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "content " << c.content << "/" << c.designKind);
    modGlobalVariables::glPictureContent = c.content;
    kova::CurrentSession().Settings().sampleDesignID = c.designKind;
    // One log covers both keys of a case, which is why the expected list holds two groups of
    // release, show and reload.
    Log().clear();
    frame().RunCommand("TableScreenTool");
    frame().RunCommand("DataRiskTool");
    const std::string blocks = c.blocks ? "1" : "0";
    EXPECT_EQ(Log(), (std::vector<std::string>{"release report", "ShowPRGScreenTable " + blocks + "|17",
                                               "reload report", "release report",
                                               "ShowRiskTable " + blocks + "|18", "reload report"}));
  }
  // Both values live outside the fixture. Without this the content 37 of the last case could carry
  // over into a test that runs later.
  modGlobalVariables::glPictureContent = 0;
  kova::CurrentSession().Settings().sampleDesignID = 0;
}

TEST_F(HumanHealthCommandsTest, StatisticChoiceIsStoredAtOnce) {
  SetUpAnalysis(2);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  // The cases build on each other and must keep their order. The first two store 18 and 6; the
  // last two answer 17 but cancel, so they expect the 18 and 6 left by the earlier ones.
  struct Case {
    const char *command;
    bool exposure;
    bool cancel;
    long answer;
    long expected;
  } cases[] = {{"mnuHHSetScreeningStatistics", false, false, 18, 18},
               {"mnuHHSetExposureStatistics", true, false, 6, 6},
               {"mnuHHSetScreeningStatistics", false, true, 17, 18},
               {"mnuHHSetExposureStatistics", true, true, 17, 6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    windows.statisticAnswer = c.answer;
    windows.statisticCancel = c.cancel;
    frame().RunCommand(c.command);
    const clsAnalysisTypes stored = Stored();
    // The stored copy and the session's record are compared with the same number, so a choice that
    // reached only one of them fails.
    EXPECT_EQ(c.exposure ? stored.ExposureStatistic(2) : stored.ScreeningStatistic(2), c.expected);
    EXPECT_EQ(c.exposure ? kova::CurrentSession().Records().analysisTypes->ExposureStatistic(2)
                         : kova::CurrentSession().Records().analysisTypes->ScreeningStatistic(2),
              c.expected);
  }
  EXPECT_TRUE(Logged("screening options 16 detect"));
}

TEST_F(HumanHealthCommandsTest, StatisticChoiceThatCannotBeStoredIsNotTaken) {
  SetUpAnalysis(2);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  windows.statisticAnswer = 18;
  const auto before = projecttest::Content(*db);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 50, [&](kova::test::FaultProbe &probe) {
        // Puts the session value back before each pass, so that 16 is the known start and an 18
        // can only come from the command. The project needs no rebuilding, because a failed pass
        // must leave it equal to the snapshot.
        kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(2, 16);
        responder.clear();
        probe.Arm();
        frame().RunCommand("mnuHHSetScreeningStatistics");
        probe.Disarm();
        // In the pass that meets no fault the answer 18 has to be stored, which proves that the
        // command would have worked in the other passes too.
        if (!probe.reached) {
          EXPECT_EQ(Stored().ScreeningStatistic(2), 18);
          return;
        }
        EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->ScreeningStatistic(2), 16) << probe.What();
        // One failed choice gives exactly one message, so the failure is neither swallowed nor
        // reported twice.
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      });
  EXPECT_GT(failures, 1);
}

TEST_F(HumanHealthCommandsTest, DeleteAsksThenRemovesTheHumanHealthAnalysisWhateverIsSelected) {
  SetUpAnalysis(2);
  WriteIndexTable("Human Health Indexes", {false, true, true, true, true}, {"", "A", "B", "C", "D"},
                  {0, 1, 2, 3, 4});
  CreatePlainTable(*db, "Chemical Parameters");
  // Analysis 1 is selected on purpose: the command must remove analysis 2 all the same and leave
  // this selection as it is.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  // The first answer is No, and the table must still exist afterwards. Only the second run,
  // answered with Yes, may delete it.
  responder.queueMessage(forms::vbNo);
  frame().RunCommand("mnuDeleteHumanHealthAnalysis");
  EXPECT_TRUE(projecttest::HasTable(*db, "Chemical Parameters"));
  responder.queueMessage(forms::vbYes);
  frame().RunCommand("mnuDeleteHumanHealthAnalysis");
  // The responder is not cleared between the two runs, so the same question is expected twice.
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Are you sure you want to delete your human health analysis?",
                         "Are you sure you want to delete your human health analysis?"}));
  EXPECT_FALSE(projecttest::HasTable(*db, "Chemical Parameters"));
  EXPECT_FALSE(projecttest::HasTable(*db, "Human Health Indexes"));
  EXPECT_FALSE(Stored().Setup(2));
  EXPECT_FALSE(kova::CurrentSession().Records().analysisTypes->Setup(2));
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  EXPECT_EQ(AnalysisList(), QStringList{"General"});
}

class HumanHealthRematchTest : public HumanHealthCommandsTest {
protected:
  RelinkScript relink;
  // The fake is built from the script in the fixture and writes the arguments it receives back
  // there, which is how a test can read givenIndex or givenName after the command has ended.
  InstalledFake<SingleToxicologicalRelink> relinkFake{
      [this] { return std::make_unique<SingleToxicologicalRelinkFake>(relink); }};

  // The base set-up has to come first, because the steps after it write to the project database.
  void SetUp() override {
    HumanHealthCommandsTest::SetUp();
    SetUpAnalysis(2);
    CreatePlainTable(*db, "Chemical Parameters");
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
    relink.name = "ARSENIC (III)";
    relink.cas = "22541-54-4";
  }
};

TEST_F(HumanHealthRematchTest, RegisteredContaminantRelinksTheHumanHealthContaminantsSharingItsProfile) {
  // Arsenic and Benzene share row 4 of "Chemical Parameters"; the stored result "Result A"
  // is registered with its own number, 4, which is no profile at all.
  WriteIndexTable("Human Health Indexes", {false, true, true, false, true},
                  {"", "Arsenic", "Arsenic", "Copper", "Result A"}, {0, 4, 4, 0, 4});
  // The answer is queued ahead of the command, since the file dialog is asked for while RunCommand
  // is still running.
  responder.queueOpenFile("/data/tox.mdb");
  frame().RunCommand("ToxicologicalLinkMenu");
  EXPECT_EQ(relink.givenIndex, 4);
  EXPECT_EQ(relink.givenName, "Arsenic");
  EXPECT_EQ(relink.givenFile, "/data/tox.mdb");
  EXPECT_EQ(relink.givenTable, "ToxicologicalProfiles");
  // Rows 1 and 2 both change because both hold index 4. Row 4 holds 4 as well but keeps its name
  // and CAS text, so comparing the index alone would overwrite a stored result. Copper, with index
  // 0, is untouched.
  EXPECT_EQ(projecttest::Rows(
                *db, "SELECT TableIndexer, [Officially Assigned], [Assigned Contaminant Names], "
                     "[Assigned CasNumbers], [Index] FROM [Human Health Indexes] ORDER BY TableIndexer"),
            (std::vector<std::vector<std::string>>{{"1", "True", "ARSENIC (III)", "22541-54-4", "4"},
                                                   {"2", "True", "ARSENIC (III)", "22541-54-4", "4"},
                                                   {"3", "False", "Copper", "cas", "0"},
                                                   {"4", "True", "Result A", "cas", "4"}}));
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].filter, "Microsoft Database(.mdb)|*.mdb|All Files (*.*)|*.*|");
  // Two rows were relinked, yet the picture is redrawn only once.
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(HumanHealthRematchTest, UsesTheIndexTableOfTheAnalysisAsItIsNamed) {
  // The index table's name is made from the analysis name, so "Residential" leads to "Residential
  // Indexes". The new name is also saved to the project, which keeps the stored record in step
  // with the one in memory.
  kova::CurrentSession().Records().analysisTypes->setName(2, "Residential");
  bool ok = false;
  modDatabaseOperations::SaveAnalysisTypeTable(*db, *kova::CurrentSession().Records().analysisTypes, ok);
  WriteIndexTable("Residential Indexes", {false, false, false, false, true},
                  {"", "Arsenic", "Benzene", "Copper", "Result A"}, {0, 0, 0, 0, 4});
  relink.newIndex = 12;
  responder.queueOpenFile("/data/tox.mdb");
  frame().RunCommand("ToxicologicalLinkMenu");
  // Arsenic is not assigned in this table, so the relink is given 0 and not a profile row. The
  // index it hands back, 12, is then stored and the row becomes assigned.
  EXPECT_EQ(relink.givenIndex, 0);
  EXPECT_EQ(projecttest::Rows(*db, "SELECT [Officially Assigned], [Assigned Contaminant Names], [Index] FROM "
                                   "[Residential Indexes] WHERE TableIndexer = 1"),
            (std::vector<std::vector<std::string>>{{"True", "ARSENIC (III)", "12"}}));
  // The command must not create a second index table under the default name beside the renamed
  // one.
  EXPECT_FALSE(projecttest::HasTable(*db, "Human Health Indexes"));
}

// The relink command with the library itself: the single-match window lists the profiles of
// the chosen file, and the chosen one lands in the contaminant's row of "Chemical Parameters".
class HumanHealthRelinkWithTheLibraryTest : public HumanHealthCommandsTest {
protected:
  void SetUp() override {
    HumanHealthCommandsTest::SetUp();
    SetUpAnalysis(2);
    // The only chemical sits in row 1, the row that the test's index table points to for both of
    // its Arsenic entries.
    kova::test::MakeChemicalParameters(
        *db, {{"Arsenic", "7440-38-2", "Inorganics", "Yes", "Both", {"0.0003"}, 1}});
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
    kova::test::WriteToxicologicalFile(toxPath, kova::test::StandardProfiles());
  }
  // This initialiser runs when the fixture is constructed, hence before SetUp() writes the profile
  // file to the path.
  std::string toxPath = kova::test::MakeScratchFolder("relinkcommand") + "/tox.mdb";
};

TEST_F(HumanHealthRelinkWithTheLibraryTest, TheChosenProfileReplacesTheContaminantsParameters) {
  WriteIndexTable("Human Health Indexes", {false, true, true, false, false},
                  {"", "Arsenic", "Arsenic", "Copper", "Result A"}, {0, 1, 1, 0, 0});
  responder.queueOpenFile(QString::fromStdString(toxPath));
  QString title;
  // The window is modal and RunCommand does not return until it closes, so the answer has to be
  // prepared first. The title is copied out because the window may be gone once the command is
  // over.
  kova::test::AnswerNextModal<frmSingleMatch>([&title](frmSingleMatch &window) {
    title = window.windowTitle();
    // Typed in lower case, while the tables read below hold the profile's own spelling, "Chromium
    // VI".
    window.Text1->setText("chromium vi");
    window.SelectTheEntry();
  });
  frame().RunCommand("ToxicologicalLinkMenu");
  EXPECT_EQ(title, "Chemicals from tox.mdb.");
  EXPECT_EQ(projecttest::Rows(*db,
                              "SELECT TableIndexer, [Officially Assigned], [Assigned Contaminant Names], "
                              "[Assigned CasNumbers], [Index] FROM [Human Health Indexes] WHERE TableIndexer "
                              "<= 2 ORDER BY TableIndexer"),
            (std::vector<std::vector<std::string>>{{"1", "True", "Chromium VI", "7440473", "1"},
                                                   {"2", "True", "Chromium VI", "7440473", "1"}}));
  // There is still one row and its TableIndexer is still 1. The parameters are replaced in place,
  // so the index rows that point to 1 stay valid.
  EXPECT_EQ(projecttest::Rows(*db, "SELECT [Names], [CAS], [Type], [Oral RfD Water], [TableIndexer] FROM "
                                   "[Chemical Parameters]"),
            (std::vector<std::vector<std::string>>{{"Chromium VI", "7440473", "Both", "1E-05", "1"}}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(HumanHealthRematchTest, NothingHappensOutsideTheHumanHealthMediaOrWithoutAChoice) {
  WriteIndexTable("Human Health Indexes", {false, true, true, true, true},
                  {"", "Arsenic", "Benzene", "Copper", "Result A"}, {0, 1, 2, 3, 4});
  // One snapshot serves all the cases, because none of them may change the project.
  const auto before = projecttest::Content(*db);
  // Each case switches off one condition and leaves the others in order, so a change to the
  // project would point to the condition that was ignored.
  struct Case {
    const char *what;
    long medium;
    bool chooserOk;
    bool fileChosen;
    bool relinkChosen;
  } cases[] = {{"biota", 5, true, true, true},
               {"chooser cancelled", 2, false, true, true},
               {"file dialog cancelled", 2, true, false, true},
               {"relink closed without a choice", 2, true, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    responder.clear();
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    windows.chooseOk = c.chooserOk;
    relink.selected = c.relinkChosen;
    if (c.fileChosen)
      responder.queueOpenFile("/data/tox.mdb");
    else
      responder.queueDialogCancel();
    frame().RunCommand("ToxicologicalLinkMenu");
    EXPECT_EQ(projecttest::Content(*db), before);
    EXPECT_EQ(responder.unansweredCount(), 0);
    // In the first two cases the command has to stop before it asks for a file, so no dialog may
    // be on record. In the other two the file dialog comes up as usual.
    if (c.medium == 5 || !c.chooserOk)
      EXPECT_TRUE(responder.dialogs().empty());
  }
}

TEST_F(HumanHealthCommandsTest, EditorsGetTheMediumOrContaminantAndTheReportFrame) {
  frame().RunCommand("ScenarioParametersMenu");
  frame().RunCommand("ToxicologicalParametersMenu");
  frame().RunCommand("mnuPhysicalParameters");
  // The log runs on over the three commands. The first editor is given medium 2 and the other two
  // the contaminant's name, each between its own release and reload of the report.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "release report", "SetHumanHealthExposureParameters 2||", "reload report",
                       "release report", "SetHumanHealthContaminantToxicity Arsenic||", "reload report",
                       "release report", "SetHumanHealthContaminantParameters Arsenic||", "reload report"}));
}

// "Chemical Parameters" holds the profile's spelling of a matched contaminant's name: the
// contaminant editors are given that one, which finds its row.
TEST_F(HumanHealthCommandsTest, TheContaminantEditorsGetTheMatchedProfilesName) {
  kova::test::MakeChemicalParameters(*kova::CurrentSession().ProjectDatabase(),
                                     {kova::test::ChemicalRow{"ARSENIC", {}, {}, {}, {}, {}, 7}});
  // The cast gives both arguments of std::max the same type. The lists are lengthened to at least
  // c + 1 entries because index c is written below, and a longer list is never cut.
  const auto c = static_cast<size_t>(kova::CurrentSession().CurrentContaminant());
  kova::CurrentSession().Contaminants().registered.resize(
      std::max(c + 1, kova::CurrentSession().Contaminants().registered.size()));
  kova::CurrentSession().Contaminants().analysisIndex.resize(
      std::max(c + 1, kova::CurrentSession().Contaminants().analysisIndex.size()));
  kova::CurrentSession().Contaminants().registered[c] = true;
  kova::CurrentSession().Contaminants().analysisIndex[c] = 7;
  frame().RunCommand("ToxicologicalParametersMenu");
  kova::CurrentSession().Contaminants().analysisIndex[c] = 8; // no such row: the main window's name
  frame().RunCommand("mnuPhysicalParameters");
  // Index 7 names an existing row again, so only the cleared flag can explain why the editor gets
  // "Arsenic" here and not "ARSENIC".
  kova::CurrentSession().Contaminants().registered[c] = false;
  kova::CurrentSession().Contaminants().analysisIndex[c] = 7;
  frame().RunCommand("mnuPhysicalParameters");
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "release report", "SetHumanHealthContaminantToxicity ARSENIC||", "reload report",
                       "release report", "SetHumanHealthContaminantParameters Arsenic||", "reload report",
                       "release report", "SetHumanHealthContaminantParameters Arsenic||", "reload report"}));
}

TEST_F(HumanHealthCommandsTest, TargetValuesOpenTheWindow) {
  frame().RunCommand("mnuTargetRisk");
  EXPECT_EQ(Log(), std::vector<std::string>{"target values"});
}

TEST(RiskDocumentationTest, RiskChangesAffectTheRiskPicturesAndTheDecisionPicturesOfTheAnalysis) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // The same content can give different answers. Content 19 under analysis 6 touches both kinds
  // when it is analysis-based but only risk when it is not, and content 9 under analysis 2 counts
  // for risk only when it is analysis-based.
  struct Case {
    long content;
    bool analysisBased;
    long analysis;
    bool risk;
    bool custom;
  } cases[] = {{17, false, 1, true, false}, {18, false, 6, true, false}, {19, true, 6, true, true},
               {19, false, 6, true, false}, {9, true, 2, true, false},   {9, false, 2, false, false},
               {13, true, 2, true, false},  {12, true, 3, false, false}, {10, true, 7, false, true},
               {8, true, 2, false, false},  {8, true, 6, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.content) + "/" + std::to_string(c.analysis));
    EXPECT_EQ(frame.AChangeInRiskWouldAffectAutoDocumentation(c.content, c.analysisBased, c.analysis),
              c.risk);
    EXPECT_EQ(
        frame.AChangeInCustomAnalysisWouldAffectAutoDocumentation(c.content, c.analysisBased, c.analysis),
        c.custom);
  }
}

} // namespace
