/*
 * Keeps one process-wide pointer that it does not own, so installed statistics must outlive their
 * use; while it is null, callers share a static library object.
 */
#include "main/model/estimation/SpatialStatistics.h"

#include "main/model/estimation/LibrarySpatialStatistics.h"

namespace estimation {

namespace {
SpatialStatistics *gInstalled = nullptr;
} // namespace

SpatialStatistics &CurrentSpatialStatistics() {
  static LibrarySpatialStatistics library;
  return gInstalled ? *gInstalled : library;
}

SpatialStatistics *SetSpatialStatistics(SpatialStatistics *statistics) {
  // Read before the switch, so the result is never null.
  SpatialStatistics *previous = &CurrentSpatialStatistics();
  gInstalled = statistics;
  return previous;
}

} // namespace estimation
