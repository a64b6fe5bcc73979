// A picture drawn with the defaults the steps show stores only what the analyst set: a project
// made by the creation windows, its data interpolated and shown with nothing typed, holds
// nothing to save, and the steps the picture does not run with keep what was never given.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

class PictureRunKeepsTheProjectTest : public nothingtosave::MainWindowLookTest {
protected:
  // The QuickStart samples made into a project through the creation windows, in the file `name`
  // of the test's folder.
  void CreateTheQuickStartProject(const std::string &name = "quickstart.kvd") {
    path = dir + "/" + name;
    auto *files = new frmWorkspaceFileChoiceForm;
    files->ShowTheForm(true);
    files->txtDataFile->setText(
        QString::fromStdString(kova::test::SourceDir() + "/data/QuickStartSamples.csv"));
    files->txtKOVAFile->setText(QString::fromStdString(path));
    ASSERT_TRUE(files->NextClicked());
    ASSERT_TRUE(files->NextWindow);
    frmColumnDefinitionsForm *roles = files->NextWindow;
    roles->Roles.Combo1[0]->setCurrentIndex(4); // Contaminant Name*: Name
    roles->Roles.Combo1[5]->setCurrentIndex(5); // Values*: Value
    roles->cmdNext->click();
    ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join(" | ").toStdString();
    ASSERT_EQ(S().Contaminants().count, 2);
  }
};

TEST_F(PictureRunKeepsTheProjectTest, AnInterpolationWithTheDefaultsLeavesANewProjectAsItWasMade) {
  ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject());
  ExpectNothingToSave("the creation");
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, "Interpolate my data"));
  ExpectNothingToSave("the goal chosen");
  Frame().ControlPanel().cmdShowMe->click();
  ASSERT_FALSE(dispatcher.requestedContents.empty()) << responder.promptTexts().join(" | ").toStdString();
  EXPECT_EQ(dispatcher.requestedContents.back(), 8);
  // The estimate's run takes the steps as it begins (the grid applied over the boundary in force).
  Frame().ControlPanel().LoadTheForm(8);
  // The run estimates on the 50 by 50 blocks over Arsenic's samples, (300 - 100) / 50 by
  // (320 - 200) / 50, as the grid step shows them.
  const clsGridDefinition &run = *S().Records().projectGridDefinition;
  EXPECT_DOUBLE_EQ(run.XSize(), 4.0);
  EXPECT_DOUBLE_EQ(run.YSize(), 2.4);
  EXPECT_EQ(run.NumberOfX(), 50);
  ExpectNothingToSave("the estimate shown");
  // The file keeps the grid over all samples, (305 - 100) / 50 by (325 - 200) / 50 from (100, 200).
  const std::vector<std::vector<std::string>> kept = {{"100"}, {"200"}, {"4.1"}, {"2.5"}, {"50"}, {"50"}};
  auto file = projecttest::OpenFile(path);
  EXPECT_EQ(projecttest::Rows(*file, "SELECT [Value] FROM [Grid Definition] WHERE [TableIndexer] <= 6 "
                                     "ORDER BY [TableIndexer]"),
            kept);
  file->Close();
  // Saved, reopened and saved again, the project shows and keeps the same grid.
  SaveCloseAndReopen(path);
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join(" | ").toStdString();
  ExpectNothingToSave("the reopen");
  const std::vector<std::string> reopened = File();
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(File(), reopened);
  EXPECT_DOUBLE_EQ(S().Records().projectGridDefinition->XSize(), 4.1);
}

// A site without data as the creation windows leave it is what a save of it writes, also once
// its steps were shown.
TEST_F(PictureRunKeepsTheProjectTest, ASaveOfANewSiteWithoutDataWritesItAsItWasMade) {
  path = dir + "/site.kvd";
  auto *files = new frmWorkspaceFileChoiceForm;
  files->ShowTheForm(false);
  files->txtKOVAFile->setText(QString::fromStdString(path));
  ASSERT_TRUE(files->NextClicked());
  ASSERT_TRUE(S().ProjectDatabase()) << responder.promptTexts().join(" | ").toStdString();
  ASSERT_EQ(S().ProjectKind(), 2);
  const std::vector<std::string> made = File();
  siteboundarytest::SaveFromTheFileMenu(responder);
  const std::vector<std::string> saved = File();
  for (const std::string &line : nothingtosave::Added(made, saved))
    ADD_FAILURE() << "the save writes: " << line;
  EXPECT_EQ(saved.size(), made.size());
}


// After an estimate over the first contaminant's samples, showing the other contaminant and
// saving keeps the file's grid: nothing was typed.
TEST_F(PictureRunKeepsTheProjectTest, AnotherContaminantShownAfterAnEstimateKeepsTheFilesGrid) {
  ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject());
  const std::vector<std::vector<std::string>> kept = {{"100"}, {"200"}, {"4.1"}, {"2.5"}, {"50"}, {"50"}};
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, "Interpolate my data"));
  Frame().ControlPanel().cmdShowMe->click();
  ASSERT_FALSE(dispatcher.requestedContents.empty());
  Frame().ControlPanel().LoadTheForm(8);
  ExpectNothingToSave("the estimate shown");
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Lead"));
  ExpectNothingToSave("Lead shown");
  siteboundarytest::SaveFromTheFileMenu(responder);
  auto file = projecttest::OpenFile(path);
  EXPECT_EQ(projecttest::Rows(*file, "SELECT [Value] FROM [Grid Definition] WHERE [TableIndexer] <= 6 "
                                     "ORDER BY [TableIndexer]"),
            kept);
  file->Close();
}

// A count typed in the grid step with the other contaminant shown is the analyst's: the project
// holds work to save, and the save stores the counts as typed.
TEST_F(PictureRunKeepsTheProjectTest, ACountTypedWithAnotherContaminantShownIsStoredAsTyped) {
  ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject());
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, "Interpolate my data"));
  Frame().ControlPanel().cmdShowMe->click();
  ASSERT_FALSE(dispatcher.requestedContents.empty());
  ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Lead"));
  Frame().ControlPanel().LoadTheForm(12);
  modGlobalVariables::gcolStepForms->Item(12)->ctlAs<QLineEdit>("txtNumberEasting")->setText("41");
  Frame().ControlPanel().HalfwayLoad(frmControlPanel::StoreOccasion::WhileLooking);
  EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(S()));
  siteboundarytest::SaveFromTheFileMenu(responder);
  auto file = projecttest::OpenFile(path);
  // with its sizes and start over all samples: 205 / 41 = 5, 125 / 50 = 2.5 from (100, 200)
  EXPECT_EQ(projecttest::Rows(*file, "SELECT [Value] FROM [Grid Definition] WHERE [TableIndexer] <= 6 "
                                     "ORDER BY [TableIndexer]"),
            (std::vector<std::vector<std::string>>{{"100"}, {"200"}, {"5"}, {"2.5"}, {"41"}, {"50"}}));
  file->Close();
}

// A grid the analyst types (counts with "Number" chosen, sizes with "Size") is stored as one grid:
// the pair typed and the other pair worked out over the boundary the file keeps, from its corner.
// Reopened, the grid step shows both; saved again, the file stays as it is. A size that does not
// divide the site is kept as typed with its count rounded (the run fits it, and says so).
TEST_F(PictureRunKeepsTheProjectTest, AGridTypedInTheGridStepIsStoredAsOneGrid) {
  struct Case {
    const char *what;
    bool boundaryTyped; // the analyst's boundary 100..200 by 200..320, else all samples 100..305 by 200..325
    bool bySize;
    const char *easting, *northing;
    // Grid Definition rows 1..6 (start, sizes, counts) and the by-size row (absent when by number)
    std::vector<std::vector<std::string>> rows;
    // the grid step's boxes after the save and once reopened (over the boundary in force): sizes, then counts
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      // 100 / 25 = 4, 120 / 30 = 4
      {"counts over the analyst's boundary", true, false, "25", "30",
       {{"100"}, {"200"}, {"4"}, {"4"}, {"25"}, {"30"}}, {"4", "4", "25", "30"}},
      // 100 / 7 = 14.29 gives 14 blocks, 120 / 7 = 17.14 gives 17
      {"sizes over the analyst's boundary", true, true, "7", "7",
       {{"100"}, {"200"}, {"7"}, {"7"}, {"14"}, {"17"}, {"1"}}, {"7", "7", "14", "17"}},
      // 205 / 40 = 5.125 and 125 / 24 = 5.2083 over all samples; 200 / 40 and 120 / 24 = 5 over Arsenic's
      {"counts while the boundary follows the samples", false, false, "40", "24",
       {{"100"}, {"200"}, {"5.125"}, {"5.20833333333333"}, {"40"}, {"24"}}, {"5", "5", "40", "24"}},
      // 205 / 5 = 41 and 125 / 5 = 25 over all samples; 200 / 5 = 40 and 120 / 5 = 24 over Arsenic's
      {"sizes while the boundary follows the samples", false, true, "5", "5",
       {{"100"}, {"200"}, {"5"}, {"5"}, {"41"}, {"25"}, {"1"}}, {"5", "5", "40", "24"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject(std::string(c.what) + ".kvd"));
    if (c.boundaryTyped) {
      StepForm &site = *modGlobalVariables::gcolStepForms->Item(23);
      for (auto [box, text] : {std::pair{"txtMinEastingExtent", "100"}, {"txtMaxEastingExtent", "200"},
                               {"txtMinNorthingExtent", "200"}, {"txtMaxNorthingExtent", "320"}})
        site.ctlAs<QLineEdit>(box)->setText(text);
      modGlobalVariables::gcolStepForms->Get<frmStepEmptyFileExtents>(23)->cmdApplyExtents_Click();
      ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    }
    StepForm &grid = *modGlobalVariables::gcolStepForms->Item(12);
    grid.ctlAs<QAbstractButton>("optGridSpec", c.bySize ? 0 : 1)->click();
    grid.ctlAs<QLineEdit>(c.bySize ? "txtSizeEasting" : "txtNumberEasting")->setText(c.easting);
    grid.ctlAs<QLineEdit>(c.bySize ? "txtSizeNorthing" : "txtNumberNorthing")->setText(c.northing);
    siteboundarytest::SaveFromTheFileMenu(responder);
    auto boxes = [] {
      StepForm &shown = *modGlobalVariables::gcolStepForms->Item(12);
      std::vector<std::string> texts;
      for (const char *box : {"txtSizeEasting", "txtSizeNorthing", "txtNumberEasting", "txtNumberNorthing"})
        texts.push_back(shown.ctlAs<QLineEdit>(box)->text().toStdString());
      return texts;
    };
    EXPECT_EQ(boxes(), c.boxes) << "saved";
    auto rows = [this] {
      auto file = projecttest::OpenFile(path);
      auto kept = projecttest::Rows(*file, "SELECT [Value] FROM [Grid Definition] ORDER BY [TableIndexer]");
      file->Close();
      return kept;
    };
    EXPECT_EQ(rows(), c.rows);
    SaveCloseAndReopen(path);
    ExpectNothingToSave("the reopen");
    const auto *bySize = modGlobalVariables::gcolStepForms->Item(12)->ctlAs<QAbstractButton>("optGridSpec", 0);
    EXPECT_EQ(bySize->isChecked(), c.bySize);
    EXPECT_EQ(boxes(), c.boxes) << "reopened";
    const std::vector<std::string> reopened = File();
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(File(), reopened);
    EXPECT_EQ(rows(), c.rows);
    modMiscellaneousCode::ResetSession();
  }
}

// The sample design step's grid typed anew shows, once taken, the grid stored and run: the other
// pair of boxes follows the pair typed over the boundary in force, as in the grid step.
TEST_F(PictureRunKeepsTheProjectTest, ASampleGridTypedShowsTheGridTaken) {
  struct Case {
    const char *what;
    bool bySize;
    const char *easting, *northing;
    // the sample grid's sizes and counts as taken, and the sample step's boxes after the save
    double xSize, ySize;
    long numberOfX, numberOfY;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      // over Arsenic's samples, 200 / 20 = 10 and 120 / 20 = 6
      {"counts", false, "20", "20", 10, 6, 20, 20, {"10", "6", "20", "20"}},
      // 200 / 8 = 25 and 120 / 6 = 20
      {"sizes", true, "8", "6", 8, 6, 25, 20, {"8", "6", "25", "20"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject(std::string(c.what) + ".kvd"));
    StepForm &sampling = *modGlobalVariables::gcolStepForms->Item(16);
    sampling.ctlAs<QAbstractButton>("optGridSpec", c.bySize ? 0 : 1)->click();
    sampling.ctlAs<QLineEdit>(c.bySize ? "txtSizeEasting" : "txtNumberEasting")->setText(c.easting);
    sampling.ctlAs<QLineEdit>(c.bySize ? "txtSizeNorthing" : "txtNumberNorthing")->setText(c.northing);
    siteboundarytest::SaveFromTheFileMenu(responder);
    const clsGridDefinition &taken = *S().Records().sampleGridDefinition;
    EXPECT_DOUBLE_EQ(taken.XSize(), c.xSize);
    EXPECT_DOUBLE_EQ(taken.YSize(), c.ySize);
    EXPECT_EQ(taken.NumberOfX(), c.numberOfX);
    EXPECT_EQ(taken.NumberOfY(), c.numberOfY);
    std::vector<std::string> boxes;
    for (const char *box : {"txtSizeEasting", "txtSizeNorthing", "txtNumberEasting", "txtNumberNorthing"})
      boxes.push_back(sampling.ctlAs<QLineEdit>(box)->text().toStdString());
    EXPECT_EQ(boxes, c.boxes);
    modMiscellaneousCode::ResetSession();
  }
}

} // namespace
