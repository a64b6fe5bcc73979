/*
 * Installs a step panel host, fetches it again through CurrentStepPanelHost and checks what it
 * reports and where it places a step form. Without a main form the host answers no or null to each
 * question; with one it passes on the panel, lists and flags of the shared default frmTheMainForm.
 * The installed host and that main form are program-wide state, so what one test does to them is
 * still there for the next.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "main/ui/StepForm.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace {

// Puts the main form's host back for the other tests of this executable.
class StepPanelHostTest : public ::testing::Test {
protected:
  // Runs after each test, also after one that stopped at a failed ASSERT. InstallStepPanelHost
  // takes ownership of its host, so a new one is made here each time.
  void TearDown() override {
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  }
};

} // namespace

TEST_F(StepPanelHostTest, WithoutTheMainFormNothingIsLoadedAndAStepFormIsNotPlaced) {
  InstallStepPanelHost(nullptr);
  // Fetched after the install, because a reference taken earlier would belong to the host just
  // replaced. Installing null still leaves a host that can be asked.
  StepPanelHost &host = CurrentStepPanelHost();
  EXPECT_FALSE(host.MainFormIsLoaded());
  EXPECT_FALSE(host.StepPanelIsLoaded());
  EXPECT_FALSE(host.FillingInTheForm());
  EXPECT_EQ(host.LayerList(), nullptr);
  StepForm form("frmStepTest", "Test", 5500, 7000);
  EXPECT_FALSE(host.PlaceBesidePanel(form));
  EXPECT_TRUE(form.isHidden());
}

TEST_F(StepPanelHostTest, TheMainFormHostReachesTheLoadedPanelAndTheMainFormsLists) {
  InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  StepPanelHost &host = CurrentStepPanelHost();
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // Called for its effect, with the result dropped: the checks below expect the panel to be
  // loaded.
  frame.ControlPanel();
  ASSERT_TRUE(host.MainFormIsLoaded());
  EXPECT_TRUE(host.StepPanelIsLoaded());
  EXPECT_EQ(host.LayerList(), frame.cmbLayers);
  EXPECT_EQ(host.MediaList(), frame.cmbMedia);
  EXPECT_EQ(host.AnalyteList(), frame.AnalyteComboBox);
  EXPECT_EQ(host.LabelList(), frame.LabelCombo);
  // A static flag shared by the whole program. The test ends with it false, so that later tests do
  // not find the panel apparently still being filled.
  frmControlPanel::mbFillingInTheForm = true;
  EXPECT_TRUE(host.FillingInTheForm());
  frmControlPanel::mbFillingInTheForm = false;
  EXPECT_FALSE(host.FillingInTheForm());
  host.SetOldMediaId(7);
  EXPECT_EQ(frame.mvarOldMediaId, 7);

  StepForm form("frmStepTest", "Test", 5500, 7000);
  ASSERT_TRUE(host.PlaceBesidePanel(form));
  QMdiSubWindow *panel = frame.MdiFrameOf(&frame.ControlPanel());
  QMdiSubWindow *beside = frame.MdiFrameOf(&form);
  ASSERT_TRUE(panel && beside);
  // The form's frame begins where the panel's ends, give or take one pixel: a panel at x = 10 with
  // width 300 allows 309 to 311.
  EXPECT_NEAR(beside->x(), panel->x() + panel->width(), 1);
  EXPECT_FALSE(form.isHidden()) << "shown in its place";
}

// The step forms are made anew when a new project starts: the frame of a form that goes goes
// with it, and no empty frame stays beside the map.
TEST_F(StepPanelHostTest, TheFrameOfAStepFormThatGoesGoesWithIt) {
  InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.ControlPanel();
  auto form = std::make_unique<StepForm>("frmStepTest", "Test", 5500, 7000);
  ASSERT_TRUE(CurrentStepPanelHost().PlaceBesidePanel(*form));
  // A QPointer turns null when its object is destroyed; a plain pointer would dangle and could not
  // be checked below.
  QPointer<QMdiSubWindow> beside = frame.MdiFrameOf(form.get());
  ASSERT_TRUE(beside);
  form.reset();
  // Objects released with deleteLater() are destroyed only when their DeferredDelete event is
  // delivered. No event loop runs here, so those events are sent by hand before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(beside.isNull());
  for (const QMdiSubWindow *each : frame.mdiArea->subWindowList())
    EXPECT_NE(each->widget(), nullptr) << "an empty frame stays";
}
