#include "platform/forms/FormsSlider.h"

#include <QSignalBlocker>

namespace forms {

FormsSlider::FormsSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {
  connect(this, &QSlider::sliderMoved, this, [this](int v) { emit Scroll(v); });
  connect(this, &QSlider::sliderReleased, this, [this] { emit Change(value()); });
  // Page clicks and keys move the slider without a drag; their value is known once
  // the action has been applied.
  connect(this, &QSlider::actionTriggered, this, [this](int action) {
    if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction)
      return;
    emit Change(sliderPosition());
  });
}

void FormsSlider::SetValue(int v) {
  const QSignalBlocker blocker(this);
  setValue(v);
}

void FormsSlider::SetRange(int min, int max) {
  const QSignalBlocker blocker(this);
  setRange(min, max);
}

} // namespace forms
