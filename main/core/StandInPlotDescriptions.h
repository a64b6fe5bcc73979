#pragma once
// STAND-IN for the legend, title and axis format collections and the graph description
// until the plot descriptions subsystem is in the tree.
#include <memory>
#include <string>
#include <vector>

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

class colTitles {};
class colAxisFormats {};
class clsGraphStructure {};

namespace frmNumberFormat {
// Sets the 61 legend keys (elements 1..61) to "Default Color" and gives the collection
// variable a new collection with the built-in legends.
void CreateDefaultLegends(std::vector<std::string> &legendKeys, std::shared_ptr<colLegends> &legends);
} // namespace frmNumberFormat
