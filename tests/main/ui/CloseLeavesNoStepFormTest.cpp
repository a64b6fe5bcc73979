// File > Close takes every step form of the project off the screen.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modGlobalVariables;

namespace {

constexpr long kCrossValidationStep = 28;

class CloseLeavesNoStepFormTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    path = dir + "/quickstart.kvd";
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    CloseProject();
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previousDispatcher);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }

  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

// The analyst shows the cross-validation step and closes the project; what comes next may be a
// window of its own (the Open dialog) before the message loop deletes the old step forms' frames:
// the step form's frame is off the screen at once, and only the new project-less windows show.
TEST_F(CloseLeavesNoStepFormTest, TheShownStepFormLeavesTheScreenAtClose) {
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  forms::FormsComboBox &goals = *Frame().cmbInterviewComboBox;
  frmControlPanel &panel = Frame().ControlPanel();
  long position = 0;
  for (int g = 0; g < goals.count() && position == 0; ++g) {
    goals.SetListIndex(g);
    const std::vector<long> &ids = panel.StepIds();
    for (size_t i = 1; i < ids.size() && position == 0; ++i)
      if (ids[i] == kCrossValidationStep)
        position = static_cast<long>(i);
  }
  ASSERT_GT(position, 0) << "no goal with the cross-validation step";
  panel.lblStep_Click(position);
  QMdiSubWindow *shown = Frame().MdiFrameOf(gcolStepForms->Item(kCrossValidationStep));
  ASSERT_TRUE(shown && !shown->isHidden());
  ASSERT_EQ(shown->windowTitle(), "Cross Validation");

  CloseProject();

  for (QMdiSubWindow *child : Frame().mdiArea->subWindowList()) {
    if (child->isHidden())
      continue;
    EXPECT_NE(child->windowTitle().toStdString(), "Cross Validation");
    QWidget *window = child->widget();
    ASSERT_TRUE(window) << "a frame without its window shows";
    bool ofNoProject = window == &Frame().ControlPanel() || window == &Frame().Map();
    for (const auto &form : *gcolStepForms)
      ofNoProject = ofNoProject || window == form.get();
    EXPECT_TRUE(ofNoProject) << window->objectName().toStdString();
  }
}

} // namespace
