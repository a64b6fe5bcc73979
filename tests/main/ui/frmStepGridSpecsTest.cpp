// The grid step over a project: the analyst's choice of giving the grid by block size or by
// number of blocks comes back with the project.
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsOptionButton.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

using namespace modGlobalVariables;

namespace {

// Adds a fake plot dispatcher to the project fixture, so that saving and opening run without the
// real one. It goes in after the base set-up and comes out before the base tear-down.
class GridStepInAProjectTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previous = plot::SetPictureDispatcher(&dispatcher);
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previous);
    ProjectTest::TearDown();
  }
  // Looked up afresh at each call, so the test holds no reference to the form across ResetSession.
  static StepForm &GridStep() { return *gcolStepForms->Item(12); }
  static forms::FormsOptionButton &Option(int index) {
    return *GridStep().ctlAs<forms::FormsOptionButton>("optGridSpec", index);
  }
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previous = nullptr;
};

TEST_F(GridStepInAProjectTest, TheChoiceOfSizeOrNumberComesBackWithTheProject) {
  const std::string path = dir + "/grid.kvd";
  CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                              "Lead,7439-92-1,100,50,0,2,1,SO,12/31/2020\n");
  struct Case {
    int option; // 0 "Size", 1 "Number"
    const char *box1, *box2;
  } cases[] = {{0, "txtSizeEasting", "txtSizeNorthing"}, {1, "txtNumberEasting", "txtNumberNorthing"}};
  // Both cases use the same project file, so the second must also replace the choice saved by the
  // first.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.option);
    Option(c.option).SetValue(true);
    GridStep().ctlAs<QLineEdit>(c.box1)->setText("10");
    GridStep().ctlAs<QLineEdit>(c.box2)->setText("5");
    QAction *save = frmTheMainForm::DefaultInstance().MenuItem("SaveWorkspace");
    // A disabled QAction ignores trigger(), and the save would then silently not happen.
    save->setEnabled(true);
    save->trigger();
    // A prompt during saving ends the test with the prompt's own text as the message.
    ASSERT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    modMiscellaneousCode::ResetSession();
    // The path is given again after the reset and before opening, so that the session names the
    // project to be read back.
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    EXPECT_TRUE(Option(c.option).isChecked());
    // 1 - option is the other button: 1 for case 0, and 0 for case 1.
    EXPECT_FALSE(Option(1 - c.option).isChecked());
    // The two values differ, so easting and northing swapped on the way would be noticed.
    EXPECT_EQ(GridStep().ctlAs<QLineEdit>(c.box1)->text(), "10");
    EXPECT_EQ(GridStep().ctlAs<QLineEdit>(c.box2)->text(), "5");
  }
}

} // namespace
