// Looking at a project changes nothing of it: a project of an older release whose model of a
// structure in use holds no Rotation is shown, its correlation step filled, another contaminant
// shown and another analysis type chosen; afterwards nothing is left to save but the analysis
// type, which the project keeps, and the working copy holds every table as the file does.
#include <gtest/gtest.h>

#include <QTableWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"

using namespace modGlobalVariables;

namespace {

constexpr long kHumanHealth = 2;

class LooksKeepTheProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    path = dir + "/quickstart.kvd";
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_EQ(S().Contaminants().count, 2);
    SetUpHumanHealthWithBothContaminants();
    siteboundarytest::SaveFromTheFileMenu(responder);
    CloseProject();
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previousDispatcher);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static kova::Session &S() { return kova::CurrentSession(); }
  static frmStepCorrelationModeling &Correlation() {
    return *gcolStepForms->Get<frmStepCorrelationModeling>(11);
  }

  void Choose(forms::FormsComboBox &list, const QString &entry) {
    const int position = list.findText(entry);
    ASSERT_GE(position, 0) << entry.toStdString() << " is not offered";
    list.SetListIndex(position);
  }

  // The human-health analysis set up, Arsenic and Lead registered in it (or Arsenic only).
  static void SetUpHumanHealthWithBothContaminants(bool leadToo = true) {
    clsAnalysisTypes &types = *S().Records().analysisTypes;
    types.setSetup(kHumanHealth, true);
    std::vector<std::string> names = S().Contaminants().names, cas = S().Contaminants().casNumbers;
    std::vector<bool> registered = {false, true, leadToo};
    std::vector<long> indexes = {0, 1, 2};
    modAnalysisFunctions::WriteAnalysisIndexTable(*S().ProjectDatabase(), types, kHumanHealth, names, cas,
                                                  registered, indexes, 2, S().Contaminants().mediumOf);
  }

  // The file as a release before the last one saved it: Arsenic's standard model a spherical
  // structure whose Rotation is unset.
  void MakeItAnOlderProject() {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    file->Execute("UPDATE [Correlation Modeling Table] SET [Nugget 0] = 0.5, [First Structure 0] = 1, "
                  "[First Major Range 0] = 120, [First Minor Range 0] = 80, [First Horizontal Angle 0] = 30, "
                  "[First Contribution 0] = 2, [First Vertical Angle 0] = 0, [First Z Range 0] = 10, "
                  "[First Rotation 0] = -999 WHERE [TableIndexer] = 1");
    file->Close();
  }

  // What the working copy holds, as a save leaves it in the file.
  std::vector<std::string> WorkingCopy() { return projecttest::Content(*S().ProjectDatabase()); }
  std::vector<std::string> File() {
    auto file = projecttest::OpenFile(path);
    std::vector<std::string> content = projecttest::Content(*file);
    file->Close();
    return content;
  }
  static std::vector<std::string> Difference(const std::vector<std::string> &a,
                                             const std::vector<std::string> &b) {
    std::vector<std::string> only;
    for (const std::string &line : a)
      if (std::find(b.begin(), b.end(), line) == b.end())
        only.push_back(line);
    return only;
  }
  void ExpectNothingChanged(const std::string &after) {
    SCOPED_TRACE(after);
    EXPECT_FALSE(Frame().ControlPanel().SavingWouldChangeTheFile()) << "File > Close would ask to save";
    const std::vector<std::string> file = File(), working = WorkingCopy();
    for (const std::string &line : Difference(file, working))
      ADD_FAILURE() << "only in the file: " << line;
    for (const std::string &line : Difference(working, file))
      ADD_FAILURE() << "only in the working copy: " << line;
  }

  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

// The correlation step shows the 0 an unset Rotation is kriged with; showing Lead, Arsenic again
// and choosing each analysis type writes none of it, and the stored model keeps no rotation.
TEST_F(LooksKeepTheProjectTest, AnOlderModelWithoutARotationIsShownAndLeftAsItWas) {
  MakeItAnOlderProject();
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(Frame().AnalyteComboBox->currentText(), "Arsenic");
  ExpectNothingChanged("the open");
  const QTableWidgetItem *rotation = Correlation().ModelGrid()->item(6, 1);
  ASSERT_TRUE(rotation);
  EXPECT_EQ(rotation->text(), "0") << "the rotation the model is kriged with";

  Choose(*Frame().AnalyteComboBox, "Lead");
  ExpectNothingChanged("showing Lead");
  Choose(*Frame().AnalyteComboBox, "Arsenic");
  ExpectNothingChanged("showing Arsenic again");
  EXPECT_EQ(S().Records().variographySets->Item("1")->Cutoff(0).CorrelationFirst.RotationAboutMajorAxis,
            -999);
}

// A picture that krigs with the model stores the steps before it runs: the 0 shown for the
// unset Rotation is what it krigs with, but it is not written, so File > Close asks nothing.
TEST_F(LooksKeepTheProjectTest, APictureRunLeavesAnOlderModelWithoutARotation) {
  // The older release drew its pictures, which stored the defaults the steps show, and saved.
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  siteboundarytest::SaveFromTheFileMenu(responder);
  CloseProject();
  MakeItAnOlderProject();
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(Correlation().ModelGrid()->item(6, 1)->text(), "0");
  ExpectNothingChanged("the open");
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::BeforeAStep);
  EXPECT_EQ(S().Records().variographySets->Item("1")->Cutoff(0).CorrelationFirst.RotationAboutMajorAxis,
            -999);
  ExpectNothingChanged("the store before a kriging picture");
}

// Another analysis type chosen, and nothing else, stores none of the defaults the steps show
// for settings never given (a 2D minor direction's vertical cone among them): the working copy
// stays as the file, and a save would write the analysis type alone, which the project keeps;
// back to General it is the project opened.
TEST_F(LooksKeepTheProjectTest, ChoosingAnotherAnalysisTypeChangesNothingButTheAnalysisType) {
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ExpectNothingChanged("the open");
  const clsVariographyDirection minor = S().Records().variographySets->Item("1")->Cutoff(0).Minor;
  auto expectTheSameMinorDirection = [&] {
    const clsVariographyDirection &now = S().Records().variographySets->Item("1")->Cutoff(0).Minor;
    EXPECT_EQ(now.ZAngle, minor.ZAngle);
    EXPECT_EQ(now.ZAngleTolerance, minor.ZAngleTolerance);
    EXPECT_EQ(now.ZBandwidth, minor.ZBandwidth);
  };
  Choose(*Frame().cmbAnalysisType, "Human Health");
  EXPECT_EQ(Difference(WorkingCopy(), File()), std::vector<std::string>{}) << "choosing Human Health";
  EXPECT_TRUE(Frame().ControlPanel().SavingWouldChangeTheFile()) << "the analysis type is the project's";
  expectTheSameMinorDirection();
  Choose(*Frame().cmbAnalysisType, "General");
  ExpectNothingChanged("choosing General again");
  expectTheSameMinorDirection();
}

// Under Human Health with only registered contaminants shown, Lead (registered in no human-health
// table) takes no part in the pooled data; the file keeps the analysis type and the contaminants
// as an open of it takes them (under Human Health, without Lead), the same as the working copy, so
// that the reopened project holds nothing to save and a save after it changes nothing.
TEST_F(LooksKeepTheProjectTest, ThePooledDataSavedUnderHumanHealthAreThoseTheProjectReopensWith) {
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  S().Settings().showOnlyRegisteredContaminants = true;
  SetUpHumanHealthWithBothContaminants(false);
  siteboundarytest::SaveFromTheFileMenu(responder);
  const std::string lead = "SELECT [Included] FROM [Contaminants Currently Included] WHERE [ChemicalID] = 2";
  const std::vector<std::vector<std::string>> left = {{"0"}};
  Choose(*Frame().cmbAnalysisType, "Human Health");
  ASSERT_EQ(Frame().AnalyteComboBox->findText("Lead"), -1) << "Lead takes no part under Human Health";
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(projecttest::Rows(*S().ProjectDatabase(), lead), left) << "the session's pooled data";
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
  ExpectNothingChanged("the save");
  {
    auto file = projecttest::OpenFile(path);
    EXPECT_EQ(projecttest::Rows(*file, lead), left) << "as the project reopens";
    file->Close();
  }
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Frame().cmbAnalysisType->currentText().toStdString(), "Human Health");
  EXPECT_EQ(Frame().AnalyteComboBox->findText("Lead"), -1);
  ExpectNothingChanged("the reopen");
  const std::vector<std::string> before = File();
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(File(), before) << "a save after the reopen";
  // Back on General, Lead takes part again, in the file too once saved.
  Choose(*Frame().cmbAnalysisType, "General");
  EXPECT_GE(Frame().AnalyteComboBox->findText("Lead"), 0);
  siteboundarytest::SaveFromTheFileMenu(responder);
  ExpectNothingChanged("the save under General");
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(Frame().cmbAnalysisType->currentText().toStdString(), "General");
  EXPECT_GE(Frame().AnalyteComboBox->findText("Lead"), 0);
  ExpectNothingChanged("the reopen under General");
}

} // namespace
