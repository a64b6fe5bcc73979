// The variogram fit's minimiser: it finds the least of a bowl, and a search whose simplex stops
// changing (a coordinate so far from 0 that its points lie a unit in the last place apart, more
// than the 1e-11 it waits for) ends there instead of repeating the same step to its last iteration.
#include "platform/variography/NelderMead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(NelderMead, FindsTheLeastOfABowl) {
  long calls = 0;
  const auto bowl = [&](const std::vector<double> &x) {
    ++calls;
    return (x[0] - 1.0) * (x[0] - 1.0) + 10.0 * (x[1] + 2.0) * (x[1] + 2.0);
  };
  const std::vector<double> least = variography::NelderMead(bowl, {3.0, 4.0}, 0.5);
  ASSERT_EQ(least.size(), 2u);
  EXPECT_NEAR(least[0], 1.0, 1e-6);
  EXPECT_NEAR(least[1], -2.0, 1e-6);
  EXPECT_GT(calls, 0);
}

// The fit's objective does not change with a range beyond its clamp (here 1e3), so a logarithm
// of a range can run to 1.6E+08 (as a damaged work file made it); there the double next to a
// coordinate is 3E-08 away, the simplex can never get below 1e-11 and, once it stops changing,
// each iteration gives it back.
TEST(NelderMead, ASimplexThatStopsChangingEndsTheSearch) {
  long calls = 0;
  const auto flatInTheLast = [&](const std::vector<double> &x) {
    ++calls;
    const double range = std::clamp(std::exp(x[2]), 1e-6, 1e3);
    return (x[0] - 1.0) * (x[0] - 1.0) + 2.0 * (x[1] - 2.0) * (x[1] - 2.0) + 1e-3 * range;
  };
  const std::vector<double> least = variography::NelderMead(flatInTheLast, {2.0, 2.0, 1.6e8}, 0.5);
  ASSERT_EQ(least.size(), 3u);
  EXPECT_NEAR(least[0], 1.0, 1e-6);
  EXPECT_NEAR(least[1], 2.0, 1e-6);
  // Each of the 4000 iterations asks for one value at least: fewer calls mean the search ended
  // when its simplex stopped changing.
  EXPECT_LT(calls, 4000);
}

} // namespace
