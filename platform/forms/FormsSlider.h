#pragma once
// A slider that notifies when the person moves it (Scroll while dragging, Change when
// released or moved by a click or key) and stays silent when code sets its value.
#include <QSlider>

namespace forms {

class FormsSlider : public QSlider {
  Q_OBJECT
public:
  explicit FormsSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

  int Value() const { return value(); }
  // Sets the value without notifying anyone.
  void SetValue(int value);
  void SetRange(int min, int max);

signals:
  void Scroll(int value);
  void Change(int value);
};

} // namespace forms
