/*
 * Holds one replaceable pointer to the steps in use and falls back to a static default, whose
 * threshold dialog counts as cancelled, while nothing is installed.
 */
#include "main/ui/model/GeostatisticsSteps.h"

#include "main/ui/model/GeostatisticsStepsStandIn.h"

namespace model {

namespace {
GeostatisticsSteps *gInstalled = nullptr;
}

GeostatisticsSteps &CurrentGeostatisticsSteps() {
  static GeostatisticsStepsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

GeostatisticsSteps *SetGeostatisticsSteps(GeostatisticsSteps *steps) {
  GeostatisticsSteps *previous = &CurrentGeostatisticsSteps();
  gInstalled = steps;
  return previous;
}

} // namespace model
