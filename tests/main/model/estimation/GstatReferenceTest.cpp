// Estimates of a whole map through the driver, the work files and the libraries, compared
// with gstat on the same samples, model and search. The reference values were computed in
// R (gstat 2.1-0) by tests/reference/gstat/estimation_reference.R: krige(v ~ 1, nmax = 16,
// maxdist = 25) with vgm(1.2, "Sph", 30, nugget = 0.3); krige(log(v) ~ 1, nmax = 20,
// maxdist = 30) with vgm(0.15, "Exp", 12, nugget = 0.02) back-transformed there with
// exp(m + s2/2), exp(2m + s2)(exp(s2) - 1) and the 0.8 quantile exp(m + qnorm(0.8) s);
// idw(idp = 2, nmax = 12, maxdist = 6, nmin = 3); idw(idp = 3, nmax = 8, maxdist = 40);
// idw(nmax = 1) for the nearest neighbour.
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace estimationtest;

namespace {

// The reference grid: 60 x 55 unit blocks from (0, 0), so one full super block, a partial
// east column of 10, a partial north row of 5 and a corner; two layers, both estimated.
constexpr long kNx = 60, kNy = 55;

struct MapRun {
  std::shared_ptr<clsGeospatialParameters> settings;
  clsVariographySet variography;
  estimation::SampleArrays samples = ReferenceSamples();
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  bool logNormal = false;
  long gslibOption = 1;
  double gslibParameter = 0;

  explicit MapRun(long scheme) : settings(MakeSettings(scheme, kNx, kNy, 2, 1, 0, 0, 2)) {}
  void Search(long maxData, double radius, long minData = 1) {
    settings->setMaximumData(maxData);
    settings->setMinimumData(minData);
    settings->setSearchRadiusAlongMajorAxis(radius);
    settings->setSearchRadiusAlongMinorAxis(radius);
    settings->setVerticalSearchRadius(radius);
  }
  void Model(double nugget, double type, double contribution, double range) {
    clsVariographyCutoff &c = variography.Cutoff(0);
    c.Nugget = nugget;
    c.CorrelationFirst.StructureID = type;
    c.CorrelationFirst.Contribution = contribution;
    c.CorrelationFirst.MajorRange = range;
    c.CorrelationFirst.MinorRange = range;
    c.CorrelationFirst.HorizontalAngle = 0;
  }
  void Run() {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const auto included = AllIncluded(*settings);
    ProgressRecorder progress;
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.variography = &variography;
    request.logNormal = logNormal;
    request.gslibOption = gslibOption;
    request.gslibParameter = gslibParameter;
    request.showMessages = false;
    request.progress = &progress;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
  }
};

// Every block of both layers against the reference column (NA: unestimated, -1e20).
void ExpectColumn(const std::vector<double> &actual, const std::string &column, double relativeTolerance) {
  const auto expected = LoadReferenceGrid().Column(column);
  ASSERT_EQ(expected.size(), std::size_t(kNx * kNy));
  ASSERT_EQ(actual.size(), std::size_t(2 * kNx * kNy + 1));
  for (long layer = 0; layer < 2; ++layer)
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const double value = actual[std::size_t(layer * kNx * kNy) + i + 1];
      if (std::isnan(expected[i]))
        ASSERT_EQ(value, -1e20) << column << " block " << i + 1;
      else
        ASSERT_NEAR(value, expected[i], relativeTolerance * (1 + std::abs(expected[i])))
            << column << " block " << i + 1 << " layer " << layer + 1;
    }
}

TEST(GstatReferenceTest, OrdinaryKrigingMatchesKrigeEstimatesAndVariances) {
  MapRun run(3);
  run.Search(16, 25);
  run.Model(0.3, 1, 1.2, 30);
  run.Run();
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ExpectColumn(run.estimate, "ok_pred", 1e-7);
  ExpectColumn(run.variance, "ok_var", 1e-7);
}

TEST(GstatReferenceTest, LogNormalKrigingBackTransformsAsTheLognormalMoments) {
  MapRun run(3);
  run.Search(20, 30);
  run.Model(0.02, 2, 0.15, 12);
  run.logNormal = true;
  run.Run();
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ExpectColumn(run.estimate, "ln_mean", 1e-7);
  ExpectColumn(run.variance, "ln_var", 1e-6);
}

TEST(GstatReferenceTest, LogNormalPercentileIsTheQuantileOfTheLognormal) {
  MapRun run(3);
  run.Search(20, 30);
  run.Model(0.02, 2, 0.15, 12);
  run.logNormal = true;
  run.gslibOption = 3;
  run.gslibParameter = 0.8;
  run.Run();
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ExpectColumn(run.estimate, "ln_p80", 1e-7);
}

TEST(GstatReferenceTest, PercentileOneHalfGivesTheKrigedValues) {
  MapRun run(3);
  run.Search(16, 25);
  run.Model(0.3, 1, 1.2, 30);
  run.gslibOption = 3;
  run.gslibParameter = 0.5;
  run.Run();
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ExpectColumn(run.estimate, "ok_pred", 1e-7);
}

TEST(GstatReferenceTest, InverseDistanceMatchesIdwWithItsPowerAndSearch) {
  struct Case {
    double power;
    long maxData, minData;
    double radius;
    const char *column;
  } cases[] = {{2, 12, 3, 6, "idw2"}, {3, 8, 1, 40, "idw3"}};
  for (const auto &c : cases) {
    MapRun run(2);
    run.Search(c.maxData, c.radius, c.minData);
    run.settings->setInverseDistancePower(c.power);
    run.Run();
    ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
    ExpectColumn(run.estimate, c.column, 1e-7);
  }
}

TEST(GstatReferenceTest, NearestNeighbourGivesTheNearestSamplesValue) {
  MapRun run(1);
  run.Run();
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ExpectColumn(run.estimate, "nn", 0);
}

} // namespace
