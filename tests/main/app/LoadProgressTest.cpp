#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <vector>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

namespace {

// The values the load progress bar took while it was seen, and where it was seen.
class LoadProgressTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
    bar = frame.ControlPanel().LoadProgressBar;
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, &frame](int value) {
      if (bar->isVisibleTo(bar->parentWidget()))
        seen.push_back(value);
      EXPECT_EQ(bar->geometry(), frame.StatusBar1Panels[2]->geometry());
    });
  }
  void TearDown() override {
    QObject::disconnect(bar, &QProgressBar::valueChanged, bar, nullptr);
    ProjectTest::TearDown();
  }
  QProgressBar *bar = nullptr;
  std::vector<int> seen;
};

} // namespace

TEST_F(LoadProgressTest, OpeningAndSavingShowTheLoadProgressOverTheSecondStatusPanelAndHideItAfter) {
  const std::string path = MakeClosedProjectWithData(
      "progress.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\nZinc,,10,0,0,3,0,GW,3/1/2020\n");
  seen.clear();
  bar->reset();
  OpenProject(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(seen, (std::vector<int>{0, 20, 100}));
  EXPECT_FALSE(bar->isVisibleTo(bar->parentWidget()));
  seen.clear();
  bar->reset();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  EXPECT_EQ(seen, (std::vector<int>{0, 100}));
  EXPECT_FALSE(bar->isVisibleTo(bar->parentWidget()));
}
