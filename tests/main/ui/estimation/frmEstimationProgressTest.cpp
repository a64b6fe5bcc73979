#include "main/ui/estimation/frmEstimationProgress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

constexpr int kParent = 0, kMain = 1, kSub = 2;

// The time the window goes by: it moves only when the test moves it.
struct TestClock {
  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 1h;
  frmEstimationProgress::Clock Reading() {
    return [this] { return now; };
  }
};

// A window on the test's clock.
struct Paced {
  TestClock clock;
  frmEstimationProgress progress{clock.Reading()};
  // Lets the drawing interval pass and asks, as a run does: the window then shows all it
  // was told.
  void Drawn() {
    clock.now += frmEstimationProgress::kDrawInterval;
    static_cast<void>(progress.IsCanceled());
  }
};

// A run shown alone: its layers on the first line, the share of the layer on the second,
// the estimated time remaining on the third, without a bar.
TEST(frmEstimationProgress, ARunShownAloneUsesTheTopLinesAndTheTimeHasNoBar) {
  Paced paced;
  frmEstimationProgress &progress = paced.progress;
  EXPECT_EQ(progress.Window().windowTitle(), "Interpolating...");
  EXPECT_FALSE(progress.Window().isVisible()) << "nothing to show yet";
  progress.SetMaximum(2);
  EXPECT_TRUE(progress.Window().isVisible()) << "the first measure shows the window";
  progress.SetText("Layer 1 of 2");
  progress.Child().SetMaximum(100);
  progress.Child().SetText("Percent Complete 0.00%");
  progress.Child().Child().SetText("Estimated Time Remaining: Calculating...");
  paced.Drawn();
  EXPECT_TRUE(progress.Window().bar(kParent)->isVisible());
  EXPECT_TRUE(progress.Window().bar(kMain)->isVisible());
  EXPECT_TRUE(progress.Window().taskLabel(kSub)->isVisible());
  EXPECT_FALSE(progress.Window().bar(kSub)->isVisible());
  EXPECT_EQ(progress.Window().taskLabel(kSub)->text(), "Estimated Time Remaining: Calculating...");
  EXPECT_EQ(progress.Window().bar(kMain)->maximum(), 100);
}

// Under a caller's loop: the loop, the layers, the share of the layer, then the message.
TEST(frmEstimationProgress, EachSubTaskLevelHasItsLineAndTheFourthIsTheMessage) {
  Paced paced;
  frmEstimationProgress &progress = paced.progress;
  progress.SetMaximum(3);
  progress.SetText("Sample 2 of 3");
  progress.SetProgress(1);
  kova::Feedback &layers = progress.Child();
  layers.SetMaximum(2);
  layers.SetText("Layer 2 of 2");
  layers.SetProgress(1);
  layers.Child().SetMaximum(100);
  layers.Child().SetText("Percent Complete 50.00%");
  layers.Child().SetProgress(50);
  layers.Child().Child().SetText("Estimated Time Remaining: 0:0:30");
  layers.Child().Child().Child().SetText("shown nowhere");
  paced.Drawn();
  EXPECT_EQ(progress.Window().taskLabel(kParent)->text(), "Sample 2 of 3");
  EXPECT_EQ(progress.Window().bar(kParent)->value(), 1);
  EXPECT_EQ(progress.Window().taskLabel(kMain)->text(), "Layer 2 of 2");
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 1);
  EXPECT_EQ(progress.Window().taskLabel(kSub)->text(), "Percent Complete 50.00%");
  EXPECT_EQ(progress.Window().bar(kSub)->value(), 50);
  EXPECT_EQ(progress.Window().messageLabel()->text(), "Estimated Time Remaining: 0:0:30");
  // A value outside a bar's range leaves that bar.
  layers.SetProgress(3);
  paced.Drawn();
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 1);
}

// Lines that get longer texts after the window showed (a design's window: its placements,
// the layers, the share of the layer and the time remaining as the general message) are
// shown whole: the window grows to hold them.
TEST(frmEstimationProgress, TheWindowGrowsToHoldWhatItIsToldLater) {
  Paced paced;
  frmEstimationProgress &progress = paced.progress;
  progress.Child().SetMaximum(1);
  const QSize first = progress.Window().size();
  progress.SetMaximum(50);
  progress.SetText("Working on Sample 12 of 50");
  progress.Child().SetText("Layer 1 of 1");
  progress.Child().Child().SetMaximum(100);
  progress.Child().Child().SetText("Percent Complete 12.34%");
  progress.Child().Child().Child().SetText("Estimated Time Remaining: Calculating...");
  paced.Drawn();
  const QSize shown = progress.Window().size(), needed = progress.Window().sizeHint();
  EXPECT_GE(shown.width(), needed.width());
  EXPECT_GE(shown.height(), needed.height());
  EXPECT_GT(shown.height(), first.height());
}

// How often the window draws depends on the time that passes, not on how often it is told:
// `calls` reports `step` apart after the window showed draw `draws` times (at every report
// that comes a whole drawing interval after the last drawing), and once the interval has
// passed after the last report the window shows it.
struct PaceCase {
  int calls;
  Milliseconds step;
  int draws;
};

class DrawingPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(DrawingPace, DrawsByTheClockAndEndsOnTheLastReport) {
  static_assert(frmEstimationProgress::kDrawInterval == 250ms, "the cases are worked for 250 ms");
  const PaceCase c = GetParam();
  Paced paced;
  frmEstimationProgress &progress = paced.progress;
  progress.SetMaximum(c.calls);
  int drawn = 0;
  QObject::connect(progress.Window().bar(kParent), &QProgressBar::valueChanged, [&] { ++drawn; });
  for (int i = 1; i <= c.calls; ++i) {
    paced.clock.now += c.step;
    progress.SetProgress(i);
  }
  EXPECT_EQ(drawn, c.draws);
  paced.Drawn();
  EXPECT_EQ(progress.Window().bar(kParent)->value(), c.calls) << "the last report";
}

INSTANTIATE_TEST_SUITE_P(frmEstimationProgress, DrawingPace,
                         ::testing::Values(
                             // A second of reports a millisecond apart: drawn at 250, 500, 750, 1000 ms.
                             PaceCase{1000, 1ms, 4},
                             // Ten seconds of reports 25 ms apart: every tenth report.
                             PaceCase{400, 25ms, 40},
                             // Reports 300 ms apart are each drawn.
                             PaceCase{5, 300ms, 5},
                             // Any number of reports in no time: nothing more to draw.
                             PaceCase{1000, 0ms, 0}));

// A Cancel pressed while the run works is seen at the latest a fifth of a second later, by a
// run that asks every 10 ms; asking more often lets the events run no more often.
TEST(frmEstimationProgress, ACancelIsSeenWithinAFifthOfASecondButNotAtEveryQuestion) {
  static_assert(frmEstimationProgress::kPumpInterval < 200ms);
  Paced paced;
  frmEstimationProgress &progress = paced.progress;
  progress.SetText("Layer 1 of 1");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbYes);
  QMetaObject::invokeMethod(progress.Window().cancelButton(), "click", Qt::QueuedConnection);
  for (int asked = 0; asked < 100; ++asked)
    EXPECT_FALSE(progress.IsCanceled()) << "the events ran again at once";
  Milliseconds waited{0};
  while (!progress.IsCanceled() && waited < 1s) {
    paced.clock.now += 10ms;
    waited += 10ms;
  }
  EXPECT_LE(waited, 200ms);
  EXPECT_TRUE(progress.Child().Child().IsCanceled());
  EXPECT_EQ(responder.promptTexts(), QStringList("Are you sure you want to cancel?"));
}

// Cancel asks first; only a Yes stops the run, at every line alike.
TEST(frmEstimationProgress, CancelAsksAndOnlyAYesStopsEveryLine) {
  frmEstimationProgress progress;
  progress.SetText("Layer 1 of 1");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo);
  progress.Window().cancelButton()->click();
  EXPECT_FALSE(progress.IsCanceled());
  EXPECT_FALSE(progress.Child().Child().IsCanceled());
  responder.queueMessage(forms::vbYes);
  progress.Window().cancelButton()->click();
  EXPECT_TRUE(progress.IsCanceled());
  EXPECT_TRUE(progress.Child().Child().IsCanceled());
  EXPECT_TRUE(progress.Child().Child().Child().Child().IsCanceled()) << "below the last line as well";
  EXPECT_EQ(responder.promptTexts(), QStringList(2, "Are you sure you want to cancel?"));
}

TEST(frmEstimationProgress, TheWindowClosesWhenTheRunLetsItGo) {
  auto progress = std::make_unique<frmEstimationProgress>();
  progress->SetText("Layer 1 of 1");
  QPointer<forms::ProgressWindow> window(&progress->Window());
  EXPECT_TRUE(window->isVisible());
  progress.reset();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace
