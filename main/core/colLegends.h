#pragma once
// The legends of the project, keyed by legend name (compared without regard to case) and
// reachable by position from 1 in the order of adding. A legend's key is fixed when it is
// added; renaming the legend afterwards does not move it.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsLegend.h"

class colLegends {
public:
  // Adds under the key, or unkeyed when the key is empty, and gives the legend back; no
  // legend adds a new one. A key already held raises 457 and adds nothing.
  std::shared_ptr<clsLegend> Add(std::shared_ptr<clsLegend> legend, const std::string &key) {
    if (!legend)
      legend = std::make_shared<clsLegend>();
    if (key.empty())
      mCol.AddUnkeyed(legend);
    else
      mCol.Add(key, legend);
    return legend;
  }
  // An absent key or position raises 5.
  const std::shared_ptr<clsLegend> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsLegend> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  // An absent key or position raises 5 and removes nothing.
  void Remove(const std::string &key) { mCol.Remove(key); }
  void Remove(long position) { mCol.Remove(position); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsLegend>> mCol;
};
