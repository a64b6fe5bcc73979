#include "main/model/estimation/SpatialStatistics.h"

#include "main/model/estimation/SpatialStatisticsStandIn.h"

namespace estimation {

namespace {
SpatialStatistics *gInstalled = nullptr;
} // namespace

SpatialStatistics &CurrentSpatialStatistics() {
  static SpatialStatisticsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

SpatialStatistics *SetSpatialStatistics(SpatialStatistics *statistics) {
  SpatialStatistics *previous = &CurrentSpatialStatistics();
  gInstalled = statistics;
  return previous;
}

} // namespace estimation
