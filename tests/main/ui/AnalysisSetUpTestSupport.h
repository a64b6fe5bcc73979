#pragma once
// The analyses set up from the Setup menu as the analyst sets them up, with the risk library's
// own windows answered as they open: a project of soil samples, the program's risk library and
// a picture dispatcher that only counts, the human-health and ecological set-ups from the shipped
// examples, the set-up windows of the DCGL screens and of a custom analysis, and what the
// screening windows show.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/analysis/RiskLibrary.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commands/ProgramRiskLibrary.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "risklib/ui/common/AnalysisFileNamePage.h"
#include "risklib/ui/common/AnalysisNamePage.h"
#include "risklib/ui/common/AnalysisStartupPage.h"
#include "risklib/ui/common/ColumnDefinitionsPage.h"
#include "risklib/ui/common/ContaminantMatchWindow.h"
#include "risklib/ui/custom/frmCustomAnalysisTable.h"
#include "risklib/ui/ecological/frmEcoRiskWizardFiles_Step1.h"
#include "risklib/ui/ecological/frmEcoRiskWizardSetup_Step2.h"
#include "risklib/ui/ecological/frmEcoRiskWizardStartup_Step0.h"
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"
#include "risklib/ui/humanhealth/frmHHRiskWizardStartup.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisTable.h"
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"
#include "risklib/ui/marssim/frmMARSSIMContaminantMatch.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ShippedDatabases.h"

namespace setuptest {

using Grid = std::vector<std::vector<std::string>>;

inline Grid GridTexts(const forms::FlexGrid &grid) {
  Grid rows;
  for (int r = 0; r < grid.Rows(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < grid.Cols(); ++c)
      rows.back().push_back(grid.TextMatrix(r, c).toStdString());
  }
  return rows;
}

// Soil samples of Arsenic (largest 39.1) and Lead (largest 380.1), as the QuickStart's.
inline const char *const kSoilSamples = "Arsenic,7440-38-2,0,0,0,39.1,1,SO,1/5/2020\n"
                                        "Arsenic,7440-38-2,10,0,0,5,1,SO,1/5/2020\n"
                                        "Lead,7439-92-1,0,10,0,380.1,1,SO,1/5/2020\n"
                                        "Lead,7439-92-1,10,10,0,100,1,SO,1/5/2020\n";

// A custom analysis's values: per contaminant its name, CAS number and two values.
inline const char *const kCustomValues = "Contaminant,CAS,Residential,Industrial\n"
                                         "Arsenic,7440-38-2,0.68,3\n"
                                         "Lead,7439-92-1,400,800\n";

// A MARSSIM set-up file of guideline levels for the same contaminants.
inline const char *const kGuidelineLevels = "Radionuclide,CAS,DCGLw\n"
                                            "Arsenic,7440-38-2,0.68\n"
                                            "Lead,7439-92-1,400\n";

// Closes a modal window no handler answers, as the analyst's close box would, and keeps its
// name, so that a window a test did not expect ends the command instead of hanging the run.
class UnansweredWindows {
public:
  UnansweredWindows() {
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      QWidget *window = QApplication::activeModalWidget();
      if (!window || !window->isVisible() || answered.contains(window->objectName()))
        return;
      names << window->objectName();
      window->close();
    });
    mTimer.start(5);
  }
  QStringList answered, names;

private:
  QTimer mTimer;
};

class AnalysisSetUpTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousLibrary = analysis::SetRiskLibrary(&library);
    plot::SetPictureDispatcher(&dispatcher);
    path = dir + "/analyses.kvd";
    CreateProjectWithData(path, kSoilSamples);
    responder.clear();
  }
  void TearDown() override {
    analysis::SetRiskLibrary(previousLibrary);
    plot::SetPictureDispatcher(nullptr);
    ProjectTest::TearDown();
  }

  // A file of `text` named `name` in a folder of its own (so two files may share a name).
  std::string WriteFile(const std::string &name, const std::string &text) {
    const std::string folder = dir + "/files" + std::to_string(++files);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
    return folder + "/" + name;
  }

  // The DCGL screens' set-up windows: the file named, the columns as proposed (the first for
  // the names, the one named CAS for the CAS numbers), every match registered.
  void AnswerTheDCGLSetUp(const std::string &file) {
    On("frmMARSSIMAnalysisFileName", [file](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMAnalysisFileName &>(w);
      window.txtFileName->setText(QString::fromStdString(file));
      window.cmdNext->click();
      if (window.isVisible())
        window.cmdCancel->click();
    });
    On("frmMARSSIMColumnDefinitionsForAnalysis",
       [](QWidget &w) { dynamic_cast<frmMARSSIMColumnDefinitionsForAnalysis &>(w).cmdOk->click(); });
    On("frmMARSSIMContaminantMatch", [this](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMContaminantMatch &>(w);
      offeredForMatching = Offered(window);
      window.Command1[1]->click(); // Register All
      window.Command1[2]->click(); // Next >>
    });
  }
  // What a match window lists for matching as it opens: each entry of its rows' lists after
  // the row's caption, and each line of its list of registered contaminants.
  static std::vector<std::string> Offered(const plova::ContaminantMatchWindow &window) {
    std::vector<std::string> offered;
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < window.Combo1[row]->count(); ++i)
        offered.push_back(
            (window.Label1[2 + row]->text() + ": " + window.Combo1[row]->itemText(i)).toStdString());
    for (int i = 0; i < window.List1->count(); ++i)
      offered.push_back("Registered: " + window.List1->item(i)->text().toStdString());
    return offered;
  }
  // The picture "Plot my data" of the current data stored in the results gallery under
  // `name`, as the gallery step's Add stores it.
  void StoreInTheResultsGallery(const QString &name) {
    modGlobalVariables::glPictureContent = 1;
    auto *gallery = modGlobalVariables::gcolStepForms->Get<frmStepResultsGallery>(27);
    ASSERT_NE(gallery, nullptr);
    responder.clear();
    gallery->txtNewResultName->setText(name);
    gallery->cmdAddToResultGallery_Click();
    ASSERT_EQ(responder.promptTexts(), QStringList{"Your result was added successfully."});
  }
  // The name window, answered with `name` (what it said in `asked`).
  void AnswerTheNameWindow(const QString &window, const std::string &name) {
    On(window, [this, name](QWidget &w) {
      auto &page = dynamic_cast<AnalysisNamePage &>(w);
      asked << page.lblReason->text();
      page.txtAnalysisName->setText(QString::fromStdString(name));
      page.cmdOk->click();
    });
  }
  // The custom analysis's set-up windows: the file named, its first column for the names and
  // its column CAS for the CAS numbers, every match registered.
  void AnswerTheCustomSetUp(const std::string &file) {
    On("frmCustomAnalysisStartup",
       [](QWidget &w) { dynamic_cast<AnalysisStartupPage &>(w).cmdNext->click(); });
    On("frmCustomAnalysisFileName", [file](QWidget &w) {
      auto &page = dynamic_cast<AnalysisFileNamePage &>(w);
      page.txtFileName->setText(QString::fromStdString(file));
      page.cmdNext->click();
    });
    On("frmColumnDefinitionsForCustomAnalysis", [](QWidget &w) {
      auto &page = dynamic_cast<ColumnDefinitionsPage &>(w);
      page.cmbCasNumbers->setCurrentIndex(page.cmbCasNumbers->findText("CAS"));
      page.cmdOk->click();
    });
    On("frmContaminantMatch", [this](QWidget &w) {
      auto &match = dynamic_cast<plova::ContaminantMatchWindow &>(w);
      offeredForMatching = Offered(match);
      match.Command1[1]->click(); // Register All
      match.Command1[2]->click(); // Next >>
    });
  }

public:
  // The human-health set-up from the shipped example profiles and scenario parameters.
  void SetUpHumanHealth() {
    On("frmHHRiskWizardStartup",
       [](QWidget &w) { dynamic_cast<frmHHRiskWizardStartup &>(w).Command1[0]->click(); });
    On("frmHHRiskWizardFiles", [](QWidget &w) {
      auto &page = dynamic_cast<frmHHRiskWizardFiles &>(w);
      page.Text1[0]->setText(
          QString::fromStdString(kova::test::ShippedFilePath("ToxicologicalProfiles-Example.mdb")));
      page.Text1[1]->setText(
          QString::fromStdString(kova::test::ShippedFilePath("ScenarioParameters-Example.mdb")));
      page.Command2[2]->click();
    });
    On("frmHHRiskSetup", [](QWidget &w) {
      auto &page = dynamic_cast<frmHHRiskSetup &>(w);
      for (int guard = 0; guard < 5 && page.Command1[1]->isEnabled(); ++guard)
        page.Command1[1]->click(); // Register All
      page.Command1[2]->click();
    });
    frame.RunCommand("mnuHumanHealthRiskSetup");
  }
  // The ecological set-up from the shipped example benchmarks.
  void SetUpEcological() {
    On("frmEcoRiskWizardStartup_Step0",
       [](QWidget &w) { dynamic_cast<frmEcoRiskWizardStartup_Step0 &>(w).Command1[0]->click(); });
    On("frmEcoRiskWizardFiles_Step1", [](QWidget &w) {
      auto &step = dynamic_cast<frmEcoRiskWizardFiles_Step1 &>(w);
      step.Text1->setText(QString::fromStdString(kova::test::ShippedFilePath("eco_toxdata-Example.mdb")));
      step.Command2[2]->click();
    });
    On("frmEcoRiskWizardSetup_Step2", [](QWidget &w) {
      auto &match = dynamic_cast<frmEcoRiskWizardSetup_Step2 &>(w);
      for (int guard = 0; guard < 3 && match.Command1[1]->isEnabled(); ++guard)
        match.Command1[1]->click(); // Register All
      match.Command1[2]->click();
    });
    frame.RunCommand("mnuEcologicalRiskSetup");
  }
  // The custom analysis from a file of its values.
  void SetUpCustom() {
    AnswerTheCustomSetUp(WriteFile("Screening Values.csv", kCustomValues));
    frame.RunCommand("mnuCustomAnalysis");
  }

protected:
  // What Screen Contaminants of the DCGL screens shows (nothing when no window opened).
  Grid ShownDCGLScreen() {
    Grid shown;
    On("frmMARSSIMAnalysisTable", [&shown](QWidget &w) {
      shown = GridTexts(*dynamic_cast<frmMARSSIMAnalysisTable &>(w).MSFlexGrid1);
      w.close();
    });
    frame.RunCommand("mnuScreenDCGLScreens");
    return shown;
  }
  // Chooses the analysis and the data name as the analyst does in the main window's lists.
  void Choose(forms::FormsComboBox &list, const QString &entry) {
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i) {
      items << list.List(i);
      if (list.List(i) == entry)
        list.SetListIndex(i);
    }
    ASSERT_EQ(list.Text(), entry) << items.join("|").toStdString();
  }
  // What the custom analysis's Custom Screen Table shows for the data name.
  Grid ShownCustomScreen(const QString &analysis, const QString &dataName) {
    Choose(*frame.cmbAnalysisType, analysis);
    Choose(*frame.AnalyteComboBox, dataName);
    Grid shown;
    On("frmCustomAnalysisTable", [&shown](QWidget &w) {
      shown = GridTexts(*dynamic_cast<frmCustomAnalysisTable &>(w).MSFlexGrid1);
      w.close();
    });
    frame.RunCommand("mnuScreenAgainstCustomValues");
    return shown;
  }

  Grid AnalysisTypeRows() {
    return projecttest::Rows(*kova::CurrentSession().ProjectDatabase(),
                             "SELECT * FROM [AnalysisTypeTable] ORDER BY TableIndexer");
  }
  bool HasTable(const std::string &table) {
    return projecttest::HasTable(*kova::CurrentSession().ProjectDatabase(), table);
  }

  // Answers the window of that name with the handler whenever it opens.
  void On(const QString &window, kova::test::ModalScript::Handler handler) {
    unanswered.answered << window;
    script.On(window, std::move(handler));
  }

  std::string path;
  long files = 0;
  QStringList asked;
  // What the last match window answered by the set-ups' handlers listed for matching.
  std::vector<std::string> offeredForMatching;
  kova::test::ModalScript script;
  UnansweredWindows unanswered;
  PictureDispatcherFake dispatcher;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // The program's own analyses, as start-up installs them.
  commands::ProgramRiskLibrary library{frame};
  analysis::RiskLibrary *previousLibrary = nullptr;
};

} // namespace setuptest
