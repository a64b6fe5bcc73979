#pragma once
// Named colour legends of the pictures, keyed by legend name.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class clsLegend {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }

private:
  std::string mvarName;
};

class colLegends {
public:
  void Add(std::shared_ptr<clsLegend> legend) {
    const std::string key = legend->Name();
    mCol.Add(key, std::move(legend));
  }
  const std::shared_ptr<clsLegend> &Item(const std::string &name) const { return mCol.Item(name); }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &name) const { return mCol.Contains(name); }

private:
  KeyedCollection<std::shared_ptr<clsLegend>> mCol;
};
