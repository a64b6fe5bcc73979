// A new project's search over samples at three depths: the default vertical radius reaches
// every sample of the layer the project lays over the depths, from the depth where its
// blocks are estimated. Kriging with it equals ordinary kriging with all samples, solved
// here directly; the former default (half the depth range) left the top samples out
// without a word, which the closing check now tells.
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/project/LayerDesignTables.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

// tests/fixtures/estimation/three_depths.csv: 9 samples at each of the depths 0, 0.75 and 1.5.
estimation::SampleArrays ThreeDepths() {
  std::ifstream in(FixturePath("three_depths.csv"));
  std::string line;
  std::getline(in, line);
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream items(line);
    double x, y, z, v;
    if (items >> x >> y >> z >> v)
      rows.push_back({x, y, z, v});
  }
  return MakeSamples(rows);
}

constexpr double kNugget = 0.5, kSill = 300, kRange = 150;

double Covariance(double h) {
  if (h == 0)
    return kNugget + kSill;
  if (h >= kRange)
    return 0;
  const double r = h / kRange;
  return kSill * (1 - 1.5 * r + 0.5 * r * r * r);
}

struct NewProjectRun {
  estimation::SampleArrays samples = ThreeDepths();
  std::shared_ptr<clsGeospatialParameters> settings = MakeSettings(3, 10, 10, 1, 10);
  clsVariographySet variography;
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  std::string note;
  forms::ScriptedResponder responder;

  NewProjectRun() {
    // The settings and the layer a new project gets over these samples.
    clsRemedialDesign remedial;
    double dose = 0, cost = 0;
    bool ok = false;
    modDatabaseOperations::SetDefaultGeospatialParameters(7, 5, 94, 98, 0, 1.5, *settings, remedial, dose,
                                                          cost, 1, ok);
    EXPECT_TRUE(ok);
    settings->setLayers(modDatabaseOperations::CreateEvenlySpacedLayers(0, 1.5, 1));
    // Every sample horizontally within reach and in every neighbourhood: only the vertical
    // radius can leave one out.
    settings->setSearchRadiusAlongMajorAxis(1000);
    settings->setSearchRadiusAlongMinorAxis(1000);
    settings->setMaximumData(100);
    SetSphericalModel(variography.Cutoff(0), kNugget, kSill, kRange);
  }
  void Krige(bool showMessages) {
    forms::ScopedResponder scope(responder);
    ProduceMap(*settings, samples, {&variography, true, false, showMessages, &note}, estimate, variance,
               errors);
  }
  // The largest difference of a block from kriging with all samples at the layer's middle.
  double LargestDifferenceFromAllSamples() const {
    double largest = 0;
    for (long j = 1; j <= 10; ++j)
      for (long i = 1; i <= 10; ++i) {
        const double expected = KrigedWithAllSamples(
            samples, [](double dx, double dy, double dz) { return Covariance(std::hypot(dx, dy, dz)); },
            10.0 * i - 5, 10.0 * j - 5, 0.825);
        largest = std::max(largest, std::fabs(estimate[std::size_t(10 * (j - 1) + i)] - expected));
      }
    return largest;
  }
};

TEST(DefaultVerticalSearchTest, EverySampleOfTheLayerTakesPartAsInKrigingWithAllSamples) {
  NewProjectRun run;
  EXPECT_NEAR(run.settings->VerticalSearchRadius(), 1.65, 1e-12);
  run.Krige(true);
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  EXPECT_LT(run.LargestDifferenceFromAllSamples(), 1e-9);
  EXPECT_EQ(run.note, "");
  EXPECT_TRUE(run.responder.promptTexts().isEmpty()) << run.responder.promptTexts().join("|").toStdString();
}

// The former default, half the depth range: the 9 samples at depth 0 lie 0.825 above the
// blocks, beyond the radius of 0.75 from every block. The map is not kriging with all
// samples, and the closing message and the picture's note say how many samples took no part
// and why. The nearest block centre of the farthest of them lies sqrt(34) away
// horizontally: 0.825 / sqrt(1 - 34 / 1000²) = 0.825014 reaches it, 0.826 rounded up.
TEST(DefaultVerticalSearchTest, SamplesBeyondTheVerticalRadiusAreToldOf) {
  NewProjectRun run;
  run.settings->setVerticalSearchRadius(0.75);
  run.Krige(true);
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  EXPECT_GT(run.LargestDifferenceFromAllSamples(), 1);
  EXPECT_EQ(run.note, "Not used: 9 of 27 samples of layer 1 (beyond the vertical search radius)");
  EXPECT_EQ(
      run.responder.promptTexts(),
      QStringList{"9 of the 27 samples in layer 1 (depth 0 to 1.65) lie too far above or below the depth "
                  "where its blocks are estimated (0.825) for the search of any block to reach them "
                  "(vertical search radius 0.75): they took no part in the layer's estimates.\nTo use "
                  "them, set the vertical search radius (V Radius, Search Neighborhood) to at least 0.826 "
                  "and make the picture again."});
  // With the advised radius each of them takes part (in the blocks nearest it), and nothing
  // is told. At exactly their height above the blocks none is found: the ellipsoid reaches
  // that high straight above a block only, and none lies on a block centre.
  for (const auto &[radius, note] :
       {std::pair{0.826, ""}, std::pair{0.825, "Not used: 9 of 27 samples of layer 1 "
                                               "(beyond the vertical search radius)"}}) {
    NewProjectRun advised;
    advised.settings->setVerticalSearchRadius(radius);
    advised.Krige(true);
    EXPECT_EQ(advised.note, note) << radius;
    EXPECT_EQ(advised.responder.promptTexts().size(), std::string(note).empty() ? 0 : 1) << radius;
  }
}

} // namespace
