// The estimation in process against the run through the work files: every method, in the
// plane and in depth, with the log-normal and percentile options and the reductions of
// indicator kriging, over a grid of several super blocks with a layer left out, gives the
// same numbers bit for bit, and leaves the work files as they were.
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

using namespace estimationtest;

namespace {

// 60 x 55 blocks: one full super block of 50 x 50, a partial east column, a partial north
// row and a corner; three layers of thickness 2, the middle one not interpolated.
constexpr long kNx = 60, kNy = 55;

struct PathCase {
  const char *name;
  long scheme;
  bool threeDimensional = false;
  bool logNormal = false;
  long option = 1;
  double parameter = 0;
  long octant = 0;
};

// Scattered samples with positive skewed values, one pair of them at one place with one value.
estimation::SampleArrays ScatteredSamples() {
  std::mt19937 generator(20240611);
  std::uniform_real_distribution<double> x(0, kNx), y(0, kNy), z(0, 6);
  std::lognormal_distribution<double> value(0, 0.8);
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < 140; ++i)
    rows.push_back({x(generator), y(generator), z(generator), value(generator)});
  rows.push_back(rows[7]);
  return MakeSamples(rows);
}

clsVariographyCutoff Model(double cutoff, double nugget, double range, double minor, double contribution) {
  clsVariographyCutoff c;
  c.Cutoff = cutoff;
  c.Nugget = nugget;
  clsCorrelationStructure &s = c.CorrelationFirst;
  s.StructureID = 1;
  s.MajorRange = range;
  s.MinorRange = minor;
  s.ZRange = 3;
  s.Contribution = contribution;
  s.HorizontalAngle = 20;
  s.VerticalAngle = 5;
  s.RotationAboutMajorAxis = 0;
  clsCorrelationStructure &t = c.CorrelationSecond;
  t.StructureID = 2;
  t.MajorRange = 2 * range;
  t.MinorRange = 2 * range;
  t.ZRange = 6;
  t.Contribution = contribution / 3;
  t.HorizontalAngle = 0;
  t.VerticalAngle = 0;
  t.RotationAboutMajorAxis = 0;
  return c;
}

clsVariographySet Variography() {
  clsVariographySet set;
  set.Cutoff(0) = Model(0, 0.05, 15, 10, 0.8);
  set.AddCutoff(Model(0.6, 0.02, 12, 9, 0.2));
  set.AddCutoff(Model(1.0, 0.03, 14, 9, 0.22));
  set.AddCutoff(Model(2.0, 0.02, 10, 10, 0.15));
  return set;
}

struct Estimates {
  std::vector<double> estimate, variance;
};

Estimates Estimate(const PathCase &c, bool inProcess) {
  auto settings = MakeSettings(c.scheme, kNx, kNy, 3, 1, 0, 0, 2, {2});
  settings->setSearchRadiusAlongMajorAxis(12);
  settings->setSearchRadiusAlongMinorAxis(8);
  settings->setVerticalSearchRadius(3);
  settings->setMajorAxisHorizontalSearchAngle(20);
  settings->setMinimumData(2);
  settings->setMaximumData(10);
  settings->setOctant(c.octant);
  settings->setInverseDistancePower(2);
  const clsVariographySet variography = Variography();
  const estimation::SampleArrays samples = ScatteredSamples();
  const std::vector<bool> included = AllIncluded(*settings);
  modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
  request.variography = &variography;
  request.logNormal = c.logNormal;
  request.threeDimensional = c.threeDimensional;
  request.gslibOption = c.option;
  request.gslibParameter = c.parameter;
  request.showMessages = false;
  request.inProcess = inProcess;
  ProgressRecorder progress;
  request.progress = &progress;
  Estimates out;
  clsErrorReport errors;
  modGeneralModeling::ProduceRawContourMap(request, out.estimate, out.variance, errors);
  EXPECT_EQ(errors.ErrorID(), 0) << c.name << (inProcess ? " in process: " : " through files: ")
                                 << errors.ErrorDescription();
  return out;
}

TEST(InProcessEstimation, GivesTheNumbersOfTheRunThroughTheWorkFilesBitForBit) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const PathCase cases[] = {
      {"nearest neighbour", 1},
      {"nearest neighbour in depth", 1, true},
      {"inverse distance", 2},
      {"inverse distance in depth with octants", 2, true, false, 1, 0, 2},
      {"ordinary kriging", 3},
      {"ordinary kriging in depth", 3, true},
      {"log-normal kriging", 3, false, true},
      {"kriging percentile", 3, false, false, 3, 0.3},
      {"log-normal kriging percentile in depth", 3, true, true, 3, 0.8},
      {"indicator kriging mean", 4},
      {"indicator kriging mean in depth", 4, true},
      {"indicator kriging percentile", 4, false, false, 3, 0.7},
      {"indicator kriging variance", 4, false, false, 0, 0},
      {"indicator kriging exceedance", 4, false, false, 2, 1.5},
      {"natural neighbour", 5},
  };
  for (const PathCase &c : cases) {
    const Estimates throughFiles = Estimate(c, false);
    std::ofstream(estimation::EstimationWorkFolder() / "temp.dat", std::ios::binary) << " 1  2  0  3 \r\n";
    const auto filesBefore = WorkFolderFiles();
    const Estimates inProcess = Estimate(c, true);
    EXPECT_EQ(WorkFolderFiles(), filesBefore) << c.name;
    EXPECT_TRUE(BitIdentical(inProcess.estimate, throughFiles.estimate)) << c.name;
    EXPECT_TRUE(BitIdentical(inProcess.variance, throughFiles.variance)) << c.name;
    // A real map of the three layers, with many values.
    EXPECT_EQ(throughFiles.estimate.size(), std::size_t(3 * kNx * kNy + 1)) << c.name;
    const std::set<double> distinct(throughFiles.estimate.begin(), throughFiles.estimate.end());
    EXPECT_GT(distinct.size(), 100u) << c.name;
  }
}

} // namespace
