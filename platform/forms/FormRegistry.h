#pragma once
// The default instance of each window: the first use of a window class creates it, later
// uses reach the same window, and unloading it releases it so that the next use creates
// a fresh one. Windows are also found by their name (their objectName), as the Forms
// collection finds them.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace forms {

class FormRegistry {
public:
  // The default instance of T, created (with `create`, else `new T`) on first use.
  template <class T> static T &Default() {
    return *static_cast<T *>(
        defaultOf(std::type_index(typeid(T)), [] { return static_cast<QWidget *>(new T); }));
  }
  template <class T> static T &Default(const std::function<T *()> &create) {
    return *static_cast<T *>(
        defaultOf(std::type_index(typeid(T)), [&] { return static_cast<QWidget *>(create()); }));
  }
  // Whether the default instance of T exists now.
  template <class T> static bool IsLoaded() { return loaded(std::type_index(typeid(T))); }
  // Releases the default instance of T (hidden now, deleted by the event loop).
  template <class T> static void Unload() { unload(std::type_index(typeid(T))); }

  // Registers a window that the program made itself, so that Forms() and Find() see it.
  static void Register(QWidget *form);
  // The loaded windows (default instances and registered ones), in loading order.
  static std::vector<QWidget *> Forms();
  // A loaded window by its name, or nullptr.
  static QWidget *Find(const QString &name);
  // Releases every window (program end).
  static void UnloadAll();

private:
  static QWidget *defaultOf(std::type_index type, const std::function<QWidget *()> &create);
  static bool loaded(std::type_index type);
  static void unload(std::type_index type);
};

} // namespace forms
