/*
 * Copies four parallel arrays into one shared sample set once they prove non-empty and of equal
 * length, so later changes to the caller's vectors do not reach it.
 */
#include "platform/gislib/ArraySamples.h"

#include "platform/gislib/WorkFiles.h"

namespace gislib {

std::shared_ptr<const SampleSet> SamplesFromArrays(const std::vector<double> &x, const std::vector<double> &y,
                                                   const std::vector<double> &z,
                                                   const std::vector<double> &v) {
  if (v.empty() || x.size() != v.size() || y.size() != v.size() || z.size() != v.size())
    throw InputError("the sample arrays are empty or of different lengths");
  auto samples = std::make_shared<SampleSet>();
  samples->x = x;
  samples->y = y;
  samples->z = z;
  samples->v = v;
  // Every array entry counts as a line read.
  samples->linesRead = v.size();
  return samples;
}

} // namespace gislib
