// The program's estimation driver: a run through the driver interface once installed,
// and the appending of simulated samples to the sample work file.
#include "main/model/estimation/EstimationEngine.h"
#include "main/model/EstimationDriver.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

namespace fs = std::filesystem;

std::string ReadTempDat() {
  std::ifstream in(estimation::EstimationWorkFolder() / "temp.dat", std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

struct Installed {
  model::EstimationDriver *previous;
  Installed() : previous(&model::CurrentEstimationDriver()) { estimation::InstallEstimationEngine(); }
  ~Installed() {
    model::SetEstimationDriver(previous == &model::CurrentEstimationDriver() ? nullptr : previous);
  }
};

TEST(EstimationEngineTest, OnceInstalledTheDriverEstimatesTheGrid) {
  Installed installed;
  auto settings = MakeSettings(1, 3, 1);
  const auto s = MakeSamples({{0.4, 0.5, 0, 10}, {2.6, 0.5, 0, 30}});
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  ProgressRecorder progress;
  model::CurrentEstimationDriver().ProduceRawContourMap(
      *settings, s.values, s.eastings, s.northings, s.depths, nullptr, false, false, 1, 0, true, estimate,
      variance, AllIncluded(*settings), false, errors, &progress);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  // Block centres 0.5, 1.5, 2.5: the nearest samples hold 10, 10 (1.1 against 1.1: the first) and 30.
  EXPECT_EQ(estimate, (std::vector<double>{0, 10, 10, 30}));
  EXPECT_EQ(variance, (std::vector<double>{0, 0, 0, 0}));
}

TEST(EstimationEngineTest, AppendedSamplesFollowTheWrittenOnesInTheNumberForm) {
  estimation::EstimationEngine engine;
  std::ofstream(estimation::EstimationWorkFolder() / "temp.dat", std::ios::binary) << " 1  2  0  3 \r\n";
  clsErrorReport errors;
  engine.AppendSampleLines({{10, -20, 0, 5}, {11.5, 21, 1, 0.25}}, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(ReadTempDat(), " 1  2  0  3 \r\n 10 -20  0  5 \r\n 11.5  21  1  0.25 \r\n");
}

TEST(EstimationEngineTest, AppendingWithoutASampleFileFailsAndWritesNothing) {
  estimation::EstimationEngine engine;
  fs::remove(estimation::EstimationWorkFolder() / "temp.dat");
  clsErrorReport errors;
  engine.AppendSampleLines({{10, 20, 0, 5}}, errors);
  EXPECT_EQ(errors.ErrorID(), 53);
  EXPECT_FALSE(fs::exists(estimation::EstimationWorkFolder() / "temp.dat"));
}

} // namespace
