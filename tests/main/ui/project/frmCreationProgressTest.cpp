#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>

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

// The creation runs without returning to the event loop: the window is painted when it is
// shown and as its text changes, not only once the work is over.
TEST(frmCreationProgress, IsPaintedWhenShownAndAsItsTextChangesBeforeTheWorkReturns) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } counter;
  frmCreationProgress window;
  window.CreationLabel->installEventFilter(&counter);
  window.ShowProgress();
  EXPECT_TRUE(window.isVisible());
  EXPECT_GT(counter.paints, 0);
  const int shown = counter.paints;
  window.SetText("Creating Data Summaries");
  EXPECT_GT(counter.paints, shown);
  window.HideProgress();
}
