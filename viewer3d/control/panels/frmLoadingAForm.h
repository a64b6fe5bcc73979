#pragma once
// A small window that shows a message and the seconds since it started ticking, for work
// that keeps the analyst waiting.
#include <QDateTime>
#include <QWidget>

class QLabel;
class QTimer;

namespace oxel {

class frmLoadingAForm : public QWidget {
  Q_OBJECT
public:
  explicit frmLoadingAForm(QWidget *parent = nullptr);

  void startTicking();
  void stopTicking();
  bool isTicking() const;
  void setMessage(const QString &message);
  void updateSizeEtc();
  // Shows the time elapsed from the start to `now` ("ss:ss": the seconds, twice, as the
  // window has always shown them).
  void showElapsed(const QDateTime &now);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  QLabel *mMessage;
  QLabel *mTicking;
  QTimer *mTimer;
  QDateTime mStart;
};

} // namespace oxel
