// The human-health analysis in the program as start-up builds it, on a project of soil samples of
// Arsenic and Lead whose toxicological and exposure scenario tables a set-up wizard copied into
// it (a wizard of this test's own that copies them as the program's wizard will): the analysis
// is chosen, the scenario asked in the library's dialog, and the risk pictures and the results
// window come from the engine.
//
// With KOVA_HH_DEMO_PROJECT set to a path, the project is also saved there, to be opened in the
// program by hand; with KOVA_HH_PARAMETER_FOLDER set to a folder, the parameter files of the
// wizard's test are copied there, to be chosen in the program's set-up by hand.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/analysis/SummedRiskReportWindow.h"
#include "main/app/modGeneralModelingMain.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/ui/humanhealth/frmHHHumanHealthRiskScenario.h"
#include "risklib/ui/humanhealth/frmHHRiskBasedResults.h"
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardStartup.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

namespace {

using namespace modGlobalVariables;

constexpr double kATc = 70 * 365.0;
constexpr double kIFSadj = 350.0 * 6 * 200 / 15 + 350.0 * 20 * 100 / 80;

// Copies the profiles of Arsenic and Lead and the scenario tables into the project and matches
// the project's contaminants of those names to them, as the set-up wizard does.
class CopyingWizard : public HumanHealthRiskSetup {
public:
  void ShowRiskWizard() override {
    kova::test::MakeChemicalParameters(*TargetDatabaseForRiskSetup,
                                       {kova::test::ArsenicRow(1), kova::test::LeadRow(2)});
    kova::test::MakeHumanHealthScenarioTables(*TargetDatabaseForRiskSetup);
    RiskIsNowSetup = true;
    ResetToxicologicalParameters = true;
    for (size_t i = 1; i < SetOfContaminantNames.size(); ++i) {
      const std::string &name = SetOfContaminantNames[i];
      const long row = name == "Arsenic" ? 1 : name == "Lead" ? 2 : 0;
      OfficiallyMatched.push_back(row != 0);
      ResultantContaminantNames.push_back(name);
      ResultantCasNumbers.push_back(SetOfCasNumbers[i]);
      SubsetRecordsetPointers.push_back(row);
    }
  }
};

// Answers the library's scenario dialog as it opens, with the answer of the test, and
// notes that it was asked.
class ScenarioAnswer {
public:
  explicit ScenarioAnswer(std::function<void(frmHHHumanHealthRiskScenario &)> answer)
      : mAnswer(std::move(answer)) {
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      auto *dialog = qobject_cast<forms::DialogBase *>(QApplication::activeModalWidget());
      if (auto *scenario = dynamic_cast<frmHHHumanHealthRiskScenario *>(dialog)) {
        titles << scenario->windowTitle();
        mAnswer(*scenario);
        (cancel ? scenario->cmdCancel : scenario->TheOKButton)->click();
      } else if (auto *results = dynamic_cast<frmHHRiskBasedResults *>(dialog)) {
        if (onResults)
          onResults(*results);
        tables.push_back(results->Table());
        titles << results->windowTitle();
        results->close();
      }
    });
    mTimer.start(20);
  }
  // The analyst leaves the scenario window by Cancel instead of OK.
  bool cancel = false;
  QStringList titles;
  std::vector<HHResultsGrid> tables;
  // What the analyst does in the results window before it is closed.
  std::function<void(frmHHRiskBasedResults &)> onResults;

private:
  std::function<void(frmHHHumanHealthRiskScenario &)> mAnswer;
  QTimer mTimer;
};

class HumanHealthAnalysisTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    path = dir + "/hh.kvd";
    std::string rows;
    // A 4 x 4 grid of samples of each contaminant.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        const std::string at = std::to_string(10 * i) + "," + std::to_string(10 * j) + ",0,";
        rows += "Arsenic,7440-38-2," + at + std::to_string(2 + i + j) + ",1,SO,1/5/2020\n";
        rows += "Lead,7439-92-1," + at + std::to_string(100 + 10 * i) + ",1,SO,1/5/2020\n";
      }
    CreateProjectWithData(path, rows);
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    modMiscellaneousCode::ResetSession();
    modGeneralModeling::Main("\"" + path + "\"");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    RunTheSetUp();
    ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2)
        << responder.promptTexts().join("|").toStdString();
    if (const char *demo = std::getenv("KOVA_HH_DEMO_PROJECT")) {
      ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
      std::filesystem::copy_file(path, demo, std::filesystem::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    analysis::SetSummedRiskReportWindow({});
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window != &Frame() && window->isVisible())
        window->hide();
    if (gdbSettings)
      gdbSettings->Close();
    gdbSettings.reset();
    ProjectTest::TearDown();
    modMiscellaneousCode::ResetSession();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  // Setup > Human Health Zida, with this test's wizard.
  virtual void RunTheSetUp() {
    riskfakes::InstalledFake<HumanHealthRiskSetup> wizard([] { return std::make_unique<CopyingWizard>(); });
    ASSERT_TRUE(Frame().RunCommand("mnuHumanHealthRiskSetup"));
  }
  // Chooses the data name (a contaminant, or the pooled entry last) as the analyst does.
  void Choose(const QString &name) {
    forms::FormsComboBox &names = *Frame().AnalyteComboBox;
    for (int i = 0; i < names.ListCount(); ++i)
      if (names.List(i) == name)
        names.SetListIndex(i);
    QStringList items;
    for (int i = 0; i < names.ListCount(); ++i)
      items << names.List(i);
    ASSERT_EQ(names.Text(), name) << items.join("|").toStdString();
  }
  void Draw(long content) { plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(content); }
  // What the step panel's check does before a pooled risk picture: the scenario of the medium.
  void ChooseTheScenarioOfTheMedium() {
    clsErrorReport errors;
    analysis::CurrentHumanHealthRiskServices().ChooseRiskScenario(
        kova::CurrentSession(), 0, *kova::CurrentSession().Records().riskParameters, errors);
    ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  }

  std::string path;
};

TEST_F(HumanHealthAnalysisTest, TheSetUpMatchesBothContaminantsAndOffersTheHumanHealthTables) {
  EXPECT_EQ(kova::CurrentSession().Contaminants().analysisIndex[1], 1);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().registered[1] &&
              kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_TRUE(Frame().MenuItem("CalculateRBGsMenu")->isEnabled());
}

TEST_F(HumanHealthAnalysisTest, ThePRGTableShowsTheEnginesPRGsInTheResultsWindow) {
  Choose("Pooled Data");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  Frame().MenuItem("CalculateRBGsMenu")->trigger();
  ASSERT_EQ(answer.tables.size(), 1u) << responder.promptTexts().join("|").toStdString();
  const HHResultsGrid &table = answer.tables[0];
  EXPECT_EQ(answer.titles.last(), "Zida Based Screening Goals: Target risk = 1E-06/Target Health Index = 1.");
  EXPECT_EQ(table.TextMatrix(1, 0), "Arsenic");
  EXPECT_EQ(table.TextMatrix(2, 0), "Lead");
  // RSL resident soil ingestion: 1e-6 x ATc / (SFo x RBA x 1e-6 x IFS_adj) = 0.77 and 12.
  EXPECT_EQ(table.TextMatrix(1, 2), "7.7E-1");
  EXPECT_EQ(table.TextMatrix(2, 2), "8.2E+1");
}

TEST_F(HumanHealthAnalysisTest, AContouredRiskMapAfterTheScenarioDialog) {
  Choose("Arsenic");
  ScenarioAnswer answer(
      [](frmHHHumanHealthRiskScenario &dialog) { dialog.ScenarioOption[1]->SetValue(true); });
  Draw(17);
  ASSERT_FALSE(answer.titles.isEmpty()) << "the scenario was asked";
  EXPECT_EQ(answer.titles[0], "Human Health Zida Scenario for Arsenic");
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  ASSERT_GT(analyte.blockValues.size(), 1u) << responder.promptTexts().join("|").toStdString();
  const double slope = 0.9 * 1e-6 * kIFSadj / kATc;
  long valued = 0;
  for (size_t b = 1; b < analyte.blockValues.size(); ++b) {
    const double risk = analyte.blockValues[b];
    if (risk == -1e20)
      continue;
    ++valued;
    // Every block's risk is that of a concentration between the smallest and largest sample.
    EXPECT_GE(risk, 2 * slope * (1 - 1e-9));
    EXPECT_LE(risk, 8 * slope * (1 + 1e-9));
  }
  EXPECT_GT(valued, 0);
}

// Cancel in the scenario window, asked by the risk map of a contaminant or by the check of the
// pooled area of concern, is the analyst's choice and no error: the picture on screen stays, no
// error screen replaces it, nothing is told, and the status bar says that it was cancelled.
TEST_F(HumanHealthAnalysisTest, ACanceledScenarioLeavesThePictureOnScreen) {
  analysis::SetSummedRiskReportWindow([](const analysis::SummedRiskReportLines &) {});
  for (const QString name : {"Arsenic", "Pooled Data"}) {
    SCOPED_TRACE(name.toStdString());
    Choose(name);
    {
      ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
      Draw(17);
    }
    ASSERT_EQ(glPictureContent, 17) << responder.promptTexts().join("|").toStdString();
    ASSERT_FALSE(gbNullPictureShown);
    const std::vector<double> risks = kova::CurrentSession().Analyte().blockValues;
    responder.clear();
    ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
    answer.cancel = true;
    Draw(17);
    EXPECT_EQ(answer.titles.size(), 1) << "the scenario was asked";
    EXPECT_FALSE(gbNullPictureShown);
    EXPECT_TRUE(Frame().Map().Label1->isHidden()) << "no error screen";
    EXPECT_TRUE(Frame().Map().lblErrorText->isHidden());
    EXPECT_EQ(glPictureContent, 17);
    EXPECT_EQ(kova::CurrentSession().Analyte().blockValues, risks) << "the picture's risks stay";
    EXPECT_EQ(Frame().StatusBar1Panels[1]->text(), "Cancelled.");
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
}

TEST_F(HumanHealthAnalysisTest, TheTotalPointRiskOfThePooledSoilSumsBothContaminants) {
  Choose("Pooled Data");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  ChooseTheScenarioOfTheMedium();
  Draw(18);
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  ASSERT_EQ(analyte.plottedValues.size(), 17u) << responder.promptTexts().join("|").toStdString();
  // At (0, 0): Arsenic 2, Lead 100, both carcinogens, uncorrected below 0.01.
  const double expected = (2 * 0.9 + 100 * 0.0085) * 1e-6 * kIFSadj / kATc;
  bool found = false;
  for (size_t i = 1; i < analyte.plottedValues.size(); ++i)
    if (analyte.sampleEastings[i] == 0 && analyte.sampleNorthings[i] == 0) {
      EXPECT_NEAR(analyte.plottedValues[i], expected, 1e-15);
      found = true;
    }
  EXPECT_TRUE(found);
}

// As from the step panel: the point-risk picture asks the scenario itself, and its pooled
// members are those of the risk type chosen there, not of the one in force before.
TEST_F(HumanHealthAnalysisTest, ThePooledPointRiskTakesTheRiskTypeChosenForThePicture) {
  Choose("Pooled Data");
  kova::CurrentSession().Records().riskParameters->setRadId(0);
  kova::CurrentSession().Records().riskParameters->setCarcId(0);
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  Draw(18);
  EXPECT_EQ(answer.titles.value(0), "Human Health Zida Scenario for Pooled Data");
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->CarcId(), 1);
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  ASSERT_EQ(analyte.plottedValues.size(), 17u) << responder.promptTexts().join("|").toStdString();
  const double slope = 1e-6 * kIFSadj / kATc;
  for (size_t i = 1; i < analyte.plottedValues.size(); ++i)
    if (analyte.sampleEastings[i] == 0 && analyte.sampleNorthings[i] == 0)
      EXPECT_NEAR(analyte.plottedValues[i], (2 * 0.9 + 100 * 0.0085) * slope, 1e-15);
}

TEST_F(HumanHealthAnalysisTest, APooledRiskMapTakesTheContaminantsOfTheChosenRiskType) {
  Choose("Pooled Data");
  analysis::SummedRiskReportLines summary;
  analysis::SetSummedRiskReportWindow([&](const analysis::SummedRiskReportLines &lines) { summary = lines; });
  // Chemicals that are noncarcinogens: Arsenic only (Lead is a carcinogen only).
  ScenarioAnswer answer(
      [](frmHHHumanHealthRiskScenario &dialog) { dialog.CarcinogenicOption[2]->SetValue(true); });
  ChooseTheScenarioOfTheMedium();
  EXPECT_EQ(answer.titles.value(0), "Human Health Zida Scenario for Pooled Data");
  Draw(17);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->CarcId(), 2);
  ASSERT_EQ(summary.size(), 1u) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(summary[0][0], "Arsenic");
}

} // namespace

namespace {

TEST_F(HumanHealthAnalysisTest, APathwayWithoutAToxicityValueIsToldAndDrawsNoRisk) {
  Choose("Lead");
  // Lead has no inhalation unit risk: its inhalation PRG cannot be computed.
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &dialog) { dialog.Pathway[2]->SetValue(true); });
  kova::CurrentSession().Analyte().blockValues.clear();
  Draw(17);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->PathwayId(), 2);
  ASSERT_FALSE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(
      responder.promptTexts().join("|").contains("Zida component could not be calculated or was equal to "
                                                 "zero. Check toxicological and scenario parameters."))
      << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(kova::CurrentSession().Analyte().blockValues.empty()) << "no map of zeros";
}

TEST_F(HumanHealthAnalysisTest, ThePRGTableShowsNAWhereAPathwayHasNoToxicityValue) {
  Choose("Pooled Data");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  answer.onResults = [](frmHHRiskBasedResults &w) { w.chkPathways[2]->SetValue(forms::vbChecked); };
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  Frame().MenuItem("CalculateRBGsMenu")->trigger();
  ASSERT_EQ(answer.tables.size(), 1u) << responder.promptTexts().join("|").toStdString();
  const HHResultsGrid &table = answer.tables[0];
  ASSERT_EQ(table.TextMatrix(0, 3), "Inhalation");
  ASSERT_EQ(table.TextMatrix(2, 0), "Lead");
  EXPECT_EQ(table.TextMatrix(2, 3), "NA") << "lead has no inhalation unit risk: no PRG, not 0";
  EXPECT_NE(table.TextMatrix(1, 3), "NA") << "arsenic has one";
  EXPECT_EQ(table.TextMatrix(2, 2), "8.2E+1");
}

TEST_F(HumanHealthAnalysisTest, AMissingConcentrationStaysMissingInTheRisks) {
  kova::CurrentSession().Records().riskParameters->setScenarioId(1);
  kova::CurrentSession().Records().riskParameters->setRadId(2);
  kova::CurrentSession().Records().riskParameters->setCarcId(1);
  kova::CurrentSession().Records().riskParameters->setAgeId(2);
  kova::CurrentSession().Records().riskParameters->setPathwayId(1);
  std::vector<double> risks;
  clsErrorReport errors;
  analysis::CurrentHumanHealthRiskServices().ProduceRiskForOneContaminant(kova::CurrentSession(), 1, false,
                                                                          {0, 4, -1e20}, risks, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  ASSERT_EQ(risks.size(), 3u);
  EXPECT_NEAR(risks[1], 4 * 0.9 * 1e-6 * kIFSadj / kATc, 1e-15);
  EXPECT_EQ(risks[2], -1e20) << "a missing block is no risk of 0";
  EXPECT_EQ(analysis::CurrentHumanHealthRiskServices().ProduceRiskForContaminants(kova::CurrentSession(), 1,
                                                                                  false, -1e20, errors),
            -1e20);
}

TEST_F(HumanHealthAnalysisTest, AMissingScenarioTableIsToldAndDrawsNoRisk) {
  Choose("Arsenic");
  kova::CurrentSession().ProjectDatabase()->TableDefs().Delete("Residential Soil");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  kova::CurrentSession().Analyte().blockValues.clear();
  Draw(17);
  ASSERT_FALSE(responder.promptTexts().isEmpty()) << "told, not a map of zeros";
  EXPECT_TRUE(responder.promptTexts().join("|").contains("Setup terminating."))
      << responder.promptTexts().join("|").toStdString();
  EXPECT_TRUE(kova::CurrentSession().Analyte().blockValues.empty()) << "no map of zeros";
}

TEST_F(HumanHealthAnalysisTest, AnEmptyScenarioValueIsNoPRGAndAnUnreadableOneIsTold) {
  // Row `row` of the residential soil table gets the value.
  const auto damage = [](long row, const dao::Value &value) {
    auto rows = kova::CurrentSession().ProjectDatabase()->OpenRecordset("Residential Soil");
    for (; !rows->Eof(); rows->MoveNext())
      if (rows->Fields("TableIndexer").Value().AsString() == std::to_string(row)) {
        rows->Edit();
        rows->Set("Value", value);
        rows->Update();
      }
    rows->Close();
  };
  const auto prgTable = [&] {
    ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
    Frame().MenuItem("CalculateRBGsMenu")->trigger();
    EXPECT_EQ(answer.tables.size(), 1u);
    return answer.tables.empty() ? HHResultsGrid() : answer.tables[0];
  };
  Choose("Pooled Data");
  damage(2, dao::Value()); // the adult body weight, empty: read as 0
  HHResultsGrid table = prgTable();
  EXPECT_EQ(table.TextMatrix(1, 2), "NA") << "a division by the empty weight is no PRG, not 0";
  EXPECT_EQ(table.TextMatrix(2, 2), "NA");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  damage(2, dao::Value(std::string("eighty")));
  table = prgTable();
  ASSERT_FALSE(responder.promptTexts().isEmpty()) << "a value that cannot be read is told";
  EXPECT_EQ(
      responder.promptTexts().last(),
      "An error (Type mismatch) has occurred while setting up the database information.  Setup terminating.");
  EXPECT_EQ(table.TextMatrix(0, 0), "No scenario parameters.") << "a partial load is a failure";
}

// The same project set up by the program's own wizard from parameter files the analyst
// chooses (written here as the program's databases hold them): the analyst answers Yes,
// names the two files, registers the partial matches (both CAS numbers are written with
// hyphens, so both are matched by name) and goes on; the engine's PRGs are those of the
// published values the files hold.
class HumanHealthSetUpWizardTest : public HumanHealthAnalysisTest {
protected:
  std::vector<std::vector<std::string>> samplesBefore, samplesAfter;
  QStringList told;
  void RunTheSetUp() override {
    const std::string tox = dir + "/ToxicologicalProfiles.mdb", scenario = dir + "/ScenarioParameters.mdb";
    {
      auto db = dao::DBEngine().Workspaces(0).CreateDatabase(tox);
      kova::test::MakeChemicalParameters(*db, {kova::test::ArsenicRow(1), kova::test::LeadRow(2)});
      db->TableDefs("Chemical Parameters").SetName("ToxicologicalProfiles");
      db->Execute("CREATE TABLE [Version] ([Version] DOUBLE)");
      db->Execute("INSERT INTO [Version] ([Version]) VALUES (4.1)");
      db->Close();
      auto parameters = dao::DBEngine().Workspaces(0).CreateDatabase(scenario);
      kova::test::MakeHumanHealthScenarioTables(*parameters);
      parameters->Execute("CREATE TABLE [ScenarioVersion] ([Version] DOUBLE)");
      parameters->Execute("INSERT INTO [ScenarioVersion] ([Version]) VALUES (4.1)");
      // Tables named like the project's own, which the set-up must never replace.
      for (const char *table : {"Selected Data", "Human Health Indexes"}) {
        parameters->Execute(std::string("CREATE TABLE [") + table + "] ([TableIndexer] LONG, [X] TEXT)");
        parameters->Execute(std::string("INSERT INTO [") + table +
                            "] ([TableIndexer], [X]) VALUES (1, 'file')");
      }
      parameters->Close();
    }
    if (const char *folder = std::getenv("KOVA_HH_PARAMETER_FOLDER"))
      for (const std::string &file : {tox, scenario})
        std::filesystem::copy_file(
            file, std::string(folder) + "/" + std::filesystem::path(file).filename().string(),
            std::filesystem::copy_options::overwrite_existing);
    kova::test::ModalScript script;
    script.On("frmHHRiskWizardStartup",
              [](QWidget &w) { static_cast<frmHHRiskWizardStartup &>(w).Command1[0]->click(); });
    script.On("frmHHRiskWizardFiles", [&](QWidget &w) {
      auto &page = static_cast<frmHHRiskWizardFiles &>(w);
      page.Text1[0]->setText(QString::fromStdString(tox));
      page.Text1[1]->setText(QString::fromStdString(scenario));
      page.Command2[2]->click();
    });
    script.On("frmHHRiskSetup", [](QWidget &w) {
      auto &page = static_cast<frmHHRiskSetup &>(w);
      page.Command1[1]->click();
      page.Command1[2]->click();
    });
    samplesBefore =
        projecttest::Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [Selected Data]");
    ASSERT_TRUE(Frame().RunCommand("mnuHumanHealthRiskSetup"));
    samplesAfter =
        projecttest::Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT COUNT(*) FROM [Selected Data]");
    told = responder.promptTexts();
    EXPECT_EQ(script.handled,
              (QStringList{"frmHHRiskWizardStartup", "frmHHRiskWizardFiles", "frmHHRiskSetup"}));
  }
};

TEST_F(HumanHealthSetUpWizardTest, ScenarioTablesNamedLikeTheProjectsOwnAreNotCopied) {
  EXPECT_EQ(samplesAfter, samplesBefore);
  EXPECT_NE(samplesBefore, (std::vector<std::vector<std::string>>{{"1"}}));
  EXPECT_EQ(told, QStringList{
                      "These tables of the scenario parameters database were not copied, because the project "
                      "keeps tables of the same names for itself: \"Selected Data\", \"Human Health "
                      "Indexes\"."});
}

TEST_F(HumanHealthSetUpWizardTest, TheWizardsTablesGiveTheEnginesPRGs) {
  EXPECT_TRUE(kova::CurrentSession().Contaminants().registered[1] &&
              kova::CurrentSession().Contaminants().registered[2]);
  EXPECT_TRUE(kova::CurrentSession().Records().analysisTypes->Setup(2));
  Choose("Pooled Data");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  Frame().MenuItem("CalculateRBGsMenu")->trigger();
  ASSERT_EQ(answer.tables.size(), 1u) << responder.promptTexts().join("|").toStdString();
  const HHResultsGrid &table = answer.tables[0];
  EXPECT_EQ(table.TextMatrix(1, 0), "Arsenic");
  EXPECT_EQ(table.TextMatrix(2, 0), "Lead");
  // RSL resident soil ingestion: 1e-6 x ATc / (SFo x RBA x 1e-6 x IFS_adj) = 0.77 and 82.
  EXPECT_EQ(table.TextMatrix(1, 2), "7.7E-1");
  EXPECT_EQ(table.TextMatrix(2, 2), "8.2E+1");
}

// The same project set up by the program's wizard from the worked examples KOVA ships in its
// data folder, where the database page opens: the PRG table and the point risk map of Arsenic
// are the hand computation from the example's published values (IRIS oral slope factor 1.5,
// inhalation unit risk 4.3E-3 per ug/m3, RAGS E dermal absorption 0.03, the RSL particulate
// emission factor and the 2014 standard default exposure factors of the resident).
class ShippedExamplesSetUpTest : public HumanHealthAnalysisTest {
protected:
  void RunTheSetUp() override {
    const std::string data = forms::AppPaths::installDataFolder().toStdString();
    kova::test::ModalScript script;
    script.On("frmHHRiskWizardStartup",
              [](QWidget &w) { static_cast<frmHHRiskWizardStartup &>(w).Command1[0]->click(); });
    script.On("frmHHRiskWizardFiles", [&](QWidget &w) {
      auto &page = static_cast<frmHHRiskWizardFiles &>(w);
      shownFolder = page.Text1[0]->text().toStdString();
      page.Text1[0]->setText(QString::fromStdString(data + "/ToxicologicalProfiles-Example.mdb"));
      page.Text1[1]->setText(QString::fromStdString(data + "/ScenarioParameters-Example.mdb"));
      page.Command2[2]->click();
    });
    script.On("frmHHRiskSetup", [](QWidget &w) {
      auto &page = static_cast<frmHHRiskSetup &>(w);
      page.Command1[1]->click(); // Register All of the partial matches (CAS numbers with hyphens)
      page.Command1[2]->click();
    });
    ASSERT_TRUE(Frame().RunCommand("mnuHumanHealthRiskSetup"));
    EXPECT_EQ(script.handled,
              (QStringList{"frmHHRiskWizardStartup", "frmHHRiskWizardFiles", "frmHHRiskSetup"}));
    EXPECT_EQ(shownFolder, data + "/") << "the page opens where the examples ship";
  }
  std::string shownFolder;
};

// Residential soil, target risk 1E-06: lifetime 70 yr; child 15 kg, 6 yr, 200 mg/day; adult
// 80 kg, 20 yr, 100 mg/day; 350 days/yr; fraction ingested 1; exposure duration 26 yr; adult
// skin 0.6032 m2 with 0.07 mg/cm2 adhering.
constexpr double kExampleIFSadj = 350.0 * (200 * 6 / 15.0 + 100 * 20 / 80.0);
constexpr double kSFo = 1.5, kIUR = 4.3e-3, kPEFExample = 1.359344e9;

// A number as the PRG table writes it: two significant digits, "4.6E-1", "8.9E+2".
QString TableText(double value) {
  const int exponent = static_cast<int>(std::floor(std::log10(value)));
  const double mantissa = std::round(value / std::pow(10.0, exponent) * 10) / 10;
  return QString("%1E%2%3").arg(mantissa, 0, 'f', 1).arg(exponent < 0 ? "-" : "+").arg(std::abs(exponent));
}

TEST_F(ShippedExamplesSetUpTest, ThePRGTableOfArsenicIsTheHandComputationFromTheExampleValues) {
  ASSERT_TRUE(kova::CurrentSession().Contaminants().registered[1])
      << responder.promptTexts().join("|").toStdString();
  Choose("Pooled Data");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  answer.onResults = [](frmHHRiskBasedResults &w) {
    w.chkPathways[2]->SetValue(forms::vbChecked);
    w.chkPathways[3]->SetValue(forms::vbChecked);
  };
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  Frame().MenuItem("CalculateRBGsMenu")->trigger();
  ASSERT_EQ(answer.tables.size(), 1u) << responder.promptTexts().join("|").toStdString();
  const HHResultsGrid &table = answer.tables[0];
  ASSERT_EQ(table.TextMatrix(1, 0), "Arsenic");
  const auto column = [&](const char *header) {
    for (long c = 0; c < 12; ++c)
      if (table.TextMatrix(0, c) == header)
        return c;
    return -1L;
  };
  const double atc = 1e-6 * 70 * 365;
  // Soil ingestion: TR x LT x 365 / (SFo x 1e-6 kg/mg x IFS_adj).
  EXPECT_EQ(QString::fromStdString(table.TextMatrix(1, column("Ingestion"))),
            TableText(atc / (kSFo * 1e-6 * kExampleIFSadj)));
  // Dust inhalation: TR x LT x 365 / (IUR x 1000 x EF x ED / PEF).
  EXPECT_EQ(QString::fromStdString(table.TextMatrix(1, column("Inhalation"))),
            TableText(atc / (kIUR * 1000 * 350 * 26 / kPEFExample)));
  // Dermal contact: TR x BW x LT x 365 / (SFd x EF x ED x SA x AF x ABS x 1e-6).
  EXPECT_EQ(QString::fromStdString(table.TextMatrix(1, column("Dermal"))),
            TableText(atc * 80 / (kSFo * 350 * 26 * 6032 * 0.07 * 0.03 * 1e-6)));
  EXPECT_EQ(table.TextMatrix(1, column("Ingestion")), "4.6E-1");
  EXPECT_EQ(table.TextMatrix(2, column("Ingestion")), "NA") << "lead has no slope factor";
}

TEST_F(ShippedExamplesSetUpTest, ThePointRiskMapOfArsenicIsTheHandComputationFromTheExampleValues) {
  Choose("Arsenic");
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  Draw(18);
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  ASSERT_EQ(analyte.plottedValues.size(), 17u) << responder.promptTexts().join("|").toStdString();
  for (size_t i = 1; i < analyte.plottedValues.size(); ++i) {
    // The sample at (10 a, 10 b) holds 2 + a + b mg/kg; its risk is C x SFo x 1e-6 x IFS_adj / ATc.
    const double concentration = 2 + analyte.sampleEastings[i] / 10 + analyte.sampleNorthings[i] / 10;
    EXPECT_NEAR(analyte.plottedValues[i], concentration * kSFo * 1e-6 * kExampleIFSadj / (70 * 365.0), 1e-15)
        << analyte.sampleEastings[i] << "," << analyte.sampleNorthings[i];
  }
}

// The risk and screen tables take concentrations whatever picture is shown: under the contoured
// risk map of Arsenic they are those of its samples, as under its data picture, never the map's
// block risks; under the estimate map they are its blocks' estimates.
TEST_F(ShippedExamplesSetUpTest, TheTablesOfAContouredRiskMapTakeTheConcentrationsOfTheSamples) {
  Choose("Arsenic");
  clsAnalysisTypes &types = *kova::CurrentSession().Records().analysisTypes;
  types.setExposureStatistic(2, 17);  // the mean
  types.setScreeningStatistic(2, 16); // the largest detect
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  ScenarioAnswer answer([](frmHHHumanHealthRiskScenario &) {});
  // The risk and screen tables of the picture shown: the row of Arsenic, its Conc and its
  // carcinogenic ingestion cell (the tables show the hazards beside it, "Zida" under the
  // pathway's name).
  struct Row {
    std::string concentration, ingestion;
  };
  const auto tables = [&] {
    answer.tables.clear();
    EXPECT_TRUE(Frame().RunCommand("DataRiskTool"));
    EXPECT_TRUE(Frame().RunCommand("TableScreenTool"));
    std::vector<Row> rows;
    for (const HHResultsGrid &table : answer.tables) {
      long ingestion = -1, arsenic = -1;
      for (long c = 0; c < table.Cols() && table.Rows() > 1; ++c)
        if (table.TextMatrix(1, c) == "Zida")
          ingestion = c;
      for (long r = 1; r < table.Rows(); ++r)
        if (table.TextMatrix(r, 0) == "Arsenic")
          arsenic = r;
      EXPECT_GE(ingestion, 0);
      EXPECT_GE(arsenic, 0);
      if (ingestion >= 0 && arsenic >= 0)
        rows.push_back({table.TextMatrix(arsenic, 2), table.TextMatrix(arsenic, ingestion)});
    }
    return rows;
  };
  Draw(17);
  ASSERT_EQ(glPictureContent, 17) << responder.promptTexts().join("|").toStdString();
  ASSERT_GT(kova::CurrentSession().Analyte().blockValues.size(), 1u);
  const std::vector<Row> underTheRiskMap = tables();
  ASSERT_EQ(underTheRiskMap.size(), 2u) << responder.promptTexts().join("|").toStdString();
  // The samples 2 + a + b at (10 a, 10 b): mean 5, largest 8 mg/kg.
  EXPECT_EQ(underTheRiskMap[0].concentration, "5");
  EXPECT_EQ(QString::fromStdString(underTheRiskMap[0].ingestion),
            TableText(5 * kSFo * 1e-6 * kExampleIFSadj / (70 * 365.0)));
  EXPECT_EQ(underTheRiskMap[1].concentration, "8");
  EXPECT_EQ(underTheRiskMap[1].ingestion, "Yes") << "8 mg/kg exceeds the PRG of 0.46 mg/kg";

  Draw(1);
  ASSERT_EQ(glPictureContent, 1);
  const std::vector<Row> underTheData = tables();
  ASSERT_EQ(underTheData.size(), 2u);
  for (size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(underTheData[t].concentration, underTheRiskMap[t].concentration);
    EXPECT_EQ(underTheData[t].ingestion, underTheRiskMap[t].ingestion);
  }

  Draw(8);
  ASSERT_EQ(glPictureContent, 8) << responder.promptTexts().join("|").toStdString();
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  double sum = 0, largest = -1e300;
  long count = 0;
  for (size_t b = 1; b < analyte.blockValues.size(); ++b)
    if (analyte.blockIncluded[b] && analyte.blockValues[b] != -1e20) {
      sum += analyte.blockValues[b];
      largest = std::max(largest, analyte.blockValues[b]);
      ++count;
    }
  ASSERT_GT(count, 0);
  const std::vector<Row> underTheEstimates = tables();
  ASSERT_EQ(underTheEstimates.size(), 2u);
  EXPECT_NEAR(std::stod(underTheEstimates[0].concentration), sum / count, 1e-6);
  EXPECT_NEAR(std::stod(underTheEstimates[1].concentration), largest, 1e-6);
}

} // namespace

namespace {

// Arsenic's risk at a concentration of 4 by one pathway of the residential soil scenario
// (1 ingestion, 3 dermal contact), as the engine computes it from the project's tables.
double ArsenicRisk(long pathway) {
  kova::CurrentSession().Records().riskParameters->setScenarioId(1);
  kova::CurrentSession().Records().riskParameters->setRadId(2);
  kova::CurrentSession().Records().riskParameters->setCarcId(1);
  kova::CurrentSession().Records().riskParameters->setAgeId(2);
  kova::CurrentSession().Records().riskParameters->setPathwayId(pathway);
  std::vector<double> risks;
  clsErrorReport errors;
  analysis::CurrentHumanHealthRiskServices().ProduceRiskForOneContaminant(kova::CurrentSession(), 1, false,
                                                                          {0, 4}, risks, errors);
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  return risks.size() == 2 ? risks[1] : -1;
}

std::string StoredText(const std::string &sql) {
  auto rows = kova::CurrentSession().ProjectDatabase()->OpenRecordset(sql);
  return rows->Eof() ? "<no row>" : rows->Fields(0).Value().AsString();
}

// Each editor from its menu item: a value is changed and updated, the project saved, closed
// and opened again; the value is there and the engine's risk follows it.
TEST_F(HumanHealthAnalysisTest, EachEditorsValueOutlivesReopeningAndTheRiskFollowsIt) {
  Choose("Arsenic");
  // Hand-worked: 4 x SFo 0.9 x 1e-6 kg/mg x IFSadj / ATc, IFSadj = 350 (6 x 200 / 15 + 20 x 100 / 80).
  const double ingestion = ArsenicRisk(1);
  EXPECT_NEAR(ingestion, 4 * 0.9 * 1e-6 * kIFSadj / kATc, 1e-15);
  const double dermal = ArsenicRisk(3);
  ASSERT_GT(dermal, 0);
  kova::test::ModalScript script;
  const auto reopen = [this] {
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy()) << responder.promptTexts().join("|").toStdString();
    modMiscellaneousCode::ResetSession();
    modGeneralModeling::Main("\"" + path + "\"");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    // The analyst chooses the human-health analysis again.
    forms::FormsComboBox &analyses = *Frame().cmbAnalysisType;
    for (int i = 0; i < analyses.ListCount(); ++i)
      if (analyses.List(i) == "Human Health")
        analyses.SetListIndex(i);
    ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 2);
    Choose("Arsenic");
  };
  for (const char *command :
       {"ToxicologicalParametersMenu", "mnuPhysicalParameters", "ScenarioParametersMenu"})
    ASSERT_TRUE(Frame().MenuItem(command)->isEnabled()) << command;

  // The toxicity editor: the soil slope factor doubled doubles the ingestion risk.
  script.On("frmHHSetContaminantToxicity", [](QWidget &w) {
    auto &editor = dynamic_cast<frmHHSetContaminantToxicity &>(w);
    EXPECT_EQ(editor.cmbAnalyteName->Text(), "Arsenic");
    editor.valueBoxes[6][1]->setText("1.8");
    editor.cmdOK->click();
    editor.cmdExit->click();
  });
  Frame().MenuItem("ToxicologicalParametersMenu")->trigger();
  reopen();
  EXPECT_EQ(StoredText("SELECT [Oral SF Soil] FROM [Chemical Parameters] WHERE Names = 'Arsenic'"), "1.8");
  EXPECT_NEAR(ArsenicRisk(1), 2 * ingestion, 1e-15);

  // The physical parameters editor: dermal absorption doubled doubles the dermal risk.
  script.On("frmHHSetContaminantParameters", [](QWidget &w) {
    auto &editor = dynamic_cast<frmHHSetContaminantParameters &>(w);
    EXPECT_EQ(editor.lineBoxes[2]->text(), "0.03");
    editor.lineBoxes[2]->setText("0.06");
    editor.cmdOK->click();
    editor.cmdExit->click();
  });
  Frame().MenuItem("mnuPhysicalParameters")->trigger();
  reopen();
  EXPECT_EQ(StoredText("SELECT ABS FROM [Chemical Parameters] WHERE Names = 'Arsenic'"), "0.06");
  EXPECT_NEAR(ArsenicRisk(3), 2 * dermal, 1e-12 * dermal);

  // The soil exposure editor: the residential exposure frequency halved halves the ingestion
  // risk (IFSadj is proportional to it).
  script.On("frmHHSetExposureParametersSoil", [](QWidget &w) {
    auto &editor = dynamic_cast<frmHHSetExposureParametersSoil &>(w);
    EXPECT_EQ(editor.MediaId, 2);
    editor.scenarioBoxes[0][0]->setText("175");
    editor.cmdOK->click();
    editor.cmdExit->click();
  });
  Frame().MenuItem("ScenarioParametersMenu")->trigger();
  reopen();
  EXPECT_EQ(StoredText("SELECT Value FROM [Residential Soil] WHERE Description = 'Exposure Frequency'"),
            "175");
  EXPECT_NEAR(ArsenicRisk(1), ingestion, 1e-15);
  EXPECT_EQ(script.handled, (QStringList{"frmHHSetContaminantToxicity", "frmHHSetContaminantParameters",
                                         "frmHHSetExposureParametersSoil"}));
  QStringList told = responder.promptTexts();
  told.removeAll("Toxicity parameters updated successfully.");
  told.removeAll("Contaminant parameters updated successfully.");
  told.removeAll("Scenario parameters updated successfully.");
  EXPECT_EQ(responder.promptTexts().size() - told.size(), 3) << told.join("|").toStdString();
}

} // namespace
