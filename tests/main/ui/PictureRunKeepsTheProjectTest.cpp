// A picture drawn with the defaults the steps show stores only what the analyst set: a project
// made by the creation windows, its data interpolated and shown with nothing typed, holds
// nothing to save, and the steps the picture does not run with keep what was never given.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/ProjectCreationWindows.h"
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
  // The QuickStart samples (or samples of the same columns) made into a project through the
  // creation windows, in the file `name` of the test's folder.
  void CreateTheQuickStartProject(const std::string &name = "quickstart.kvd",
                                  const std::string &samples = kova::test::SourceDir() +
                                                               "/data/QuickStartSamples.csv") {
    path = dir + "/" + name;
    auto *files = new frmWorkspaceFileChoiceForm;
    files->ShowTheForm(true);
    files->txtDataFile->setText(QString::fromStdString(samples));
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
  // A picture run as the step panel runs it: its checks (the grid fitted to the site among them),
  // then the steps stored and the grid applied.
  void Run(long content) {
    Frame().ControlPanel().cmdShowMe->click();
    Frame().ControlPanel().CheckForm(content);
    ASSERT_TRUE(modGlobalVariables::gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
    Frame().ControlPanel().LoadTheForm(content);
  }
  // The grid boxes of a step: sizes, then counts.
  static std::vector<std::string> GridBoxes(long step) {
    StepForm &shown = *modGlobalVariables::gcolStepForms->Item(step);
    std::vector<std::string> texts;
    for (const char *box : {"txtSizeEasting", "txtSizeNorthing", "txtNumberEasting", "txtNumberNorthing"})
      texts.push_back(shown.ctlAs<QLineEdit>(box)->text().toStdString());
    return texts;
  }
  // The rows of a grid table of the project file.
  std::vector<std::vector<std::string>> GridRows(const std::string &table) {
    auto file = projecttest::OpenFile(path);
    auto kept = projecttest::Rows(*file, "SELECT [Value] FROM [" + table + "] ORDER BY [TableIndexer]");
    file->Close();
    return kept;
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
  // The session's grid lies over the boundary in force, Arsenic's samples shown, 200 / 50.
  EXPECT_DOUBLE_EQ(S().Records().projectGridDefinition->XSize(), 4.0);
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
      {"counts over the analyst's boundary",
       true,
       false,
       "25",
       "30",
       {{"100"}, {"200"}, {"4"}, {"4"}, {"25"}, {"30"}},
       {"4", "4", "25", "30"}},
      // 100 / 7 = 14.29 gives 14 blocks, 120 / 7 = 17.14 gives 17
      {"sizes over the analyst's boundary",
       true,
       true,
       "7",
       "7",
       {{"100"}, {"200"}, {"7"}, {"7"}, {"14"}, {"17"}, {"1"}},
       {"7", "7", "14", "17"}},
      // 205 / 40 = 5.125 and 125 / 24 = 5.2083 over all samples; 200 / 40 and 120 / 24 = 5 over Arsenic's
      {"counts while the boundary follows the samples",
       false,
       false,
       "40",
       "24",
       {{"100"}, {"200"}, {"5.125"}, {"5.20833333333333"}, {"40"}, {"24"}},
       {"5", "5", "40", "24"}},
      // 205 / 5 = 41 and 125 / 5 = 25 over all samples; 200 / 5 = 40 and 120 / 5 = 24 over Arsenic's
      {"sizes while the boundary follows the samples",
       false,
       true,
       "5",
       "5",
       {{"100"}, {"200"}, {"5"}, {"5"}, {"41"}, {"25"}, {"1"}},
       {"5", "5", "40", "24"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject(std::string(c.what) + ".kvd"));
    if (c.boundaryTyped) {
      StepForm &site = *modGlobalVariables::gcolStepForms->Item(23);
      for (auto [box, text] : {std::pair{"txtMinEastingExtent", "100"},
                               {"txtMaxEastingExtent", "200"},
                               {"txtMinNorthingExtent", "200"},
                               {"txtMaxNorthingExtent", "320"}})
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
    const auto *bySize =
        modGlobalVariables::gcolStepForms->Item(12)->ctlAs<QAbstractButton>("optGridSpec", 0);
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

// Lead's samples span 150..310 by 250..400, Arsenic's 100..300 by 200..380: all samples
// 100..310 by 200..400.
const char *const kTwoExtents = "Easting,Northing,Depth,CAS,Name,Value,Detect,Media,Date\n"
                                "100,200,0,7440-38-2,Arsenic,14.3,1,SO,1/15/2023\n"
                                "300,200,0,7440-38-2,Arsenic,26.7,1,SO,1/15/2023\n"
                                "100,380,0,7440-38-2,Arsenic,8.1,1,SO,1/15/2023\n"
                                "300,380,0,7440-38-2,Arsenic,19.0,1,SO,1/15/2023\n"
                                "200,290,0,7440-38-2,Arsenic,11.2,1,SO,1/15/2023\n"
                                "150,250,0,7439-92-1,Lead,77.3,1,SO,1/20/2023\n"
                                "310,250,0,7439-92-1,Lead,47.5,1,SO,1/20/2023\n"
                                "150,400,0,7439-92-1,Lead,52.0,1,SO,1/20/2023\n"
                                "310,400,0,7439-92-1,Lead,61.9,1,SO,1/20/2023\n"
                                "230,325,0,7439-92-1,Lead,40.4,1,SO,1/20/2023\n";

// Counts typed over Lead are the analyst's grid, whatever data set is shown at Save: the file keeps
// them laid over all samples from their corner, (310 - 100) / 40 = 5.25 by (400 - 200) / 50 = 4 from
// (100, 200), not Lead's 160 / 40 = 4 by 150 / 50 = 3 from (150, 250), at this save and every later
// one, and reopened the project holds nothing to save.
TEST_F(PictureRunKeepsTheProjectTest, ACountTypedOverOneDataSetIsKeptOverAllSamplesWhateverIsShownAtSave) {
  const std::string samples = dir + "/two-extents.csv";
  {
    std::ofstream out(samples, std::ios::binary);
    out << kTwoExtents;
  }
  const std::vector<std::vector<std::string>> kept = {{"100"}, {"200"}, {"5.25"}, {"4"}, {"40"}, {"50"}};
  for (const bool run : {true, false}) {
    SCOPED_TRACE(run ? "run over Lead" : "typed only");
    ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject(run ? "run.kvd" : "typed.kvd", samples));
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, "Interpolate my data"));
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Lead"));
    StepForm &grid = *modGlobalVariables::gcolStepForms->Item(12);
    grid.ctlAs<QAbstractButton>("optGridSpec", 1)->click();
    grid.ctlAs<QLineEdit>("txtNumberEasting")->setText("40");
    grid.ctlAs<QLineEdit>("txtNumberNorthing")->setText("50");
    if (run) {
      ASSERT_NO_FATAL_FAILURE(Run(8));
      const clsGridDefinition &overLead = *S().Records().projectGridDefinition;
      EXPECT_DOUBLE_EQ(overLead.Xbegin(), 150);
      EXPECT_DOUBLE_EQ(overLead.Ybegin(), 250);
      EXPECT_DOUBLE_EQ(overLead.XSize(), 4);
      EXPECT_DOUBLE_EQ(overLead.YSize(), 3);
    }
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Arsenic"));
    // 200 / 40 = 5 and 180 / 50 = 3.6 over Arsenic's samples
    EXPECT_EQ(GridBoxes(12), (std::vector<std::string>{"5", "3.6", "40", "50"}));
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(GridRows("Grid Definition"), kept) << "saved with Arsenic shown";
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().AnalyteComboBox, "Lead"));
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(GridRows("Grid Definition"), kept) << "saved again with Lead shown";
    SaveCloseAndReopen(path);
    ExpectNothingToSave("the reopen");
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(GridRows("Grid Definition"), kept) << "reopened and saved";
    modMiscellaneousCode::ResetSession();
  }
}

// Sizes that do not divide Arsenic's 200 by 120: a run fits 7 by 9 to 200 / 29 = 6.896552 by
// 120 / 13 = 9.230769 and says so, and its boxes show them; the analyst's sizes stay 7 by 9, kept by
// the file with the cells of them that all samples' 205 by 125 hold (205 / 7 = 29.29 gives 29,
// 125 / 9 = 13.89 gives 14) from their corner. The run leaves nothing to save, a second run tells
// nothing, and reopened the steps show 7 by 9 with Arsenic's 29 by 13. The grid step and the sample
// design step (its Standard Grid) alike; a design's run stores the design it ran with besides.
TEST_F(PictureRunKeepsTheProjectTest, ASizeThatDoesNotDivideTheSiteStaysTheAnalystsThroughARun) {
  const struct {
    const char *what;
    const char *goal;
    long step, content;
    const char *table;
  } cases[] = {{"the estimation grid", "Interpolate my data", 12, 8, "Grid Definition"},
               {"the sample grid", "Develop sample design", 16, 13, "Sample Grid Definition"}};
  const std::vector<std::vector<std::string>> kept = {{"100"}, {"200"}, {"7"}, {"9"}, {"29"}, {"14"}, {"1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject(std::string(c.what) + ".kvd"));
    ASSERT_NO_FATAL_FAILURE(Choose(*Frame().cmbInterviewComboBox, c.goal));
    StepForm &step = *modGlobalVariables::gcolStepForms->Item(c.step);
    if (c.step == 16) {
      auto *designs = step.ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
      const int standard = designs->findText("Standard Grid");
      ASSERT_GE(standard, 0);
      designs->SetListIndex(standard);
      emit designs->activated(standard);
    }
    step.ctlAs<QAbstractButton>("optGridSpec", 0)->click();
    step.ctlAs<QLineEdit>("txtSizeEasting")->setText("7");
    step.ctlAs<QLineEdit>("txtSizeNorthing")->setText("9");
    siteboundarytest::SaveFromTheFileMenu(responder);
    ASSERT_EQ(GridRows(c.table), kept) << "saved as typed";
    responder.clear();
    ASSERT_NO_FATAL_FAILURE(Run(c.content));
    EXPECT_EQ(
        responder.promptTexts(),
        QStringList{"Because of your grid easting size parameter, there is an uneven number of grid cells "
                    "that can be placed on your site. KOVA is adjusting the size of your cells to fit the "
                    "site exactly. The easting size has been changed from 7 to 6.89655172413793. The "
                    "northing size has been changed from 9 to 9.23076923076923. If you wish to maintain "
                    "your original size(s) you specified you'll need to adjust site boundaries "
                    "accordingly."});
    EXPECT_EQ(GridBoxes(c.step), (std::vector<std::string>{"6.896552", "9.230769", "29", "13"}));
    const clsGridDefinition &ran =
        c.step == 12 ? *S().Records().projectGridDefinition : *S().Records().sampleGridDefinition;
    EXPECT_DOUBLE_EQ(ran.XSize() * ran.NumberOfX(), 200);
    EXPECT_DOUBLE_EQ(ran.YSize() * ran.NumberOfY(), 120);
    ExpectNothingToSave("the run");
    responder.clear();
    ASSERT_NO_FATAL_FAILURE(Run(c.content));
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(GridRows(c.table), kept) << "saved after the runs";
    SaveCloseAndReopen(path);
    ExpectNothingToSave("the reopen");
    EXPECT_EQ(GridBoxes(c.step), (std::vector<std::string>{"7", "9", "29", "13"}));
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(GridRows(c.table), kept) << "reopened and saved";
    modMiscellaneousCode::ResetSession();
  }
}

// A site boundary applied, 100..250 by 200..320, after 25 by 30 blocks were saved over all samples
// (205 / 25 = 8.2 by 125 / 30 = 4.1667): the grid in force is laid over it, 150 / 25 = 6 by
// 120 / 30 = 4; the grid step's boxes show it and the file keeps it, from (100, 200).
TEST_F(PictureRunKeepsTheProjectTest, ANewSiteBoundaryAppliedLaysTheGridOverIt) {
  ASSERT_NO_FATAL_FAILURE(CreateTheQuickStartProject());
  StepForm &grid = *modGlobalVariables::gcolStepForms->Item(12);
  grid.ctlAs<QAbstractButton>("optGridSpec", 1)->click();
  grid.ctlAs<QLineEdit>("txtNumberEasting")->setText("25");
  grid.ctlAs<QLineEdit>("txtNumberNorthing")->setText("30");
  siteboundarytest::SaveFromTheFileMenu(responder);
  ASSERT_EQ(GridRows("Grid Definition"),
            (std::vector<std::vector<std::string>>{
                {"100"}, {"200"}, {"8.2"}, {"4.16666666666667"}, {"25"}, {"30"}}));
  StepForm &site = *modGlobalVariables::gcolStepForms->Item(23);
  for (auto [box, text] : {std::pair{"txtMinEastingExtent", "100"},
                           {"txtMaxEastingExtent", "250"},
                           {"txtMinNorthingExtent", "200"},
                           {"txtMaxNorthingExtent", "320"}})
    site.ctlAs<QLineEdit>(box)->setText(text);
  modGlobalVariables::gcolStepForms->Get<frmStepEmptyFileExtents>(23)->cmdApplyExtents_Click();
  ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  const std::vector<std::string> laid = {"6", "4", "25", "30"};
  EXPECT_EQ(GridBoxes(12), laid) << "applied";
  const clsGridDefinition &inForce = *S().Records().projectGridDefinition;
  EXPECT_DOUBLE_EQ(inForce.XSize(), 6);
  EXPECT_DOUBLE_EQ(inForce.YSize(), 4);
  siteboundarytest::SaveFromTheFileMenu(responder);
  const std::vector<std::vector<std::string>> kept = {{"100"}, {"200"}, {"6"}, {"4"}, {"25"}, {"30"}};
  EXPECT_EQ(GridRows("Grid Definition"), kept);
  SaveCloseAndReopen(path);
  ExpectNothingToSave("the reopen");
  EXPECT_EQ(GridBoxes(12), laid) << "reopened";
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(GridRows("Grid Definition"), kept);
}

} // namespace
