#pragma once
// The frame every estimation method runs in: a progress window with the time remaining
// and a Cancel button, the loop over the interpolated layers, each cut into super blocks
// that the method estimates one at a time, and the closing check for blocks left
// unestimated. A method supplies its name, its super block size and its steps.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsGridDefinition;

namespace estimation {

struct MethodSteps {
  std::string locationName; // the procedure's name in the error location
  long superBlockSize = 50;
  // Before the layers: the sample file and the result arrays. A set ErrorID ends the run.
  std::function<void()> prepare;
  // One super block; a set ErrorID ends the run.
  std::function<void(const SuperBlock &)> estimate;
  // After the last layer, before the closing check.
  std::function<void()> finish;
  // The estimates the closing check looks at.
  std::function<const std::vector<double> &()> finalEstimate;
  // The variances of a method that gives them; none for the others.
  std::function<const std::vector<double> &()> finalVariance;
  // The method selects samples by the search ellipsoid: the closing check of
  // three-dimensional data tells of the samples it cannot reach.
  bool usesSearchRadius = false;
  // Whether the run estimates this super block, and how much of it: the method may cut it
  // to its first rows and columns (node places do not change with the size). None: all of
  // every one.
  std::function<bool(SuperBlock &)> runs;
};

// Super block (j, k) of a layer (super row from the south, super column from the west, both
// 1-based), `size` blocks on a side.
SuperBlock LayerSuperBlock(const clsGridDefinition &grid, const SuperBlockDivision &division, long size,
                           long layerNumber, const std::shared_ptr<clslayer> &layer, long j, long k);
// The super blocks of a layer in the order a run estimates them (super rows from the south,
// each from the west).
std::vector<SuperBlock> LayerSuperBlocks(const clsGridDefinition &grid, const SuperBlockDivision &division,
                                         long size, long layerNumber, const std::shared_ptr<clslayer> &layer);

// Cuts the super block to its first rows and columns that hold every block of `redo` (one
// layer's mask, 1-based, nx·ny): false when it holds none. The places of its blocks do not
// change.
bool CutToBlocksToRedo(SuperBlock &block, const std::vector<bool> &redo);

// Runs the method; failures, refusals and a cancel (-1) are left in the context's report.
// A final estimate or variance that is not a finite number fails the run (6, overflow).
// After the check for unestimated blocks, samples of an interpolated layer beyond the
// search's vertical reach are told of (a message box when messages are shown, and the
// context's note).
void RunLayerFrame(const EstimationContext &context, const MethodSteps &method);

// The refusal of results that are not all finite numbers: empty when every entry of each
// array is finite, otherwise the description naming how many blocks and where the first
// lies (nx columns, ny rows per layer).
std::string NonFiniteResults(const std::vector<const std::vector<double> *> &results, long nx, long ny);

} // namespace estimation
