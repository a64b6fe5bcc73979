// Judgmental designs in the sampling step: naming a new design, editing it on the canvas,
// storing it when the editing ends, deleting it, and the writes that fail on the way.
#include <QAbstractButton>
#include <functional>

#include <gtest/gtest.h>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducers.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/ui/StepForms.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/design/SampleDesignWindowsFake.h"
#include "tests/support/DatabaseProbe.h"

using namespace modGlobalVariables;
using projecttest::Rows;
using Table = std::vector<std::vector<std::string>>;

namespace {

// The tests compare the whole text, so a changed word in the form's message has to be changed here
// as well.
const QString kHowToAdd =
    "Add your own sample locations by clicking on the picture. When you're done press the Finished button. "
    "If you want to add more points later, just press Show The Results again.";

// One button drives most of these tests: a click begins the editing when the adding mode is off
// and ends it, storing the samples, when the mode is on. The list of names lives in three places,
// the session's settings, the form's list and a table of the project file, and the tests check
// that they stay in step when an action succeeds, is cancelled or fails.
class JudgmentalDesignTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    // The base class goes first, since the lines below write into the session's records.
    ProjectTest::SetUp();
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    for (long i = 1; i <= 2; ++i) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(i);
      // Layer 1 reaches from 0 to 10 and layer 2 from 10 to 20. Layer 2 is made the current one,
      // which is where the revealed range of 10 to 20 comes from.
      layer->setZMinimum(10.0 * (i - 1));
      layer->setZMaximum(10.0 * i);
      kova::CurrentSession().Records().layers->AddExistingLayer(layer);
    }
    kova::CurrentSession().Records().layers->setCurrentLayerID(2);
    // The redraw is replaced by a counter, so a test sees how often the form asked for a picture
    // without one being made.
    form.ShowResults = [this] { ++redraws; };
    OpenProject("project.kvd", {std::string(), "(New)"});
  }
  void TearDown() override {
    // The flag is global and would otherwise reach the next test if this one stopped while it was
    // up.
    gbFillingDesignList = false;
    ProjectTest::TearDown();
  }

  // A new project file whose list holds `names` (from element 1), each with an empty table.
  void OpenProject(const std::string &file, const std::vector<std::string> &names) {
    // The new database becomes the session's before anything is written, because the calls below
    // reach it through the session.
    kova::CurrentSession().TakeProjectDatabase(NewDatabase(file));
    modDatabaseOperations::SaveUserDefinedSampleNames(*kova::CurrentSession().ProjectDatabase(),
                                                      {std::string(), "(New)"});
    // Element 0 is an empty placeholder and element 1 is "(New)", which the line above has stored
    // without a table of its own; the designs proper begin at element 2.
    for (size_t i = 2; i < names.size(); ++i) {
      clsErrorReport report;
      modDatabaseOperations::AddANewUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(),
                                                            names[i], report);
      // A failed ASSERT leaves this helper alone; the test that called it goes on.
      ASSERT_EQ(report.ErrorID(), 0);
    }
    kova::CurrentSession().Settings().customDesignNames = names;
    Choose("(New)");
  }
  // Chooses the design in the list as the step panel's fill does (nothing is drawn).
  void Choose(const std::string &name) {
    // While this flag is up, choosing an entry draws nothing, so the redraw counter still tells
    // just what the test itself caused.
    gbFillingDesignList = true;
    form.FillInTheJudgementalComboBox(kova::CurrentSession().Settings().customDesignNames, name);
    gbFillingDesignList = false;
    // The session's name is set as well, so that the form's list and the session agree before a
    // test acts.
    kova::CurrentSession().Settings().customDesignName = name;
  }
  // Each tuple holds easting, northing, depth and core number. The samples go through the
  // program's own save routine, so the table has the same shape as one stored from the canvas.
  void Store(const std::string &design,
             const std::vector<std::tuple<double, double, double, long>> &samples) {
    colUserSamples stored;
    for (const auto &[e, n, d, core] : samples) {
      auto s = std::make_shared<clsUserSample>();
      s->Easting = e, s->Northing = n, s->Depth = d, s->CoreID = core;
      stored.Add(s);
    }
    clsErrorReport report;
    modDatabaseOperations::SaveUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), design,
                                                       stored, report);
    ASSERT_EQ(report.ErrorID(), 0);
  }
  // Samples clicked on the canvas, keyed from 1 as the plot window keys them.
  void Click(const std::vector<std::tuple<double, double, double, long>> &samples) {
    for (const auto &[e, n, d, core] : samples) {
      auto s = std::make_shared<clsUserSample>();
      s->Easting = e, s->Northing = n, s->Depth = d, s->CoreID = core;
      // The key is asked for after the earlier samples have been added, because the collection
      // works out the next free one from what it holds.
      s->Key = gcolUserSamples->ReturnNewValidKey();
      gcolUserSamples->Add(s);
    }
  }
  QStringList Entries() {
    auto *list = form.ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
    QStringList entries;
    for (int i = 0; i < list->ListCount(); ++i)
      entries << list->List(i);
    return entries;
  }
  QString Chosen() { return form.ctlAs<forms::FormsComboBox>("cmbJudgementalDesign")->Text(); }
  QString EditCaption() { return form.ctlAs<QAbstractButton>("cmdEditJudgmentalDesign")->text(); }
  bool Adding() { return gclsCanvasEvents->AddingJudgmentalPoints(); }
  Table Names() {
    return Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT [Name] FROM [User Defined Samples]");
  }
  Table Samples(const std::string &design) {
    // A design's table is its name with a fixed ending, so "Ditch" is read from
    // [DitchkvdSampleDesign]; the brackets let a name hold spaces.
    return Rows(*kova::CurrentSession().ProjectDatabase(),
                "SELECT [Easting], [Northing], [Depth], [SampleID], [CoreID] FROM [" + design +
                    "kvdSampleDesign]");
  }

  // Fails each write of `act` in turn, alone and then with every later write, on a project
  // that `open` makes afresh for each fault mode. A failed try must leave the project file
  // as it was and pass `failed`; the try that no longer reaches its failing write passes
  // `succeeded`.
  void ExpectEachFailedWriteKeepsTheProject(const std::function<void(const std::string &)> &open,
                                            const std::function<void()> &act,
                                            const std::function<void(const std::string &)> &failed,
                                            const std::function<void()> &succeeded) {
    for (const kova::test::FaultMode mode :
         {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
      // The project is opened once for each mode, under the mode's own file name, and shared by
      // all tries of that mode. `act` must therefore set up again whatever an earlier try may have
      // changed in memory.
      open(std::string(kova::test::NameOf(mode)) + ".kvd");
      const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
        // Prompts pile up in the responder, so they are cleared to let each try count its own.
        responder.clear();
        const kova::test::DatabaseDump before =
            kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
        // The probe is armed around `act` alone; both dumps are taken outside it, so reading the
        // project cannot set off the failure.
        probe.Arm();
        act();
        probe.Disarm();
        // When the failing write was not reached, `act` made fewer writes than this try's number
        // and ran to its end, so the checks for success apply.
        if (probe.reached) {
          EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before)
              << probe.What();
          failed(probe.What());
        } else {
          succeeded();
        }
      });
      // Without at least one failure the checks in `failed` would never have run and the test
      // would pass without proving anything.
      EXPECT_GE(failures, 1) << kova::test::NameOf(mode);
    }
  }

  // The fake is declared before the form so that it is in use when the form is built and is still
  // there when the form goes.
  SampleDesignWindowsFake windows;
  frmStepSampleDesign form;
  int redraws = 0;
};

TEST_F(JudgmentalDesignTest, ANewDesignIsNamedEditedAndStoredWhenTheEditingEnds) {
  windows.names = {"Ditch"};
  form.cmdEditJudgmentalDesign_Click();
  EXPECT_TRUE(Adding());
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignName, "Ditch");
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
            (std::vector<std::string>{"", "(New)", "Ditch"}));
  EXPECT_EQ(Entries(), (QStringList{"(New)", "Ditch"}));
  EXPECT_EQ(Chosen(), "Ditch");
  EXPECT_EQ(Names(), (Table{{"(New)"}, {"Ditch"}}));
  // The table already exists at this point, without rows: it is made with the name and not at the
  // end of the editing.
  EXPECT_EQ(Samples("Ditch"), Table{});
  EXPECT_EQ(responder.promptTexts(), QStringList{kHowToAdd});
  EXPECT_EQ(glPictureContent, 13);
  EXPECT_EQ(EditCaption(), "Done");
  EXPECT_TRUE(windows.doneShown);
  // The name comes first, because cancelling it must leave the rest undone. Old markers go before
  // new ones are added, and a new design has 0 to add.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"name dialog", "show done", "remove markers",
                                                     "add markers 0", "reveal 0", "command state"}));
  EXPECT_EQ(windows.revealedRange, (std::pair<double, double>{10, 20}));
  EXPECT_EQ(gcolUserSamples->Count(), 0);
  // A new design has nothing to draw, so the editing begins without a new picture; beginning with
  // a stored design does ask for one.
  EXPECT_EQ(redraws, 0);

  // Both samples lie at depth 15, within the current layer's 10 to 20, and the second belongs to
  // core 3.
  Click({{5.5, 6.5, 15, 0}, {7.25, 8, 15, 3}});
  windows.calls.clear();
  form.cmdEditJudgmentalDesign_Click();
  EXPECT_FALSE(Adding());
  EXPECT_EQ(EditCaption(), "Edit");
  EXPECT_FALSE(windows.doneShown);
  // The sample number is written as the same word for each sample, while the core number is kept
  // and comes back with the design.
  EXPECT_EQ(Samples("Ditch"), (Table{{"5.5", "6.5", "15", "dummy", "0"}, {"7.25", "8", "15", "dummy", "3"}}));
  // The arrays count from 1 with a zero in front, so two samples give three elements, while the
  // number returned below is 2.
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0, 5.5, 7.25}));
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleNorthings, (std::vector<double>{0, 6.5, 8}));
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 2);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"hide done", "command state"}));
  EXPECT_EQ(redraws, 1);
  // The prompts were not cleared in between, so a count of 1 means that ending the editing told
  // the analyst nothing more.
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST_F(JudgmentalDesignTest, ANewDesignEndedWithoutClicksIsStoredEmptyAndRedrawn) {
  // Two samples left from an earlier picture; they must not show up in the new design.
  kova::CurrentSession().Analyte().newSampleEastings = {0, 1, 2};
  windows.names = {"Empty"};
  // "Show The Results" with "(New)": the picture run switches the adding mode on first.
  gclsCanvasEvents->setAddingJudgmentalPoints(true);
  form.HandleNewAndExistingJudgmentalEditing();
  // The leftovers are gone as soon as the design is named, with just the element in front
  // remaining, so the canvas starts empty before anything is stored.
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0}));
  // The adding mode is on after the call above, so this first click on the button already ends the
  // editing.
  form.cmdEditJudgmentalDesign_Click();
  EXPECT_EQ(Samples("Empty"), Table{});
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0}));
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 0);
  EXPECT_EQ(redraws, 1);
}

TEST_F(JudgmentalDesignTest, ACancelledNameLeavesTheAddingModeOffAndTheListAsItWas) {
  const kova::test::DatabaseDump before = kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
  gclsCanvasEvents->setAddingJudgmentalPoints(true);
  // No name is queued, so the dialog answers with an empty one, which counts as cancelled.
  form.HandleNewAndExistingJudgmentalEditing();
  // The mode was switched on before the name was asked for, so cancelling has to take it back;
  // otherwise clicks would add samples to a design that does not exist.
  EXPECT_FALSE(Adding());
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames, (std::vector<std::string>{"", "(New)"}));
  EXPECT_EQ(Entries(), QStringList{"(New)"});
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignName, "(New)");
  EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(EditCaption(), "Edit");
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"name dialog"}));
}

TEST_F(JudgmentalDesignTest, ANameThatCannotBeStoredIsToldAndAddsNothing) {
  // The table that a design named "Pond" needs is put there beforehand, so creating it fails. The
  // dump is taken afterwards and therefore includes this table.
  kova::CurrentSession().ProjectDatabase()->Execute("CREATE TABLE [PondkvdSampleDesign] ([Easting] REAL)");
  const kova::test::DatabaseDump before = kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
  windows.names = {"Pond"};
  form.cmdEditJudgmentalDesign_Click();
  // An ASSERT and not an EXPECT, because the next line reads the first prompt.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  const QString told = responder.promptTexts()[0];
  // The middle of the message depends on the database's error, so just its beginning and end are
  // compared.
  EXPECT_TRUE(told.startsWith("An error has occurred ")) << told.toStdString();
  EXPECT_TRUE(told.endsWith(") in storing the new sample design.  Try another name for the design."));
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames, (std::vector<std::string>{"", "(New)"}));
  EXPECT_EQ(Entries(), QStringList{"(New)"});
  // The name must not stay behind in the list of designs when its table could not be made.
  EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before);
  EXPECT_FALSE(Adding());
  EXPECT_EQ(EditCaption(), "Edit");
}

TEST_F(JudgmentalDesignTest, EditingAStoredDesignRedrawsItAndKeepsAdding) {
  OpenProject("stored.kvd", {std::string(), "(New)", "Ditch"});
  Choose("Ditch");
  form.cmdEditJudgmentalDesign_Click();
  // The stored samples reach the canvas through a new picture, so the form asks for one here and
  // leaves the adding mode on.
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(Adding());
  EXPECT_EQ(EditCaption(), "Done");
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignName, "Ditch");
  EXPECT_EQ(responder.promptTexts(), QStringList{kHowToAdd});
  EXPECT_EQ(windows.count("name dialog"), 0);
  EXPECT_EQ(Names(), (Table{{"(New)"}, {"Ditch"}}));
}

TEST_F(JudgmentalDesignTest, ChoosingAStoredDesignDrawsItUnlessTheListsAreFilled) {
  OpenProject("stored.kvd", {std::string(), "(New)", "Ditch"});
  auto *list = form.ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
  // The session's names carry an empty element in front that the list does not show: "Ditch" is
  // element 2 there and position 1 here. The filling flag is down, so this choice draws.
  list->SetListIndex(1);
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(form.ctl("cmdDeleteJudgmentalDesign")->isEnabled());
  // "(New)" stands for no stored design: there is nothing to draw, so the count stays at 1, and
  // nothing to delete.
  list->SetListIndex(0);
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(form.ctl("cmdDeleteJudgmentalDesign")->isEnabled());
}

TEST_F(JudgmentalDesignTest, AnsweringNoStillChoosesNewAndRewritesTheList) {
  OpenProject("stored.kvd", {std::string(), "(New)", "Ditch"});
  // This name is put straight into the table and is unknown to the session, so it disappears if
  // the table is written again from the session's names.
  kova::CurrentSession().ProjectDatabase()->Execute(
      "INSERT INTO [User Defined Samples] ([Name]) VALUES ('Stray')");
  Choose("Ditch");
  // The answer has to be queued before the click, since the question is asked and answered within
  // it.
  responder.queueMessage(forms::vbNo);
  form.cmdDeleteJudgmentalDesign_Click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Are you sure you want to delete Ditch?"});
  EXPECT_EQ(Chosen(), "(New)");
  // "Stray" is gone although the analyst declined, which shows the rewriting; "Ditch" keeps its
  // name and its table.
  EXPECT_EQ(Names(), (Table{{"(New)"}, {"Ditch"}}));
  EXPECT_EQ(Samples("Ditch"), Table{});
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
            (std::vector<std::string>{"", "(New)", "Ditch"}));
  // Declining leaves the markers on the canvas; a confirmed deletion removes them.
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(JudgmentalDesignTest, DeletingTheLastDesignLeavesNewAlone) {
  OpenProject("stored.kvd", {std::string(), "(New)", "Ditch", "Pond"});
  // The design gets a sample, so the deletion is tried on a table with contents.
  Store("Pond", {{1, 2, 3, 0}});
  Choose("Pond");
  responder.queueMessage(forms::vbYes);
  form.cmdDeleteJudgmentalDesign_Click();
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
            (std::vector<std::string>{"", "(New)", "Ditch"}));
  EXPECT_EQ(Names(), (Table{{"(New)"}, {"Ditch"}}));
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("PondkvdSampleDesign"));
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignName, "(New)");
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"remove markers"}));

  // The first deletion went back to "(New)", so the next design has to be chosen before it can be
  // deleted.
  Choose("Ditch");
  // A design whose table went missing is still taken off the list.
  kova::CurrentSession().ProjectDatabase()->Execute("DROP TABLE [DitchkvdSampleDesign]");
  responder.queueMessage(forms::vbYes);
  form.cmdDeleteJudgmentalDesign_Click();
  EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames, (std::vector<std::string>{"", "(New)"}));
  EXPECT_EQ(Entries(), QStringList{"(New)"});
  EXPECT_EQ(Names(), (Table{{"(New)"}}));
  // One question for each deletion and no further message: the missing table is not reported to
  // the analyst.
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

TEST_F(JudgmentalDesignTest, AStoredDesignComesBackWithItsCoresForTheEditing) {
  OpenProject("cores.kvd", {std::string(), "(New)", "Ditch"});
  // Core 7 has two samples at one place, at depths 5 and 15, so the core number has to be kept for
  // each sample and not for each place.
  Store("Ditch", {{1, 2, 5, 0}, {3, 4, 5, 7}, {3, 4, 15, 7}});
  kova::CurrentSession().Settings().customDesignName = "Ditch";
  // Two measured samples, in arrays that count from 1 like the others.
  kova::CurrentSession().Analyte().sampleValues = {0, 1, 5};
  kova::CurrentSession().Analyte().sampleEastings = {0, 1, 2};
  kova::CurrentSession().Analyte().sampleNorthings = {0, 1, 2};
  kova::CurrentSession().Analyte().sampleDepths = {0, 0, 0};
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  clsErrorReport errors;
  // Code 6 is "Judgmental" in the step's design list. The design to read is taken from the
  // session's name set above; the form's list plays no part.
  model::CurrentPictureProducers().DevelopNewSampleMap(6, 0, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleEastings, (std::vector<double>{0, 1, 3, 3}));
  EXPECT_EQ(kova::CurrentSession().Analyte().newSampleDepths, (std::vector<double>{0, 5, 5, 15}));
  // The core numbers run parallel to the coordinates: elements 2 and 3, both at easting 3, share
  // core 7.
  EXPECT_EQ(galNewSampleCoreIDs, (std::vector<long>{0, 0, 7, 7}));

  kova::CurrentSession().Settings().customDesignName = "(New)";
  model::CurrentPictureProducers().DevelopNewSampleMap(6, 0, errors);
  // The numbers of "Ditch" must not stay behind for a new design, or its samples would be given
  // cores of another one.
  EXPECT_EQ(galNewSampleCoreIDs, (std::vector<long>{0}));
}

// Ending the editing rewrites the design's table: a failed write is told, the stored
// samples stay as they were, and the samples on the canvas stay in the editing to be
// stored again.
TEST_F(JudgmentalDesignTest, AFailedStoreAtTheEndOfTheEditingKeepsBothTheStoredAndTheNewSamples) {
  ExpectEachFailedWriteKeepsTheProject(
      [&](const std::string &file) {
        OpenProject(file, {std::string(), "(New)", "Ditch"});
        // This one sample is the stored state that each failed try has to leave in place.
        Store("Ditch", {{1, 2, 3, 0}});
        Choose("Ditch");
      },
      [&] {
        redraws = 0;
        // `act` runs many times, so each try starts from a fresh collection; otherwise the two
        // samples kept by a failed try would become four in the next.
        gcolUserSamples = std::make_shared<colUserSamples>();
        Click({{1, 2, 3, 0}, {4, 5, 6, 2}});
        gclsCanvasEvents->setAddingJudgmentalPoints(true);
        // The editing is not begun through the button here, so the mode and the caption are set by
        // hand to what the first click would have left.
        form.ctlAs<QAbstractButton>("cmdEditJudgmentalDesign")->setText("Done");
        form.cmdEditJudgmentalDesign_Click();
      },
      [&](const std::string &what) {
        ASSERT_EQ(responder.promptTexts().size(), 1) << what;
        EXPECT_TRUE(responder.promptTexts()[0].contains("could not be stored")) << what;
        EXPECT_EQ(gcolUserSamples->Count(), 2) << what;
        EXPECT_TRUE(Adding()) << what;
        EXPECT_EQ(EditCaption(), "Done") << what;
        EXPECT_EQ(redraws, 0) << what;
      },
      [&] {
        // The sample stored before appears once and not twice: the table's contents are replaced
        // by what is on the canvas.
        EXPECT_EQ(Samples("Ditch"), (Table{{"1", "2", "3", "dummy", "0"}, {"4", "5", "6", "dummy", "2"}}));
        EXPECT_TRUE(responder.promptTexts().isEmpty());
        EXPECT_FALSE(Adding());
        EXPECT_EQ(redraws, 1);
      });
}

TEST_F(JudgmentalDesignTest, AFailedWriteOfANewDesignAddsNothing) {
  ExpectEachFailedWriteKeepsTheProject(
      [&](const std::string &file) {
        OpenProject(file, {std::string(), "(New)"});
      },
      [&] {
        // The queue is assigned and not added to, so each try has exactly one name, whatever the
        // try before left.
        windows.names = {"Ditch"};
        // With the mode on, the click would end an editing instead of asking for a name.
        gclsCanvasEvents->setAddingJudgmentalPoints(false);
        form.cmdEditJudgmentalDesign_Click();
      },
      [&](const std::string &what) {
        ASSERT_EQ(responder.promptTexts().size(), 1) << what;
        EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error has occurred ")) << what;
        EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
                  (std::vector<std::string>{"", "(New)"}))
            << what;
        EXPECT_EQ(Entries(), QStringList{"(New)"}) << what;
        EXPECT_FALSE(Adding()) << what;
      },
      [&] {
        // The earlier tries failed on this same project, so a single "Ditch" also shows that none
        // of them left a name behind.
        EXPECT_EQ(Names(), (Table{{"(New)"}, {"Ditch"}}));
        EXPECT_EQ(Entries(), (QStringList{"(New)", "Ditch"}));
        EXPECT_TRUE(Adding());
      });
}

TEST_F(JudgmentalDesignTest, AFailedDeleteKeepsTheDesignAndItsName) {
  ExpectEachFailedWriteKeepsTheProject(
      [&](const std::string &file) {
        OpenProject(file, {std::string(), "(New)", "Ditch"});
        Store("Ditch", {{1, 2, 3, 0}});
      },
      [&] {
        // Opening the project leaves "(New)" chosen, so the design has to be chosen before each
        // try.
        Choose("Ditch");
        responder.queueMessage(forms::vbYes);
        form.cmdDeleteJudgmentalDesign_Click();
      },
      [&](const std::string &what) {
        // The question is the first prompt and the report of the failure the second.
        ASSERT_EQ(responder.promptTexts().size(), 2) << what;
        EXPECT_TRUE(responder.promptTexts()[1].contains("could not be deleted")) << what;
        EXPECT_EQ(kova::CurrentSession().Settings().customDesignNames,
                  (std::vector<std::string>{"", "(New)", "Ditch"}))
            << what;
        // Declining the question goes back to "(New)", but after a failed deletion the design
        // stays chosen and can be deleted again.
        EXPECT_EQ(Chosen(), "Ditch") << what;
      },
      [&] {
        EXPECT_EQ(Names(), (Table{{"(New)"}}));
        EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("DitchkvdSampleDesign"));
        EXPECT_EQ(Chosen(), "(New)");
      });
}

} // namespace
