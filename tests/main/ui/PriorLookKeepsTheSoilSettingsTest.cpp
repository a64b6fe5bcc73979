// A look at a Geobayesian prior leaves the soil contaminants as they were: their grid (shown,
// stored and estimated on), their interpolation and search settings, and the project file,
// whatever is chosen after it (the soil data again, another analysis type).
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"

using namespace modGlobalVariables;

namespace {

constexpr long kHumanHealth = 2;

// What a soil contaminant is estimated with: its grid as the grid step shows it and as the
// project holds it, and its own interpolation and search settings.
struct SoilSettings {
  std::vector<std::string> gridBoxes;
  std::vector<double> grid;
  long method = 0, minimumData = 0, maximumData = 0;
  double power = 0;
  bool operator==(const SoilSettings &) const = default;
};

void PrintTo(const SoilSettings &s, std::ostream *os) {
  *os << "grid boxes";
  for (const std::string &box : s.gridBoxes)
    *os << " " << box;
  *os << ", grid";
  for (const double value : s.grid)
    *os << " " << value;
  *os << ", method " << s.method << ", data " << s.minimumData << "/" << s.maximumData << ", power "
      << s.power;
}

class PriorLookKeepsTheSoilSettingsTest : public nothingtosave::MainWindowLookTest {
protected:
  void SetUp() override {
    MainWindowLookTest::SetUp();
    // The pictures store the steps before they are drawn, as the program's picture runs do.
    plot::SetPictureDispatcher(&preparing);
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_EQ(S().Contaminants().count, 2);
    // The human-health analysis with Arsenic and Lead registered in it.
    clsAnalysisTypes &types = *S().Records().analysisTypes;
    types.setSetup(kHumanHealth, true);
    std::vector<std::string> names = S().Contaminants().names, cas = S().Contaminants().casNumbers;
    std::vector<bool> registered = {false, true, true};
    std::vector<long> indexes = {0, 1, 2};
    modAnalysisFunctions::WriteAnalysisIndexTable(*S().ProjectDatabase(), types, kHumanHealth, names, cas,
                                                  registered, indexes, 2, S().Contaminants().mediumOf);
    responder.clear();
  }
  // A prior of 10 by 10 blocks of 20 by 12 over its own corner, as the analyst gives it.
  void CreateAPrior() {
    priorWindows.answers = {{"Expert Opinion", 10, 10}};
    priorWindows.hardData = 0;
    Frame().RunCommand("mnuCreateANewPrior");
    ASSERT_GE(Frame().cmbMedia->findText("Geobayesian Data"), 0)
        << responder.promptTexts().join("|").toStdString();
    auto grid = S().Records().geospatialParameters->Item("3")->GridDefinition();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->NumberOfX(), 10);
    responder.clear();
  }
  static SoilSettings Arsenic() {
    SoilSettings s;
    StepForm *grid = gcolStepForms->Item(12);
    for (const char *box : {"txtSizeEasting", "txtSizeNorthing", "txtNumberEasting", "txtNumberNorthing"})
      s.gridBoxes.push_back(grid->ctlAs<QLineEdit>(box)->text().toStdString());
    const clsGridDefinition &stored = *S().Records().projectGridDefinition;
    s.grid = {stored.Xbegin(),
              stored.Ybegin(),
              stored.XSize(),
              stored.YSize(),
              static_cast<double>(stored.NumberOfX()),
              static_cast<double>(stored.NumberOfY())};
    const clsGeospatialParameters &own = *S().Records().geospatialParameters->Item("1");
    s.method = own.ChosenInterpolationScheme();
    s.minimumData = own.MinimumData();
    s.maximumData = own.MaximumData();
    s.power = own.InverseDistancePower();
    return s;
  }

  nothingtosave::PreparingDispatcher preparing;
};

// Arsenic shown, the prior looked at and Arsenic shown again: the grid step shows Arsenic's grid,
// the project holds it and nothing is left to save, also when Arsenic's steps were stored in
// between (the store that hands every entry without a grid of its own the project's grid).
TEST_F(PriorLookKeepsTheSoilSettingsTest, ArsenicKeepsItsGridAfterALookAtThePrior) {
  ASSERT_NO_FATAL_FAILURE(CreateAPrior());
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  // A store of Arsenic's steps (as before a picture) leaves the prior its own grid, which its
  // painting window reads its blocks by.
  EXPECT_EQ(S().Records().geospatialParameters->Item("3")->GridDefinition()->NumberOfX(), 10);
  siteboundarytest::SaveFromTheFileMenu(responder);
  const SoilSettings before = Arsenic();
  ASSERT_EQ(before.gridBoxes[2], "50");
  ExpectNothingToSave("Arsenic shown");
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "after a store of Arsenic's steps" : "a mere look");
    if (stored) {
      Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
      siteboundarytest::SaveFromTheFileMenu(responder);
      ASSERT_EQ(Arsenic(), before) << "the store";
    }
    ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
    EXPECT_EQ(gcolStepForms->Item(12)->ctlAs<QLineEdit>("txtNumberEasting")->text(), "10")
        << "the prior's own grid";
    // The project keeps the soil data's layer design while the prior is drawn on its own.
    ExpectNothingToSave("the prior shown");
    ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
    EXPECT_EQ(Arsenic(), before);
    ExpectNothingToSave("back to Arsenic");
  }
}

// After a look at the prior another analysis type is chosen: Arsenic keeps its own interpolation
// method, search and grid, and nothing is left to save but the analysis type.
TEST_F(PriorLookKeepsTheSoilSettingsTest, AnotherAnalysisTypeAfterALookAtThePriorKeepsArsenic) {
  ASSERT_NO_FATAL_FAILURE(CreateAPrior());
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  siteboundarytest::SaveFromTheFileMenu(responder);
  const SoilSettings before = Arsenic();
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbAnalysisType, "Human Health"));
  nothingtosave::ExpectOnlyTheAnalysisTypeToSave(path, responder, "Human Health chosen");
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  EXPECT_EQ(Arsenic(), before);
  ExpectNothingToSave("Arsenic under Human Health");
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbAnalysisType, "General"));
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  EXPECT_EQ(Arsenic(), before);
  nothingtosave::ExpectOnlyTheAnalysisTypeToSave(path, responder, "back to General");
  ExpectNothingToSave("the save under General");
}

// The human-health set-up finished while the prior is shown chooses Human Health and the soil
// data: Arsenic keeps its own interpolation method, search, cost and grid, in memory and in the
// file its save writes.
TEST_F(PriorLookKeepsTheSoilSettingsTest, AHumanHealthSetUpWhileThePriorIsShownKeepsArsenic) {
  riskfakes::HumanHealthScript script;
  script.matched = {false, true, true};
  script.names = {"", "Arsenic", "Lead"};
  script.cas = {"", "7440-38-2", "7439-92-1"};
  script.pointers = {0, 1, 2};
  riskfakes::InstalledFake<HumanHealthRiskSetup> wizard{
      [&script] { return std::make_unique<riskfakes::HumanHealthRiskSetupFake>(script); }};
  // The project's first set-up: only the general analysis is listed before it.
  S().Records().analysisTypes->setSetup(kHumanHealth, false);
  Frame().FillInTheAnalysisTypeComboBox(*S().Records().analysisTypes, *S().Records().mediaData);
  ASSERT_EQ(Frame().cmbAnalysisType->ListCount(), 1);
  ASSERT_NO_FATAL_FAILURE(CreateAPrior());
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  siteboundarytest::SaveFromTheFileMenu(responder);
  const SoilSettings before = Arsenic();
  const auto arsenicRows = [this] {
    auto file = projecttest::OpenFile(path);
    auto rows = projecttest::Rows(*file, "SELECT * FROM [Geospatial Parameters] WHERE [TableIndexer] = 1");
    for (auto &row : projecttest::Rows(*file, "SELECT * FROM [Data Summary] WHERE [TableIndexer] = 1"))
      rows.push_back(row);
    file->Close();
    return rows;
  };
  const std::vector<std::vector<std::string>> stored = arsenicRows();
  ASSERT_EQ(stored.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  Frame().RunCommand("mnuHumanHealthRiskSetup");
  ASSERT_EQ(Frame().cmbAnalysisType->Text(), "Human Health")
      << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(Frame().AnalyteComboBox->Text(), "Arsenic");
  EXPECT_EQ(Arsenic(), before);
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(arsenicRows(), stored);
}

// The site scale the analyst set for the soil data stays through a look at the prior (whose
// probabilities are decided block by block) and a store of its steps: the decision step shows
// "Site" again, the soil data are decided at the site scale and the file keeps it.
TEST_F(PriorLookKeepsTheSoilSettingsTest, TheSiteScaleOfTheSoilDataStaysThroughALookAtThePrior) {
  ASSERT_NO_FATAL_FAILURE(CreateAPrior());
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  StepForm *decision = gcolStepForms->Item(26);
  decision->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1)->SetValue(true);
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  siteboundarytest::SaveFromTheFileMenu(responder);
  ASSERT_EQ(S().Records().remedialDesign->DecisionFrameworkScale(), 2);
  const auto storedScale = [this] {
    auto file = projecttest::OpenFile(path);
    auto rows = projecttest::Rows(*file, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 10");
    file->Close();
    return rows;
  };
  ASSERT_EQ(storedScale(), (std::vector<std::vector<std::string>>{{"2"}}));
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  ExpectNothingToSave("the prior shown");
  // A store of the prior's steps, as before a picture of it.
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  EXPECT_EQ(S().Records().remedialDesign->DecisionFrameworkScaleOf(8), 1) << "the prior, block by block";
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  EXPECT_EQ(S().Records().remedialDesign->DecisionFrameworkScale(), 2);
  EXPECT_TRUE(decision->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1)->Value());
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(storedScale(), (std::vector<std::vector<std::string>>{{"2"}}));
}

// The same in a session opened on a project saved with "Site" and a prior (saved with the soil
// data shown, then with the prior shown): the prior looked at (its steps stored, as before a
// picture, in each of its goals) and the soil data shown again, the decision step shows "Site" in
// every goal that has it, the soil data are decided at the site scale and the file keeps it.
TEST_F(PriorLookKeepsTheSoilSettingsTest, TheSiteScaleStaysThroughALookAtThePriorAfterAReopen) {
  ASSERT_NO_FATAL_FAILURE(CreateAPrior());
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  gcolStepForms->Item(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1)->SetValue(true);
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  siteboundarytest::SaveFromTheFileMenu(responder);
  const auto shownScale = [] {
    return gcolStepForms->Item(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1)->Value()
               ? 2
               : 1;
  };
  const auto storedScale = [this] {
    auto file = projecttest::OpenFile(path);
    auto rows = projecttest::Rows(*file, "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 10");
    file->Close();
    return rows;
  };
  // Each goal of the data set shown, its decision step clicked where it has one; the number of
  // decision steps shown.
  const auto visitTheGoals = [&] {
    int decisionSteps = 0;
    for (int goal = 0; goal < Frame().cmbInterviewComboBox->ListCount(); ++goal) {
      Frame().cmbInterviewComboBox->SetListIndex(goal);
      for (long position = 1; gclsInterview && position <= gclsInterview->NumberOfSteps(); ++position)
        if (gclsInterview->Step(position) == 26) {
          Frame().ControlPanel().lblStep_Click(position);
          // The step on screen is the one the store reads.
          EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(26)) << "goal " << goal;
          EXPECT_EQ(shownScale(), 2) << "goal " << goal;
          ++decisionSteps;
        }
      Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
    }
    return decisionSteps;
  };
  for (const bool priorShownAtTheSave : {false, true}) {
    SCOPED_TRACE(priorShownAtTheSave ? "saved with the prior shown" : "saved with the soil data shown");
    if (priorShownAtTheSave) {
      ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
      siteboundarytest::SaveFromTheFileMenu(responder);
    }
    CloseProject();
    OpenProject(path);
    ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(S().Records().remedialDesign->DecisionFrameworkScale(), 2);
    ASSERT_EQ(shownScale(), 2);
    ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
    visitTheGoals();
    ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
    EXPECT_EQ(shownScale(), 2);
    EXPECT_GT(visitTheGoals(), 0);
    EXPECT_EQ(S().Records().remedialDesign->DecisionFrameworkScale(), 2);
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(storedScale(), (std::vector<std::vector<std::string>>{{"2"}}));
  }
}

// A prior without hard data holds no samples: choosing it in a project whose soil samples lie
// deeper than the prior's layering warns of no data outside the layering.
TEST_F(PriorLookKeepsTheSoilSettingsTest, APriorWithoutHardDataWarnsOfNoDataOutsideItsLayering) {
  CloseProject();
  const std::string layered = dir + "/layered.kvd";
  CreateProjectWithData(layered, "Arsenic,7440-38-2,100,200,0,14.3,1,SO,1/15/2023\n"
                                 "Arsenic,7440-38-2,300,200,2,26.7,1,SO,1/15/2023\n"
                                 "Arsenic,7440-38-2,100,320,4.5,8.1,1,SO,1/15/2023\n"
                                 "Arsenic,7440-38-2,300,320,1,19.0,1,SO,1/15/2023\n");
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_TRUE(S().Settings().threeDFramework);
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  responder.clear();
  priorWindows.answers = {{"Expert Opinion", 10, 10}};
  priorWindows.hardData = 0;
  Frame().RunCommand("mnuCreateANewPrior");
  ASSERT_GE(Frame().cmbMedia->findText("Geobayesian Data"), 0)
      << responder.promptTexts().join("|").toStdString();
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  for (const QString &prompt : responder.promptTexts())
    EXPECT_FALSE(prompt.contains("layering scheme")) << prompt.toStdString();
}

} // namespace
