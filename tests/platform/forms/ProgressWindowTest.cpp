#include <gtest/gtest.h>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>

using namespace forms;

TEST(ProgressWindow, CloseHidesAndTheWindowStaysUsable) {
  QPointer<ProgressWindow> window = new ProgressWindow(2);
  window->ShowTheWindow();
  EXPECT_TRUE(window->isVisible());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(window.isNull()) << "closing must not delete it";
  EXPECT_FALSE(window->isVisible());
  window->SetRange(1, 0, 10);
  window->SetValue(1, 7);
  window->SetValue(1, 11); // outside the range: ignored
  EXPECT_EQ(window->bar(1)->value(), 7);
  delete window.data();
}

// The time a window goes by: it moves only when the test moves it.
struct TestClock {
  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  PaceClock Reading() {
    return [this] { return now; };
  }
};

// Counts the times a widget is painted. The window's Cancel button changes at no update, so
// it is painted only when the whole window is.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
  int paints = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

// Notes whether the event posted to it was delivered: it is once the events are let run.
class PostedEventReceiver : public QObject {
public:
  static constexpr QEvent::Type kType = QEvent::User;
  void Post() {
    delivered = false;
    QCoreApplication::postEvent(this, new QEvent(kType));
  }
  bool delivered = false;

protected:
  bool event(QEvent *e) override {
    if (e->type() != kType)
      return QObject::event(e);
    delivered = true;
    return true;
  }
};

// How often the window repaints depends on the time that passes, not on how often it is
// updated: `calls` updates `step` apart after the window showed repaint it `repaints` times
// (at every update that comes a whole interval after the last repaint). Every update shows on
// its bar at once.
struct RepaintCase {
  int calls;
  std::chrono::milliseconds step;
  int repaints;
};

class RepaintPace : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(RepaintPace, RepaintsByTheClockHoweverOftenUpdated) {
  static_assert(ProgressWindow::kRepaintInterval == std::chrono::milliseconds(50),
                "the cases are worked for 50 ms");
  const RepaintCase c = GetParam();
  TestClock clock;
  ProgressWindow window(1, nullptr, clock.Reading());
  window.SetRange(0, 0, c.calls);
  window.ShowTheWindow();
  PaintCounter counter(*window.cancelButton());
  for (int i = 1; i <= c.calls; ++i) {
    clock.now += c.step;
    window.SetValue(0, i);
    EXPECT_EQ(window.bar(0)->value(), i);
  }
  EXPECT_EQ(counter.paints, c.repaints);
}

INSTANTIATE_TEST_SUITE_P(ProgressWindow, RepaintPace,
                         ::testing::Values(
                             // A second of updates a millisecond apart: at 50, 100, ... 1000 ms.
                             RepaintCase{1000, std::chrono::milliseconds(1), 20},
                             // Four seconds of updates 10 ms apart: every fifth.
                             RepaintCase{400, std::chrono::milliseconds(10), 80},
                             // Updates 60 ms apart are each repainted.
                             RepaintCase{5, std::chrono::milliseconds(60), 5},
                             // Any number of updates in no time: no repaint after the first.
                             RepaintCase{1000, std::chrono::milliseconds(0), 0}));

// The events (a pressed Cancel among them) run with the repaints: not at every update, but
// at the first update once the interval has passed.
TEST(ProgressWindow, UpdatesLetTheEventsRunOncePerInterval) {
  TestClock clock;
  ProgressWindow window(1, nullptr, clock.Reading());
  window.SetRange(0, 0, 1000);
  window.ShowTheWindow();
  PostedEventReceiver receiver;
  receiver.Post();
  for (int i = 1; i <= 1000; ++i)
    window.SetValue(0, i % 100);
  window.SetMessage("Working");
  window.SetTaskText(0, "Block 1");
  EXPECT_FALSE(receiver.delivered) << "the events ran before the interval passed";
  clock.now += ProgressWindow::kRepaintInterval - std::chrono::milliseconds(1);
  window.SetValue(0, 5);
  EXPECT_FALSE(receiver.delivered) << "the events ran before the interval passed";
  clock.now += std::chrono::milliseconds(1);
  window.SetValue(0, 6);
  EXPECT_TRUE(receiver.delivered) << "the first update after the interval lets the events run";
}

TEST(ProgressWindow, CancelAsksWhenToldAndIsModalToTheApplication) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  ProgressWindow window;
  EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
  window.SetCancelQuestion("Are you sure you want to cancel?");
  window.ShowTheWindow();
  script.queueMessage(vbNo);
  window.cancelButton()->click();
  EXPECT_FALSE(window.ProcessWasCanceled());
  script.queueMessage(vbYes);
  window.cancelButton()->click();
  EXPECT_TRUE(window.ProcessWasCanceled());
  EXPECT_EQ(script.promptTexts(),
            QStringList({"Are you sure you want to cancel?", "Are you sure you want to cancel?"}));
  window.ShowTheWindow();
  EXPECT_FALSE(window.ProcessWasCanceled()) << "showing again clears the cancel state";
}
