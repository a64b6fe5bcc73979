#pragma once
// Closes each modal window of the application as it opens, as the analyst's Cancel would,
// and keeps its title, so that a test can run a command that opens one.
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

namespace kova::test {

class ModalWindowCloser {
public:
  ModalWindowCloser() {
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal)
        return;
      titles << modal->windowTitle();
      if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
      else
        modal->close();
    });
    mTimer.start(10);
  }
  // The titles of the windows closed, in order.
  QStringList titles;

private:
  QTimer mTimer;
};

} // namespace kova::test
