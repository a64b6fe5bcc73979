#include "main/model/estimation/SpatialStatistics.h"

#include "main/model/estimation/LocalSpatialStatistics.h"

namespace estimation {

namespace {
SpatialStatistics *gInstalled = nullptr;
} // namespace

SpatialStatistics &CurrentSpatialStatistics() {
  static LocalSpatialStatistics local;
  return gInstalled ? *gInstalled : local;
}

SpatialStatistics *SetSpatialStatistics(SpatialStatistics *statistics) {
  SpatialStatistics *previous = &CurrentSpatialStatistics();
  gInstalled = statistics;
  return previous;
}

} // namespace estimation
