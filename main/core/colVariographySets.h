#pragma once
// The variography sets of the open project, one per contaminant number and pooled entry,
// keyed by the number written as text ("1", "2", ...). Item gives the set itself.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsVariographySet.h"

class colVariographySets {
public:
  // Makes a new set, adds it under the key and gives it.
  std::shared_ptr<clsVariographySet> Add(const std::string &key) {
    auto set = std::make_shared<clsVariographySet>();
    mCol.Add(key, set);
    return set;
  }
  void Add(const std::string &key, std::shared_ptr<clsVariographySet> set) { mCol.Add(key, std::move(set)); }
  // A key or position that is not there raises error 5.
  const std::shared_ptr<clsVariographySet> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsVariographySet> &Item(long position) const { return mCol.Item(position); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  void Remove(long position) { mCol.Remove(position); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsVariographySet>> mCol;
};
