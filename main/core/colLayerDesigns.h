#pragma once
// The project's layer designs, keyed by name (letter case ignored), with the current design
// and the design last chosen for data that are not prior data.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsLayerDesign.h"

class colLayerDesigns {
public:
  // None while no design is current; a name that is not held raises the missing-item error.
  std::shared_ptr<clsLayerDesign> CurrentLayerDesign() const;
  // The first design flagged as the last one for ordinary data; empty when none is.
  std::string LastNonFixedLayerDesign() const;
  // Flags the design whose name equals `name` exactly (letter case counts), clears the rest.
  void setLastNonFixedLayerDesign(const std::string &name);
  // Holds the design under its name; a taken name raises the duplicate-key error.
  std::shared_ptr<clsLayerDesign> Add(std::shared_ptr<clsLayerDesign> design);
  const std::string &CurrentLayerDesignName() const { return mvarCurrentLayerDesignName; }
  void setCurrentLayerDesignName(const std::string &value) { mvarCurrentLayerDesignName = value; }
  const std::shared_ptr<clsLayerDesign> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsLayerDesign> &Item(long position) const { return mCol.Item(position); }
  bool Contains(const std::string &name) const { return mCol.Contains(name); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  void Remove(long position) { mCol.Remove(position); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsLayerDesign>> mCol;
  std::string mvarCurrentLayerDesignName;
};
