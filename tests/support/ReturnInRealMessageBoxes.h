#pragma once
// The program's message boxes shown as the running program shows them (real Qt message boxes),
// each answered with Return, as an analyst who only presses Return answers them: what a box's
// default button is, and not what a fake makes of its code, decides the answer (a box may be
// given a button to click first, to reach the box after it). The common
// dialogs and input boxes are answered by a scripted responder's queues. Installed for its
// lifetime; the previous responder comes back afterwards.
#include "platform/forms/MsgBox.h"
#include "platform/forms/QtResponder.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace kova::test {

class ReturnInRealMessageBoxes : public forms::Responder {
public:
  explicit ReturnInRealMessageBoxes(forms::ScriptedResponder &dialogs) : mDialogs(dialogs), mScope(*this) {}

  int message(const forms::PromptRequest &request) override {
    texts << request.text;
    QMessageBox::StandardButton click = QMessageBox::NoButton;
    if (!clicks.empty()) {
      click = clicks.front();
      clicks.pop_front();
    }
    AnswerNextModal<QMessageBox>([click](QMessageBox &box) {
      if (click != QMessageBox::NoButton && box.button(click)) {
        box.button(click)->click();
        return;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&box, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&box, &release);
      if (box.isVisible()) {
        ADD_FAILURE() << "Return pressed no button of: " << box.text().toStdString();
        box.done(0);
      }
    });
    const int answer = mReal.message(request);
    answers.push_back(answer);
    return answer;
  }
  std::optional<QString> input(const forms::PromptRequest &request) override {
    return mDialogs.input(request);
  }
  forms::FileDialogAnswer dialog(const forms::FileDialogRequest &request) override {
    return mDialogs.dialog(request);
  }

  // The buttons clicked in the next boxes instead of Return (NoButton: Return).
  std::deque<QMessageBox::StandardButton> clicks;
  QStringList texts;        // the boxes' texts, in order
  std::vector<int> answers; // the answer Return gave in each (forms::vbYes ...)

private:
  forms::ScriptedResponder &mDialogs;
  forms::QtResponder mReal;
  forms::ScopedResponder mScope;
};

} // namespace kova::test
