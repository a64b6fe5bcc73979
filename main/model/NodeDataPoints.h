#pragma once
// The data points that keep new sample nodes away: the first numberOfData of the 1-based
// lists, with includedDataOnly only those whose dataIncluded flag is set.
#include <vector>

namespace modGeneralModeling {

struct NodeDataPoints {
  long numberOfData;
  bool includedDataOnly;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &z;
  const std::vector<bool> &dataIncluded;
};

} // namespace modGeneralModeling
