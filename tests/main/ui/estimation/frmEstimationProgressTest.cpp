#include "main/ui/estimation/frmEstimationProgress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "platform/forms/ProgressWindow.h"

namespace {

constexpr int kParent = 0, kMain = 1, kSub = 2;

TEST(frmEstimationProgress, WithoutTheParentTaskOnlyTheMainAndSubRowsShow) {
  frmEstimationProgress progress;
  EXPECT_EQ(progress.Window().windowTitle(), "Interpolating...");
  for (bool parent : {false, true}) {
    progress.ShowTheForm(parent, "Sample 1 of 3", 0, 3, "Layer 1 of 2", 0, 2, "Percent Complete 0.00%", 0, 100,
                         "Estimated Time Remaining: Calculating...");
    EXPECT_EQ(progress.Window().taskLabel(kParent)->isVisible(), parent);
    EXPECT_EQ(progress.Window().bar(kParent)->isVisible(), parent);
    EXPECT_TRUE(progress.Window().taskLabel(kMain)->isVisible());
    EXPECT_TRUE(progress.Window().bar(kSub)->isVisible());
    EXPECT_EQ(progress.Window().messageLabel()->text(), "Estimated Time Remaining: Calculating...");
  }
  progress.UnloadTheForm();
}

TEST(frmEstimationProgress, ShowingAgainKeepsTheParentPositionAndResetsTheOthers) {
  frmEstimationProgress progress;
  progress.ShowTheForm(true, "Sample 1 of 3", 0, 3, "Layer 1 of 2", 0, 2, "", 0, 100, "");
  progress.UpdateTheForm("Sample 2 of 3", 1, "Layer 2 of 2", 1, "Percent Complete 50.00%", 50, "");
  progress.ShowTheForm(true, progress.ParentTaskCaption(), 0, 3, "Layer 1 of 2", 0, 2, "", 0, 100, "");
  EXPECT_EQ(progress.ParentTaskValue(), 1);
  EXPECT_EQ(progress.ParentTaskCaption(), "Sample 2 of 3");
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 0);
  EXPECT_EQ(progress.Window().bar(kSub)->value(), 0);
  // A value outside a bar's range leaves that bar; the captions change.
  progress.UpdateTheForm("Sample 3 of 3", 4, "Layer 3 of 2", 3, "Percent Complete 12.50%", 12, "");
  EXPECT_EQ(progress.ParentTaskValue(), 1);
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 0);
  EXPECT_EQ(progress.Window().bar(kSub)->value(), 12);
  EXPECT_EQ(progress.Window().taskLabel(kMain)->text(), "Layer 3 of 2");
  progress.UnloadTheForm();
}

} // namespace
