#include "main/ui/data/frmCreationProgress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace {
// Design sizes are in twips; the screen has 15 twips to a pixel.
int Px(int twips) {
  return twips / 15;
}

// How long showing the window waits for the window system to put it on the screen.
constexpr int kOnScreenWaitMs = 1000;
} // namespace

frmCreationProgress::frmCreationProgress(QWidget *parent)
    : QWidget(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
  setObjectName("frmCreationProgress");
  setWindowTitle("Creating KOVA file . . .");
  setFixedSize(Px(5235), Px(1200));
  CreationLabel = new QLabel(this);
  CreationLabel->setObjectName("CreationLabel");
  CreationLabel->setGeometry(Px(240), Px(15), Px(4530), Px(375));
  CreationProgressBar = new QProgressBar(this);
  CreationProgressBar->setObjectName("CreationProgressBar");
  CreationProgressBar->setGeometry(Px(180), Px(570), Px(4620), Px(255));
  CreationProgressBar->setTextVisible(false);
  mFeedback = std::make_unique<LabelBarFeedback>(*CreationLabel, *CreationProgressBar);
}

frmCreationProgress &frmCreationProgress::DefaultInstance() {
  static frmCreationProgress *instance = new frmCreationProgress();
  return *instance;
}

void frmCreationProgress::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
  }
}

void frmCreationProgress::ShowProgress() {
  show();
  WaitUntilOnScreen();
}

// Only the window system's own events (the window mapped and exposed, and what was posted to
// the program's objects) are let run: the analyst's input, timers and sockets wait until the
// work returns to the event loop, so nothing of the creation runs twice.
void frmCreationProgress::WaitUntilOnScreen() {
  const QDeadlineTimer deadline(kOnScreenWaitMs);
  const QEventLoop::ProcessEventsFlags windowSystemOnly =
      QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
  for (;;) {
    QCoreApplication::processEvents(windowSystemOnly);
    if (!isVisible() || testAttribute(Qt::WA_Mapped) || deadline.hasExpired())
      return;
    QThread::msleep(5);
  }
}

void frmCreationProgress::SetText(const std::string &text) {
  mFeedback->SetText(text);
}

void frmCreationProgress::SetMaximum(double maximum) {
  mFeedback->SetMaximum(maximum);
}

void frmCreationProgress::SetProgress(double value) {
  mFeedback->SetProgress(value);
}
