// The MARSSIM sample design step on its own: its design list, the controls that follow a
// picked design, the class choice and the deletion of a locked design.
#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "main/ui/StepForms.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace modGlobalVariables;

// Copies the entries in list order, so a comparison covers their sorting as well as their
// presence.
QStringList Entries(const forms::FormsComboBox &list) {
  QStringList entries;
  for (int i = 0; i < list.ListCount(); ++i)
    entries << list.List(i);
  return entries;
}

// Holds a step beside a scratch project with two locked designs that share one layer design, so
// the effect of a deletion can be read from the collection, the database and the lock count.
class MarssimStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Has to come first, as the lines below use the session's records; TearDown releases the
    // objects again.
    CreateGlobalObjects();
    kova::CurrentSession().TakeProjectDatabase(dao::DBEngine().Workspaces(0).CreateDatabase(
        kova::test::MakeScratchFolder("marssimstep") + "/p.kvd"));
    layers = std::make_shared<clsLayerDesign>();
    // The names are added out of alphabetical order, so a list showing North before south proves
    // that it sorts them.
    for (const char *name : {"south", "North"}) {
      auto d = std::make_shared<clsMARSSIMSampleDesign>();
      d->setName(name);
      // File, layers, class and samples are set before the lock. Once locked, a design has its
      // "Sample Results" table in the database and counts as one lock on the layers.
      d->setKOVAFile(kova::CurrentSession().ProjectDatabase());
      d->setLayerDesign(layers);
      d->setClass(2);
      d->SetSampleDesign(1, {0, 1}, {0, 2}, {0, 3});
      d->LockTheDesign();
      kova::CurrentSession().Records().marssimSampleDesigns->Add(d);
    }
    list = step.ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  }
  void TearDown() override { ReleaseGlobalObjects(); }
  // Lends the step the session's objects as plain pointers, so the session must keep them alive. A
  // test calls it before picking from the list.
  void Fill() {
    step.FillInTheForm(kova::CurrentSession().ProjectDatabase().get(),
                       kova::CurrentSession().Records().marssimSampleDesigns.get(), 1, 0,
                       kova::CurrentSession().Records().mediaData.get());
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::shared_ptr<clsLayerDesign> layers;
  frmStepSetupMarssimSampling step;
  // Points at a control owned by the step, not at a list of its own.
  forms::FormsComboBox *list = nullptr;
};

TEST_F(MarssimStepTest, PickingALockedDesignMakesItCurrentAndShowsItsSpecification) {
  Fill();
  EXPECT_EQ(Entries(*list), (QStringList{"(New)", "North", "south"}));
  EXPECT_EQ(list->Text(), "(New)");
  // Entry 0 is "(New)", so the designs start at 1 and this is North.
  list->SetListIndex(1);
  // The current design has to be the very object of the collection, not a copy, or later changes
  // would miss the stored one.
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign,
            kova::CurrentSession().Records().marssimSampleDesigns->Item("North"));
  EXPECT_EQ(step.ctlAs<QLabel>("lblValue", 2)->text(), "NA");
  EXPECT_EQ(step.ctlAs<QLabel>("lblSpec", 19)->text(), "Northing Boundary:");
  EXPECT_EQ(step.ctlAs<QLabel>("lblMARSSIMDesignName")->text(), "Design Name: North");
  // A locked design keeps its choices whatever the step shows.
  step.ctlAs<forms::FormsOptionButton>("optMarssimClass", 0)->SetValue(true);
  // HalfwayLoad writes the choices of the step into a design, but a locked one refuses them:
  // option 0 is set, yet the class stays 2.
  step.HalfwayLoad(*kova::CurrentSession().Records().marssimSampleDesign);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Class(), 2);
  // "(New)" starts a fresh design.
  list->SetListIndex(0);
  // The empty name and the missing lock tell the fresh design from North, which was current until
  // now.
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Name(), "");
  EXPECT_FALSE(kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked());
}

TEST_F(MarssimStepTest, ANewStepStandsOnClassOneAndTheRankSumTest) {
  // Read before any Fill, so these defaults come from building the step.
  EXPECT_TRUE(step.ctlAs<forms::FormsOptionButton>("optMarssimClass", 0)->isChecked());
  EXPECT_TRUE(step.ctlAs<forms::FormsOptionButton>("optMARSSIMStatisticalTest", 2)->isChecked());
  // A window reset clears every option; the next fill stands on the defaults again.
  for (int i = 0; i < 3; ++i)
    step.ctlAs<forms::FormsOptionButton>("optMarssimClass", i)->setChecked(false);
  for (int i : {1, 2})
    step.ctlAs<forms::FormsOptionButton>("optMARSSIMStatisticalTest", i)->setChecked(false);
  // An unlocked design, so HalfwayLoad can write into it and show what the step stands on.
  clsMARSSIMSampleDesign fresh;
  Fill();
  step.HalfwayLoad(fresh);
  // The class is stored as the index of its option, so class one is 0.
  EXPECT_EQ(fresh.Class(), 0);
  EXPECT_EQ(fresh.StatisticalTest(), 2);
  EXPECT_EQ(fresh.GridType(), 2);
}

TEST_F(MarssimStepTest, ClassThreeHidesTheGridStyle) {
  // A child widget reports isVisible only while its window is shown. Without this the first check
  // would pass for the wrong reason and the second would fail.
  step.show();
  Fill();
  QWidget *grid = step.ctl("frameSimpleGridStyle");
  step.ctlAs<forms::FormsOptionButton>("optMarssimClass", 2)->click();
  EXPECT_FALSE(grid->isVisible());
  // Another class has to bring the frame back, so hiding it is not final.
  step.ctlAs<forms::FormsOptionButton>("optMarssimClass", 1)->click();
  EXPECT_TRUE(grid->isVisible());
}

TEST_F(MarssimStepTest, DeletingAsksThenUnlocksAndDropsTheDesign) {
  Fill();
  list->SetListIndex(1);
  // Holds the design beyond its removal from the collection, so that its lock can still be read
  // afterwards.
  auto north = kova::CurrentSession().Records().marssimSampleDesigns->Item("North");
  // The answer is queued before the click, because the question is asked and answered inside
  // cmdDelete_Click.
  responder.queueMessage(forms::vbNo);
  step.cmdDelete_Click();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Are you sure you want to delete you MARSSIM design North?"});
  // A No leaves both designs in place, and North stays picked for the second attempt.
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 2);

  responder.queueMessage(forms::vbYes);
  step.cmdDelete_Click();
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 1);
  EXPECT_FALSE(north->MARSSIMDesignWasLocked());
  // Of the two locks on the shared layers only North's is given back; south still holds the other.
  EXPECT_EQ(layers->NumberOfLocks(), 1);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("North Sample Results"));
  EXPECT_EQ(Entries(*list), (QStringList{"(New)", "south"}));
  // With its design gone, the step must not go on pointing at it, so the current design is an
  // unnamed one.
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Name(), "");
}

TEST_F(MarssimStepTest, ADeleteThatCannotBeStoredIsToldAndKeepsTheDesign) {
  Fill();
  list->SetListIndex(2);
  // A table that cannot be rewritten in its place: a view of the same name.
  kova::CurrentSession().ProjectDatabase()->Execute(
      "CREATE VIEW [MARSSIM Design Names] AS SELECT 1 AS [Name]");
  responder.queueMessage(forms::vbYes);
  // Two answers are needed: the Yes for the question and the OK for the error message that follows
  // it.
  responder.queueMessage(forms::vbOK);
  step.cmdDelete_Click();
  // Stops the test if the second message is missing, as the lines below index into the list.
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[1].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[1].endsWith("The design was kept."));
  // A failed deletion has to leave everything as it was: the design in the collection, its lock,
  // its results table and both locks on the layers.
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 2);
  EXPECT_TRUE(kova::CurrentSession().Records().marssimSampleDesigns->Item("south")->MARSSIMDesignWasLocked());
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("south Sample Results"));
  EXPECT_EQ(layers->NumberOfLocks(), 2);
}

} // namespace
