#include "platform/forms/ControlArray.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>

namespace forms {

namespace {
// Pictures do not compare by value; an empty one is never worth copying.
bool isEmptyPicture(const QVariant &value) {
  switch (value.metaType().id()) {
  case QMetaType::QPixmap:
    return value.value<QPixmap>().isNull();
  case QMetaType::QIcon:
    return value.value<QIcon>().isNull();
  case QMetaType::QImage:
    return value.value<QImage>().isNull();
  default:
    return false;
  }
}
} // namespace

void CopyDesignProperties(const QObject &from, QObject &to) {
  const QMetaObject *meta = from.metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty prop = meta->property(i);
    const char *name = prop.name();
    // Identity, visibility and window state stay with the new control.
    if (qstrcmp(name, "objectName") == 0 || qstrcmp(name, "visible") == 0 ||
        qstrcmp(name, "windowState") == 0 || qstrcmp(name, "focus") == 0)
      continue;
    if (!prop.isWritable() || !prop.isStored() || !prop.isReadable())
      continue;
    const int target = to.metaObject()->indexOfProperty(name);
    if (target < 0)
      continue;
    // Only values that differ from the new control's own are written: writing a
    // default can undo another property (an empty picture clears a label's text).
    const QMetaProperty dest = to.metaObject()->property(target);
    const QVariant value = prop.read(&from);
    if (isEmptyPicture(value))
      continue;
    if (dest.read(&to) != value)
      dest.write(&to, value);
  }
  // Dynamic properties (help context ids and the like) travel too.
  for (const QByteArray &name : from.dynamicPropertyNames())
    if (name != "Index")
      to.setProperty(name.constData(), from.property(name.constData()));
}

void InsertActionAfter(QAction *after, QAction *copy) {
  for (QObject *holder : after->associatedObjects()) {
    auto *widget = qobject_cast<QWidget *>(holder);
    if (widget == nullptr)
      continue;
    const QList<QAction *> actions = widget->actions();
    const qsizetype at = actions.indexOf(after);
    QAction *next = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    widget->insertAction(next, copy);
  }
}

} // namespace forms
