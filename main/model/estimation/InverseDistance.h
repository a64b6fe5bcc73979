#pragma once
// Inverse distance (scheme 2) and nearest neighbour (scheme 1): the value of every block of
// every interpolated layer from the outside library, one super block per call; inverse
// distance through "id.par" and "id.out", nearest neighbour through "nn.dat" and "nn.out".
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <vector>

namespace modGeneralModeling {

void InverseDistanceMethod(const estimation::EstimationContext &context, std::vector<double> &estimate);
void WriteInverseDistanceParametersToFile(const clsGeospatialParameters &settings,
                                          const estimation::SuperBlock &block, bool threeDimensional,
                                          const std::filesystem::path &folder);
void CalculateInverseDistanceValues(const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings, bool threeDimensional,
                                    std::vector<double> &estimate, clsErrorReport &errors,
                                    const std::filesystem::path &folder);

} // namespace modGeneralModeling
