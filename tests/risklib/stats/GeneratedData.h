#pragma once
// The generated data sets the statistics are compared with R on; the same formulas are in
// the R commands quoted by the tests. Both repeat values (ties).
#include <vector>

namespace statstest {

// ((1:n * 37) %% 101) / 10 + 0.5
inline std::vector<double> Spread(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i)
    values.push_back(((i * 37) % 101) / 10.0 + 0.5);
  return values;
}

// ((1:n * 53) %% 17) + 1
inline std::vector<double> Steps(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i)
    values.push_back(((i * 53) % 17) + 1.0);
  return values;
}

} // namespace statstest
