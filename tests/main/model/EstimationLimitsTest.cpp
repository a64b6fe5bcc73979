// The sizes an estimation may take: block and lag limits, and the memory a run needs
// against what the system has free, each refusal naming the limit or the sizes.
#include "main/model/EstimationLimits.h"
#include "platform/gislib/AvailableMemory.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(EstimationLimitsTest, BlocksAboveTheLimitAreRefusedNamingItAndTheGrid) {
  EXPECT_EQ(estimation::BlockCountRefusal(4000, 5000, 1), "");
  EXPECT_EQ(
      estimation::BlockCountRefusal(46340, 46340, 1),
      "The grid of 46340 x 46340 blocks in 1 layer(s) holds 2147395600 blocks; an estimation can take at "
      "most 20000000 blocks. Use larger blocks, fewer blocks or fewer layers and try again.");
  // Three 32-bit counts whose product is beyond any 64-bit count are still refused.
  EXPECT_NE(estimation::BlockCountRefusal(2147483647, 2147483647, 2147483647), "");
  EXPECT_NE(estimation::BlockCountRefusal(10000, 10000, 1), "");
}

TEST(EstimationLimitsTest, LagsAboveTheLimitAreRefused) {
  EXPECT_EQ(estimation::LagCountRefusal(10000), "");
  EXPECT_EQ(
      estimation::LagCountRefusal(10000000),
      "The number of lags (10000000) is above the limit of 10000 lags. Enter at most 10000 lags and try "
      "again.");
}

// Needs by hand: 20,000,000 blocks of 128 bytes are 2.56 GB; one azimuth of 100 lags holds
// 3 arrays of 32 x 110 doubles (84,480 bytes) and 64 x 102 sums of 24 bytes (156,672), and
// the result lists 11 x 6 x 3 x 105 doubles (166,320).
TEST(EstimationLimitsTest, MemoryNeedsAreRefusedWhenTheSystemHasLessFree) {
  EXPECT_EQ(estimation::EstimationMemory(20000000), 2.56e9);
  EXPECT_EQ(estimation::VariogramMemory(100, 1), 84480.0 + 156672.0 + 166320.0);
  EXPECT_EQ(estimation::VariogramMemory(100, 3), 3 * (84480.0 + 156672.0) + 166320.0);
  EXPECT_EQ(estimation::MemoryRefusal(2.56e9, 2.56e9, "The estimation of 20000000 blocks"), "");
  EXPECT_EQ(estimation::MemoryRefusal(2.56e9, 1.2e9, "The estimation of 20000000 blocks"),
            "The estimation of 20000000 blocks needs about 2.6 GB of memory, but only 1.2 GB are free. Close "
            "other programs or make the computation smaller, and try again.");
  EXPECT_EQ(
      estimation::MemoryRefusal(4e8, 3.1e8, "The experimental variogram of 10000 lags"),
      "The experimental variogram of 10000 lags needs about 400 MB of memory, but only 310 MB are free. "
      "Close other programs or make the computation smaller, and try again.");
}

// What is free: the system's estimate, bounded by the room left in a control group, and
// nothing refused when neither can be read.
TEST(EstimationLimitsTest, AvailableMemoryIsTheSystemsEstimateBoundedByTheControlGroup) {
  const std::string meminfo = "MemTotal:       24000000 kB\nMemFree:         1000000 kB\n"
                              "MemAvailable:   20000000 kB\nBuffers:          100 kB\n";
  EXPECT_EQ(gislib::AvailableMemory(meminfo, "", ""), 20000000.0 * 1024);
  EXPECT_EQ(gislib::AvailableMemory(meminfo, "max\n", "5000\n"), 20000000.0 * 1024);
  EXPECT_EQ(gislib::AvailableMemory(meminfo, "8000000000\n", "3000000000\n"), 5e9);
  EXPECT_EQ(gislib::AvailableMemory(meminfo, "1000\n", "3000\n"), 0);
  EXPECT_EQ(gislib::AvailableMemory("", "", ""), std::numeric_limits<double>::infinity());
  EXPECT_GT(gislib::AvailableMemory(), 0);
}

} // namespace
