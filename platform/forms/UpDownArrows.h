#pragma once
// The up-down control beside a text box: two small arrow buttons that notify UpClick and
// DownClick; the window decides what a step means.
#include <QWidget>

class QToolButton;

namespace forms {

class UpDownArrows : public QWidget {
  Q_OBJECT
public:
  explicit UpDownArrows(QWidget *parent = nullptr);
  QToolButton *UpButton() const { return mUp; }
  QToolButton *DownButton() const { return mDown; }

signals:
  void UpClick();
  void DownClick();

private:
  QToolButton *mUp;
  QToolButton *mDown;
};

} // namespace forms
