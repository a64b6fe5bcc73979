#include <gtest/gtest.h>

#include "main/core/Feedback.h"
#include "main/ui/data/frmCreationProgress.h"

TEST(frmCreationProgress, ShowsTheWorksTextAndProgressAsItsFeedback) {
  frmCreationProgress window;
  kova::Feedback &feedback = window;
  feedback.SetText("Creating Data Summaries");
  feedback.SetMaximum(100);
  feedback.SetProgress(40);
  EXPECT_EQ(window.CreationLabel->text(), "Creating Data Summaries");
  EXPECT_EQ(window.CreationProgressBar->minimum(), 0);
  EXPECT_EQ(window.CreationProgressBar->maximum(), 100);
  EXPECT_EQ(window.CreationProgressBar->value(), 40);
  EXPECT_FALSE(feedback.IsCanceled());
}
