#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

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

namespace {

// What the screen shows of the window: what its paintings put there, none when it was never
// painted.
QImage OnScreen(frmCreationProgress &window) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage AsDrawn(frmCreationProgress &window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The creation runs without returning to the event loop: each step's text and progress are on
// the screen when the feedback returns, from the window's first step to its last, also after
// the window was hidden for a window of the import and shown again.
TEST(frmCreationProgress, IsOnTheScreenWithEachStepsTextAndProgressWhileTheWorkRuns) {
  frmCreationProgress window;
  kova::Feedback &feedback = window;
  struct Step {
    const char *text;
    double maximum, value;
  };
  const Step steps[] = {{"Importing data", 100, 10},
                        {"Creating Data Summaries", 100, 0},
                        {"Building data summary 60%", 100, 60},
                        {"Completing summary tables  100%", 5, 5}};
  for (bool hiddenBetween : {false, true}) {
    SCOPED_TRACE(hiddenBetween ? "shown again" : "shown first");
    window.ShowProgress();
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(window.testAttribute(Qt::WA_Mapped)) << "shown, but not on the screen";
    for (const Step &step : steps) {
      SCOPED_TRACE(step.text);
      feedback.SetText(step.text);
      feedback.SetMaximum(step.maximum);
      feedback.SetProgress(step.value);
      ASSERT_EQ(window.CreationLabel->text(), step.text);
      ASSERT_EQ(window.CreationProgressBar->value(), static_cast<int>(step.value));
      const QImage shown = OnScreen(window);
      ASSERT_FALSE(shown.isNull()) << "nothing of the window is on the screen";
      EXPECT_TRUE(shown == AsDrawn(window)) << "the screen does not show the step";
    }
    window.HideProgress();
  }
}

// Putting the window on the screen lets no timer of another window run: no timed work of
// another window is entered in the middle of the creation.
TEST(frmCreationProgress, LetsNoTimerRunWhileItIsPutOnTheScreen) {
  int fired = 0;
  QTimer other;
  other.setInterval(0);
  QObject::connect(&other, &QTimer::timeout, [&fired] { ++fired; });
  other.start();
  frmCreationProgress window;
  window.ShowProgress();
  EXPECT_TRUE(window.testAttribute(Qt::WA_Mapped));
  EXPECT_EQ(fired, 0);
  window.HideProgress();
}
