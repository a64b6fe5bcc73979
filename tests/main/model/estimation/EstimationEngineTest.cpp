// The program's estimation driver: a run through the driver interface once installed,
// and the appending of simulated samples to the sample work file.
#include "main/model/estimation/EstimationEngine.h"
#include "main/core/clsVariographySet.h"
#include "main/model/EstimationDriver.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"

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
  const std::vector<bool> included = AllIncluded(*settings);
  model::CurrentEstimationDriver().ProduceRawContourMap({*settings, s.values, s.eastings, s.northings,
                                                         s.depths, nullptr, false, false, 1, 0, true,
                                                         included, false, &progress},
                                                        estimate, variance, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  // Block centres 0.5, 1.5, 2.5: the nearest samples hold 10, 10 (1.1 against 1.1: the first) and 30.
  EXPECT_EQ(estimate, (std::vector<double>{0, 10, 10, 30}));
  EXPECT_EQ(variance, (std::vector<double>{0, 0, 0, 0}));
}

// One super block of 50 x 50 blocks: the frame asks before the layer, after the block and
// after the last layer; the library before its first block and again before blocks 1,001 and 2,001. A cancel
// confirmed at one of the library's questions stops it inside the super block: nothing
// of the block is stored, the run ends with -1 and the window closes.
TEST(EstimationEngineTest, ACancelIsNoticedWithinASuperBlock) {
  Installed installed;
  struct Case {
    int cancelAtPump;
    long errorId;
    int pumps;
  } cases[] = {{100, 0, 6}, {2, -1, 3}, {3, -1, 4}, {4, -1, 5}};
  for (const auto &c : cases) {
    auto settings = MakeSettings(2, 50, 50);
    SetWideSearch(*settings);
    const auto s = MakeSamples({{0.5, 0.5, 0, 10}, {45, 5, 0, 20}, {5, 45, 0, 30}, {45, 45, 0, 40}});
    std::vector<double> estimate, variance;
    clsErrorReport errors;
    OwnWindows windows;
    windows.cancelAfterPumps = c.cancelAtPump;
    OwnWindowsInstalled installed(windows);
    const std::vector<bool> included = AllIncluded(*settings);
    model::CurrentEstimationDriver().ProduceRawContourMap({*settings, s.values, s.eastings, s.northings,
                                                           s.depths, nullptr, false, false, 1, 0, true,
                                                           included, false, nullptr},
                                                          estimate, variance, errors);
    EXPECT_EQ(errors.ErrorID(), c.errorId) << c.cancelAtPump << ": " << errors.ErrorDescription();
    EXPECT_EQ(windows.closed, 1) << c.cancelAtPump;
    EXPECT_EQ(windows.pumpsOfTheLast, c.pumps) << c.cancelAtPump;
    ASSERT_EQ(estimate.size(), 2501u);
    if (c.errorId == 0) {
      EXPECT_EQ(estimate[1], 10);
    } else {
      EXPECT_EQ(errors.ErrorDescription(), "");
      EXPECT_EQ(estimate[1], 0) << "the interrupted block stores nothing";
    }
  }
}

TEST(EstimationEngineTest, AppendedSamplesFollowTheWrittenOnesInTheNumberForm) {
  estimation::EstimationEngine engine;
  std::ofstream(estimation::EstimationWorkFolder() / "temp.dat", std::ios::binary) << " 1  2  0  3 \r\n";
  clsErrorReport errors;
  engine.AppendSampleLines({{10, -20, 0, 5}, {11.5, 21, 1, 0.25}}, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(ReadTempDat(), " 1  2  0  3 \r\n 10 -20  0  5 \r\n 11.5  21  1  0.25 \r\n");
}

// A simulated sample appended to the work file of a two-dimensional run takes part as the
// same sample given with the data: at the level of the blocks, where a sample at a block's
// centre is that block's estimate.
TEST(EstimationEngineTest, ASimulatedSampleAppendedInTwoDimensionsCountsAtTheBlocksLevel) {
  Installed installed;
  clsVariographySet variography;
  MakeOneSphericalStructure(variography.Cutoff(0));
  for (const long scheme : {2L, 3L}) {
    auto settings = MakeSettings(scheme, 3, 1);
    SetWideSearch(*settings);
    const auto data = MakeSamples({{0.4, 0.5, 0, 10}, {2.6, 0.5, 0, 30}});
    const auto withSimulated = MakeSamples({{0.4, 0.5, 0, 10}, {2.6, 0.5, 0, 30}, {1.5, 0.5, 0, 17}});
    auto run = [&](const estimation::SampleArrays &s, bool writeDataFile) {
      std::vector<double> estimate, variance;
      clsErrorReport errors;
      ProgressRecorder progress;
      const std::vector<bool> included = AllIncluded(*settings);
      model::CurrentEstimationDriver().ProduceRawContourMap({*settings, s.values, s.eastings, s.northings,
                                                             s.depths, &variography, false, false, 1, 0,
                                                             writeDataFile, included, false, &progress},
                                                            estimate, variance, errors);
      EXPECT_EQ(errors.ErrorID(), 0) << scheme << ": " << errors.ErrorDescription();
      return estimate;
    };
    run(data, true);
    bool appended = false;
    clsErrorReport errors;
    modGeneralModeling::AppendSimulatedSamplesToTemporaryDataFile(
        1, *settings, false, false, {0, 1.5}, {0, 0.5}, {0, 9}, {0, 17}, appended, errors);
    ASSERT_TRUE(appended) << errors.ErrorDescription();
    const std::vector<double> fromTheFile = run(data, false);
    EXPECT_EQ(fromTheFile[2], 17) << scheme;
    EXPECT_EQ(fromTheFile, run(withSimulated, true)) << scheme;
  }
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
