/*
 * Checks how a prior's threshold and supporting contaminant are changed, running the step against
 * a database created for each test and a dialog answered by a queued callback. The fixture puts
 * its own database, records and contaminant lists into the process-wide session, which the step
 * reads and writes, and TearDown hands the saved ones back. The tests then compare the places the
 * choice must reach: the prior's row, the support list and the remedial design. One test covers OK
 * and Cancel, the other makes database writes fail and requires everything to stay as it was.
 */
#include "main/ui/model/GeostatisticsSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/model/GeostatisticsStepForms.h"
#include "main/ui/model/frmChangeSoftModel.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

// The fake is a local object, so it has to be uninstalled before the test returns; otherwise later
// callers would reach a destroyed object.
TEST(GeostatisticsSteps, InstalledStepsServeUntilTheProgramsStepsAreRestored) {
  StepServicesFake fake;
  StepServicesFake::Install(&fake);
  model::CurrentGeostatisticsSteps().SetupConeForm();
  EXPECT_EQ(fake.coneSetups, 1);
  StepServicesFake::Install(nullptr);
  EXPECT_NE(dynamic_cast<model::GeostatisticsStepForms *>(&model::CurrentGeostatisticsSteps()), nullptr);
}

// A project with two priors in "Professional Judgment Manager"; contaminant 2 is the prior
// "Soft" whose threshold the analyst sets.
class SoftModelThresholdTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Holding shared pointers keeps the earlier objects alive while the session points at the
    // fixture's.
    mSaved = {kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Records().remedialDesign,
              kova::CurrentSession().Records().mediaData};
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("softmodel") + "/p.kvd"));
    bool ok = false;
    modDatabaseOperations::CreateProfessionalJudgmentManagerTable(*kova::CurrentSession().ProjectDatabase(),
                                                                  ok);
    // The row is found by contaminant name, so 'Soft' must match names[2] below. The second row is
    // a control that must keep its 3.
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO [Professional Judgment Manager] ([Name], [Threshold]) VALUES ('Soft', 1)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO [Professional Judgment Manager] ([Name], [Threshold]) VALUES ('Other', 3)");
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(1);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(1, true);
    kova::CurrentSession().Records().mediaData->setFullMediaName(1, "Soil");
    // Contaminants count from 1, so slot 0 is a blank. Two real names plus eleven pooled ones fill
    // slots 3 to 13, which gives the size 14 that the parallel lists below share.
    kova::CurrentSession().Contaminants().names = {"", "Lead", "Soft"};
    kova::CurrentSession().Contaminants().names.resize(14, "Pooled");
    // Has to run before the assignments that follow, which overwrite both lists.
    mSavedMembers = {kova::CurrentSession().Contaminants().ofMedium,
                     kova::CurrentSession().Contaminants().included};
    // Each medium's list starts with a placeholder 0. Medium 1 then gets {0, 1}, so Lead is the
    // one contaminant it can offer, and the prior itself belongs to no medium.
    kova::CurrentSession().Contaminants().ofMedium.assign(12, {0});
    kova::CurrentSession().Contaminants().ofMedium[1] = {0, 1};
    kova::CurrentSession().Contaminants().included.assign(14, true);
    kova::CurrentSession().Contaminants().count = 2;
    // The step takes the prior to change from the session, so this selects "Soft".
    kova::CurrentSession().SetCurrentContaminant(2);
    kova::CurrentSession().Contaminants().softDataSupport.assign(14, 0);
  }
  void TearDown() override {
    // Close goes through the session's pointer, so it must come before the saved database replaces
    // the fixture's.
    kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().TakeProjectDatabase(std::get<0>(mSaved));
    // The database is skipped here because the call above has already handed it back.
    std::tie(std::ignore, kova::CurrentSession().Records().remedialDesign,
             kova::CurrentSession().Records().mediaData) = mSaved;
    std::tie(kova::CurrentSession().Contaminants().ofMedium, kova::CurrentSession().Contaminants().included) =
        mSavedMembers;
    kova::CurrentSession().SetCurrentContaminant(0);
    kova::CurrentSession().Contaminants().count = 0;
  }
  // Runs the step with the analyst's answer in the "Hard Data Support" window: Lead of the
  // soil and the threshold 0.6, or Cancel.
  void ChangeSoftModelThreshold(bool &cancelled) {
    // The step blocks while its window is up, so the answer is queued first and runs from the
    // window's own event loop.
    QTimer::singleShot(0, [this] {
      auto *dialog = qobject_cast<frmChangeSoftModel *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (answerCancel) {
        dialog->Command1->click();
        return;
      }
      // The medium must be chosen before the chemical: choosing it refills the chemical list, and
      // "Lead" can't be found there until then.
      dialog->cmbMediaType->setCurrentIndex(dialog->cmbMediaType->findText("Soil"));
      dialog->cmbChemicalName->setCurrentIndex(dialog->cmbChemicalName->findText("Lead"));
      dialog->txtThreshold->setText("0.6");
      dialog->cmdOk->click();
    });
    steps.ChangeSoftModelThreshold(cancelled);
  }
  // Reads the row back from the database, so a value held only in memory can't satisfy a check. A
  // row of that name must exist.
  double StoredThreshold(const char *name) {
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        std::string("SELECT [Threshold] FROM [Professional Judgment Manager] WHERE [Name] = '") + name + "'");
    const double value = rs->Fields(0).Value().AsDouble();
    rs->Close();
    return value;
  }

  // Declared before the scope object, which holds a reference to it and is therefore destroyed
  // first.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  model::GeostatisticsStepForms steps;
  // Read when the queued answer runs, so set it before calling ChangeSoftModelThreshold.
  bool answerCancel = false;

private:
  std::tuple<std::shared_ptr<dao::Database>, std::shared_ptr<clsRemedialDesign>,
             std::shared_ptr<clsMediaData>>
      mSaved;
  std::tuple<std::vector<std::vector<long>>, std::vector<bool>> mSavedMembers;
};

TEST_F(SoftModelThresholdTest, TheChoiceReachesThePriorsRowTheSupportAndTheRemedialDesign) {
  // Starts as true so that the false expected below can only come from the step.
  bool cancelled = true;
  ChangeSoftModelThreshold(cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(StoredThreshold("Soft"), 0.6);
  EXPECT_EQ(StoredThreshold("Other"), 3);
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport[2], 1);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold(), 0.6);

  answerCancel = true;
  // The value 2 differs from the stored 0.6 and the initial 1, so a cancelled step that copied
  // either one back would show.
  kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(2);
  ChangeSoftModelThreshold(cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold(), 2);
  EXPECT_EQ(StoredThreshold("Soft"), 0.6);
}

TEST_F(SoftModelThresholdTest, AFailedWriteChangesNothingAndIsReported) {
  for (const kova::test::FaultMode mode :
       {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 20, [&](kova::test::FaultProbe &probe) {
      // The body runs repeatedly and a run that succeeds leaves 0.6 and support 1 behind, so each
      // run restores the starting state first.
      responder.clear();
      kova::CurrentSession().Contaminants().softDataSupport[2] = 0;
      kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(1);
      kova::CurrentSession().ProjectDatabase()->Execute(
          "UPDATE [Professional Judgment Manager] SET [Threshold] = 1 WHERE [Name] = 'Soft'");
      // Taken after the reset and before arming, so the baseline holds threshold 1 and the reset's
      // own write is not probed.
      const kova::test::DatabaseDump before =
          kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
      bool cancelled = false;
      probe.Arm();
      ChangeSoftModelThreshold(cancelled);
      probe.Disarm();
      // When the fault was hit, the step must report cancellation, show one message and leave the
      // database, the support and the design untouched.
      if (probe.reached) {
        EXPECT_TRUE(cancelled) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before)
            << probe.What();
        EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport[2], 0) << probe.What();
        EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold(), 1)
            << probe.What();
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      } else {
        // The fault was not reached, so the step must finish as usual.
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(StoredThreshold("Soft"), 0.6);
      }
    });
    // Without this the test could pass with no write ever failing, having checked just the
    // successful branch.
    EXPECT_GE(failures, 1) << kova::test::NameOf(mode);
  }
}

} // namespace
