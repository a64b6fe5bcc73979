/*
 * Exercises the main form's services for the picture windows: messages, the error screen, naming
 * and locking a survey design, calls to the step forms, and judgmental samples. They work on the
 * program-wide main form, its map and the current session, which outlive a single test, so tests
 * that need the global objects create them first and release them at the end. Prompts go to a
 * scripted responder, and the step forms are replaced by a counting fake where only the call
 * matters. Locking runs against a real project database in a scratch folder, so that its tables
 * can be inspected.
 */
#include "main/ui/mainwindow/MainFormPictureWindows.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/site/LayerDesignFixtures.h"
#include "tests/main/ui/PanelTestState.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

TEST(MainFormPictureWindows, TellsInAnOkBoxAndAsksInAYesNoBox) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  // The answers are used up in the order of the prompts: OK for Tell, Yes for the first question
  // and No for the second.
  for (int answer : {forms::vbOK, forms::vbYes, forms::vbNo})
    responder.queueMessage(answer);
  MainFormPictureWindows windows(frmTheMainForm::DefaultInstance(), kova::CurrentSession());
  windows.Tell("Locked.");
  EXPECT_TRUE(windows.AskYesNo("Would you like to name this design?"));
  EXPECT_FALSE(windows.AskYesNo("Would you like to lock this design?"));
  ASSERT_EQ(responder.prompts().size(), 3u);
  EXPECT_EQ(responder.prompts()[0].text, "Locked.");
  // The button part is extracted from the recorded value before comparing, so other message box
  // flags in it do not matter.
  EXPECT_EQ(forms::MsgBoxButtons(responder.prompts()[0].buttons), forms::vbOKOnly);
  EXPECT_EQ(responder.prompts()[1].text, "Would you like to name this design?");
  EXPECT_EQ(forms::MsgBoxButtons(responder.prompts()[1].buttons), forms::vbYesNo);
}

TEST(MainFormPictureWindows, ErrorScreenShowsTheErrorTextUntilThePlotWindowIsReset) {
  modGlobalVariables::CreateGlobalObjects();
  MainFormPictureWindows windows(frmTheMainForm::DefaultInstance(), kova::CurrentSession());
  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  const std::string text =
      "An error has occurred (x) ErrorId = -1 ErrorLocation = \\TheMainToolBar_ButtonClick";
  windows.SetupANullPicture(plot::NullPictureMessage(text));
  auto *line = map.findChild<QLabel *>("lblErrorText");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text().toStdString(), text);
  // isHidden looks at the label's own state, so the check does not depend on the plot window being
  // on screen.
  EXPECT_FALSE(line->isHidden());
  EXPECT_FALSE(map.Label1->isHidden());
  EXPECT_TRUE(modGlobalVariables::gbNullPictureShown);
  windows.ResetThePlotWindow();
  EXPECT_TRUE(line->isHidden());
  EXPECT_TRUE(map.Label1->isHidden());
  // The reset hides the label and does not remove it, so the pointer found above stays usable and
  // there is still a single label of that name.
  EXPECT_EQ(map.findChildren<QLabel *>("lblErrorText").size(), 1);
  modGlobalVariables::ReleaseGlobalObjects();
}

TEST(MainFormPictureWindows, NamingNeedsTheProgramWideDesignsAndLockingADesign) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  MainFormPictureWindows windows(frmTheMainForm::DefaultInstance(), kova::CurrentSession());
  // Both start with values that differ from the expected result, so the test shows that the call
  // overwrites them and does not just leave them alone.
  bool locked = true;
  std::string name = "old";
  // Without the program-wide designs there is nothing to name or lock.
  windows.NameYourMARSSIMDesign(locked, name);
  EXPECT_FALSE(locked);
  EXPECT_TRUE(name.empty());
  EXPECT_FALSE(windows.LockTheMARSSIMDesign());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A drawn survey design as the MARSSIM grid design leaves it, on its own layer design, in a
// project database.
class LockingASurveyDesign : public ::testing::Test {
protected:
  // Builds an unlocked design of three samples that is tied to a fresh database and to its own
  // layer design. It gets no name here; a test that expects the lock to succeed has to set one
  // first.
  void SetUp() override {
    using namespace modGlobalVariables;
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("lock") + "/p.kvd");
    layers = std::make_shared<clsLayerDesign>();
    layers->setName("Survey layers");
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    kova::CurrentSession().Records().marssimSampleDesign->setKOVAFile(db);
    kova::CurrentSession().Records().marssimSampleDesign->setLayerDesign(layers);
    // Element 0 of each array is a placeholder, which is why three samples take four values:
    // sample 1 is at 1.5, 10 and 0.
    kova::CurrentSession().Records().marssimSampleDesign->SetSampleDesign(3, {0, 1.5, 2.5, 3.5},
                                                                          {0, 10, 20, 30}, {0, 0, -1, -2});
  }
  // The session outlives the fixture, so the design is dropped here and does not reach the next
  // test.
  void TearDown() override { kova::CurrentSession().Records().marssimSampleDesign.reset(); }
  // The table list is refreshed first, so that a table created since it was last read is found.
  // The samples of a design are kept in a table named after it, such as "South lot Sample
  // Results".
  bool SamplesTableExists(const std::string &design) {
    db->TableDefs().Refresh();
    return db->TableDefs().Find(design + " Sample Results") != nullptr;
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  MainFormPictureWindows windows{frmTheMainForm::DefaultInstance(), kova::CurrentSession()};
  std::shared_ptr<dao::Database> db;
  std::shared_ptr<clsLayerDesign> layers;
};

TEST_F(LockingASurveyDesign, LockingWritesTheSamplesAndLocksTheLayerDesign) {
  kova::CurrentSession().Records().marssimSampleDesign->setName("South lot");
  EXPECT_TRUE(windows.LockTheMARSSIMDesign());
  EXPECT_TRUE(kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked());
  // Locking the survey design also puts one lock on the layer design it was made on.
  EXPECT_EQ(layers->NumberOfLocks(), 1);
  ASSERT_TRUE(SamplesTableExists("South lot"));
  auto rs = db->OpenRecordset("South lot Sample Results", dao::dbOpenSnapshot);
  long rows = 0;
  for (; !rs->Eof(); rs->MoveNext())
    ++rows;
  // One row for each real sample; the placeholder in element 0 is not written.
  EXPECT_EQ(rows, 3);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Each write of the lock failing in turn: the design is locked with its samples table
// whole, or it stays unlocked with no table and the failure is told.
TEST_F(LockingASurveyDesign, EachFailedWriteLeavesTheDesignUnlockedWithoutATable) {
  using namespace kova::test;
  auto &design = *kova::CurrentSession().Records().marssimSampleDesign;
  design.setName("South lot");
  // The state every failed lock has to return to. It serves both fault modes, so the database must
  // be back in this state before the second one starts.
  const DatabaseDump before = DumpDatabase(*db);
  for (const FaultMode mode : {FaultMode::OneShot, FaultMode::Persistent}) {
    const long failed = ProbeEveryWrite(mode, 50, [&](FaultProbe &probe) {
      // Leaves only this run's message for the count at the end of the run.
      responder.clear();
      // The fault is armed around the lock alone. Still armed, it could also strike the checks
      // below, which read the same database.
      probe.Arm();
      const bool locked = windows.LockTheMARSSIMDesign();
      probe.Disarm();
      // The fault was not reached, so the lock got through all its writes and has to succeed. This
      // is the run that leaves the design locked.
      if (!probe.reached) {
        EXPECT_TRUE(locked) << probe.What();
        return;
      }
      EXPECT_FALSE(locked) << probe.What();
      EXPECT_FALSE(design.MARSSIMDesignWasLocked()) << probe.What();
      EXPECT_EQ(layers->NumberOfLocks(), 0) << probe.What();
      // Comparing the whole database catches leftovers of any kind, such as an empty samples table
      // or part of the rows.
      EXPECT_EQ(DumpDatabase(*db), before) << probe.What();
      EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
    });
    // Without this, a probe that never made a write fail would pass the test with nothing checked.
    EXPECT_GT(failed, 0);
    // The run that went through locked the design: unlock it for the next mode.
    design.UnlockTheDesign();
    // Unlocking has to remove the samples table as well, or the next mode would start from a
    // different database and its comparisons would mean nothing.
    ASSERT_EQ(DumpDatabase(*db), before);
  }
}

// An unnamed design has no table to keep its samples in: it stays unlocked and says why,
// instead of counting as locked with samples that would not reopen.
TEST_F(LockingASurveyDesign, ADesignWithoutANameIsToldAndStaysUnlocked) {
  // The fixture sets no name, so this is the unnamed case as it stands.
  EXPECT_FALSE(windows.LockTheMARSSIMDesign());
  EXPECT_FALSE(kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked());
  EXPECT_EQ(layers->NumberOfLocks(), 0);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("The design could not be locked."));
}

// The step services with the correlation step's reload counted as well.
class CountingStepServices : public StepServicesFake {
public:
  void TheMainFormRequestsReloadOfCorrelationModelParameters() override { ++correlationReloads; }
  int correlationReloads = 0;
};

class StepFormCalls : public ::testing::Test {
protected:
  void SetUp() override {
    // The global objects exist before the fake is installed, and TearDown goes the other way
    // round, so the fake is taken out while its member object is still alive.
    modGlobalVariables::CreateGlobalObjects();
    StepServicesFake::Install(&steps);
  }
  void TearDown() override {
    StepServicesFake::Install(nullptr);
    modGlobalVariables::ReleaseGlobalObjects();
  }
  CountingStepServices steps;
  MainFormPictureWindows windows{frmTheMainForm::DefaultInstance(), kova::CurrentSession()};
};

TEST_F(StepFormCalls, EachCallReachesItsStepForm) {
  windows.ReloadCorrelationModelParameters();
  EXPECT_EQ(steps.correlationReloads, 1);
  windows.HandleNewAndExistingJudgmentalEditing();
  EXPECT_EQ(steps.judgmentalEditings, 1);
  windows.UpdateAutoDocumentation(13, false);
  ASSERT_EQ(steps.autoDocumentationContents.size(), 1u);
  EXPECT_EQ(steps.autoDocumentationContents[0], 13);
  // The fake keeps just the latest flag, so it is checked after each call; the contents are
  // collected in a list.
  EXPECT_FALSE(steps.lastNoCanvasEvent);
  windows.UpdateAutoDocumentation(5, true);
  EXPECT_EQ(steps.autoDocumentationContents.back(), 5);
  EXPECT_TRUE(steps.lastNoCanvasEvent);
}

// Three new samples at depths 5, 15 and 25 over layers 0-10, 10-20 and 20-30; the middle
// layer is shown.
TEST(MainFormPictureWindowsJudgmental, ExistingSamplesGetMarkersAndOnlyThoseOfTheShownLayerShow) {
  using namespace modGlobalVariables;
  modGlobalVariables::CreateGlobalObjects();
  kova::CurrentSession().Records().layers = layerfixtures::DesignOf({{0, 10}, {10, 20}, {20, 30}})->Layers();
  kova::CurrentSession().Records().layers->setCurrentLayerID(2);
  // Element 0 is again a placeholder, so sample 2 is at 20 east, 50 north and depth 15 with core
  // 8. The four arrays are read side by side and need the same length.
  kova::CurrentSession().Analyte().newSampleEastings = {0, 10, 20, 30};
  kova::CurrentSession().Analyte().newSampleNorthings = {0, 40, 50, 60};
  kova::CurrentSession().Analyte().newSampleDepths = {0, 5, 15, 25};
  galNewSampleCoreIDs = {0, 7, 8, 9};
  auto previous = gcolUserSamples;
  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  // The map is shared with other tests; markers left on it would shift the numbers 1 to 3 used
  // below.
  map.RemoveAllJudgementalVertices();

  MainFormPictureWindows(frmTheMainForm::DefaultInstance(), kova::CurrentSession())
      .ShowExistingJudgmentalSamples();

  ASSERT_NE(gcolUserSamples, previous) << "a new collection is made";
  ASSERT_EQ(gcolUserSamples->Count(), 3);
  EXPECT_EQ(gcolUserSamples->Item("2")->Northing, 50);
  EXPECT_EQ(gcolUserSamples->Item("3")->CoreID, 9);
  // Markers are numbered like the samples. All three exist, and only the one at depth 15 shows,
  // since layer 2 runs from 10 to 20.
  EXPECT_FALSE(map.JudgementalSamplePoint.Item(1).visible);
  EXPECT_TRUE(map.JudgementalSamplePoint.Item(2).visible);
  EXPECT_FALSE(map.JudgementalSamplePoint.Item(3).visible);
  map.RemoveAllJudgementalVertices();
  // The analyte data and core IDs are program-wide, so they are emptied for the tests that follow.
  kova::CurrentSession().Analyte() = {};
  galNewSampleCoreIDs.clear();
  modGlobalVariables::ReleaseGlobalObjects();
}

TEST(MainFormPictureWindowsJudgmental, NoNewSamplesGiveAnEmptyCollectionAndNoMarker) {
  using namespace modGlobalVariables;
  modGlobalVariables::CreateGlobalObjects();
  // Not even the placeholder is left, so the call has to cope with an array of no elements.
  kova::CurrentSession().Analyte().newSampleEastings.clear();
  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  map.RemoveAllJudgementalVertices();
  // Counted after the removal and compared later, so the test does not rely on the marker array
  // being empty when no sample has a marker.
  const long markers = map.JudgementalSamplePoint.Count();
  MainFormPictureWindows(frmTheMainForm::DefaultInstance(), kova::CurrentSession())
      .ShowExistingJudgmentalSamples();
  EXPECT_EQ(gcolUserSamples->Count(), 0);
  EXPECT_EQ(map.JudgementalSamplePoint.Count(), markers);
  modGlobalVariables::ReleaseGlobalObjects();
}

TEST(MainFormPictureWindowsMARSSIM, TheNamedDesignIsPickedInTheRefilledList) {
  using namespace modGlobalVariables;
  modGlobalVariables::CreateGlobalObjects();
  CreatePanelTestState();
  kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  for (const char *name : {"North lot", "South lot"}) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setName(name);
    // The name is both the key and the design's own name, and it is the text under which the list
    // offers the design.
    kova::CurrentSession().Records().marssimSampleDesigns->Add(name, design);
  }
  auto *step = gcolStepForms->Get<frmStepSetupMarssimSampling>(32);
  ASSERT_NE(step, nullptr);
  auto *list = step->ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> picks;
  // Records the list's text at the moment the handler runs. Refilling the list may run it too, so
  // only the last pick is compared below.
  step->DesignPicked = [&] { picks.push_back(list->Text().toStdString()); };

  MainFormPictureWindows(frmTheMainForm::DefaultInstance(), kova::CurrentSession())
      .SelectMARSSIMDesignByName("South lot");
  ASSERT_EQ(list->ListCount(), 3) << "\"(New)\" and the two designs";
  EXPECT_EQ(list->Text().toStdString(), "South lot");
  ASSERT_FALSE(picks.empty());
  EXPECT_EQ(picks.back(), "South lot") << "the list's selection handler ran for the named design";

  // The earlier choice of "South lot" is not kept when the name is unknown: the list is filled
  // again and falls back to its first kind of entry, the new design.
  MainFormPictureWindows(frmTheMainForm::DefaultInstance(), kova::CurrentSession())
      .SelectMARSSIMDesignByName("Not there");
  EXPECT_EQ(list->Text().toStdString(), "(New)") << "the refill selects no design";
  modGlobalVariables::ReleaseGlobalObjects();
}

} // namespace
