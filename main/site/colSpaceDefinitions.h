#pragma once
// Space definitions keyed by name (letter case ignored), in the order of adding.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"
#include "main/site/clsSpaceDefinition.h"

class colSpaceDefinitions {
public:
  // A taken name raises the duplicate-key error.
  std::shared_ptr<clsSpaceDefinition> AddExistingSpaceDefinition(std::shared_ptr<clsSpaceDefinition> definition);
  const std::shared_ptr<clsSpaceDefinition> &Item(const std::string &name) const { return mCol.Item(name); }
  long Count() const { return mCol.Count(); }
  long NumberOfSpaceDefinitions() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }
  // The names in order, at indexes 1 to Count (index 0 unused).
  void SpaceDefinitionNames(std::vector<std::string> &names) const;

private:
  KeyedCollection<std::shared_ptr<clsSpaceDefinition>> mCol;
};
