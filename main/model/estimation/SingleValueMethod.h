#pragma once
// The frame of the methods that give one value per block and no variance (inverse
// distance, nearest neighbour): the sample file with the values as they are, the
// estimate array sized for all layers, the method's step per super block.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <functional>
#include <string>
#include <vector>

namespace estimation {

// `usesSearchRadius`: the method selects samples by the search ellipsoid (inverse distance).
void RunSingleValueMethod(const EstimationContext &context, const std::string &locationName,
                          std::vector<double> &estimate, const std::function<void(const SuperBlock &)> &step,
                          bool usesSearchRadius);

// Runs a super block step, turning a runtime error into the report's description and
// number, with the given text around the description ("An error (" ... ") occured ...").
void TrapStepErrors(clsErrorReport &errors, const std::string &before, const std::string &after,
                    const std::function<void()> &step);

} // namespace estimation
