#pragma once
// Answers a window that the code under test shows modally: a short timer waits for a
// visible window of the type, hands it to the test's answer once, and gives up after a while
// (failing the test and hiding every modal window, so that a missing answer never hangs the
// run).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kova::test {

template <class Window> void AnswerNextModal(std::function<void(Window &)> answer, int timeoutMs = 20000) {
  auto *timer = new QTimer(qApp);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, started, answer = std::move(answer), timeoutMs] {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      auto *window = qobject_cast<Window *>(widget);
      if (window && window->isVisible() && window == QApplication::activeModalWidget()) {
        timer->stop();
        timer->deleteLater();
        answer(*window);
        return;
      }
    }
    if (started->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window of the expected type appeared";
      while (QWidget *modal = QApplication::activeModalWidget())
        modal->hide();
    }
  });
  timer->start(10);
}

} // namespace kova::test
