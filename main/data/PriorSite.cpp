/*
 * Takes the stored boundary as the answer for each early exit and otherwise overwrites only its
 * horizontal limits, so its vertical range stays as stored.
 */
#include "main/data/PriorSite.h"

#include "main/core/Feedback.h"
#include "main/core/ProjectRecords.h"
#include "main/core/ProjectSiteBoundary.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/modDatabaseOperations.h"

namespace modDatabaseOperations {

clsDataSpatialExtent PriorSite(const kova::ProjectRecords &records, const AnalyteRetrievalRequest &hardData) {
  if (!kova::ProjectSiteBoundary(records))
    return {};
  clsDataSpatialExtent site = kova::StoredSiteBoundary(records);
  if (hardData.contaminant < 1 || !records.siteBoundaryFollowsTheSamples)
    return site;
  const AnalyteRetrievalResult retrieved = CurrentAnalyteRetrieval().Run(hardData, kova::NoFeedback());
  if (!retrieved.Retrieved())
    return site;
  const CurrentAnalyteData &samples = retrieved.analyte;
  clsDataSpatialExtent extent;
  bool spreadIn3D = false;
  // The depths are passed along, but the 3D result is not used here.
  ComputeDataExtent(samples.sampleEastings, samples.sampleNorthings, samples.sampleDepths, false, spreadIn3D,
                    extent);
  // Widening comes before the limits are copied: samples all at easting 500 would otherwise give a
  // site from 500 to 500.
  WidenAFlatExtent(extent);
  site.setEastingMinimum(extent.EastingMinimum());
  site.setEastingMaximum(extent.EastingMaximum());
  site.setNorthingMinimum(extent.NorthingMinimum());
  site.setNorthingMaximum(extent.NorthingMaximum());
  return site;
}

} // namespace modDatabaseOperations
