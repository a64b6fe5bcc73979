/*
 * Fills a list of steps and hands it to the shared layer frame, which runs them. Preparation gets
 * the samples into memory or into the data file and sizes the estimates; the estimate step then
 * works on one super block, and the caller's array is also the final result. The steps share local
 * variables by reference, so they are valid only until the run returns. The helpers below decide
 * on resuming, store a library's values and report a step's runtime errors.
 */
#include "main/model/estimation/SingleValueMethod.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"

namespace estimation {

void RunSingleValueMethod(const EstimationContext &c, const std::string &locationName,
                          std::vector<double> &estimate,
                          const std::function<void(const SuperBlock &)> &throughFiles,
                          const std::function<void(const SuperBlock &, const LibrarySamples &)> &inProcess,
                          bool usesSearchRadius) {
  {
    // This scope ends before the frame starts; the frame gets the same name through the steps.
    ErrorLocationScope scope(c.errors, locationName);
    if (!CheckSamplesPresent(c.samples, c.errors))
      return;
  }
  LibrarySamples inMemory;
  bool resumed = false;
  MethodSteps steps;
  steps.locationName = locationName;
  steps.prepare = [&] {
    if (c.inProcess) {
      // A refusal is in the record, which the frame reads once the preparation ends.
      if (!TakeSamples(c, false, false, inMemory))
        return;
    } else if (c.writeDataFile)
      modGeneralModeling::SetupTheTemporaryDataFile(c.samples.values, c.samples.eastings, c.samples.northings,
                                                    c.samples.depths, false, c.threeDimensional, c.settings,
                                                    c.errors, c.folder);
    // Entry 0 is unused because block numbers start at 1, hence the extra entry.
    const std::size_t blocks = std::size_t(modGeneralModeling::NumberOfBlocks(c.settings)) + 1;
    resumed = ResumesEarlierRun(c, blocks);
    if (resumed)
      estimate = *c.keptEstimate;
    else
      estimate.assign(blocks, 0.0);
  };
  // On a fresh run the test stops at the first part, so the block stays whole and a null list of
  // blocks to redo is not dereferenced.
  steps.runs = [&](SuperBlock &block) { return !resumed || CutToBlocksToRedo(block, *c.blocksToRedo); };
  steps.estimate = [&](const SuperBlock &block) {
    if (c.inProcess)
      inProcess(block, inMemory);
    else
      throughFiles(block);
  };
  steps.usesSearchRadius = usesSearchRadius;
  steps.finish = [] {};
  steps.finalEstimate = [&]() -> const std::vector<double> & { return estimate; };
  RunLayerFrame(c, steps);
}

// The sizes must match exactly: a 10 x 8 grid needs a mask of 81 entries. Otherwise the run starts
// afresh from zeros.
bool ResumesEarlierRun(const EstimationContext &c, std::size_t blocks) {
  const clsGridDefinition &grid = *c.settings.GridDefinition();
  return c.blocksToRedo && c.keptEstimate && c.keptEstimate->size() == blocks &&
         c.blocksToRedo->size() == std::size_t(grid.NumberOfX() * grid.NumberOfY()) + 1;
}

double StoredLibraryValue(double value) {
  return value == -999 ? -1e20 : value;
}

// Values are counted from 0, grid entries from 1. With nx = 120, size = 50, layer 1, j = 2 and k =
// 2, row 1 and column 3 take value 2 into entry 120 * 50 + 50 + 3 = 6053. Too few values raise an
// out-of-range exception, with the earlier entries already stored.
void StoreSuperBlockValues(const SuperBlock &block, const std::vector<double> &values,
                           std::vector<double> &estimate) {
  std::size_t node = 0;
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q, ++node)
      estimate[std::size_t(block.Index(r, q))] = StoredLibraryValue(values.at(node));
}

// Only vbrt::RtError is turned into a report; other exceptions pass to the caller.
void TrapStepErrors(clsErrorReport &errors, const std::string &before, const std::string &after,
                    const std::function<void()> &step) {
  try {
    step();
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(before + error.Description() + after);
    errors.setErrorID(error.Number());
  }
}

} // namespace estimation
