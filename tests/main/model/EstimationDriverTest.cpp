/*
 * Checks the default estimation driver and the exchange of one driver for another. The default
 * answers both operations with an error and leaves the caller's arrays alone. Installing a driver
 * returns the one it replaces, and installing null brings the default back. The tests expect the
 * default to be current when they start, so a test that installs another has to restore it.
 */
#include "main/model/EstimationDriver.h"

#include <gtest/gtest.h>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/EstimationDriverStandIn.h"

namespace {

TEST(EstimationDriver, StandInEstimatesNothingAndSaysItIsNotAvailableYet) {
  model::EstimationDriver &driver = model::CurrentEstimationDriver();
  // Casting a pointer gives null for another driver type, where casting the reference would throw.
  ASSERT_NE(dynamic_cast<model::EstimationDriverStandIn *>(&driver), nullptr);
  clsGeospatialParameters settings;
  settings.setChosenInterpolationScheme(2);
  std::vector<double> samples{0, 1, 2};
  // 7 and 8 are markers: finding them unchanged afterwards shows that the refused run wrote no
  // results.
  std::vector<double> estimate{0, 7}, variance{0, 8};
  clsErrorReport errors;
  const std::vector<bool> included{false, true};
  driver.ProduceRawContourMap({settings, samples, samples, samples, samples, nullptr, false, false, 1, 1.0,
                               true, included, false, nullptr},
                              estimate, variance, errors);
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_EQ(errors.ErrorDescription(), "Estimation is not available yet.");
  EXPECT_EQ(estimate, (std::vector<double>{0, 7}));
  EXPECT_EQ(variance, (std::vector<double>{0, 8}));
}

TEST(EstimationDriver, StandInAppendsNothingAndSaysItIsNotAvailableYet) {
  clsErrorReport errors;
  model::CurrentEstimationDriver().AppendSampleLines({{10.5, 20, 1, 3.2}}, errors);
  EXPECT_NE(errors.ErrorID(), 0);
  EXPECT_EQ(errors.ErrorDescription(), "Estimation is not available yet.");
}

// Counts the runs that reach it and touches neither outputs nor errors, which is enough to show
// which driver was called.
class CountingDriver : public model::EstimationDriver {
public:
  void ProduceRawContourMap(const model::EstimationRun &, std::vector<double> &, std::vector<double> &,
                            clsErrorReport &) override {
    ++runs;
  }
  void AppendSampleLines(const std::vector<model::SampleFileLine> &, clsErrorReport &) override {}
  int runs = 0;
};

TEST(EstimationDriver, InstalledDriverServesUntilTheDefaultIsRestored) {
  // A local object, installed by address: it has to be replaced before the test returns, or the
  // current driver would dangle. The checks are EXPECT and not ASSERT, so a failure cannot skip
  // the restoring call.
  CountingDriver counting;
  EXPECT_NE(dynamic_cast<model::EstimationDriverStandIn *>(model::SetEstimationDriver(&counting)), nullptr);
  clsGeospatialParameters settings;
  // Only the unused entry 0, so the run describes no samples.
  std::vector<double> none{0}, estimate, variance;
  clsErrorReport errors;
  const std::vector<bool> included{false};
  model::CurrentEstimationDriver().ProduceRawContourMap(
      {settings, none, none, none, none, nullptr, false, false, 1, 1.0, false, included, false, nullptr},
      estimate, variance, errors);
  EXPECT_EQ(counting.runs, 1);
  // Does two jobs: it restores the default and shows that the replaced driver is handed back.
  EXPECT_EQ(model::SetEstimationDriver(nullptr), &counting);
  EXPECT_NE(dynamic_cast<model::EstimationDriverStandIn *>(&model::CurrentEstimationDriver()), nullptr);
}

} // namespace
