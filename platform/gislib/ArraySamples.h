#pragma once
#include "platform/gislib/SampleData.h"

#include <memory>
#include <vector>

// The samples of the array functions (x, y, z, v of equal length, 0-based) as the
// estimation functions take them from a file.
namespace gislib {

// Throws InputError for empty arrays or arrays of different lengths.
std::shared_ptr<const SampleSet> SamplesFromArrays(const std::vector<double> &x, const std::vector<double> &y,
                                                   const std::vector<double> &z,
                                                   const std::vector<double> &v);

} // namespace gislib
