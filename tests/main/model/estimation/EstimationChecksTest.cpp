// Settings the libraries cannot use are refused before any work file is written, and the
// work files of a run are never read stale.
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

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
  bool logNormal = false;
  bool inProcess = false;
  int progressUnloads = 0; // of the last run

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
    // The run shows a window of its own, which it closes however it ends.
    OwnWindows windows;
    OwnWindowsInstalled installed(windows);
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.variography = &variography;
    request.gslibOption = gslibOption;
    request.gslibParameter = gslibParameter;
    request.threeDimensional = threeD;
    request.logNormal = logNormal;
    request.inProcess = inProcess;
    request.showMessages = false;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    progressUnloads = windows.closed;
  }
};

// The run through the work files and the one in process, which must fail and succeed alike.
constexpr bool kBothPaths[] = {false, true};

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
      {"an infinite value", 2,
       [](CheckRun &r) { r.samples.values[2] = std::numeric_limits<double>::infinity(); },
       "The sample at easting 8, northing 3, depth 0 has the value"},
      {"an easting that is not a number", 1, [](CheckRun &r) { r.samples.eastings[4] = std::nan(""); },
       "The sample at easting"},
      {"a value beyond what kriging takes", 3, [](CheckRun &r) { r.samples.values[3] = 1.7e308; },
       "1 sample value(s) lie outside the range kriging can use (-1e20 to 1e20), the first 1.7E+308 at "
       "easting 4, northing 9, depth 0."},
      {"indicator kriging of values beyond its range", 4,
       [](CheckRun &r) {
         r.samples.values[1] = -1e20;
         r.samples.values[2] = 2e20;
       },
       "2 sample value(s) lie outside the range kriging can use"},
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
  // The library refuses the second run's samples (two at one place with different values),
  // so it writes no output.
  CheckRun second(3);
  second.samples = MakeSamples({{1, 1, 0, 1}, {1, 1, 0, 2}});
  second.Go();
  EXPECT_EQ(second.errors.ErrorID(), 53);
  EXPECT_FALSE(fs::exists(estimation::EstimationWorkFolder() / "kt3d.out"));
}

// A library call that writes nothing is told in the analyst's words: the method, the
// library's reason and what to do, never the work file's name or the runtime's text; in
// process as through the work files.
TEST(EstimationChecksTest, AFailedLibraryCallSaysWhatHappenedAndWhatToDo) {
  const std::pair<long, const char *> methods[] = {{3, "Ordinary kriging stopped without estimating the "
                                                       "blocks: two samples lie at one place (1, 1, 0) with "
                                                       "different values (1 and 2)"},
                                                   {2, "Inverse distance stopped without estimating the "
                                                       "blocks: "}};
  for (const bool inProcess : kBothPaths)
    for (const auto &[scheme, start] : methods) {
      CheckRun run(scheme);
      run.inProcess = inProcess;
      run.samples = MakeSamples({{1, 1, 0, 1}, {1, 1, 0, 2}});
      if (scheme == 2)
        run.settings->setMaximumData(1001); // more than the library takes in one search
      run.Go();
      const std::string d = run.errors.ErrorDescription();
      EXPECT_EQ(run.errors.ErrorID(), 53) << inProcess << ": " << d;
      EXPECT_EQ(d.rfind(start, 0), 0u) << inProcess << ": " << d;
      EXPECT_NE(d.find("Check the sample values and the estimation settings"), std::string::npos) << d;
      for (const char *internal : {"File not found", ".out", "No output written"})
        EXPECT_EQ(d.find(internal), std::string::npos) << internal << ": " << d;
    }
}

// Log-normal kriging with a sill of 1e308: the back-transform exp(m + v/2) of every block
// overflows. The run fails with the overflow and says where, instead of handing on
// infinite estimates as a map.
TEST(EstimationChecksTest, EstimatesThatAreNotFiniteFailTheRun) {
  for (const bool inProcess : kBothPaths) {
    CheckRun run(3);
    run.logNormal = true;
    run.inProcess = inProcess;
    clsVariographyCutoff &c = run.variography.Cutoff(0);
    c.Nugget = 0;
    c.CorrelationFirst.Contribution = 1e308;
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 6) << inProcess;
    EXPECT_EQ(
        run.errors.ErrorDescription().rfind("The estimates of 100 block(s) are not finite numbers (the first "
                                            "in layer 1, row 1, column 1)",
                                            0),
        0u)
        << inProcess << ": " << run.errors.ErrorDescription();
    EXPECT_EQ(run.progressUnloads, 1) << inProcess;
    // The same samples under a sill of 1 are estimated.
    c.CorrelationFirst.Contribution = 1;
    run.errors = clsErrorReport();
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 0) << inProcess << ": " << run.errors.ErrorDescription();
  }
}

// Nearest neighbour with samples so far away that every distance overflows: each block is
// left unestimated (-1e20) instead of taking a value from before the sample arrays, in
// process as through the work files.
TEST(EstimationChecksTest, SamplesBeyondAnyFiniteDistanceLeaveTheNearestNeighbourBlocksUnestimated) {
  for (const bool inProcess : kBothPaths) {
    CheckRun run(1);
    run.inProcess = inProcess;
    run.samples = MakeSamples({{1e300, 1, 0, 2}, {-1e300, 3, 0, 4}});
    run.Go();
    EXPECT_EQ(run.errors.ErrorID(), 0) << inProcess << ": " << run.errors.ErrorDescription();
    ASSERT_EQ(run.estimate.size(), 101u);
    for (std::size_t t = 1; t < run.estimate.size(); ++t)
      ASSERT_EQ(run.estimate[t], -1e20) << inProcess << ": " << t;
  }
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
