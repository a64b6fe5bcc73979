/*
 * Produces the map of a prior's stored mean or variance together with the hard data linked to the
 * prior. Both public functions run PriorMap inside ProducerRan and differ only in which stored
 * values are read. PriorMap collects the linked data, the block flags and the block values in
 * local objects and hands them over at the very end, so a run that stops early leaves the caller's
 * picture and samples as they were.
 */
#include "main/model/producers/APrioriMaps.h"

#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/PriorTables.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

constexpr long kGeobayesianData = 8;

// The linked hard data, plotted 1 above the threshold, with their include flags: both maps
// replace the samples, so the flags of the earlier samples must never stay behind.
void LinkedData(const APrioriRequest &r, producers::PictureOutputs &out, APrioriSamples &linked,
                clsErrorReport &errors) {
  // Each array starts with one filler element, as samples are numbered from 1. Without a retrieval
  // function the count stays 0 and the results below consist of that filler alone.
  linked.samples = estimation::SampleArrays{{0.0}, {0.0}, {0.0}, {0.0}};
  linked.labels.assign(1, "");
  if (r.retrieveLinkedData)
    r.retrieveLinkedData(linked.samples, linked.labels);
  // Sized after the retrieval, so that index i belongs to the same sample in the plotted values,
  // the flags and the arrays. A value equal to the threshold is plotted as 0.
  auto &plotted = out.plottedValues.emplace(std::size_t(linked.samples.Count()) + 1, 0.0);
  for (std::size_t i = 1; i < plotted.size(); ++i)
    plotted[i] = linked.samples.values[i] > r.threshold ? 1.0 : 0.0;
  auto &included = out.dataIncluded.emplace(plotted.size(), false);
  if (linked.samples.Count() > 0)
    DetermineDataInclusion(linked.samples.eastings, linked.samples.northings, linked.samples.depths, included,
                           r.layers, kGeobayesianData, errors);
}

void PriorMap(const APrioriRequest &r, bool mean, producers::PictureResults &results, APrioriSamples &current,
              clsErrorReport &errors) {
  if (r.status)
    r.status->SetText(producers::kCalculatingText);
  producers::PictureOutputs out;
  APrioriSamples linked;
  LinkedData(r, out, linked, errors);
  // LinkedData returns nothing, so a failure in it shows only in the error record.
  if (errors.ErrorID() != 0)
    return;
  clsDataSpatialExtent extent;
  long nx = 0, ny = 0;
  std::string layerDesign;
  double threshold = 0;
  bool defaults = false;
  modDataManagerFunctions::RetrieveProfessionalJudgmentSettings(r.db, r.priorName, extent, nx, ny,
                                                                layerDesign, threshold, defaults);
  // Has to precede the block sizes, which divide by nx and ny.
  if (nx < 1 || ny < 1)
    vbrt::Raise(11);
  // The layer count comes from the current layers and not from the prior, so a prior stored for
  // another layer design can fail to match this grid.
  const modDatabaseOperations::PriorBlockGrid grid{nx, ny, r.layers.NumberOfLayers()};
  clsGridDefinition priorGrid;
  priorGrid.setNumberOfX(nx);
  priorGrid.setNumberOfY(ny);
  priorGrid.setXbegin(extent.EastingMinimum());
  priorGrid.setYbegin(extent.NorthingMinimum());
  // The blocks divide the prior's extent evenly: 100 units of easting with nx = 20 give blocks 5
  // wide.
  priorGrid.setXSize((extent.EastingMaximum() - extent.EastingMinimum()) / double(nx));
  priorGrid.setYSize((extent.NorthingMaximum() - extent.NorthingMinimum()) / double(ny));
  if (!producers::IncludeBlocksOfGrid(priorGrid, r.layers, out.blockIncluded.emplace(), errors, r.status))
    return;
  bool read = false;
  auto &values = out.blockValues.emplace();
  if (mean)
    modDatabaseOperations::ReadPriorProbability(r.db, r.priorName, read, values, grid);
  else
    modDatabaseOperations::ReadPriorVariance(r.db, r.priorName, read, values, grid);
  // Refused before anything is committed, so no partly filled map reaches the results.
  if (!read) {
    producers::Refuse(
        errors, "The stored values of " + r.priorName + " do not cover the " + std::to_string(grid.Blocks()) +
                    " blocks of the prior's grid over the current layers. Choose the layer design the "
                    "prior was painted on.");
    return;
  }
  // Picture and samples are replaced together, after the last step that can refuse. Both locals
  // are moved from and must not be read afterwards.
  producers::CommitOutputs(std::move(out), results);
  current = std::move(linked);
}

} // namespace

bool DevelopAPriorMuMap(const APrioriRequest &request, producers::PictureResults &results,
                        APrioriSamples &current, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopAPriorMuMap",
                                [&] { PriorMap(request, true, results, current, errors); });
}

bool DevelopAPriorSigmaMap(const APrioriRequest &request, producers::PictureResults &results,
                           APrioriSamples &current, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopAPriorSigmaMap",
                                [&] { PriorMap(request, false, results, current, errors); });
}

void PrepareStoredResultPicture() {}
void PrepareStoredResultPictureLast() {}

} // namespace modGeneralModeling
