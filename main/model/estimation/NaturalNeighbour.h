#pragma once
// Natural neighbour (scheme 5): Sibson interpolation of the samples' plan positions from
// the outside library, one super block of up to 500 x 500 blocks per call through
// "natn.out"; every interpolated layer gets the same values. Also the estimate at one
// point for cross validation.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <vector>

namespace modGeneralModeling {

void NaturalNeighborMethod(const estimation::EstimationContext &context, std::vector<double> &estimate);

// Reads the grid output of one super block: six header lines, then "x y value" per block;
// -9999 is missing (-1e20), blocks after a short body stay missing. Raises "Input past end
// of file" (62) for a file of fewer than six lines.
void ReadNaturalNeighborGrid(const std::filesystem::path &file, const estimation::SuperBlock &block,
                             std::vector<double> &estimate);

void CalculateNaturalNeighborValues(const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings, std::vector<double> &estimate,
                                    clsErrorReport &errors, const std::filesystem::path &folder);

// Writes "temp.dat" from the samples and estimates at (px, py); -1e20 where the library
// cannot estimate. The estimate keeps its value when "natn.out" holds no value.
void CalculateNaturalNeighborValuesAtPoints(const estimation::SampleArrays &samples,
                                            const clsGeospatialParameters &settings, double px, double py,
                                            double &estimate, clsErrorReport &errors,
                                            const std::filesystem::path &folder);

} // namespace modGeneralModeling
