#include "platform/forms/FormsToolBar.h"

#include "platform/vbrt/RtError.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>
#include <memory>
#include <vector>

namespace forms {

FormsToolBar::FormsToolBar(QWidget *parent) : QToolBar(parent) {}

QAction *FormsToolBar::AddButton(const QString &key, const QString &caption, ButtonStyle style,
                                 const QString &group, const QIcon &icon) {
  if (style == ButtonStyle::Separator) {
    QAction *sep = addSeparator();
    sep->setObjectName(key);
    return sep;
  }
  QAction *action = addAction(icon, caption);
  action->setObjectName(key);
  action->setToolTip(caption);
  if (style == ButtonStyle::Check || style == ButtonStyle::ButtonGroup)
    action->setCheckable(true);
  if (style == ButtonStyle::ButtonGroup) {
    QActionGroup *&g = mGroups[group];
    if (g == nullptr) {
      g = new QActionGroup(this);
      // Exclusivity is kept here: Qt's group tracks its current button through
      // signals, which code sets must not send.
      g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    }
    g->addAction(action);
  }
  connect(action, &QAction::triggered, this, [this, key, style] {
    if (style == ButtonStyle::ButtonGroup)
      SetPressed(key, true); // a pressed group button stays pressed
    emit ButtonClick(key);
  });
  return action;
}

bool FormsToolBar::HasButton(const QString &key) const {
  for (QAction *a : actions())
    if (a->objectName().compare(key, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QAction *FormsToolBar::Button(const QString &key) const {
  for (QAction *a : actions())
    if (a->objectName().compare(key, Qt::CaseInsensitive) == 0)
      return a;
  vbrt::Raise(35601, "Element not found", key.toStdString());
}

bool FormsToolBar::Pressed(const QString &key) const {
  return Button(key)->isChecked();
}

void FormsToolBar::SetPressed(const QString &key, bool pressed) {
  QAction *action = Button(key);
  if (!action->isCheckable())
    return;
  // Releasing the other buttons of the group must not run their commands either.
  QActionGroup *group = action->actionGroup();
  std::vector<std::unique_ptr<QSignalBlocker>> blockers;
  if (group != nullptr)
    for (QAction *a : group->actions())
      blockers.push_back(std::make_unique<QSignalBlocker>(a));
  else
    blockers.push_back(std::make_unique<QSignalBlocker>(action));
  if (pressed && group != nullptr)
    for (QAction *a : group->actions())
      if (a != action)
        a->setChecked(false);
  action->setChecked(pressed);
}

} // namespace forms
