/*
 * Runs the main form's custom analysis commands by their menu names and compares what they leave
 * in the project database, the session's records, the prompts and the log of calls. The library's
 * set-up, match and deletion steps are played by fakes that share one script, which a test fills
 * before RunCommand and can read afterwards; one rematch test opens the library's own window
 * instead. A project starts with five analysis types, so custom ones are numbered from 6, while
 * their titles are keyed from 1. Tests of commands that are refused, cancelled or fail read the
 * database content beforehand and expect it back unchanged.
 */
#include "tests/main/ui/CommandStateRunCount.h"
#include "tests/main/ui/RiskCommandsTestSupport.h"
#include "tests/support/DatabaseProbe.h"

#include <QLineEdit>
#include <QListWidget>

#include "main/core/Session.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"
#include "tests/support/ModalAnswer.h"

using namespace riskfakes;
using namespace risktest;
namespace gr = modGlobalizedRoutines;

namespace {

class CustomCommandsTest : public RiskCommandsTest {
protected:
  void SetUp() override {
    // The base set-up comes first, because the loop below looks into the session's records and
    // adds just what the project did not bring; entries already there are kept.
    RiskCommandsTest::SetUp();
    script.count = kContaminants;
    // The titles of the pictures that carry custom-based titles, unless the project has them.
    for (long content : {6L, 12L, 19L}) {
      const std::string key = std::to_string(content);
      if (!kova::CurrentSession().Records().titles->Contains(key))
        kova::CurrentSession().Records().titles->Add(std::make_shared<clsTitles>(), key);
      if (!kova::CurrentSession().Records().axisFormats->Contains(key))
        kova::CurrentSession().Records().axisFormats->Add(std::make_shared<clsAxisFormats>(), key);
    }
  }

  // Adds custom analysis `name` with its table and index table, and its titles.
  void AddCustomAnalysis(const std::string &name) {
    // The new analysis takes the next number: with five types on record the first call gives m = 6
    // and title key 1, the second 7 and 2. The count is raised before the fields are set, so that
    // m is already one of the analyses.
    const long m = kova::CurrentSession().Records().analysisTypes->Number() + 1;
    kova::CurrentSession().Records().analysisTypes->setNumber(m);
    kova::CurrentSession().Records().analysisTypes->setName(m, name);
    kova::CurrentSession().Records().analysisTypes->setSetup(m, true);
    // Field indexes count from 1 here: the rematch test below sees this names index reach the
    // library as column 0.
    kova::CurrentSession().Records().analysisTypes->setNamesFieldIndex(m, 1);
    kova::CurrentSession().Records().analysisTypes->setCasNumberFieldIndex(m, 2);
    CreatePlainTable(*db, name);
    // Element 0 of each list is a filler, so that positions equal contaminant numbers. Arsenic (1)
    // is linked to row 3, Benzene (2) and Copper (3) are unregistered, and the stored result R (4)
    // is linked under its own number.
    WriteIndexTable(name + " Indexes", {false, true, false, false, true},
                    {"", "Arsenic", "Benzene", "Copper", "R"}, {0, 3, 0, 0, 4});
    bool ok = false;
    // The types are written to the database as well, since the tests compare it with the session.
    modDatabaseOperations::SaveAnalysisTypeTable(*db, *kova::CurrentSession().Records().analysisTypes, ok);
    ASSERT_TRUE(ok);
    modAnalysisFunctions::AddCustomAnalysisTitles(*kova::CurrentSession().Records().titles,
                                                  *kova::CurrentSession().Records().axisFormats, m - 5);
    // The title just added for picture 19 is replaced by one that carries the analysis's name, so
    // that a test can tell whose title sits under a key after the keys have moved.
    kova::CurrentSession().Records().titles->Item("19")->Maintitle().DeleteCustomBased(std::to_string(m - 5));
    kova::CurrentSession().Records().titles->Item("19")->Maintitle().AddACustomBasedTitle(
        "screen of " + name, std::to_string(m - 5));
  }

  // Tests change the script after the fakes are installed and read results back from it, so the
  // fakes have to work on this very object. Declared first, it is built before them and destroyed
  // after them.
  CustomScript script;
  InstalledCustomFakes custom{script};
};

TEST_F(CustomCommandsTest, SetUpAddsTheAnalysisAfterTheLastAndMovesToItsFirstStep) {
  frame().RunCommand("mnuCustomAnalysis");
  // The library is given "General Indexes" with its names and CAS fields (0-based).
  EXPECT_EQ(script.givenContaminantTable, "General Indexes");
  EXPECT_EQ(script.givenNamesPosition, 2);
  EXPECT_EQ(script.givenCasPosition, 3);
  const clsAnalysisTypes stored = Stored();
  ASSERT_EQ(stored.Number(), 6);
  EXPECT_EQ(stored.Name(6), "Soil Screening");
  EXPECT_TRUE(stored.Setup(6));
  EXPECT_EQ(stored.NamesFieldIndex(6), 1);
  EXPECT_EQ(stored.CasNumberFieldIndex(6), 3);
  EXPECT_EQ(stored.ExposureStatistic(6), 20);
  EXPECT_EQ(stored.ScreeningStatistic(6), 16);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 6);
  // Six types are on record, yet the list offers just General and the new analysis.
  EXPECT_EQ(AnalysisList(), (QStringList{"General", "Soil Screening"}));
  // The stored result is registered in the new analysis with its own number.
  EXPECT_EQ(projecttest::Rows(*db, "SELECT [Officially Assigned] <> 0, [Index] FROM [Soil Screening Indexes] "
                                   "WHERE TableIndexer = 4"),
            (std::vector<std::vector<std::string>>{{"1", "4"}}));
  // Key 1 belongs to analysis 6, the first custom one: 6 - 5 = 1.
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("19")->Maintitle().CustomBased("1"),
            "Screen: |Analyte Name|");
  EXPECT_EQ(Log().back(), "step 1");
}

// Repeats the set-up with a write fault and accepts three outcomes: no fault met and the analysis
// stored; a fault met after storing, with the analysis kept and a message shown; or a fault met
// earlier, with the old content and a message.
TEST_F(CustomCommandsTest, SetUpThatCannotBeStoredLeavesTheProjectAsItWas) {
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 100, [&](kova::test::FaultProbe &probe) {
        // Each run needs a fresh project, since an earlier run may have stored the sixth analysis.
        // The content is read and the prompts are cleared before Arm(), so that the fault can fall
        // only within the command.
        MakeProject();
        const auto before = projecttest::Content(*db);
        responder.clear();
        probe.Arm();
        frame().RunCommand("mnuCustomAnalysis");
        probe.Disarm();
        if (!probe.reached) {
          EXPECT_EQ(Stored().Number(), 6) << probe.What();
          return;
        }
        // The session's count tells the two failing outcomes apart: at 6 the database must agree
        // that the analysis exists, otherwise it must hold exactly what it held before.
        if (kova::CurrentSession().Records().analysisTypes->Number() == 6) {
          // Stored; what failed after it (the refresh of the lists) has been told.
          EXPECT_EQ(Stored().Number(), 6) << probe.What();
          EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
          return;
        }
        EXPECT_EQ(projecttest::Content(*db), before) << probe.What();
        EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
      });
  // Without a lower bound the test could pass on runs that never met a fault.
  EXPECT_GT(failures, 2);
}

TEST_F(CustomCommandsTest, CancelledSetUpLeavesOnlyTheTablesThatExistedBefore) {
  // The analyst named an existing table of the project before the library gave up; the
  // library had already imported into a table of its own.
  CreatePlainTable(*db, "Site Notes");
  // Read after Site Notes is created, so equality asks for two things: Site Notes survives
  // although the script names it, and Imported Values is gone. Dropping the named table on
  // cancellation would lose a table of the project.
  const auto before = projecttest::Content(*db);
  script.setupOk = false;
  script.name = "Site Notes";
  script.created = {"Imported Values"};
  // Made just before the command, so that it counts the runs the command causes; one is expected
  // even though the set-up was given up.
  CommandStateRunCount ruleRuns(frame());
  frame().RunCommand("mnuCustomAnalysis");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 5);
  EXPECT_EQ(ruleRuns.count(), 1);
}

TEST_F(CustomCommandsTest, SetUpUnderTheNameOfAProjectTableIsRefused) {
  script.name = "General";
  // The library imports nothing here, so the refusal has no table to clear away and must simply
  // leave General alone.
  script.created = {};
  const auto before = projecttest::Content(*db);
  frame().RunCommand("mnuCustomAnalysis");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 5);
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

// The analyses 6, 7 and 8 have the title keys 1, 2 and 3. Deleting 6 moves Solvents to 6 and key
// 1, and Pesticides to 7 and key 2. Key 3 must then be empty, or a title would remain without an
// analysis.
TEST_F(CustomCommandsTest, DeletingTheFirstOfThreeMovesTheOthersAndTheirTitlesDown) {
  for (const char *name : {"Metals", "Solvents", "Pesticides"})
    AddCustomAnalysis(name);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // Queued before the command, because the question is asked while RunCommand is still running.
  responder.queueMessage(forms::vbYes);
  frame().RunCommand("mnuDeleteThisCustomAnalysis");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Are you certain you wish to delete this analysis from your KOVA file?"});
  ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 7);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Name(6), "Solvents");
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Name(7), "Pesticides");
  EXPECT_EQ(Stored().Name(6), "Solvents");
  const clsPrimaryTitles &screen = kova::CurrentSession().Records().titles->Item("19")->Maintitle();
  EXPECT_EQ(screen.CustomBased("1"), "screen of Solvents");
  EXPECT_EQ(screen.CustomBased("2"), "screen of Pesticides");
  EXPECT_EQ(screen.CustomBased("3"), "");
  // Number 6 now means Solvents, so the selection goes back to General, number 1, instead of
  // passing silently to another analysis.
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  EXPECT_FALSE(projecttest::HasTable(*db, "Metals"));
  EXPECT_FALSE(projecttest::HasTable(*db, "Metals Indexes"));
}

TEST_F(CustomCommandsTest, InterruptedDeletionKeepsTheAnalysisAndItsTitles) {
  for (const char *name : {"Metals", "Solvents"})
    AddCustomAnalysis(name);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // The user agrees, but the library reports that its deletion failed. Numbers, title keys and
  // selection must then be as before: Metals stays 6 with key 1, Solvents 7 with key 2.
  script.deleteOk = false;
  const auto before = projecttest::Content(*db);
  responder.queueMessage(forms::vbYes);
  frame().RunCommand("mnuDeleteThisCustomAnalysis");
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Are you certain you wish to delete this analysis from your KOVA file?",
                         "Removal of analysis interrupted."}));
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 7);
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("19")->Maintitle().CustomBased("1"),
            "screen of Metals");
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("19")->Maintitle().CustomBased("2"),
            "screen of Solvents");
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 6);
}

TEST_F(CustomCommandsTest, RematchWritesTheChosenRowIntoTheIndexTable) {
  AddCustomAnalysis("Metals");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // An index of -1 means that the analysis has no CAS number field. It must arrive unchanged,
  // while the names index 1 arrives as 0; taking 1 off both would give -2.
  kova::CurrentSession().Records().analysisTypes->setCasNumberFieldIndex(6, -1);
  windows.chosenContaminant = 2;
  script.matchName = "Benzene (total)";
  script.matchCas = "71-43-2";
  // Row 9 differs from Benzene's contaminant number 2 and from its earlier index 0, so the checks
  // below can tell that the matched row is what gets stored.
  script.matchRow = 9;
  frame().RunCommand("mnuRematchThisContaminant");
  EXPECT_EQ(script.givenCaption, "Rematch for Benzene in Metals.");
  EXPECT_EQ(script.givenNamesColumn, 0);
  EXPECT_EQ(script.givenCasColumn, -1);
  EXPECT_EQ(script.givenSource, db->Name()) << "the project the program holds open";
  EXPECT_EQ(projecttest::Rows(*db,
                              "SELECT [Officially Assigned] <> 0, [Assigned Contaminant Names], "
                              "[Assigned CasNumbers], [Index] FROM [Metals Indexes] WHERE TableIndexer = 2"),
            (std::vector<std::vector<std::string>>{{"1", "Benzene (total)", "71-43-2", "9"}}));
  // The session holds the registration and the index beside the table, and both must change
  // together.
  EXPECT_TRUE(kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().analysisIndex[2], 9);
  EXPECT_EQ(dispatcher.redraws, 1);
}

// The rematch with the library's own single-match window over the analysis's table in the
// project the program holds open.
TEST_F(CustomCommandsTest, RematchThroughTheLibrarysWindowAssignsTheChosenRow) {
  AddCustomAnalysis("Metals");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // Index 2 points at the Names column. With no CAS number field, the assigned CAS number ends up
  // empty.
  kova::CurrentSession().Records().analysisTypes->setNamesFieldIndex(6, 2);
  kova::CurrentSession().Records().analysisTypes->setCasNumberFieldIndex(6, -1);
  db->Execute("INSERT INTO [Metals] ([TableIndexer], [Names]) VALUES (1, 'Arsenic'), (2, 'Benzene (total)'), "
              "(3, 'Copper')");
  windows.chosenContaminant = 2;
  // Installs the library's own maker in place of the scripted match, so the script's match fields
  // play no part in this test.
  InstalledFake<SingleMatch> library{plova::ObjectFactory<SingleMatch>::Maker()};
  const std::string projectFile = kova::CurrentSession().ProjectFileName();
  kova::CurrentSession().SetProjectFileName("/home/analyst/sites/Riverside.kvd");
  QStringList entries;
  QString title;
  // Registered before the command, as the modal window holds RunCommand until it closes. The
  // captured locals are still alive then, because the window runs inside that call.
  kova::test::AnswerNextModal<frmSingleMatch>([&entries, &title](frmSingleMatch &window) {
    title = window.windowTitle();
    for (int row = 0; row < window.List1->count(); ++row)
      entries << window.List1->item(row)->text();
    // The lower-case text finds the second entry, Benzene (total), and 2 is the index expected in
    // the table.
    window.Text1->setText("benz");
    window.SelectTheEntry();
  });
  frame().RunCommand("mnuRematchThisContaminant");
  EXPECT_EQ(entries, (QStringList{"Arsenic", "Benzene (total)", "Copper"}));
  EXPECT_EQ(title, "Chemicals from Riverside.kvd.") << "the project file, not the program's working copy";
  // The session outlives this test, so its file name is put back. The checks above are EXPECTs,
  // which do not leave the function early.
  kova::CurrentSession().SetProjectFileName(projectFile);
  EXPECT_EQ(projecttest::Rows(*db,
                              "SELECT [Officially Assigned] <> 0, [Assigned Contaminant Names], "
                              "[Assigned CasNumbers], [Index] FROM [Metals Indexes] WHERE TableIndexer = 2"),
            (std::vector<std::vector<std::string>>{{"1", "Benzene (total)", "", "2"}}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(CustomCommandsTest, RematchClosedWithoutAChoiceChangesNothing) {
  AddCustomAnalysis("Metals");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  script.matchSelected = false;
  const auto before = projecttest::Content(*db);
  CommandStateRunCount ruleRuns(frame());
  frame().RunCommand("mnuRematchThisContaminant");
  EXPECT_EQ(projecttest::Content(*db), before);
  EXPECT_EQ(dispatcher.redraws, 0);
  // The command states are worked out once even when nothing was chosen, though the picture is not
  // redrawn.
  EXPECT_EQ(ruleRuns.count(), 1);
}

TEST_F(CustomCommandsTest, ValuesAndScreenTablesRunInTheReportFrame) {
  AddCustomAnalysis("Metals");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  // The 18 comes back after the bar in the log, which shows that the analysis's own screening
  // statistic is used.
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(6, 18);
  frame().RunCommand("mnuViewCustomValues");
  frame().RunCommand("mnuScreenAgainstCustomValues");
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"release report", "ViewCustomValues", "reload report", "release report",
                                      "ScreenAgainstCustomValues 0|18", "reload report"}));
  // The screen table key runs the custom screen for a custom analysis.
  Log().clear();
  EXPECT_TRUE(frame().RunCommand("TableScreenTool"));
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"release report", "ScreenAgainstCustomValues 0|18", "reload report"}));
}

// The custom screen takes the blocks as concentrations on the estimate map alone; the risks of
// a contoured risk map are screened as nothing, the samples' concentrations are.
TEST_F(CustomCommandsTest, TheScreenTakesBlocksOnlyOfAPictureOfConcentrationEstimates) {
  AddCustomAnalysis("Metals");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(6);
  kova::CurrentSession().Records().analysisTypes->setScreeningStatistic(6, 18);
  // Each pair holds a picture content and the block flag expected in the log; just content 8, the
  // estimate map, gives 1.
  for (const auto &[content, blocks] : {std::pair{8L, "1"}, std::pair{17L, "0"}, std::pair{10L, "0"}}) {
    modGlobalVariables::glPictureContent = content;
    Log().clear();
    frame().RunCommand("mnuScreenAgainstCustomValues");
    EXPECT_EQ(Log(), (std::vector<std::string>{"release report",
                                               std::string("ScreenAgainstCustomValues ") + blocks + "|18",
                                               "reload report"}))
        << content;
  }
  // The picture content is a global and would otherwise carry over into later tests.
  modGlobalVariables::glPictureContent = 0;
}

} // namespace
