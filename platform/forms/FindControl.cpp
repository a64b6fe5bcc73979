/*
 * Finds an object below a form by name, ignoring case, and on request by array index.
 * FindControlObject screens out a null form or an empty name, then searches the descendants level
 * by level; the form itself is not tested. A miss comes back as null, and RaiseNoSuchControl is
 * there for callers that want an error instead.
 */
#include "platform/forms/FindControl.h"

#include "platform/vbrt/RtError.h"

#include <QVariant>

namespace forms {

namespace {
bool matches(const QObject *object, const QString &name, int index) {
  if (object->objectName().compare(name, Qt::CaseInsensitive) != 0)
    return false;
  if (index < 0)
    return true;
  // Elements of a control array share one object name, so "Index" tells them apart; an object
  // without that property never matches an index of 0 or more.
  const QVariant own = object->property("Index");
  return own.isValid() && own.toInt() == index;
}

QObject *search(const QObject *parent, const QString &name, int index) {
  // Breadth first, so a control on the window wins over a deeper one of the same name.
  QObjectList level = parent->children();
  while (!level.isEmpty()) {
    QObjectList next;
    for (QObject *child : level) {
      if (matches(child, name, index))
        return child;
      next += child->children();
    }
    level = next;
  }
  return nullptr;
}
} // namespace

QObject *FindControlObject(const QObject *form, const QString &name, int index) {
  if (form == nullptr || name.isEmpty())
    return nullptr;
  return search(form, name, index);
}

void RaiseNoSuchControl(const QString &name) {
  vbrt::Raise(438, "Object doesn't support this property or method", name.toStdString());
}

} // namespace forms
