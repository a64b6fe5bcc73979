// The small commands around layer designs, polygon levels, the data query and overlays.
#include <algorithm>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/vbrt/Format.h"

namespace modMiscellaneousCode {

// Sets bounds far wider than ordinary coordinates, so that the box excludes no location; the
// query's other settings are left alone.
void OpenQueryBox(clsQueryParameters &query) {
  query.setBeginningX(-1e20);
  query.setBeginningY(-1e20);
  query.setBeginningZ(-1e20);
  query.setEndingX(1e20);
  query.setEndingY(1e20);
  query.setEndingZ(1e20);
}

void DeleteLayerDesign(colLayerDesigns &designs, const std::string &name, bool &deleted) {
  if (kova::AskYesNo("Are you sure you want to delete layer design " + name + "?")) {
    designs.Remove(name);
    deleted = true;
  } else {
    deleted = false;
  }
}

void GISLayerExtents(long count, const std::vector<std::shared_ptr<clsGISDraw>> &layers,
                     double &maximumEasting, double &minimumEasting, double &maximumNorthing,
                     double &minimumNorthing, bool &gisShown, bool &done) {
  done = false;
  // The bounds start reversed, so the first overlay that is on replaces them and later ones widen
  // them: eastings 100 to 300 and 250 to 500 give 100 to 500.
  maximumEasting = -1e20;
  maximumNorthing = -1e20;
  minimumEasting = 1e20;
  minimumNorthing = 1e20;
  // Slot 0 is never read, so `count` overlays need a vector of count + 1. The size test stops a
  // larger count: with 4 slots and a count of 5, items 1 to 3 are visited.
  for (long i = 1; i <= count && i < static_cast<long>(layers.size()); ++i) {
    const auto &layer = layers[static_cast<size_t>(i)];
    if (!layer)
      continue;
    // A shape file has its own on/off switch and bounds; the overlay's LayerOn is not asked for
    // it.
    if (layer->IsAShapeFile()) {
      const auto &info = *layer->ShapeFileInformation();
      if (!info.ShapeFileLayerIsOn())
        continue;
      const clsShape &shape = *info.ShapeFileClass();
      maximumEasting = std::max(maximumEasting, shape.Xmax());
      maximumNorthing = std::max(maximumNorthing, shape.Ymax());
      minimumEasting = std::min(minimumEasting, shape.Xmin());
      minimumNorthing = std::min(minimumNorthing, shape.Ymin());
    } else if (layer->LayerOn()) {
      maximumEasting = std::max(maximumEasting, layer->MaxX());
      maximumNorthing = std::max(maximumNorthing, layer->MaxY());
      minimumEasting = std::min(minimumEasting, layer->MinX());
      minimumNorthing = std::min(minimumNorthing, layer->MinY());
    }
  }
  // The starting values are compared exactly, as they are assigned and never calculated. The flag
  // is cleared here but never set to true, so the caller must set it beforehand, and must not use
  // the still reversed bounds when it comes back false.
  if (maximumEasting == -1e20 || maximumNorthing == -1e20 || minimumEasting == 1e20 ||
      minimumNorthing == 1e20)
    gisShown = false;
  done = true;
}

void CheckGISLayerAgainstExtent(long kovaFileType, const double gisExtent[4], clsDataSpatialExtent &extent,
                                const std::string &layerName, bool &replaced) {
  replaced = false;
  // The order is minimum before maximum, the opposite of the arguments of GISLayerExtents, so its
  // results must be rearranged before they are passed here.
  const double minE = gisExtent[0], maxE = gisExtent[1], minN = gisExtent[2], maxN = gisExtent[3];
  // Being clear of each other in one direction is enough. Touching edges count as overlap: with a
  // current easting of 0 to 100, an overlay starting at 100 passes, one starting at 150 is
  // reported.
  const bool apart = extent.EastingMinimum() > maxE || extent.EastingMaximum() < minE ||
                     extent.NorthingMinimum() > maxN || extent.NorthingMaximum() < minN;
  if (!apart)
    return;
  auto GeneralNumberText = [](double v) { return vbrt::GeneralNumber(v); };
  const std::string message =
      "The layer " + layerName +
      " does not overlay your current extent and may not be viewable on the screen.  The GISLayer occupies a "
      "block from (" +
      GeneralNumberText(minE) + "," + GeneralNumberText(minN) + ") to (" + GeneralNumberText(maxE) + "," +
      GeneralNumberText(maxN) + ").  The current extent occupies a block from (" +
      GeneralNumberText(extent.EastingMinimum()) + "," + GeneralNumberText(extent.NorthingMinimum()) +
      ") to (" + GeneralNumberText(extent.EastingMaximum()) + "," +
      GeneralNumberText(extent.NorthingMaximum()) + ").";
  kova::Prompts().Tell(message);
  if (kovaFileType != 2)
    return;
  if (!kova::AskYesNo("Would you like to use the GIS extents as your site boundaries? (Note: does not "
                      "apply to previously locked MARSSIM designs)"))
    return;
  // The overlay's bounds replace the current extent rather than being merged with it; `replaced`
  // tells the caller that the extent has changed.
  replaced = true;
  extent.setEastingMaximum(maxE);
  extent.setEastingMinimum(minE);
  extent.setNorthingMaximum(maxN);
  extent.setNorthingMinimum(minN);
}

} // namespace modMiscellaneousCode
