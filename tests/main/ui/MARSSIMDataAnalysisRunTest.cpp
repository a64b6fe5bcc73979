// The MARSSIM data analysis as the analyst runs it in a project of soil survey samples and a
// background data set: the set-up matches the locked design to the soil contaminant, and
// the analysis hands the samples inside the design and the background samples to the
// library's sign test or rank sum window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "main/analysis/RiskLibrary.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/commands/ProgramRiskLibrary.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/MARSSIMDesignTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

// The twelve survey values of the worked unit at the nodes of a 10 x 10 site, the reference
// area's five values in the background data set, a groundwater sample beside them.
std::string SampleRows() {
  const double survey[] = {4, 5, 6, 7, 8, 9, 9.5, 9.9, 10, 11, 3, 2};
  std::string rows;
  for (int i = 0; i < 12; ++i)
    rows += "Cs137,10045-97-3," + std::to_string(1 + i % 4 * 2) + "," + std::to_string(1 + i / 4 * 3) +
            ",0," + std::to_string(survey[i]) + ",1,SO,1/5/2020\n";
  // The reference area lies apart from the survey unit, each sample at a place of its own.
  const double reference[] = {1, 2, 3, 4.5, 7.5};
  for (int i = 0; i < 5; ++i)
    rows += "Cs137 Reference,10045-97-3," + std::to_string(50 + i) + ",50,0," + std::to_string(reference[i]) +
            ",1,Background,1/6/2020\n";
  rows += "Copper,7440-50-8,5,5,0,1,1,GW,1/5/2020\n";
  return rows;
}

long ContaminantNumber(const std::string &name) {
  for (size_t i = 1; i < kova::CurrentSession().Contaminants().names.size(); ++i)
    if (kova::CurrentSession().Contaminants().names[i] == name)
      return static_cast<long>(i);
  return 0;
}

class MARSSIMDataAnalysisRunTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousLibrary = analysis::SetRiskLibrary(&library);
    plot::SetPictureDispatcher(&dispatcher);
    CreateProjectWithData(dir + "/survey.kvd", SampleRows());
    design = marssimtest::AddTheLockedSurveyDesign();
    responder.clear();
  }
  void TearDown() override {
    analysis::SetRiskLibrary(previousLibrary);
    plot::SetPictureDispatcher(nullptr);
    ProjectTest::TearDown();
  }

  // The set-up command with the analyst choosing the soil contaminant for the design.
  void SetUpTheAnalysis() {
    kova::test::ModalScript script;
    script.On("frmMARSSIMDataAnalysisMatchup", [this](QWidget &window) {
      auto *list = window.findChild<QListWidget *>("lstSoilContaminants");
      for (int i = 0; i < list->count(); ++i)
        offered << list->item(i)->text();
      window.findChild<QPushButton *>("cmdOK")->click();
    });
    frame.RunCommand("mnuMARSSIMDataAnalysis");
  }
  // Runs the analysis (by the library's call, or as `run` starts it) and gives what its window
  // showed: its name, the frame caption, the five verdicts and sentences and the overall line.
  QStringList RunTheAnalysis(const std::function<void()> &run = [] {
    analysis::CurrentRiskLibrary().PerformMARSSIMDataAnalysis();
  }) {
    QStringList shown;
    kova::test::ModalScript script;
    const auto read = [&shown](QWidget &window) {
      shown << window.objectName() << window.findChild<QGroupBox *>("Frame1")->title();
      for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i);
        shown << window.findChild<QGroupBox *>("fraStep" + n)->title()
              << window.findChild<QLabel *>("lblStep" + n + "PassFail")->text()
              << window.findChild<QLabel *>("lblStep" + n + "Text")->text();
      }
      shown << window.findChild<QLabel *>("lblPassFailOverall")->text();
      window.findChild<QPushButton *>("Command1")->click();
    };
    script.On("frmMARSSIMPerformAnalysisSignTest", read);
    script.On("frmMARSSIMPerformAnalysisWRSTest", read);
    run();
    return shown;
  }

  PictureDispatcherFake dispatcher;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // The program's own analyses, as start-up installs them.
  commands::ProgramRiskLibrary library{frame};
  analysis::RiskLibrary *previousLibrary = nullptr;
  std::shared_ptr<clsMARSSIMSampleDesign> design;
  QStringList offered;
};

TEST_F(MARSSIMDataAnalysisRunTest, TheSetUpMatchesTheDesignToTheSoilContaminant) {
  SetUpTheAnalysis();
  EXPECT_EQ(offered, QStringList{"Cs137"}) << "only soil contaminants are offered";
  EXPECT_EQ(responder.promptTexts(), QStringList{"The MARSSIM data analysis was successfully set up."})
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 5);
  EXPECT_TRUE(kova::CurrentSession().Records().analysisTypes->Setup(5));
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), ContaminantNumber("Cs137"));
  ASSERT_TRUE(kova::CurrentSession().Records().marssimSampleDesign);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->ChemicalID(), ContaminantNumber("Cs137"));
  const auto rows = projecttest::Rows(
      *kova::CurrentSession().ProjectDatabase(),
      "SELECT [Assigned Contaminant Names], [Index] FROM [MARSSIM Data Analysis Indexes] WHERE "
      "[Officially Assigned] <> 0");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "Cs137");
}

TEST_F(MARSSIMDataAnalysisRunTest, TheSignTestAnalysesTheSurveyDataInsideTheDesign) {
  design->setStatisticalTest(1);
  SetUpTheAnalysis();
  responder.clear();
  const QStringList shown = RunTheAnalysis();
  ASSERT_EQ(shown.size(), 18) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(shown[0], "frmMARSSIMPerformAnalysisSignTest");
  EXPECT_EQ(shown[1], "MARSSIM Analysis for Sign Test- Cs137 (Unit A)");
  EXPECT_EQ(shown[2], "Step 1- Compare Sample Size to Minimum Sample Size");
  EXPECT_EQ(shown[3], "Pass");
  EXPECT_EQ(shown[6], "Fail");
  EXPECT_EQ(shown[7], "1 of 12 values (max = 11) exceed the DCGLw (10).");
  EXPECT_EQ(shown[10], "Area mean (7.0333333) is less than the DCGLw (10).");
  EXPECT_EQ(shown[12], "Pass");
  EXPECT_TRUE(
      shown[13].endsWith("The test statistic S+ is 10 (the number of measurements below the DCGLw)."));
  EXPECT_EQ(shown[14], "Step 5- Class II: Compare all measurements to DCGLw");
  EXPECT_EQ(shown[17],
            "The statistical test passed, but the comparison of every measurement with the DCGLw (step 5) "
            "failed: elevated measurements were found in the survey area data.");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

TEST_F(MARSSIMDataAnalysisRunTest, TheRankSumTestTakesTheBackgroundDataSetMatchedToTheContaminant) {
  design->setStatisticalTest(2);
  SetUpTheAnalysis();
  responder.clear();
  const long survey = ContaminantNumber("Cs137"), reference = ContaminantNumber("Cs137 Reference");
  ASSERT_GT(reference, 0);
  auto &matches = kova::CurrentSession().Contaminants().backgroundMatches;
  // Without a background data set chosen the rank sum test cannot run.
  matches.assign(static_cast<size_t>(kova::CurrentSession().Contaminants().count) + 1, 0);
  EXPECT_TRUE(RunTheAnalysis().isEmpty());
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must first choose the background dataset."});
  responder.clear();
  matches[static_cast<size_t>(survey)] = reference;
  const QStringList shown = RunTheAnalysis();
  ASSERT_EQ(shown.size(), 18) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(shown[0], "frmMARSSIMPerformAnalysisWRSTest");
  EXPECT_EQ(shown[1], "MARSSIM Analysis for WRS Test- Cs137 (Unit A)");
  EXPECT_EQ(shown[6], "Pass");
  EXPECT_EQ(shown[7], "The maximum of the survey data (11) minus the minimum of the background data (1) is "
                      "less than the DCGLw (10).");
  EXPECT_EQ(shown[10], "Mean difference between survey (7.0333333) and background (3.6) is less than the "
                       "DCGLw (10).");
  // R: r <- rank(c(d, c(1, 2, 3, 4.5, 7.5) + 10)); sum(r[13:17]) = 74.5, against the
  // critical rank sum of 5 reference and 12 survey values, 61.
  EXPECT_TRUE(
      shown[13].endsWith("Critical value = 61.  Sum of ranks for the reference area measurements is 74.5."))
      << shown[13].toStdString();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// Two locked designs of Cs137, a sign test (Unit A) and a rank sum test (Unit B). Set up once,
// Unit A takes Cs137 and nothing is left for Unit B; set up again with Unit A skipped and Cs137
// given to Unit B, the analysis run is Unit B's rank sum test, and Unit A no longer holds Cs137.
TEST_F(MARSSIMDataAnalysisRunTest, SetUpAgainTheAnalysisIsTheOneOfTheDesignMatchedNow) {
  design->setStatisticalTest(1);
  auto rankSum = std::make_shared<clsMARSSIMSampleDesign>();
  design->Clone(*rankSum, "Unit B");
  rankSum->setStatisticalTest(2);
  kova::CurrentSession().Records().marssimSampleDesigns->Add("Unit B", rankSum);
  const long survey = ContaminantNumber("Cs137");
  kova::CurrentSession().Contaminants().backgroundMatches.assign(
      static_cast<size_t>(kova::CurrentSession().Contaminants().count) + 1, 0);
  kova::CurrentSession().Contaminants().backgroundMatches[static_cast<size_t>(survey)] =
      ContaminantNumber("Cs137 Reference");
  const auto designs = [] { return kova::CurrentSession().Records().marssimSampleDesigns; };
  responder.queueMessage(forms::vbYes); // more locked designs than soil contaminants
  SetUpTheAnalysis();
  ASSERT_EQ(designs()->Item("Unit A")->ChemicalID(), survey);
  ASSERT_EQ(designs()->Item("Unit B")->ChemicalID(), 0);
  ASSERT_EQ(RunTheAnalysis().value(0), "frmMARSSIMPerformAnalysisSignTest");
  responder.clear();
  QStringList asked;
  {
    kova::test::ModalScript script;
    script.On("frmMARSSIMDataAnalysisMatchup", [&asked](QWidget &window) {
      asked << window.findChild<QLabel *>("lblExplanation")->text();
      window.findChild<QPushButton *>(asked.size() == 1 ? "cmdSkip" : "cmdOK")->click();
    });
    responder.queueMessage(forms::vbYes);
    frame.RunCommand("mnuMARSSIMDataAnalysis");
  }
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(responder.promptTexts().contains("The MARSSIM data analysis was successfully set up."))
      << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(designs()->Item("Unit A")->ChemicalID(), 0) << "the skipped design";
  EXPECT_EQ(designs()->Item("Unit B")->ChemicalID(), survey);
  ASSERT_TRUE(kova::CurrentSession().Records().marssimSampleDesign);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Name(), "Unit B");
  responder.clear();
  const QStringList shown = RunTheAnalysis();
  ASSERT_EQ(shown.size(), 18) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(shown[0], "frmMARSSIMPerformAnalysisWRSTest");
  EXPECT_EQ(shown[1], "MARSSIM Analysis for WRS Test- Cs137 (Unit B)");
  // Show The Results of the step panel runs the same analysis.
  responder.clear();
  EXPECT_EQ(RunTheAnalysis([this] { frame.ControlPanel().cmdShowMe->click(); }), shown)
      << responder.promptTexts().join("|").toStdString();
}

TEST_F(MARSSIMDataAnalysisRunTest, SurveyDataOutsideTheDesignAreNotAnalysed) {
  design->setStatisticalTest(1);
  SetUpTheAnalysis();
  responder.clear();
  // A design whose layers take no sample: every survey value lies outside it.
  auto away = std::make_shared<clsDataSpatialExtent>();
  away->setEastingMinimum(100);
  away->setEastingMaximum(200);
  away->setNorthingMinimum(100);
  away->setNorthingMaximum(200);
  kova::CurrentSession().Records().layers->setSiteBoundary(away);
  EXPECT_TRUE(RunTheAnalysis().isEmpty());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(
      responder.promptTexts()[0].startsWith("You don't have any survey data included or available in the "
                                            "bounds of your MARSSIM design."));
}

// Samples that no layer of the design's layering holds: the message names their depth and
// the layering the analyst sees the design under.
TEST_F(MARSSIMDataAnalysisRunTest, SurveyDataAtDepthsNoLayerHoldsAreNamedWithTheDesignsLayering) {
  design->setStatisticalTest(1);
  ASSERT_TRUE(design->LayerDesign());
  design->LayerDesign()->setCaption("Surface Unit");
  SetUpTheAnalysis();
  responder.clear();
  const auto &layers = kova::CurrentSession().Records().layers;
  ASSERT_EQ(layers->Count(), 1);
  layers->Item(1)->setZMinimum(5);
  layers->Item(1)->setZMaximum(5);
  EXPECT_TRUE(RunTheAnalysis().isEmpty());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      "inside the site boundary lie at depth 0, which no layer of the layer design \"Surface Unit\" (Z = 5) "
      "holds."))
      << responder.promptTexts()[0].toStdString();
}

} // namespace
