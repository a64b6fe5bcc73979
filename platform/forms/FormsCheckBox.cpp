#include "platform/forms/FormsCheckBox.h"

#include "platform/vbrt/RtError.h"

namespace forms {

FormsCheckBox::FormsCheckBox(QWidget *parent) : FormsCheckBox(QString(), parent) {}

FormsCheckBox::FormsCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {
  connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

int FormsCheckBox::Value() const {
  switch (checkState()) {
  case Qt::Checked:
    return vbChecked;
  case Qt::PartiallyChecked:
    return vbGrayed;
  default:
    return vbUnchecked;
  }
}

void FormsCheckBox::SetValue(int value) {
  switch (value) {
  case vbUnchecked:
    setCheckState(Qt::Unchecked);
    break;
  case vbChecked:
    setCheckState(Qt::Checked);
    break;
  case vbGrayed:
    setCheckState(Qt::PartiallyChecked);
    break;
  default:
    vbrt::Raise(380, "Invalid property value");
  }
}

void FormsCheckBox::nextCheckState() {
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace forms
