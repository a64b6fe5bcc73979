/*
 * Small steps shared by the design engines: checking the requested number, growing the new-sample
 * arrays, finding the box to lay a design over and handing the result to the picture. The three
 * coordinate arrays grow together, so one index always names one point.
 */
#include "main/model/design/DesignSupport.h"

#include "main/core/ProjectRecords.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/AnalystMessages.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/RtError.h"

namespace design {

void NewSamplePoints::Append(double easting, double northing, double depth) {
  eastings.push_back(easting);
  northings.push_back(northing);
  depths.push_back(depth);
}

void CommitWithNewSamples(producers::PictureOutputs &&out, NewSamplePoints &&points,
                          producers::PictureResults &results) {
  out.newSampleEastings = std::move(points.eastings);
  out.newSampleNorthings = std::move(points.northings);
  out.newSampleDepths = std::move(points.depths);
  producers::CommitOutputs(std::move(out), results);
}

// Both limits are allowed: 1 and 100000 pass, 0 and 100001 are refused. After false the error
// record is set and the design must stop.
bool RequestedNumberFits(long requested, clsErrorReport &errors) {
  if (requested >= 1 && requested <= kMostNewSamples)
    return true;
  TellAndRefuse(errors, "The number of new samples must be a whole number from 1 to " +
                            std::to_string(kMostNewSamples) + ".");
  return false;
}

long AppendKeptPoints(const colLayer &layers, double easting, double northing, double depth, bool core,
                      NewSamplePoints &points) {
  long count = 0;
  std::vector<double> e, n, z;
  // The points placed so far go in for comparison and the kept ones come back in separate 1-based
  // arrays, to be appended only after the call. A count of 0 leaves the points unchanged.
  modGeneralModeling::KeepPointsInsideActivePolygons(layers, easting, northing, depth, core, count,
                                                     points.eastings, points.northings, points.depths, e, n,
                                                     z);
  for (long i = 1; i <= count; ++i)
    points.Append(e.at(std::size_t(i)), n.at(std::size_t(i)), z.at(std::size_t(i)));
  return count;
}

clsDataSpatialExtent DesignedSiteBox(const kova::ProjectRecords &records) {
  const std::shared_ptr<clsDataSpatialExtent> &site =
      records.siteBoundaries ? records.siteBoundaries : records.dataExtent;
  // With neither a boundary nor a data extent there is nothing to lay a design over, so run-time
  // error 91 is raised instead of following a null pointer.
  if (!site)
    vbrt::Raise(91);
  // Widening works on a copy, so the extent in the project records keeps its stored size.
  clsDataSpatialExtent box = *site;
  // A boundary of no area (one stored before a line of samples was framed square) is framed
  // as the samples on it are.
  modDatabaseOperations::WidenAFlatExtent(box);
  return box;
}

} // namespace design
