#include "main/model/LayerGeometry.h"

#include <cmath>
#include <string>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/data/modDatabaseOperations.h"

namespace model {

const clslayer &LayerNumbered(const colLayer &layers, long number) {
  return *layers.Item(std::to_string(number));
}

bool InsideSiteBoundary(const colLayer &layers, double easting, double northing) {
  static const clsDataSpatialExtent fresh;
  if (!layers.SiteBoundary())
    return fresh.HoldsPosition(easting, northing);
  const clsDataSpatialExtent &site = *layers.SiteBoundary();
  if (site.EastingRange() > 0 && site.NorthingRange() > 0)
    return site.HoldsPosition(easting, northing);
  // A boundary of no area (one stored flat before a line of samples was framed square) holds
  // the square it is framed as, the one the designs and the maps take it for.
  clsDataSpatialExtent square = site;
  modDatabaseOperations::WidenAFlatExtent(square);
  return square.HoldsPosition(easting, northing);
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
