#pragma once
// The collections of title sets and axis format sets: keyed by picture content number as
// text or by the name of a stored result, keys compared without regard to case, enumerated
// in the order of adding.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

template <class Set> class FormatSetCollection {
public:
  // Gives the set the key, then files it; a key already held raises 457 and adds nothing
  // (the set keeps the new key, as the pictures' collections always did).
  void Add(std::shared_ptr<Set> set, const std::string &key) {
    set->setKey(key);
    mCol.Add(key, std::move(set));
  }
  // The set under the key, or none when the key is not held.
  std::shared_ptr<Set> Item(const std::string &key) const {
    return mCol.Contains(key) ? mCol.Item(key) : std::shared_ptr<Set>();
  }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<Set>> mCol;
};
