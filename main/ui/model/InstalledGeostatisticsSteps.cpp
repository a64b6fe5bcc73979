// The installed geostatistics steps: the step forms unless another set is installed.
#include "main/ui/model/GeostatisticsSteps.h"

#include "main/ui/model/GeostatisticsStepForms.h"

namespace model {

namespace {
GeostatisticsSteps *gInstalled = nullptr;
}

GeostatisticsSteps &CurrentGeostatisticsSteps() {
  static GeostatisticsStepForms forms;
  return gInstalled ? *gInstalled : forms;
}

GeostatisticsSteps *SetGeostatisticsSteps(GeostatisticsSteps *steps) {
  GeostatisticsSteps *previous = &CurrentGeostatisticsSteps();
  gInstalled = steps;
  return previous;
}

} // namespace model
