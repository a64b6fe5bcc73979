#include "viewer3d/control/Oxel3DLayers.h"

#include <algorithm>

#include "platform/vbrt/RtError.h"

namespace oxel {

void Oxel3DLayers::RemoveGISLayerIfThere(const std::shared_ptr<clsGISStructurePrint> &layer) {
  std::erase_if(mLayers, [&](const auto &entry) { return entry.second == layer; });
}

void Oxel3DLayers::Add(std::shared_ptr<clsGISStructurePrint> layer, const std::string &key) {
  if (std::any_of(mLayers.begin(), mLayers.end(), [&](const auto &entry) { return entry.first == key; }))
    vbrt::Raise(457);
  mLayers.emplace_back(key, std::move(layer));
}

bool Oxel3DLayers::holds(const clsGISStructurePrint *layer) const {
  return std::any_of(mLayers.begin(), mLayers.end(),
                     [&](const auto &entry) { return entry.second.get() == layer; });
}

std::shared_ptr<clsGISStructurePrint> Oxel3DLayers::Item(const std::string &key) const {
  const auto it =
      std::find_if(mLayers.begin(), mLayers.end(), [&](const auto &entry) { return entry.first == key; });
  return it == mLayers.end() ? nullptr : it->second;
}

} // namespace oxel
