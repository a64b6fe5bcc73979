#include "main/core/colLayerDesigns.h"

std::shared_ptr<clsLayerDesign> colLayerDesigns::CurrentLayerDesign() const {
  if (mvarCurrentLayerDesignName.empty())
    return nullptr;
  return mCol.Item(mvarCurrentLayerDesignName);
}

std::string colLayerDesigns::LastNonFixedLayerDesign() const {
  for (const auto &design : mCol)
    if (design->CurrentNonPJLayerDesign())
      return design->Name();
  return {};
}

void colLayerDesigns::setLastNonFixedLayerDesign(const std::string &name) {
  for (const auto &design : mCol)
    design->setCurrentNonPJLayerDesign(design->Name() == name);
}

std::shared_ptr<clsLayerDesign> colLayerDesigns::Add(std::shared_ptr<clsLayerDesign> design) {
  const std::string key = design->Name();
  mCol.Add(key, design);
  return design;
}
