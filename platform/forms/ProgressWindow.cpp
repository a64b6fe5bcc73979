/*
 * Builds the progress window and keeps it responsive from inside a long loop on the same thread.
 * The setters for text, range, value and message change their widget and then call Refresh, which
 * shares one paced interval among them. A due Refresh pumps events, so slots, including those of
 * Canceled, can run inside a setter call. Cancelling only sets a flag and emits the signal; the
 * working code has to check the flag and stop.
 */
#include "platform/forms/ProgressWindow.h"

#include "platform/forms/DoEvents.h"
#include "platform/forms/MsgBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace forms {

ProgressWindow::ProgressWindow(int taskLines, QWidget *parent, PaceClock clock)
    : QWidget(parent, Qt::Dialog), mClock(SteadyClockUnless(std::move(clock))) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowModality(Qt::ApplicationModal);
  auto *layout = new QVBoxLayout(this);
  // Zero or a negative count still gives one task line.
  for (int i = 0; i < std::max(1, taskLines); ++i) {
    auto *label = new QLabel(this);
    auto *bar = new QProgressBar(this);
    bar->setTextVisible(false);
    layout->addWidget(label);
    layout->addWidget(bar);
    mLabels.push_back(label);
    mBars.push_back(bar);
  }
  mMessage = new QLabel(this);
  mMessage->setWordWrap(true);
  layout->addWidget(mMessage);
  mCancel = new QPushButton(QStringLiteral("Cancel"), this);
  mCancel->setObjectName(QStringLiteral("cmdCancel"));
  layout->addWidget(mCancel, 0, Qt::AlignHCenter);
  connect(mCancel, &QPushButton::clicked, this, &ProgressWindow::cancelPressed);
}

// at() throws std::out_of_range for a bad line; a negative one turns into a huge index and throws
// too.
QProgressBar *ProgressWindow::bar(int line) const {
  return mBars.at(std::size_t(line));
}

QLabel *ProgressWindow::taskLabel(int line) const {
  return mLabels.at(std::size_t(line));
}

void ProgressWindow::ShowTheWindow() {
  // Cleared before the pump below, so a Cancel pressed during that DoEvents is kept.
  mCanceled = false;
  show();
  raise();
  repaint();
  mRepaint.Start(mClock());
  DoEvents();
}

void ProgressWindow::SetTaskText(int line, const QString &text) {
  taskLabel(line)->setText(text);
  Refresh();
}

void ProgressWindow::SetRange(int line, int min, int max) {
  // The bar goes back to its minimum even if its old value fits the new range.
  bar(line)->setRange(min, max);
  bar(line)->setValue(min);
  Refresh();
}

void ProgressWindow::SetValue(int line, int value) {
  QProgressBar *b = bar(line);
  if (value >= b->minimum() && value <= b->maximum())
    b->setValue(value);
  Refresh();
}

void ProgressWindow::SetMessage(const QString &text) {
  mMessage->setText(text);
  Refresh();
}

void ProgressWindow::SetCancelVisible(bool visible) {
  mCancel->setVisible(visible);
}

// A skipped repaint loses nothing, because the widgets already hold the new values. A hidden
// window is not repainted, but events are still pumped.
void ProgressWindow::Refresh() {
  if (!mRepaint.Due(mClock()))
    return;
  if (isVisible())
    repaint();
  // The pump lets Cancel be pressed; it runs with the repaint so that a fast loop is not
  // slowed down by thousands of pumps.
  DoEvents();
}

void ProgressWindow::cancelPressed() {
  // A hidden Cancel (work that must not be interrupted) cancels nothing.
  if (mCancel->isHidden())
    return;
  if (!mCancelQuestion.isEmpty() && MsgBox(mCancelQuestion, vbYesNo) != vbYes)
    return;
  // Set before the signal, so slots already see ProcessWasCanceled() as true.
  mCanceled = true;
  emit Canceled();
}

void ProgressWindow::closeEvent(QCloseEvent *event) {
  // Ignoring the event and hiding keeps the object usable, and leaves mCanceled as it was.
  event->ignore();
  hide();
}

void ProgressWindow::keyPressEvent(QKeyEvent *event) {
  // Escape would close a dialog-like window; here it means nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

} // namespace forms
