#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

// The colour range of a map (the values its legend spans), the remembered zoom window, the
// plot limits taken from an extent and the test for a switched-on GIS overlay.
namespace modGraphicFunctionsLibrary {

namespace {

constexpr double kMissing = -1e20;
constexpr double kEqualRangeWidening = 1e-8;

struct RunningRange {
  double minimum = 1e20, maximum = -1e20;
  // Entries 1 to the last; missing values never enter.
  void Scan(const std::vector<double> &values) {
    for (size_t i = 1; i < values.size(); ++i) {
      const double v = values[i];
      if (v == kMissing)
        continue;
      if (v < minimum)
        minimum = v;
      if (v > maximum)
        maximum = v;
    }
  }
  void PutOn(clsMapStructure &map) const {
    map.setDataPlotMinimum(minimum);
    map.setDataPlotMaximum(maximum);
    if (map.DataPlotMinimum() == map.DataPlotMaximum()) {
      map.setDataPlotMaximum(map.DataPlotMinimum() + kEqualRangeWidening);
      map.setDataPlotRangeIsOneValue(true);
    }
  }
};

// A list that is needed but was never filled fails as the runtime's array read would.
void RequireFilled(const std::vector<double> &values) {
  if (values.size() < 2)
    vbrt::Raise(9);
}

} // namespace

void SetPlotExtentsFromSpatialExtent(clsMapStructure &map, const clsPictureProperties *,
                                     const clsDataSpatialExtent &extent, const clsDataSpatialExtent *,
                                     const clsGridDefinition *) {
  map.HorizontalPlotMinimum = extent.EastingMinimum();
  map.HorizontalPlotMaximum = extent.EastingMaximum();
  map.VerticalPlotMinimum = extent.NorthingMinimum();
  map.VerticalPlotMaximum = extent.NorthingMaximum();
}

void AssignPlotExtentsFromSpatialExtent(clsMapStructure &map, const clsPictureProperties *properties,
                                        const clsDataSpatialExtent &extent,
                                        const clsDataSpatialExtent *secondExtent) {
  SetPlotExtentsFromSpatialExtent(map, properties, extent, secondExtent, nullptr);
}

void RetrieveZoomScale(const clsPictureProperties &properties, double &left, double &top, double &height,
                       double &width) {
  left = properties.ZoomScaleLeft();
  top = properties.ZoomScaleTop();
  height = properties.ZoomScaleHeight();
  width = properties.ZoomScaleWidth();
}

void DetermineDataPlotRange(clsMapStructure &map, long pictureContent,
                            const std::vector<double> &sampleValues, const std::vector<double> &blockValues,
                            bool hasHardData, long mediumId, long sampleDesignKind, bool priorSupport,
                            bool priorNewSamples) {
  map.setDataPlotMinimum(1e20);
  map.setDataPlotMaximum(-1e20);
  RunningRange range;
  // Samples that are not drawn would stretch the legend beyond what the picture shows.
  if (PictureContentColorsDataByValue(pictureContent, sampleDesignKind, mediumId, hasHardData,
                                      priorSupport) &&
      !map.DataArePlottedWithLocationOnly && !BlockMapLeavesOutTheSamples(pictureContent)) {
    RequireFilled(sampleValues);
    range.Scan(sampleValues);
  }
  if (BlocksColourTheLegend(pictureContent, mediumId, sampleDesignKind, priorNewSamples)) {
    RequireFilled(blockValues);
    range.Scan(blockValues);
  }
  // A legend of probabilities spans them all, 0 to 1, whatever the blocks hold: the probability
  // maps, the prior's own map and a design map whose blocks show a prior's probabilities.
  constexpr long kPriorProbabilityMap = 30;
  const bool priorProbabilities =
      pictureContent == kPriorProbabilityMap ||
      (priorNewSamples && BlocksColourTheLegend(pictureContent, mediumId, sampleDesignKind, priorNewSamples));
  if (pictureContent == 9 || pictureContent == 23 || priorProbabilities)
    range = RunningRange{0, 1};
  range.PutOn(map);
}

void SetDataPlotRangeFromValues(clsMapStructure &map, const std::vector<double> &values) {
  RunningRange range;
  range.Scan(values);
  range.PutOn(map);
}

bool AnyGISLayerIsOn() {
  const auto &overlays = kova::CurrentSession().Records().gisDraw;
  for (long i = 1;
       i <= kova::CurrentSession().Records().numberOfGISLayers && i < static_cast<long>(overlays.size()); ++i)
    if (overlays[static_cast<size_t>(i)] && overlays[static_cast<size_t>(i)]->LayerOn())
      return true;
  return false;
}

} // namespace modGraphicFunctionsLibrary
