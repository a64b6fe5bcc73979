// The Zarn DCGL screens set up again from the Setup menu: a set-up under another name takes
// the tables of the one it replaces along, all or nothing, and never a table another analysis
// bears the name of; a name a custom analysis bears is refused and another one asked.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/common/ScreeningGrid.h"
#include "tests/main/ui/AnalysisSetUpTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/ShippedDatabases.h"

namespace {

using kova::analyses::kDCGLScreens;
using setuptest::Grid;

class MARSSIMScreeningCommandsTest : public setuptest::AnalysisSetUpTest {
protected:
  // Setup > Zarn DCGL Screens > Set Up Screening Values from the file; the name it took.
  std::string SetUpTheScreens(const std::string &file) {
    AnswerTheDCGLSetUp(file);
    frame.RunCommand("mnuSetupDCGLScreens");
    return DCGLName();
  }
  std::string DCGLName() { return kova::CurrentSession().Records().analysisTypes->Name(kDCGLScreens); }
  std::vector<std::string> Tables() {
    return projecttest::TableNames(*kova::CurrentSession().ProjectDatabase());
  }
  static std::vector<std::string> With(std::vector<std::string> tables,
                                       const std::vector<std::string> &more) {
    tables.insert(tables.end(), more.begin(), more.end());
    std::sort(tables.begin(), tables.end());
    return tables;
  }
  Grid IndexRows(const std::string &analysis) {
    return projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                             "SELECT * FROM [" + analysis + " Indexes] ORDER BY TableIndexer");
  }
  // The guide's custom analysis "Screening Values", set up from the Setup menu.
  void SetUpTheCustomAnalysis() {
    AnswerTheCustomSetUp(WriteFile("Screening Values.csv", setuptest::kCustomValues));
    frame.RunCommand("mnuCustomAnalysis");
    ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->Name(kova::analyses::kFirstCustom),
              "Screening Values")
        << responder.promptTexts().join("|").toStdString();
  }
  const std::string example = kova::test::ShippedFilePath("marssim-Example.mdb");
};

TEST_F(MARSSIMScreeningCommandsTest, ASetUpUnderAnotherNameTakesTheTablesOfTheOneItReplaces) {
  std::vector<std::string> project = Tables();
  std::sort(project.begin(), project.end());
  ASSERT_EQ(SetUpTheScreens(example), "MARSSIM") << responder.promptTexts().join("|").toStdString();
  const std::string screens = WriteFile("Screens.csv", setuptest::kGuidelineLevels);
  ASSERT_EQ(SetUpTheScreens(screens), "Screens") << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Tables(), With(project, {"Screens", "Screens Indexes"}))
      << "the replaced set-up's tables are gone";
  EXPECT_EQ(AnalysisTypeRows()[3], (std::vector<std::string>{"4", "Screens", "True", "1", "2", "16", "20"}));
  const Grid shown = ShownDCGLScreen();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], (std::vector<std::string>{"Arsenic", "7440-38-2", "Yes", "39.1"}));
  // The same name again replaces the tables in place.
  ASSERT_EQ(SetUpTheScreens(screens), "Screens");
  EXPECT_EQ(Tables(), With(project, {"Screens", "Screens Indexes"}));
  EXPECT_EQ(ShownDCGLScreen(), shown);
}

// A project whose built-in analysis rows hold no column positions (an empty or a text entry,
// as an older project may) opens; Screen Contaminants then asks for the set-up again instead of
// taking the names for levels that are no numbers. Set up again, the screens work.
TEST_F(MARSSIMScreeningCommandsTest, ScreensWhoseColumnsAreNotKnownAskForTheSetUpAgain) {
  const std::string screens = WriteFile("Screens.csv", setuptest::kGuidelineLevels);
  ASSERT_EQ(SetUpTheScreens(screens), "Screens") << responder.promptTexts().join("|").toStdString();
  const Grid shown = ShownDCGLScreen();
  ASSERT_EQ(shown.size(), 3u);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  CloseProject();
  dao::DBEngine().Workspaces(0).OpenDatabase(path)->Execute(
      "UPDATE [AnalysisTypeTable] SET [NameFieldIndex] = CASE WHEN [TableIndexer] = 4 THEN 'abc' ELSE '' "
      "END, "
      "[CasNumberFieldIndex] = '' WHERE [TableIndexer] <= 5");
  responder.clear();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->NamesFieldIndex(kDCGLScreens), 0);
  EXPECT_TRUE(ShownDCGLScreen().empty()) << "no window";
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(ScreeningGrid::kColumnsNotKnown)});
  ASSERT_EQ(SetUpTheScreens(screens), "Screens") << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(ShownDCGLScreen(), shown);
}

// A project an earlier release left with the DCGL screens and a custom analysis of one name:
// the table is the custom analysis's too, and a set-up of the screens under another name
// leaves it.
TEST_F(MARSSIMScreeningCommandsTest, ATableAnotherAnalysisBearsTheNameOfStaysWhenTheScreensMoveOn) {
  ASSERT_NO_FATAL_FAILURE(SetUpTheCustomAnalysis());
  auto &types = *kova::CurrentSession().Records().analysisTypes;
  const Grid custom = ShownCustomScreen("Screening Values", "Arsenic");
  ASSERT_EQ(custom.size(), 2u) << responder.promptTexts().join("|").toStdString();
  types.setName(kDCGLScreens, "Screening Values");
  types.setSetup(kDCGLScreens, true);
  bool written = false;
  modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), types, written);
  ASSERT_TRUE(written);
  const auto values = projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                                        "SELECT * FROM [Screening Values] ORDER BY TableIndexer");

  ASSERT_EQ(SetUpTheScreens(WriteFile("Screens.csv", setuptest::kGuidelineLevels)), "Screens")
      << responder.promptTexts().join("|").toStdString();
  ASSERT_TRUE(HasTable("Screening Values")) << "the custom analysis's table stays";
  EXPECT_TRUE(HasTable("Screening Values Indexes"));
  EXPECT_EQ(projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                              "SELECT * FROM [Screening Values] ORDER BY TableIndexer"),
            values);
  EXPECT_EQ(ShownCustomScreen("Screening Values", "Arsenic"), custom);
}

// The guide's custom analysis "Screening Values", then the screens from a file of that name:
// the name is refused and another one asked; the custom analysis keeps its table and its
// screen.
TEST_F(MARSSIMScreeningCommandsTest, ANameACustomAnalysisBearsIsRefusedAndAnotherAsked) {
  ASSERT_NO_FATAL_FAILURE(SetUpTheCustomAnalysis());
  const Grid custom = ShownCustomScreen("Screening Values", "Arsenic");
  ASSERT_EQ(custom.size(), 2u) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(custom[1][0], "Arsenic");
  const auto values = projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                                        "SELECT * FROM [Screening Values] ORDER BY TableIndexer");

  AnswerTheNameWindow("frmMARSSIMAnalysisNameAlreadyExists", "DCGL Levels");
  responder.clear();
  EXPECT_EQ(SetUpTheScreens(WriteFile("Screening Values.csv", setuptest::kGuidelineLevels)), "DCGL Levels")
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(asked, QStringList{"The name Screening Values is the name of another analysis of the project."});
  EXPECT_EQ(projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                              "SELECT * FROM [Screening Values] ORDER BY TableIndexer"),
            values);
  const Grid rows = AnalysisTypeRows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3][1], "DCGL Levels");
  EXPECT_EQ(rows[5][1], "Screening Values");
  EXPECT_EQ(ShownCustomScreen("Screening Values", "Arsenic"), custom);
  EXPECT_EQ(ShownDCGLScreen()[1], (std::vector<std::string>{"Arsenic", "7440-38-2", "Yes", "39.1"}));
}

// Arsenic and Lead sampled in soil and in groundwater are screened once per medium: each row
// names its medium, so that the rows of one contaminant are told apart; the custom screen of
// a medium's data names it too.
TEST_F(MARSSIMScreeningCommandsTest, InAProjectOfTwoMediaEachScreenedRowNamesItsMedium) {
  CloseProject();
  path = dir + "/two media.kvd";
  CreateProjectWithData(path, std::string(setuptest::kSoilSamples) +
                                  "Arsenic,7440-38-2,0,0,5,0.2,1,GW,1/5/2020\n"
                                  "Lead,7439-92-1,0,10,5,900,1,GW,1/5/2020\n");
  ASSERT_EQ(SetUpTheScreens(WriteFile("Screens.csv", setuptest::kGuidelineLevels)), "Screens")
      << responder.promptTexts().join("|").toStdString();
  Grid shown = ShownDCGLScreen();
  ASSERT_EQ(shown.size(), 5u) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(shown[0], (std::vector<std::string>{"Medium", "Radionuclide", "CAS", "DCGLw", "Conc"}));
  std::sort(shown.begin() + 1, shown.end());
  EXPECT_EQ(shown[1], (std::vector<std::string>{"Groundwater", "Arsenic", "7440-38-2", "No", "0.2"}));
  EXPECT_EQ(shown[2], (std::vector<std::string>{"Groundwater", "Lead", "7439-92-1", "Yes", "900"}));
  EXPECT_EQ(shown[3], (std::vector<std::string>{"Soil", "Arsenic", "7440-38-2", "Yes", "39.1"}));
  EXPECT_EQ(shown[4], (std::vector<std::string>{"Soil", "Lead", "7439-92-1", "No", "380.1"}));

  ASSERT_NO_FATAL_FAILURE(SetUpTheCustomAnalysis());
  const Grid custom = ShownCustomScreen("Screening Values", "Arsenic");
  ASSERT_EQ(custom.size(), 2u);
  EXPECT_EQ(custom[0],
            (std::vector<std::string>{"Medium", "Contaminant", "CAS", "Residential", "Industrial", "Conc"}));
  EXPECT_EQ(custom[1][1], "Arsenic");
  EXPECT_EQ(custom[1][0], kova::CurrentSession().Records().mediaData->FullMediaName(
                              kova::CurrentSession().Records().mediaData->MediaId()));
}

// A project with a stored result: the match window lists the project's contaminants but not
// the stored result, whose row of the index table is the row a result stored after the set-up
// gets (registered under its own number); the screen lists the contaminants and looks for no
// samples of the stored result; the same after a save and a reopen.
TEST_F(MARSSIMScreeningCommandsTest, AStoredResultIsNoContaminantToMatchAndKeepsItsOwnRow) {
  const std::string screens = WriteFile("Screens.csv", setuptest::kGuidelineLevels);
  // The row a result stored after the set-up gets.
  ASSERT_EQ(SetUpTheScreens(screens), "Screens") << responder.promptTexts().join("|").toStdString();
  StoreInTheResultsGallery("POOL1");
  const Grid storedAfter = IndexRows("Screens");
  ASSERT_EQ(storedAfter.size(), 3u);
  EXPECT_EQ(storedAfter[2], (std::vector<std::string>{"3", "True", "POOL1", "", "3"}));
  // The screen lists the contaminants and looks for no samples of the stored result.
  responder.clear();
  EXPECT_EQ(ShownDCGLScreen().size(), 3u);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();

  CloseProject();
  path = dir + "/gallery first.kvd";
  CreateProjectWithData(path, setuptest::kSoilSamples);
  StoreInTheResultsGallery("POOL1");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  offeredForMatching.clear();
  responder.clear();
  ASSERT_EQ(SetUpTheScreens(screens), "Screens") << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(offeredForMatching, (std::vector<std::string>{"Matched: Arsenic", "Matched: Lead"}));
  const Grid rows = IndexRows("Screens");
  EXPECT_EQ(rows, (Grid{{"1", "True", "Arsenic", "", "1"}, {"2", "True", "Lead", "", "2"}, storedAfter[2]}));
  responder.clear();
  const Grid shown = ShownDCGLScreen();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], (std::vector<std::string>{"Arsenic", "7440-38-2", "Yes", "39.1"}));
  EXPECT_EQ(shown[2][0], "Lead");
  const Grid types = AnalysisTypeRows();
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE("opened again " + std::to_string(again));
    SaveCloseAndReopen(path);
    EXPECT_EQ(IndexRows("Screens"), rows);
    EXPECT_EQ(AnalysisTypeRows(), types);
    responder.clear();
    EXPECT_EQ(ShownDCGLScreen(), shown);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
}

// Each write of the set-up in a project with a stored result fails in turn: the set-up is
// complete with the stored result registered, or the analyst is told and nothing changed.
TEST_F(MARSSIMScreeningCommandsTest, EveryFailedWriteOfASetUpBesideAStoredResultLeavesAllOrNothing) {
  StoreInTheResultsGallery("POOL1");
  const std::string screens = WriteFile("Screens.csv", setuptest::kGuidelineLevels);
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 120, [&](kova::test::FaultProbe &probe) {
        if (kova::CurrentSession().Records().analysisTypes->Setup(kDCGLScreens))
          ASSERT_EQ(SetUpTheScreens(example), "MARSSIM") << probe.What();
        const auto before = kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
        const std::string nameBefore = DCGLName();
        responder.clear();
        AnswerTheDCGLSetUp(screens);
        probe.Arm();
        frame.RunCommand("mnuSetupDCGLScreens");
        probe.Disarm();
        if (DCGLName() == "Screens") {
          EXPECT_EQ(IndexRows("Screens")[2], (std::vector<std::string>{"3", "True", "POOL1", "", "3"}))
              << probe.What();
          return;
        }
        EXPECT_TRUE(probe.reached) << probe.What();
        EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What() << ": the failure is told";
        EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before)
            << probe.What();
        EXPECT_EQ(DCGLName(), nameBefore) << probe.What();
      });
  EXPECT_GT(failures, 3);
}

// Each write of a set-up under another name fails in turn: the new set-up is complete and
// the old one's tables gone, or the analyst is told and the old set-up is there as it was.
TEST_F(MARSSIMScreeningCommandsTest, EveryFailedWriteOfAReplacingSetUpLeavesTheOldOneOrTheNewOneWhole) {
  const std::string screens = WriteFile("Screens.csv", setuptest::kGuidelineLevels);
  ASSERT_EQ(SetUpTheScreens(screens), "Screens");
  const std::vector<std::string> complete = Tables();
  const Grid completeRows = AnalysisTypeRows();
  const Grid completeScreen = ShownDCGLScreen();
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 120, [&](kova::test::FaultProbe &probe) {
      if (DCGLName() != "MARSSIM")
        ASSERT_EQ(SetUpTheScreens(example), "MARSSIM") << probe.What();
      const auto before = kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
      const Grid beforeScreen = ShownDCGLScreen();
      responder.clear();
      AnswerTheDCGLSetUp(screens);
      probe.Arm();
      frame.RunCommand("mnuSetupDCGLScreens");
      probe.Disarm();
      if (DCGLName() == "Screens") {
        EXPECT_EQ(Tables(), complete) << probe.What();
        EXPECT_EQ(AnalysisTypeRows(), completeRows) << probe.What();
        EXPECT_EQ(ShownDCGLScreen(), completeScreen) << probe.What();
        return;
      }
      EXPECT_TRUE(probe.reached) << probe.What();
      EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What() << ": the failure is told";
      EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before) << probe.What();
      EXPECT_EQ(DCGLName(), "MARSSIM") << probe.What();
      EXPECT_EQ(ShownDCGLScreen(), beforeScreen) << probe.What();
    });
    EXPECT_GT(failures, 3) << kova::test::NameOf(mode);
  }
}

} // namespace
