/*
 * Shows a message beside a clock label that a timer refreshes. startTicking stores the start time
 * and runs the timer, whose timeouts pass the current time to showElapsed; stopTicking halts it
 * and leaves the last text standing. A new message or a resize goes through updateSizeEtc, which
 * gives the message the width the clock leaves.
 */
#include "viewer3d/control/panels/frmLoadingAForm.h"

#include <QLabel>
#include <QTimer>

#include "viewer3d/control/panels/modPanelText.h"

namespace oxel {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

frmLoadingAForm::frmLoadingAForm(QWidget *parent)
    : QWidget(parent, Qt::Tool), mMessage(new QLabel(this)), mTicking(new QLabel(this)),
      mTimer(new QTimer(this)) {
  setObjectName("frmLoadingAForm");
  setWindowTitle("Form1");
  mMessage->setObjectName("lblMainMessage");
  mMessage->setAlignment(Qt::AlignCenter);
  mMessage->setWordWrap(true);
  mTicking->setObjectName("lblTicking");
  mTicking->setText("00:00");
  // Measured once the text is set, so the label holds "00:00" with 8 pixels to spare.
  mTicking->setMinimumWidth(mTicking->sizeHint().width() + 8);
  mTicking->resize(mTicking->minimumWidth(), mTicking->sizeHint().height());
  mTimer->setInterval(250);
  connect(mTimer, &QTimer::timeout, this, [this] { showElapsed(QDateTime::currentDateTime()); });
  resize(300, 60);
}

void frmLoadingAForm::startTicking() {
  // Calling this while ticking starts the count again from now.
  mStart = QDateTime::currentDateTime();
  mTimer->setInterval(1000);
  mTimer->start();
}

void frmLoadingAForm::stopTicking() {
  mTimer->stop();
}

bool frmLoadingAForm::isTicking() const {
  return mTimer->isActive();
}

void frmLoadingAForm::showElapsed(const QDateTime &now) {
  // The time is passed on as a fraction of a day: 43,200,000 ms is 43,200 s, or 0.5.
  const double days = double(mStart.msecsTo(now)) / 1000.0 / kSecondsPerDay;
  mTicking->setText(modPanelText::formatted(days, "ss:ss"));
  update();
}

void frmLoadingAForm::setMessage(const QString &message) {
  mMessage->setText(message);
  updateSizeEtc();
}

void frmLoadingAForm::updateSizeEtc() {
  const QRect inner = contentsRect();
  mMessage->setGeometry(inner.left(), inner.top(), inner.width() - mTicking->width(), inner.height());
  mTicking->move(mMessage->x() + mMessage->width(), mTicking->y());
  update();
}

void frmLoadingAForm::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  updateSizeEtc();
}

} // namespace oxel
