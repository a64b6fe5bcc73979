// The correlation models the analyst types into the correlation modelling step survive the
// program's own Save (the File menu's item and the tool bar's button), a close and the
// reopening, each with its contaminant; a contaminant nobody edited keeps its default. The
// variogram directions chosen and their cells come back as they were left.
#include <QAction>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;

namespace {

// A model as the analyst types it: the nugget, the first structure's list entry and its
// major range, minor range, angle and contribution.
struct TypedModel {
  // The entries stay as text because Type puts them into the step's own controls as they stand, so
  // the step has to read them itself.
  const char *nugget;
  const char *model;
  // Initialisers are positional: {"0.25", "Gaussian", "60", "40", "30", "1"} gives major range 60,
  // minor range 40, angle 30 and contribution 1.
  const char *majorRange, *minorRange, *angle, *contribution;
};

// Each test starts from a newly created project of four samples and three contaminants, with the
// fake dispatcher taking the picture requests.
class CorrelationModelsInAProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // Set before the project is created, so that pictures asked for during the creation also go to
    // the fake.
    previous = plot::SetPictureDispatcher(&dispatcher);
    path = dir + "/models.kvd";
    // Four rows but three contaminants: the two Lead rows count as one. The numbers follow the
    // first appearance of each name: Lead 1, Zinc 2, Arsenic 3.
    CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                "Zinc,,10,0,0,3,1,SO,3/1/2020\n"
                                "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                "Arsenic,,2,8,0,1,1,SO,6/6/2020\n");
    // A fatal failure here keeps the test body from running; the tests address the variography
    // sets by these numbers.
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
    ASSERT_EQ(kova::CurrentSession().Contaminants().names[kArsenic], "Arsenic");
  }
  void TearDown() override {
    // The previous dispatcher goes back in before the fixture, which owns the fake, is destroyed.
    plot::SetPictureDispatcher(previous);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  // Looked up again at each call, so that a test which closes and reopens the project reaches the
  // step form of the project now open.
  frmStepCorrelationModeling &Step() { return *gcolStepForms->Get<frmStepCorrelationModeling>(11); }
  // Types into the step for whichever data name is current, so ChooseDataName has to come first
  // when another contaminant is meant. It saves nothing.
  void Type(const TypedModel &typed) {
    frmStepCorrelationModeling &step = Step();
    step.ctlAs<QLineEdit>("txtNugget")->setText(typed.nugget);
    auto *models = step.ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel");
    // The name must be spelled as the list has it, since the position comes from the entry's text.
    models->SetListIndex(models->findText(typed.model));
    const char *cells[] = {typed.majorRange, typed.minorRange, typed.angle, typed.contribution};
    // The rows of column 1 are major range, minor range, angle and contribution, in the order of
    // TypedModel. The grid takes ownership of each new item and deletes the one it replaces.
    for (int row = 0; row < 4; ++row)
      step.ModelGrid()->setItem(row, 1, new QTableWidgetItem(cells[row]));
  }
  // A failed assertion here returns from this helper only; the calling test goes on with the data
  // name it had.
  void ChooseDataName(const QString &name) {
    const int position = Frame().AnalyteComboBox->findText(name);
    ASSERT_GE(position, 0);
    Frame().AnalyteComboBox->SetListIndex(position);
    // A list position is not a contaminant number: Arsenic is the first data name but contaminant
    // 3. The choice is therefore checked by the name the session now holds.
    ASSERT_EQ(kova::CurrentSession()
                  .Contaminants()
                  .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())],
              name.toStdString());
  }
  // Looks at the records in memory, so it says something about the file only after the project has
  // been opened again.
  static void ExpectModel(long contaminant, double nugget, long structure, double major, double minor,
                          double angle, double contribution) {
    SCOPED_TRACE(kova::CurrentSession().Contaminants().names[static_cast<size_t>(contaminant)]);
    const clsVariographyCutoff &cutoff =
        kova::CurrentSession().Records().variographySets->Item(std::to_string(contaminant))->Cutoff(0);
    // Exact comparison works because the values typed by the tests, such as 0.25, 1.5 and 2.5,
    // have exact binary forms.
    EXPECT_EQ(cutoff.Nugget, nugget);
    EXPECT_EQ(cutoff.CorrelationFirst.StructureID, structure);
    EXPECT_EQ(cutoff.CorrelationFirst.MajorRange, major);
    EXPECT_EQ(cutoff.CorrelationFirst.MinorRange, minor);
    EXPECT_EQ(cutoff.CorrelationFirst.HorizontalAngle, angle);
    EXPECT_EQ(cutoff.CorrelationFirst.Contribution, contribution);
  }

  // The same numbers, as text, are the keys of the variography sets, and Arsenic's 3 is the
  // TableIndexer in the query on the Variography Table below.
  static constexpr long kLead = 1, kZinc = 2, kArsenic = 3;
  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previous = nullptr;
};

TEST_F(CorrelationModelsInAProjectTest, EditedSetsSurviveTheProgramsSaveCloseAndReopen) {
  ASSERT_EQ(kova::CurrentSession().CurrentContaminant(), kArsenic)
      << "the first data name is shown when the project opens";
  // Taken before anything is typed, to compare with Zinc's structure after the reopening.
  const long zincStructure = kova::CurrentSession()
                                 .Records()
                                 .variographySets->Item(std::to_string(kZinc))
                                 ->Cutoff(0)
                                 .CorrelationFirst.StructureID;
  Type({"0.25", "Gaussian", "60", "40", "30", "1"});
  QAction *save = Frame().MenuItem("SaveWorkspace");
  // Enabled by hand, so that the trigger does not depend on the state the item happens to be in.
  save->setEnabled(true);
  save->trigger();
  ChooseDataName("Lead");
  Type({"1.5", "Spherical", "120", "80", "45", "2.5"});
  Frame().TheMainToolBar_ButtonClick("SaveTool");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  // Both structure numbers are read from the session before it is reset, so the test needs no
  // fixed number for a list entry.
  const long gaussian = kova::CurrentSession()
                            .Records()
                            .variographySets->Item(std::to_string(kArsenic))
                            ->Cutoff(0)
                            .CorrelationFirst.StructureID;
  const long spherical = kova::CurrentSession()
                             .Records()
                             .variographySets->Item(std::to_string(kLead))
                             ->Cutoff(0)
                             .CorrelationFirst.StructureID;
  // With equal numbers the checks after the reopening could not tell one model from the other.
  EXPECT_NE(gaussian, spherical);

  // Closed without saving again: only what the two saves wrote comes back.
  modMiscellaneousCode::ResetSession();
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
  // The open call takes no path: the file name has to be in the session first.
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ExpectModel(kArsenic, 0.25, gaussian, 60, 40, 30, 1);
  ExpectModel(kLead, 1.5, spherical, 120, 80, 45, 2.5);
  EXPECT_EQ(kova::CurrentSession()
                .Records()
                .variographySets->Item(std::to_string(kZinc))
                ->Cutoff(0)
                .CorrelationFirst.StructureID,
            zincStructure)
      << "nobody edited Zinc";
}

// A fitted nugget has more digits than its box shows: saving the project with the fitted
// model still in the step stores the fitted nugget itself.
TEST_F(CorrelationModelsInAProjectTest, AFittedNuggetIsSavedWithAllItsDigits) {
  const double fitted = 136.01562014337961;
  // Written straight into the record, past the text box, as the box would only carry the digits it
  // shows.
  kova::CurrentSession().Records().variographySets->Item(std::to_string(kArsenic))->Cutoff(0).Nugget = fitted;
  Step().TheMainFormRequestsReloadOfCorrelationModelParameters();
  // The box must show the shortened text, or the test would prove nothing: a save that read it
  // back would store 136.0156, about 0.00002 too low.
  ASSERT_EQ(Step().ctlAs<QLineEdit>("txtNugget")->text(), "136.0156");
  Frame().TheMainToolBar_ButtonClick("SaveTool");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();

  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(
      kova::CurrentSession().Records().variographySets->Item(std::to_string(kArsenic))->Cutoff(0).Nugget,
      fitted);
}

// The samples lie in one plane. "Both" chosen, the minor direction's dip, dip tolerance and
// vertical band typed: the file keeps the choice and the cells, and after each reopening the
// step shows them as left, a Close asks nothing, a save changes nothing, and Show Me computes
// both directions.
TEST_F(CorrelationModelsInAProjectTest, TheVariogramComesBackAsItWasLeft) {
  ASSERT_FALSE(kova::CurrentSession().Settings().threeDFramework);
  // Element 0 belongs to grid row 1. Rows 8 to 10 hold dip, dip tolerance and vertical band: left
  // empty for the major direction, typed as 0, 30 and 4 for the minor one.
  const QString major[] = {"EW", "4", "2", "1", "0", "22.5", "10", "", "", ""};
  const QString minor[] = {"NS", "3", "2.5", "1.25", "90", "45", "8", "0", "30", "4"};
  // A cell without an item and a cell with empty text both read as an empty string, so either
  // matches the empty entries of the major direction.
  auto cell = [this](int row, int column) {
    const QTableWidgetItem *item = Step().ConeGrid()->item(row, column);
    return item ? item->text() : QString();
  };
  for (int row = 1; row <= 10; ++row) {
    Step().ConeGrid()->setItem(row, 1, new QTableWidgetItem(major[row - 1]));
    Step().ConeGrid()->setItem(row, 2, new QTableWidgetItem(minor[row - 1]));
  }
  auto *direction = Step().ctlAs<forms::FormsComboBox>("cmbDirection");
  direction->SetListIndex(direction->findText("Both"));
  siteboundarytest::SaveFromTheFileMenu(responder);
  const std::string stored =
      "SELECT [DirectionChoice_Cutoff0], [ZAngle_Cutoff0_Direction_2], "
      "[ZTolerance_Cutoff0_Direction_2], [ZBandwidth_Cutoff0_Direction_2], "
      "[ZTolerance_Cutoff0_Direction_1] FROM [Variography Table] WHERE [TableIndexer] = 3";
  // In the order of the query: 2 for "Both", then the minor direction's 0, 30 and 4, and -999 for
  // the major direction's dip tolerance, whose cell is empty.
  const std::vector<std::vector<std::string>> asLeft = {{"2", "0", "30", "4", "-999"}};
  // Reads the project file, not the session's records, and closes it again before the next save or
  // reopening.
  auto inTheFile = [&] {
    auto file = projecttest::OpenFile(path);
    const auto rows = projecttest::Rows(*file, stored);
    file->Close();
    return rows;
  };
  EXPECT_EQ(inTheFile(), asLeft);
  // The second pass opens the file that the first pass saved, so a change brought in by saving a
  // reopened project would show.
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE("opened again " + std::to_string(again));
    CloseProject();
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    ASSERT_EQ(kova::CurrentSession().CurrentContaminant(), kArsenic);
    EXPECT_EQ(Step().ctlAs<forms::FormsComboBox>("cmbDirection")->currentText().toStdString(), "Both");
    for (int row = 1; row <= 10; ++row) {
      EXPECT_EQ(cell(row, 1).toStdString(), major[row - 1].toStdString()) << "major, row " << row;
      EXPECT_EQ(cell(row, 2).toStdString(), minor[row - 1].toStdString()) << "minor, row " << row;
    }
    nothingtosave::ExpectNothingToSave(path, responder, "the reopening");
    // Taken after the reopening and just before the save, so that a difference can only come from
    // this save.
    const std::vector<std::string> before = nothingtosave::FileContent(path);
    siteboundarytest::SaveFromTheFileMenu(responder);
    EXPECT_EQ(nothingtosave::Added(before, nothingtosave::FileContent(path)), std::vector<std::string>{});
    EXPECT_EQ(inTheFile(), asLeft);
  }
  Step().cmdShowCorrelationModeling_Click();
  // The fake notes the picture asked for; the test then loads form 5 itself, and the flags checked
  // below are read after that.
  EXPECT_EQ(dispatcher.requestedContents.back(), 5);
  Frame().ControlPanel().LoadTheForm(5);
  ASSERT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
  const clsVariographyCutoff &cutoff =
      kova::CurrentSession().Records().variographySets->Item(std::to_string(kArsenic))->Cutoff(0);
  EXPECT_TRUE(cutoff.Major.Parameterized);
  EXPECT_TRUE(cutoff.Minor.Parameterized) << "the minor lags are drawn too";
}

// "Both" saved for Arsenic: the reopened project shows Lead, whose step entries are stored as they
// are shown, and nothing is there to save (Lead's row was stored before the project held any
// direction choice).
TEST_F(CorrelationModelsInAProjectTest, AnotherDataNameShownAfterAChoiceWasSavedLeavesNothingToSave) {
  auto *direction = Step().ctlAs<forms::FormsComboBox>("cmbDirection");
  direction->SetListIndex(direction->findText("Both"));
  siteboundarytest::SaveFromTheFileMenu(responder);
  CloseProject();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  // Makes sure the saved choice came back for Arsenic before the test moves on to data names
  // without one.
  ASSERT_EQ(Step().ctlAs<forms::FormsComboBox>("cmbDirection")->currentText().toStdString(), "Both");
  nothingtosave::ExpectNothingToSave(path, responder, "the reopening");
  ChooseDataName("Lead");
  nothingtosave::ExpectNothingToSave(path, responder, "Lead shown");
  // Zinc is chosen straight after Lead, without reopening, so leaving Lead is covered as well as
  // showing Zinc.
  ChooseDataName("Zinc");
  nothingtosave::ExpectNothingToSave(path, responder, "Zinc shown");
}

} // namespace
