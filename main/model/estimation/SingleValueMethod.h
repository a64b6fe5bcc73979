#pragma once
// The frame of the methods that give one value per block and no variance (inverse
// distance, nearest neighbour): the sample file with the values as they are (or, in
// process, the samples as it would hold them, handed to the step), the estimate array
// sized for all layers, the method's step per super block. Handed the estimates of an
// earlier run and the blocks to redo, it estimates only the super blocks holding such a block
// (cut to them) and keeps the earlier estimates of the others.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/SuperBlock.h"

#include <functional>
#include <string>
#include <vector>

namespace estimation {

// `throughFiles` estimates a super block through the work files, `inProcess` from the samples
// in memory; the context says which. `usesSearchRadius`: the method selects samples by the
// search ellipsoid (inverse distance).
void RunSingleValueMethod(const EstimationContext &context, const std::string &locationName,
                          std::vector<double> &estimate,
                          const std::function<void(const SuperBlock &)> &throughFiles,
                          const std::function<void(const SuperBlock &, const LibrarySamples &)> &inProcess,
                          bool usesSearchRadius);

// Whether the context hands back an earlier run over this grid (its estimates, `blocks`
// entries with entry 0, and a mask of one layer's blocks) with blocks to estimate again.
bool ResumesEarlierRun(const EstimationContext &context, std::size_t blocks);

// The value the estimates keep of a library's value: -999 (none) as missing (-1e20).
double StoredLibraryValue(double value);
// A super block's values as a library lists them (rows from the south, -999 for none) into
// the estimates.
void StoreSuperBlockValues(const SuperBlock &block, const std::vector<double> &values,
                           std::vector<double> &estimate);

// Runs a super block step, turning a runtime error into the report's description and
// number, with the given text around the description ("An error (" ... ") occurred ...").
void TrapStepErrors(clsErrorReport &errors, const std::string &before, const std::string &after,
                    const std::function<void()> &step);

} // namespace estimation
