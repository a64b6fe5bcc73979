// A sample design run stores only what the analyst set: it works with the defaults the design
// step shows, and the project keeps what the analyst gave.
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"

namespace {

using modGlobalVariables::gcolStepForms;

class DesignRunKeepsTheProjectTest : public nothingtosave::MainWindowLookTest {
protected:
  // The QuickStart project made and saved, the sample design goal chosen and `design` chosen
  // in its list by the analyst, then saved again.
  void OpenTheDesignStepWith(const char *design) {
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    siteboundarytest::SaveFromTheFileMenu(responder);
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, "Develop sample design"));
    auto *designs = gcolStepForms->Item(16)->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    const int index = designs->findText(design);
    ASSERT_GE(index, 0) << design << " is not offered";
    designs->SetListIndex(index);
    emit designs->activated(index);
    siteboundarytest::SaveFromTheFileMenu(responder);
    ExpectNothingToSave("the design chosen and saved");
    responder.clear();
  }
  // A design run as the step panel runs it: its checks, then the steps stored.
  void Run(long content) {
    Frame().ControlPanel().cmdShowMe->click();
    Frame().ControlPanel().CheckForm(content);
    ASSERT_TRUE(modGlobalVariables::gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
    Frame().ControlPanel().LoadTheForm(content);
  }
};

// A design run with the defaults the step shows leaves nothing to save: the step's random
// orientation, first units and empty separation run, the project keeps them as never given.
TEST_F(DesignRunKeepsTheProjectTest, ARunWithTheDefaultsLeavesNothingToSave) {
  for (const char *design : {"Standard Grid", "Standard Unaligned Grid", "Simple Random", "Simple Grid"}) {
    SCOPED_TRACE(design);
    ASSERT_NO_FATAL_FAILURE(OpenTheDesignStepWith(design));
    const std::vector<std::string> saved = File();
    ASSERT_NO_FATAL_FAILURE(Run(13));
    // the run works with what the step shows: a random orientation in metres
    ASSERT_TRUE(S().Records().elipGrid);
    EXPECT_EQ(S().Records().elipGrid->Angle, 99);
    EXPECT_EQ(S().Records().elipGrid->UnitsXY, 0);
    ExpectNothingToSave("the run");
    siteboundarytest::SaveFromTheFileMenu(responder);
    for (const std::string &line : nothingtosave::Added(saved, File()))
      ADD_FAILURE() << "the save after the run writes: " << line;
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Lead"));
    ExpectNothingToSave("another contaminant shown after the run");
    modMiscellaneousCode::ResetSession();
  }
}

// A separation the analyst types is kept through a run: the project holds it to save, and it
// survives save, reopen and save.
TEST_F(DesignRunKeepsTheProjectTest, ASeparationTypedIsKeptThroughARunSaveAndReopen) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDesignStepWith("Standard Grid"));
  StepForm &step = *gcolStepForms->Item(16);
  step.ctlAs<QAbstractButton>("chkNewSampleSeparation")->click();
  step.ctlAs<QLineEdit>("txtNewSampleSeparationDistance")->setText("15");
  ASSERT_NO_FATAL_FAILURE(Run(13));
  EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
  siteboundarytest::SaveFromTheFileMenu(responder);
  const std::string separation = "SELECT [Value] FROM [Sample Designs] WHERE [TableIndexer] = 7";
  const std::vector<std::vector<std::string>> typed = {{"15"}};
  auto rows = [&] {
    auto file = projecttest::OpenFile(path);
    auto kept = projecttest::Rows(*file, separation);
    file->Close();
    return kept;
  };
  EXPECT_EQ(rows(), typed) << "saved";
  SaveCloseAndReopen(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ExpectNothingToSave("the reopen");
  EXPECT_EQ(gcolStepForms->Item(16)->ctlAs<QLineEdit>("txtNewSampleSeparationDistance")->text(), "15");
  const std::vector<std::string> reopened = File();
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(File(), reopened);
  EXPECT_EQ(rows(), typed) << "reopened and saved";
}

} // namespace
