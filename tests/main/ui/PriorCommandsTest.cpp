// The Geobayesian prior commands of the main window over real projects: a new prior is
// registered as a data name of "Geobayesian Data" with its manager row, its three tables and
// a hidden copy of its layer design; refused names ask again; and a creation that fails at
// any write leaves the project and the program-wide state as they were.
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/frmCreationProgress.h"
#include "platform/dao/Database.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <cmath>
#include <fstream>

namespace {

using projecttest::Content;
using projecttest::HasTable;
using projecttest::Rows;
using Table = std::vector<std::vector<std::string>>;

class PriorCommandsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previous = analysis::SetPriorSteps(&windows);
    // The base picture the new prior asks for is not what these tests look at.
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previousDispatcher);
    analysis::SetPriorSteps(nullptr);
    ProjectTest::TearDown();
  }
  void CreateProjectWithData() {
    ProjectTest::CreateProjectWithData(dir + "/data.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                                          "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                                                          "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    ASSERT_EQ(kova::CurrentSession().Contaminants().count,
              3); // 1 Lead (soil), 2 Zinc (groundwater), 3 Arsenic (soil)
    responder.clear();
  }
  long HiddenGeobayesianDesigns() {
    long count = 0;
    for (const auto &design : *kova::CurrentSession().Records().layerDesigns)
      if (design->Name().rfind("Geobayesian ", 0) == 0 && design->HideFromList() && design->Fixed())
        ++count;
    return count;
  }
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  PriorWindowsFake windows;
  analysis::PriorSteps *previous = nullptr;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

TEST_F(PriorCommandsTest, ANewPriorBecomesAGeobayesianDataNameWithItsTables) {
  CreateProjectWithData();
  // The settings of the pooled soil entry (number 3 + 2) must move with it.
  const auto pooledSoil = kova::CurrentSession().Records().geospatialParameters->Item("5");
  windows.answers = {{"Expert Opinion"}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 4)
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[4], "Expert Opinion");
  EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf[4], 8);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().included[4]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport[4], 1);
  EXPECT_TRUE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(8));
  EXPECT_EQ(kova::CurrentSession().Contaminants().countPerMedium[8], 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[8][1], 4);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("6"), pooledSoil);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("4")->ChosenInterpolationScheme(), 3);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("4")->GridDefinition()->NumberOfX(),
            4);

  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  const Table manager = Rows(db, "SELECT [Name], [Threshold], [EastingMinimum], [EastingMaximum], "
                                 "[NorthingMaximum], [EastingBlockResolution], [NorthingBlockResolution], "
                                 "[Layer Design] FROM [Professional Judgment Manager]");
  ASSERT_EQ(manager.size(), 1u);
  EXPECT_EQ(manager[0][0], "Expert Opinion");
  EXPECT_EQ(std::stod(manager[0][1]), 0.25);
  EXPECT_EQ(std::stod(manager[0][3]), 10.0); // 4 blocks of 2.5
  EXPECT_EQ(std::stod(manager[0][4]), 6.0);  // 3 blocks of 2
  EXPECT_EQ(manager[0][5], "4");
  EXPECT_EQ(manager[0][6], "3");
  ASSERT_EQ(HiddenGeobayesianDesigns(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item(manager[0][7])->Caption(), "Surface Only");

  EXPECT_EQ(Rows(db, "SELECT COUNT(*) FROM [Expert Opinion AlphaBetaIndexValues]"), (Table{{"7"}}));
  EXPECT_EQ(Rows(db, "SELECT COUNT(*), MIN([AlphaBetaIndex]), MAX([AlphaBetaIndex]) FROM [Expert Opinion "
                     "AlphaBeta Storage]"),
            (Table{{"12", "4", "4"}}));
  // Class 4 is the Beta(1, 1) distribution: mean 1/2, variance 1 / ((1 + 1)^2 (1 + 1 + 1)).
  const double alpha = 1, beta = 1;
  const double mean = alpha / (alpha + beta);
  const double variance = alpha * beta / ((alpha + beta) * (alpha + beta) * (alpha + beta + 1));
  const Table storage = Rows(db, "SELECT [Probability], [Variance] FROM [Expert Opinion Storage]");
  ASSERT_EQ(storage.size(), 12u);
  for (const auto &row : storage) {
    EXPECT_NEAR(std::stod(row[0]), mean, 1e-12);
    EXPECT_NEAR(std::stod(row[1]), variance, 1e-12);
  }
  EXPECT_EQ(Rows(db, "SELECT COUNT(*) FROM [General Indexes]"), (Table{{"4"}}));
  // The project itself records that it holds priors, so they are offered after a reopen.
  clsMediaData stored;
  modDatabaseOperations::ReadAvailableMedia(db, stored);
  EXPECT_TRUE(stored.MediaIsAvailable(8));
}

TEST_F(PriorCommandsTest, RefusedNamesAskAgainAndNothingIsCreated) {
  CreateProjectWithData();
  kova::CurrentSession().ProjectDatabase()->Execute("CREATE TABLE [Taken Storage] ([x] INTEGER)");
  struct Case {
    std::string name;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"", "You must enter a valid name."},
      {std::string(26, 'a'), "Name cannot exceed 25 characters."},
      {"a.b", "Name contains illegal characters such a period, exclamation point, accent grave(`), brackets, "
              "quotation, or leading spaces."},
      {" lead",
       "Name contains illegal characters such a period, exclamation point, accent grave(`), brackets, "
       "quotation, or leading spaces."},
      {"x];DROP TABLE [Sel", "Name contains illegal characters such a period, exclamation point, "
                             "accent grave(`), brackets, quotation, or leading spaces."},
      {"Taken", "The project already holds a table named Taken Storage. Please choose another name."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    responder.clear();
    windows.shownNames.clear();
    windows.answers = {{c.name}, {"", 4, 3, true}};
    frame.RunCommand("mnuCreateANewPrior");
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.message);
    // The dialog opens again with what was just entered.
    EXPECT_EQ(windows.shownNames, (std::vector<std::string>{"", c.name}));
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
    EXPECT_TRUE(HasTable(*kova::CurrentSession().ProjectDatabase(), "Selected Data"));
  }
}

TEST_F(PriorCommandsTest, ASecondPriorOfTheSameNameIsRefusedButAContaminantsNameIsNot) {
  CreateProjectWithData();
  windows.answers = {{"Lead"}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count,
            4); // the soil contaminant Lead does not stand in the way
  responder.clear();
  windows.answers = {{"Lead"}, {"", 4, 3, true}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            "The name Lead already exists for the data type Geobayesian Data.");
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 4);
}

TEST_F(PriorCommandsTest, EachFailedWriteOfTheStoringKeepsProjectAndState) {
  CreateProjectWithData();
  int run = 0;
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      analysis::PriorRequest request;
      request.name = "Prior " + std::to_string(++run);
      request.threshold = 0.5;
      request.layerDesignToBeUsed = "Surface Only";
      request.grid = std::make_shared<clsGridDefinition>();
      request.grid->setXbegin(0);
      request.grid->setYbegin(0);
      request.grid->setXSize(1);
      request.grid->setYSize(1);
      request.grid->setNumberOfX(2);
      request.grid->setNumberOfY(2);
      responder.clear();
      const std::vector<std::string> before = Content(*kova::CurrentSession().ProjectDatabase());
      const long contaminants = kova::CurrentSession().Contaminants().count;
      const std::vector<std::string> names = kova::CurrentSession().Contaminants().names;
      const long designs = kova::CurrentSession().Records().layerDesigns->Count();
      const long settings = kova::CurrentSession().Records().geospatialParameters->Count();
      const bool available = kova::CurrentSession().Records().mediaData->MediaIsAvailable(8);
      probe.Arm();
      const bool stored = commands::PriorCommands(frame).StoreNewPrior(request);
      probe.Disarm();
      if (probe.reached) {
        EXPECT_FALSE(stored) << probe.What();
        EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Contaminants().count, contaminants) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Contaminants().names, names) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), designs) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), settings) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaIsAvailable(8), available) << probe.What();
        EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
      } else {
        EXPECT_TRUE(stored);
        EXPECT_EQ(kova::CurrentSession().Contaminants().count, contaminants + 1);
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT COUNT(*) FROM [" + request.name + " Storage]"),
                  (Table{{"4"}}));
        EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(),
                       "SELECT COUNT(*) FROM [Professional Judgment Manager] WHERE [Name] = '" +
                           request.name + "'"),
                  (Table{{"1"}}));
      }
    });
    EXPECT_GT(failures, 5) << kova::test::NameOf(mode);
  }
}

TEST_F(PriorCommandsTest, ThePaintingWindowGetsTheStoredBlocksAndTheThresholdItHandsBackIsKept) {
  CreateProjectWithData();
  windows.answers = {{"Painted", 2, 2}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 4);
  kova::CurrentSession().Records().geospatialParameters->Item("4")->setLayers(
      kova::CurrentSession().Records().layerDesigns->Item("Surface Only")->Layers());
  kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(0.75);
  windows.paint = [](analysis::PriorView &view) { view.threshold = 0.5; };
  commands::PriorCommands(frame).SetUpTheProfessionalJudgmentView(
      *kova::CurrentSession().ProjectDatabase(), "Painted",
      kova::CurrentSession().Records().geospatialParameters->Item("4"));
  EXPECT_EQ(windows.shownBlocks, (std::vector<long>{0, 4, 4, 4, 4}));
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold(), 0.5)
      << "the threshold the window hands back";
}

TEST_F(PriorCommandsTest, TheSetupScreenCommandAndItsOkReachThisWindow) {
  CreateProjectWithData();
  frame.RunCommand("mnuSetupGeoBayesianApproach");
  EXPECT_EQ(windows.setupScreens, 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3) << "the screen was left";
  windows.answers = {{"Through The Screen", 2, 2}};
  windows.setupScreenOk = true;
  frame.RunCommand("mnuSetupGeoBayesianApproach");
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 4);
}

// Arsenic over 100-300 x 200-320, its samples of 2020 over 150-250 x 230-290; Lead over
// 105-305 x 205-325, its samples of 2020 over 105-200 x 205-260. Pooled soil spans 100-305 x
// 200-325. A prior's grid is laid over its hard data as the site then follows them, whatever
// data set is shown: while Pooled Data is shown, a prior on Arsenic lies over Arsenic's
// samples; while Arsenic is shown under the dates of 2020, a prior on Lead over Lead's samples
// of 2020; a prior without hard data over all samples, the boundary the project keeps.
TEST_F(PriorCommandsTest, ANewPriorLiesOverItsOwnHardDataWhateverDataSetIsShown) {
  ProjectTest::CreateProjectWithData(dir + "/sites.kvd", "Arsenic,,100,200,0,5,1,SO,6/1/2018\n"
                                                         "Arsenic,,150,230,0,6,1,SO,6/1/2020\n"
                                                         "Arsenic,,250,290,0,7,1,SO,6/1/2020\n"
                                                         "Arsenic,,300,320,0,8,1,SO,6/1/2018\n"
                                                         "Lead,,105,205,0,50,1,SO,6/15/2020\n"
                                                         "Lead,,200,260,0,60,1,SO,6/15/2020\n"
                                                         "Lead,,305,325,0,70,1,SO,6/15/2019\n");
  kova::Session &session = kova::CurrentSession();
  ASSERT_EQ(session.Contaminants().count, 2); // 1 Arsenic, 2 Lead
  responder.clear();
  const auto show = [&](long contaminant) {
    session.SetCurrentContaminant(contaminant);
    frame.SwitchToNewContaminantInformation();
  };
  const auto box = [](const clsDataSpatialExtent &e) {
    return std::vector<double>{e.EastingMinimum(), e.EastingMaximum(), e.NorthingMinimum(),
                               e.NorthingMaximum()};
  };
  show(2 + 2); // the pooled soil entry
  ASSERT_EQ(box(*session.Records().siteBoundaries), (std::vector<double>{100, 305, 200, 325}));
  windows.hardData = 1;
  windows.answers = {{"On Arsenic", 5, 4}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(windows.sitesGiven.size(), 1u);
  EXPECT_EQ(box(windows.sitesGiven.back()), (std::vector<double>{100, 300, 200, 320}));

  clsQueryParameters &query = *session.Records().queryParameters;
  query.setQueryByDate(true);
  query.setStartingDate("2020-01-01");
  query.setEndingDate("2020-12-31");
  session.Records().mediaData->setMediaId(2);
  show(1);
  ASSERT_EQ(box(*session.Records().siteBoundaries), (std::vector<double>{150, 250, 230, 290}));
  windows.hardData = 2;
  windows.answers = {{"On Lead", 5, 4}};
  frame.RunCommand("mnuCreateANewPrior");
  EXPECT_EQ(box(windows.sitesGiven.back()), (std::vector<double>{105, 200, 205, 260}));
  windows.hardData = 0;
  windows.answers = {{"Without Hard Data", 5, 4}};
  frame.RunCommand("mnuCreateANewPrior");
  EXPECT_EQ(box(windows.sitesGiven.back()), (std::vector<double>{100, 305, 200, 325}));
  EXPECT_EQ(session.Contaminants().count, 5) << responder.promptTexts().join("|").toStdString();
}

// Arsenic over 100-300 x 200-320, Lead over 105-305 x 205-325, all soil over 100-305 x 200-325.
// A prior on Arsenic made while Lead is shown lies over Arsenic's samples; whatever was shown
// before it (Lead, the pooled entry, another prior), it is shown in the frame and the site
// step's boundary of its own site, and every data set shown after it on its own again. A prior
// without hard data is shown on all samples, the boundary the project keeps. A boundary the
// analyst set holds for every data set, the priors too.
TEST_F(PriorCommandsTest, APriorIsShownOnItsOwnSiteWhateverWasShownBefore) {
  ProjectTest::CreateProjectWithData(dir + "/shownsites.kvd", "Arsenic,,100,200,0,5,1,SO,6/1/2018\n"
                                                              "Arsenic,,300,320,0,8,1,SO,6/1/2018\n"
                                                              "Lead,,105,205,0,50,1,SO,6/15/2020\n"
                                                              "Lead,,305,325,0,70,1,SO,6/15/2019\n");
  kova::Session &session = kova::CurrentSession();
  ASSERT_EQ(session.Contaminants().count, 2); // 1 Arsenic, 2 Lead
  responder.clear();
  using Box = std::vector<double>;
  const auto box = [](const clsDataSpatialExtent &e) {
    return Box{e.EastingMinimum(), e.EastingMaximum(), e.NorthingMinimum(), e.NorthingMaximum()};
  };
  const auto stepBox = [] {
    Box shown;
    for (const char *name :
         {"txtMinEastingExtent", "txtMaxEastingExtent", "txtMinNorthingExtent", "txtMaxNorthingExtent"})
      shown.push_back(std::stod(
          modGlobalVariables::gcolStepForms->Item(23)->ctlAs<QLineEdit>(name)->text().toStdString()));
    return shown;
  };
  const auto show = [&](long medium, long contaminant) {
    session.Records().mediaData->setMediaId(medium);
    session.SetCurrentContaminant(contaminant);
    frame.SwitchToNewContaminantInformation();
  };
  const Box arsenic{100, 300, 200, 320}, lead{105, 305, 205, 325}, all{100, 305, 200, 325};
  show(2, 2);
  ASSERT_EQ(box(*session.Records().siteBoundaries), lead);
  windows.hardData = 1;
  windows.answers = {{"On Arsenic", 5, 4}};
  frame.RunCommand("mnuCreateANewPrior");
  windows.hardData = 0;
  windows.answers = {{"Without Hard Data", 5, 4}};
  frame.RunCommand("mnuCreateANewPrior");
  ASSERT_EQ(session.Contaminants().count, 4) << responder.promptTexts().join("|").toStdString();
  // 3 On Arsenic, 4 Without Hard Data, 5 the pooled soil entry; their grids were laid over these.
  ASSERT_EQ(windows.sitesGiven.size(), 2u);
  EXPECT_EQ(box(windows.sitesGiven[0]), arsenic);
  EXPECT_EQ(box(windows.sitesGiven[1]), all);
  const struct {
    long medium, contaminant;
    const char *what;
    Box site;
  } road[] = {{2, 2, "Lead", lead},
              {8, 3, "the prior on Arsenic after Lead", arsenic},
              {2, 5, "the pooled soil", all},
              {8, 3, "the prior on Arsenic after the pooled soil", arsenic},
              {8, 4, "the prior without hard data after the other", all},
              {8, 3, "the prior on Arsenic after the other", arsenic},
              {2, 2, "Lead after the prior", lead},
              {2, 1, "Arsenic", arsenic},
              {8, 4, "the prior without hard data after Arsenic", all},
              {2, 2, "Lead again", lead}};
  for (const auto &step : road) {
    SCOPED_TRACE(step.what);
    show(step.medium, step.contaminant);
    EXPECT_EQ(box(*session.Records().siteBoundaries), step.site);
    EXPECT_EQ(stepBox(), step.site);
  }
  // The analyst's own boundary.
  session.Records().userDefinedSite->setEastingMinimum(0);
  session.Records().userDefinedSite->setEastingMaximum(400);
  modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(session);
  for (const long prior : {3L, 4L}) {
    show(8, prior);
    EXPECT_EQ(box(*session.Records().siteBoundaries), (Box{0, 400, 205, 325})) << prior;
  }
}

// A prior made while a data set of the soil is shown leaves that data set shown, "Pooled Data" as
// a contaminant: the list shows the same entry and the contaminant number is that entry's (the
// pooled entry, one past the contaminants, moves up with the new prior). The pooled entry's
// settings are stored as they were.
TEST_F(PriorCommandsTest, APriorMadeWhileADataSetIsShownLeavesItShown) {
  kova::Session &session = kova::CurrentSession();
  struct Case {
    int position; // in the data name list
    const char *shown;
    long before, after; // contaminant numbers: 1 Arsenic, 2 Lead, 3 and then 4 Pooled Data
  };
  const std::vector<Case> cases = {{0, "Arsenic", 1, 1}, {1, "Lead", 2, 2}, {2, "Pooled Data", 3, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string path = dir + "/shown-" + std::to_string(c.position) + ".kvd";
    ProjectTest::CreateProjectWithData(path, "Arsenic,,100,200,0,5,1,SO,6/1/2018\n"
                                             "Arsenic,,150,230,0,6,1,SO,6/1/2020\n"
                                             "Lead,,105,205,0,50,1,SO,6/15/2020\n"
                                             "Lead,,305,325,0,70,1,SO,6/15/2019\n");
    ASSERT_EQ(session.Contaminants().count, 2);
    // Settings of the pooled entry the analyst gave.
    clsGeospatialParameters &pooled = *session.Records().geospatialParameters->Item("3");
    pooled.setLISASearchRadius(42);
    pooled.setInverseDistancePower(3);
    frame.AnalyteComboBox->SetListIndex(c.position);
    ASSERT_EQ(frame.AnalyteComboBox->currentText().toStdString(), c.shown);
    ASSERT_EQ(session.CurrentContaminant(), c.before);
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    const auto pooledRow = [&](long number) {
      Table row =
          Rows(*session.ProjectDatabase(),
               "SELECT * FROM [Geospatial Parameters] WHERE [TableIndexer] = " + std::to_string(number));
      for (auto &fields : row)
        fields.erase(fields.begin()); // the row's number
      return row;
    };
    const Table before = pooledRow(3);
    ASSERT_EQ(before.size(), 1u);
    responder.clear();
    windows.answers = {{"Made On " + std::to_string(c.position), 5, 4}};
    frame.RunCommand("mnuCreateANewPrior");
    ASSERT_EQ(session.Contaminants().count, 3) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(frame.AnalyteComboBox->currentText().toStdString(), c.shown);
    EXPECT_EQ(session.CurrentContaminant(), c.after);
    EXPECT_EQ(session.Records().mediaData->MediaId(), 2);
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    EXPECT_EQ(pooledRow(4), before);
    CloseProject();
  }
}

} // namespace
