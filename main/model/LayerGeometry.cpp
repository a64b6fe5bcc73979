#include "main/model/LayerGeometry.h"

#include <cmath>
#include <string>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"

namespace model {

const clslayer &LayerNumbered(const colLayer &layers, long number) {
  return *layers.Item(std::to_string(number));
}

bool InsideSiteBoundary(const colLayer &layers, double easting, double northing) {
  static const clsDataSpatialExtent fresh;
  const clsDataSpatialExtent &site = layers.SiteBoundary() ? *layers.SiteBoundary() : fresh;
  return site.HoldsPosition(easting, northing);
}

std::shared_ptr<clslayer> LayerWherePointIsFound(const colLayer &layers, double z) {
  std::shared_ptr<clslayer> found;
  for (const auto &layer : layers)
    if (layer->PointIsInTheLayer(z))
      found = layer;
  return found;
}

long NumberOfLineSegmentsOnThisLevel(const clsPolygonLevel &level) {
  long count = 0;
  for (const auto &shape : *level.CollectionOfPolygonsAtThisLevel())
    count += shape->NumberOfLines();
  return count;
}

bool PolygonLevelIsRestrictive(const clsPolygonLevel *level) {
  return level && NumberOfLineSegmentsOnThisLevel(*level) > 0;
}

} // namespace model
