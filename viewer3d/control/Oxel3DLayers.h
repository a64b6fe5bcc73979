#pragma once
// The control's GIS layers, keyed by text: a key that is already used is refused, as the
// host's collection refuses it, and the same layer object is never held twice. The layers
// are the host's objects; tearDown lets go of every one.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "viewer3d/control/Oxel3DControl.h"

namespace oxel {

class Oxel3DLayers : public clsGISStructurePrints {
public:
  void RemoveGISLayerIfThere(const std::shared_ptr<clsGISStructurePrint> &layer) override;

  // Raises 457 for a key already in use.
  void Add(std::shared_ptr<clsGISStructurePrint> layer, const std::string &key);
  bool holds(const clsGISStructurePrint *layer) const;
  std::shared_ptr<clsGISStructurePrint> Item(const std::string &key) const;
  long Count() const { return static_cast<long>(mLayers.size()); }
  bool bDrawMaps() const { return mDrawMaps; }
  void setbDrawMaps(bool value) { mDrawMaps = value; }
  void tearDown() { mLayers.clear(); }

private:
  std::vector<std::pair<std::string, std::shared_ptr<clsGISStructurePrint>>> mLayers;
  bool mDrawMaps = true;
};

} // namespace oxel
