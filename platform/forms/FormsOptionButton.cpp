#include "platform/forms/FormsOptionButton.h"

namespace forms {

FormsOptionButton::FormsOptionButton(QWidget *parent) : FormsOptionButton(QString(), parent) {}

FormsOptionButton::FormsOptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent) {
  // Exclusivity is kept here, per container, so that code can clear all options.
  setAutoExclusive(false);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (!on)
      return;
    clearSiblings();
    emit Click();
  });
}

void FormsOptionButton::SetValue(bool selected) {
  setChecked(selected);
}

void FormsOptionButton::nextCheckState() {
  if (!isChecked())
    setChecked(true);
}

void FormsOptionButton::clearSiblings() {
  QWidget *container = parentWidget();
  if (container == nullptr)
    return;
  for (QObject *child : container->children()) {
    auto *other = qobject_cast<FormsOptionButton *>(child);
    if (other != nullptr && other != this && other->isChecked())
      other->setChecked(false);
  }
}

} // namespace forms
