#include "main/model/SampleDataLogarithms.h"

#include "main/model/clsSampleData.h"
#include "platform/vbrt/Format.h"

#include <cmath>

namespace modStatisticalFunctions {

bool CopySampleValuesToArray(const clsSampleData &samples, std::vector<double> &logs, std::string &failure) {
  const long n = static_cast<long>(std::nearbyint(samples.NumberOfSamples()));
  logs.assign(static_cast<size_t>(std::max(n, 0L)) + 1, 0.0);
  for (long i = 1; i <= n; ++i) {
    const double v = samples.Value(i);
    if (v < 0) {
      failure = "A sample value of " + vbrt::GeneralNumber(v) + " has no logarithm.";
      return false;
    }
    if (v != 0)
      logs[static_cast<size_t>(i)] = std::log(v);
  }
  return true;
}

} // namespace modStatisticalFunctions
