/*
 * Passes each call on to the QAction or the QWidget it was built with. Both are held by QPointer,
 * which turns null when Qt destroys the object, so every method tests the pointer before using it.
 */
#include "main/ui/commandstate/ControlRef.h"

#include <QAction>
#include <QWidget>

namespace commandstate {

ControlRef::ControlRef(QAction *action) : mAction(action) {}

ControlRef::ControlRef(QWidget *widget) : mWidget(widget) {}

bool ControlRef::Exists() const {
  return mAction || mWidget;
}

bool ControlRef::Set(Property property, bool value) const {
  if (mAction) {
    if (property == Property::Enabled)
      mAction->setEnabled(value);
    else
      mAction->setVisible(value);
    return true;
  }
  if (mWidget) {
    if (property == Property::Enabled)
      mWidget->setEnabled(value);
    else
      mWidget->setVisible(value);
    return true;
  }
  return false;
}

std::optional<bool> ControlRef::Own(Property property) const {
  if (mAction)
    return property == Property::Enabled ? mAction->isEnabled() : mAction->isVisible();
  // isEnabled() and isVisible() would also reflect the parents, so the attributes are read. A
  // widget not yet shown is hidden without an explicit request and counts as visible here.
  if (mWidget)
    return property == Property::Enabled ? !mWidget->testAttribute(Qt::WA_ForceDisabled)
                                         : !mWidget->testAttribute(Qt::WA_WState_ExplicitShowHide) ||
                                               !mWidget->testAttribute(Qt::WA_WState_Hidden);
  return std::nullopt;
}

bool ControlRef::SetCaption(const QString &caption) const {
  if (!mAction)
    return false;
  mAction->setText(caption);
  return true;
}

} // namespace commandstate
