#pragma once
// Controls reached by their name on a window, as the program addresses them
// ("CommonDialog1", "txtSizeEasting"); names compare without regard to case, and an
// element of a control array is found by name and index.
#include <QObject>
#include <QString>

namespace forms {

// The first object below `form` with the name (any depth), or nullptr.
QObject *FindControlObject(const QObject *form, const QString &name, int index = -1);

template <class T = QObject> T *FindControl(const QObject *form, const QString &name, int index = -1) {
  return qobject_cast<T *>(FindControlObject(form, name, index));
}

// As FindControl, but raises 438 ("Object doesn't support this property or method")
// when there is no such control of that kind.
template <class T = QObject> T &Control(const QObject *form, const QString &name, int index = -1);

[[noreturn]] void RaiseNoSuchControl(const QString &name);

template <class T> T &Control(const QObject *form, const QString &name, int index) {
  T *found = FindControl<T>(form, name, index);
  if (found == nullptr)
    RaiseNoSuchControl(name);
  return *found;
}

} // namespace forms
