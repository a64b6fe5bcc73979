#pragma once
// Nearest neighbour (scheme 1): every block of every interpolated layer takes the value of
// the sample the outside library finds nearest to its centre, one super block per call
// through "nn.dat" and "nn.out". A block the library marks -999 (no sample at all) is
// missing (-1e20) like an unestimated block of every other method.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"
#include "platform/gislib/EstimationGrid.h"

#include <vector>

namespace modGeneralModeling {

// The nodes of a super block as the library places them from "nn.dat": the centres of the
// blocks whose west, south and bottom edges and sizes it gives.
gislib::NodeGrid NearestNeighbourNodes(const estimation::SuperBlock &block,
                                       const clsGeospatialParameters &settings, bool threeDimensional);

void NearestNeighborMethod(const estimation::EstimationContext &context, std::vector<double> &estimate);
void WriteNearestNeighborParametersToFile(const estimation::SuperBlock &block, bool threeDimensional,
                                          const clsGeospatialParameters &settings, long sampleCount,
                                          const std::filesystem::path &folder);
// Reads one value per block of the super block; -999 (no sample at all) is missing (-1e20).
void ReadNearestNeighborGrid(const std::filesystem::path &file, const estimation::SuperBlock &block,
                             std::vector<double> &estimate);
void CalculateNearestNeighbor(const estimation::SuperBlock &block, const clsGeospatialParameters &settings,
                              bool threeDimensional, long sampleCount, std::vector<double> &estimate,
                              clsErrorReport &errors, const std::filesystem::path &folder);

} // namespace modGeneralModeling
