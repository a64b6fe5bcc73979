#pragma once
// The keyed collections of the human-health objects (profiles, scenario recordsets, pathway
// models): one runtime collection of shared references, each filed under a text key or
// under none. Add gives back what it filed; a key already in use raises 457, a missing key
// 5 and a position out of range 9; iteration runs in the order of adding.
#include <memory>
#include <string>

#include "platform/vbrt/Collection.h"

template <class T> class HHCollection {
public:
  using Ptr = std::shared_ptr<T>;

  // Files the item under the key; an empty key files it under none (reachable by position).
  const Ptr &Add(Ptr item, const std::string &key) {
    if (key.empty())
      mItems.Add(std::move(item));
    else
      mItems.Add(std::move(item), key);
    return key.empty() ? mItems.Item(mItems.Count()) : mItems.Item(key);
  }
  const Ptr &Item(long position) const { return mItems.Item(position); }
  const Ptr &Item(const std::string &key) const { return mItems.Item(key); }
  bool Contains(const std::string &key) const { return mItems.Contains(key); }
  long Count() const { return mItems.Count(); }
  void Remove(long position) { mItems.Remove(position); }
  void Remove(const std::string &key) { mItems.Remove(key); }

  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

private:
  vbrt::Collection<T> mItems;
};
