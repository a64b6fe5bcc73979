#pragma once
// The window that shows the progress of a long operation: task lines with a bar each,
// a message line and a Cancel button. While it is shown, the other windows take no
// input; its Cancel stays usable because the updates run the event pump. Updates
// repaint the window and run the pump at most every 50 ms of its clock however often they
// come. Closing it hides it: callers keep updating it until they unload it themselves.
#include "platform/forms/Pace.h"

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace forms {

class ProgressWindow : public QWidget {
  Q_OBJECT
public:
  // The clock paces the repaints and the event pump: the steady clock unless given.
  explicit ProgressWindow(int taskLines = 1, QWidget *parent = nullptr, PaceClock clock = {});

  // Shows the window without waiting and repaints it; clears the cancel state.
  void ShowTheWindow();
  // Task line texts and bars (line from 0).
  void SetTaskText(int line, const QString &text);
  void SetRange(int line, int min, int max);
  // Moves a bar; a value outside the bar's range is ignored.
  void SetValue(int line, int value);
  void SetMessage(const QString &text);
  void SetCancelVisible(bool visible);
  // When set, Cancel asks this question (Yes/No) before it cancels.
  void SetCancelQuestion(const QString &question) { mCancelQuestion = question; }
  bool ProcessWasCanceled() const { return mCanceled; }
  void ResetCanceled() { mCanceled = false; }
  // Repaints now when the last repaint is kRepaintInterval old or more, then runs the event
  // pump.
  void Refresh();
  int taskLines() const { return int(mBars.size()); }
  QProgressBar *bar(int line) const;
  QLabel *taskLabel(int line) const;
  QLabel *messageLabel() const { return mMessage; }
  QPushButton *cancelButton() const { return mCancel; }

  static constexpr std::chrono::milliseconds kRepaintInterval{50};

signals:
  void Canceled();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void cancelPressed();
  std::vector<QLabel *> mLabels;
  std::vector<QProgressBar *> mBars;
  QLabel *mMessage = nullptr;
  QPushButton *mCancel = nullptr;
  PaceClock mClock;
  PaceInterval mRepaint{kRepaintInterval};
  QString mCancelQuestion;
  bool mCanceled = false;
};

} // namespace forms
