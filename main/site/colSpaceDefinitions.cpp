/*
 * Files each definition under the name it has when added, and lists the names from index 1.
 */
#include "main/site/colSpaceDefinitions.h"

std::shared_ptr<clsSpaceDefinition>
colSpaceDefinitions::AddExistingSpaceDefinition(std::shared_ptr<clsSpaceDefinition> definition) {
  const std::string key = definition->Name();
  mCol.Add(key, definition);
  return definition;
}

void colSpaceDefinitions::SpaceDefinitionNames(std::vector<std::string> &names) const {
  // The empty string fills index 0, so an empty collection gives size 1.
  names.assign(1, std::string());
  for (const auto &definition : mCol)
    names.push_back(definition->Name());
}
