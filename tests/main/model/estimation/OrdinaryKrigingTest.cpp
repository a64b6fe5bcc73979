// The percentile estimate of ordinary kriging: the kriged value plus the standard normal
// quantile of the percentile times the kriging standard error (of the logarithms, then
// back-transformed, for log-normal data); blocks without an estimate stay without one.
#include <gtest/gtest.h>

#include "main/model/estimation/OrdinaryKriging.h"

namespace {

TEST(KrigingPercentileValues, EstimatePlusTheNormalQuantileTimesTheStandardError) {
  modGeneralModeling::OrdinaryKrigingResults results;
  results.kriged = {0, 10, -999, -1e20, 10};
  results.variance = {0, 4, 0, 0, 4};
  std::vector<double> estimate;
  modGeneralModeling::CalculateKrigingPercentileValues(results, false, 0.95, estimate);
  ASSERT_EQ(estimate.size(), 5u);
  EXPECT_NEAR(estimate[1], 13.28970725390294, 1e-9); // R: 10 + 2 * qnorm(0.95)
  EXPECT_EQ(estimate[2], -1e20);
  EXPECT_EQ(estimate[3], -1e20);
  modGeneralModeling::CalculateKrigingPercentileValues(results, false, 0.5, estimate);
  EXPECT_NEAR(estimate[4], 10, 1e-12) << "the median is the estimate itself";
}

TEST(KrigingPercentileValues, LogNormalDataTakeThePercentileOfTheLogarithms) {
  modGeneralModeling::OrdinaryKrigingResults results;
  results.kriged = {0, 3};
  results.logKriged = {0, 1};
  results.logVariance = {0, 0.25};
  std::vector<double> estimate;
  modGeneralModeling::CalculateKrigingPercentileValues(results, true, 0.8, estimate);
  EXPECT_NEAR(estimate[1], 4.140475419145248, 1e-9); // R: exp(1 + qnorm(0.8) * 0.5)
}

} // namespace
