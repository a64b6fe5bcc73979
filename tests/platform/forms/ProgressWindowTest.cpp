#include <gtest/gtest.h>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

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

TEST(ProgressWindow, RepaintsAreThrottled) {
  ProgressWindow window;
  window.SetRange(0, 0, 100000);
  window.ShowTheWindow();
  const int before = window.repaintCount();
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 100000; ++i)
    window.SetValue(0, i);
  const qint64 elapsed = clock.elapsed();
  const int repaints = window.repaintCount() - before;
  // At most one repaint per started 50 ms of the loop.
  EXPECT_LE(repaints, elapsed / ProgressWindow::kRepaintIntervalMs + 1);
  EXPECT_EQ(window.bar(0)->value(), 99999);
  QThread::msleep(ProgressWindow::kRepaintIntervalMs + 5);
  window.SetValue(0, 5);
  EXPECT_EQ(window.repaintCount() - before, repaints + 1) << "an update after the interval repaints";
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
