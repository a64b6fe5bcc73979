#pragma once
// A control array: controls of one name told apart by an index. Element 0 (or the
// lowest index given at creation) is the template placed on the window; Load(i) makes
// a copy of it at run time (same parent, same property values, hidden until shown),
// Unload(i) removes a copy again. Errors are those of the language: 340 for a missing
// element, 360 for loading an index twice, 362 for unloading the template.
#include "platform/vbrt/RtError.h"

#include <QAction>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace forms {

// Copies the stored, writable Qt properties of one object to another.
void CopyDesignProperties(const QObject &from, QObject &to);
// Shows a loaded menu item or tool bar action in every menu and bar that shows `after`,
// right behind it.
void InsertActionAfter(QAction *after, QAction *copy);

template <class T> class ControlArray {
  static_assert(std::is_base_of_v<QObject, T>, "control array elements are QObjects");

public:
  // Makes a copy of the template for an index; the default creates a T with the
  // template's parent and copies its properties.
  using Factory = std::function<T *(const T &templateElement, int index)>;

  explicit ControlArray(T *templateElement, int templateIndex = 0, Factory factory = {})
      : mTemplateIndex(templateIndex), mFactory(std::move(factory)) {
    mElements[templateIndex] = templateElement;
    templateElement->setProperty("Index", templateIndex);
  }

  T *Load(int index) {
    if (Exists(index))
      vbrt::Raise(360, "Object already loaded");
    T &source = *Template();
    T *copy = mFactory ? mFactory(source, index) : defaultCopy(source);
    copy->setObjectName(source.objectName());
    copy->setProperty("Index", index);
    if constexpr (std::is_base_of_v<QWidget, T>)
      copy->setVisible(false);
    if constexpr (std::is_base_of_v<QAction, T>) {
      // Menu items load in index order below the element before them.
      T *before = &source;
      for (const auto &[i, element] : mElements)
        if (i < index && !element.isNull())
          before = element;
      copy->setVisible(false);
      InsertActionAfter(before, copy);
    }
    mElements[index] = copy;
    return copy;
  }

  void Unload(int index) {
    if (index == mTemplateIndex)
      vbrt::Raise(362, "Can't unload controls created at design time");
    auto it = mElements.find(index);
    if (it == mElements.end() || it->second.isNull())
      raiseMissing(index);
    T *element = it->second;
    mElements.erase(it);
    if constexpr (std::is_base_of_v<QWidget, T>)
      element->hide();
    if constexpr (std::is_base_of_v<QAction, T>)
      element->setVisible(false);
    element->deleteLater();
  }

  // Unloads every element but the template.
  void UnloadAll() {
    for (auto it = mElements.begin(); it != mElements.end();) {
      if (it->first == mTemplateIndex) {
        ++it;
        continue;
      }
      const int index = it->first;
      ++it;
      Unload(index);
    }
  }

  bool Exists(int index) const {
    auto it = mElements.find(index);
    return it != mElements.end() && !it->second.isNull();
  }
  T *operator[](int index) const { return Item(index); }
  T *Item(int index) const {
    auto it = mElements.find(index);
    if (it == mElements.end() || it->second.isNull())
      raiseMissing(index);
    return it->second;
  }
  T *Template() const { return Item(mTemplateIndex); }
  int Count() const { return int(mElements.size()); }
  int LBound() const { return mElements.empty() ? 0 : mElements.begin()->first; }
  int UBound() const { return mElements.empty() ? -1 : mElements.rbegin()->first; }
  // The indexes in ascending order.
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (const auto &[index, element] : mElements)
      if (!element.isNull())
        out.push_back(index);
    return out;
  }

private:
  [[noreturn]] static void raiseMissing(int index) {
    vbrt::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  }
  static T *defaultCopy(const T &source) {
    T *copy = nullptr;
    if constexpr (std::is_base_of_v<QWidget, T>)
      copy = new T(source.parentWidget());
    else
      copy = new T(source.parent());
    CopyDesignProperties(source, *copy);
    return copy;
  }

  int mTemplateIndex;
  Factory mFactory;
  std::map<int, QPointer<T>> mElements;
};

} // namespace forms
