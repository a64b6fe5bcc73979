// Settings the libraries cannot use are refused before any work file is written, and the
// work files of a run are never read stale.
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace estimationtest;

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  std::shared_ptr<clsGeospatialParameters> settings;
  clsVariographySet variography;
  estimation::SampleArrays samples = MakeSamples({{1, 1, 0, 2}, {8, 3, 0, 4}, {4, 9, 0, 6}, {9, 9, 0, 3}});
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  long gslibOption = 1;
  double gslibParameter = 0;
  bool threeD = false;

  explicit CheckRun(long scheme) : settings(MakeSettings(scheme, 10, 10, 1, 1, 0, 0, 2)) {
    SetWideSearch(*settings);
    settings->setInverseDistancePower(2);
    clsVariographyCutoff &c = variography.Cutoff(0);
    c.Nugget = 0.1;
    c.CorrelationFirst.StructureID = 1;
    c.CorrelationFirst.Contribution = 1;
    c.CorrelationFirst.MajorRange = 5;
    c.CorrelationFirst.MinorRange = 5;
    c.CorrelationFirst.ZRange = 5;
    c.CorrelationFirst.HorizontalAngle = 0;
  }
  void Go() {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const auto included = AllIncluded(*settings);
    ProgressRecorder progress;
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.variography = &variography;
    request.gslibOption = gslibOption;
    request.gslibParameter = gslibParameter;
    request.threeDimensional = threeD;
    request.showMessages = false;
    request.progress = &progress;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
  }
};

void ClearWorkFolder() {
  for (const auto &entry : fs::directory_iterator(estimation::EstimationWorkFolder()))
    fs::remove_all(entry.path());
}

struct RefusalCase {
  const char *what;
  long scheme;
  std::function<void(CheckRun &)> spoil;
  const char *description;
};

TEST(EstimationChecksTest, BadSettingsStopTheRunBeforeAnyWorkFileIsWritten) {
  const RefusalCase cases[] = {
      {"no samples", 3, [](CheckRun &r) { r.samples = MakeSamples({}); }, "There are no sample values"},
      {"zero range", 3, [](CheckRun &r) { r.variography.Cutoff(0).CorrelationFirst.MajorRange = 0; },
       "A structure"},
      {"unset anisotropy", 3,
       [](CheckRun &r) {
         r.threeD = true;
         r.variography.Cutoff(0).CorrelationFirst.ZRange = -999;
       },
       "A structure"},
      {"no structure", 3,
       [](CheckRun &r) {
         r.variography.Cutoff(0).CorrelationFirst.StructureID = 0;
         r.variography.Cutoff(0).Nugget = 0;
       },
       "The variogram model has no sill"},
      {"percentile 0", 3,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 0;
       },
       "The percentile"},
      {"percentile 1", 3,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 1;
       },
       "The percentile"},
      {"indicator percentile 0", 4,
       [](CheckRun &r) {
         r.gslibOption = 3;
         r.gslibParameter = 0;
       },
       "The percentile"},
      {"indicator kriging without cutoffs", 4, [](CheckRun &) {}, "Indicator kriging needs"},
      {"zero radius", 2, [](CheckRun &r) { r.settings->setSearchRadiusAlongMajorAxis(0); },
       "The search radius"},
      {"no vertical search in 3D", 3,
       [](CheckRun &r) {
         r.threeD = true;
         r.settings->setVerticalSearchRadius(0);
       },
       "Three-dimensional data need"},
      {"maximum below minimum", 2,
       [](CheckRun &r) {
         r.settings->setMinimumData(5);
         r.settings->setMaximumData(4);
       },
       "The maximum number"},
      {"no samples for the nearest neighbour", 1, [](CheckRun &r) { r.samples = MakeSamples({}); },
       "There are no sample values"},
  };
  for (const auto &c : cases) {
    ClearWorkFolder();
    CheckRun run(c.scheme);
    c.spoil(run);
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), -1) << c.what;
    EXPECT_EQ(run.errors.ErrorDescription().rfind(c.description, 0), 0u)
        << c.what << ": " << run.errors.ErrorDescription();
    EXPECT_TRUE(fs::is_empty(estimation::EstimationWorkFolder())) << c.what;
  }
}

// Each work file a run writes, made unwritable in turn (a folder of that name that cannot be
// replaced): the run reports the failure and hands back no estimate.
TEST(EstimationChecksTest, AWorkFileThatCannotBeWrittenFailsTheRun) {
  const std::pair<long, std::vector<const char *>> methods[] = {
      {3, {"temp.dat", "kt3d.par"}}, {2, {"temp.dat", "id.par"}}, {1, {"temp.dat", "nn.dat"}}};
  for (const auto &[scheme, files] : methods)
    for (const char *file : files) {
      ClearWorkFolder();
      const fs::path blocked = estimation::EstimationWorkFolder() / file;
      fs::create_directory(blocked);
      std::ofstream(blocked / "inside") << "x";
      CheckRun run(scheme);
      run.Go();
      EXPECT_NE(run.errors.ErrorID(), 0) << scheme << " " << file;
      for (std::size_t t = 1; t < run.estimate.size(); ++t)
        ASSERT_EQ(run.estimate[t], 0) << scheme << " " << file;
    }
  ClearWorkFolder();
}

// An output left by an earlier run is removed before each call: a call that writes nothing
// fails instead of handing back the old results.
TEST(EstimationChecksTest, AStaleOutputIsNeverReadAsACallsResult) {
  ClearWorkFolder();
  CheckRun first(3);
  first.Go();
  ASSERT_EQ(first.errors.ErrorID(), 0) << first.errors.ErrorDescription();
  ASSERT_TRUE(fs::exists(estimation::EstimationWorkFolder() / "kt3d.out"));
  // The second run's data file cannot be read by the library: all samples are trimmed
  // away, so the library writes no output.
  CheckRun second(3);
  second.samples = MakeSamples({{1, 1, 0, 1e21}, {2, 2, 0, 2e21}});
  second.Go();
  EXPECT_EQ(second.errors.ErrorID(), 53);
  EXPECT_FALSE(fs::exists(estimation::EstimationWorkFolder() / "kt3d.out"));
}

TEST(EstimationChecksTest, InverseDistanceAtASampleGivesItsValue) {
  CheckRun run(2);
  run.samples = MakeSamples({{0.5, 0.5, 0, 7}, {5.5, 0.5, 0, 1}, {0.5, 5.5, 0, 3}});
  run.Go();
  ASSERT_EQ(run.errors.ErrorID(), 0);
  EXPECT_EQ(run.estimate[1], 7);
  // Block 4 (centre 3.5, 0.5) by hand: weights 1/3², 1/2², 1/√(9+25)² on 7, 1, 3.
  const double w1 = 1.0 / 9, w2 = 1.0 / 4, w3 = 1.0 / 34;
  EXPECT_NEAR(run.estimate[4], (7 * w1 + 1 * w2 + 3 * w3) / (w1 + w2 + w3), 1e-12);
}

TEST(EstimationChecksTest, UnknownSchemeRunsNothingAndLeavesZeros) {
  CheckRun run(9);
  run.Go();
  EXPECT_EQ(run.errors.ErrorID(), 0);
  EXPECT_EQ(run.estimate, std::vector<double>(101, 0.0));
  EXPECT_EQ(run.variance, std::vector<double>(101, 0.0));
}

} // namespace
