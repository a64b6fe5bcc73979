// Natural neighbour through the driver: tiles of 500 blocks, the properties of Sibson
// interpolation that can be checked by hand, and the reading of the library's output.
#include "main/model/estimation/NaturalNeighbour.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

#include <QTemporaryDir>
#include <cmath>
#include <fstream>

using namespace estimationtest;

namespace {

// Runs natural neighbour estimation on small grids and compares the blocks with values known in
// advance. NaturalRun makes the whole map in its constructor, so a test builds one, looks at its
// errors first and then reads the estimates. Other tests call the estimate at a single point, or
// hand the grid reader a file written on the spot. Estimates count from 1, along a row and then
// row by row and layer by layer, and -1e20 marks a block without a value.
struct NaturalRun {
  std::shared_ptr<clsGeospatialParameters> settings;
  estimation::SampleArrays samples;
  std::vector<double> estimate, variance;
  clsErrorReport errors;
  ProgressRecorder progress;
  NaturalRun(std::shared_ptr<clsGeospatialParameters> s, estimation::SampleArrays a)
      : settings(std::move(s)), samples(std::move(a)) {
    // Declared before the scope that refers to it, so that it is destroyed after it; both last
    // only for the run.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const auto included = AllIncluded(*settings);
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.showMessages = false;
    request.progress = &progress;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
  }
};

// A linear field sampled on a jittered lattice that covers the grid's hull.
estimation::SampleArrays LinearField(double width, double height) {
  std::vector<std::vector<double>> points;
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 6; ++j) {
      // The shift is dropped on the outer columns and rows, so the hull stays the full rectangle
      // and no block centre falls outside it. With a width of 600, column 2 moves from 150 to
      // 150.37 and column 3 from 225 to 224.63, which makes the spacing uneven.
      const double x = width * i / 8 + ((i % 3) - 1) * 0.37 * (i > 0 && i < 8);
      const double y = height * j / 6 + ((j % 2) - 0.5) * 0.41 * (j > 0 && j < 6);
      points.push_back({x, y, 0, 3 + 0.5 * x - 0.25 * y});
    }
  return MakeSamples(points);
}

TEST(NaturalNeighbourTest, ReproducesALinearFieldOverTwoTilesAndTwoLayers) {
  // 600 x 30 blocks of 1: a tile of 500 x 30 and one of 100 x 30 per layer.
  NaturalRun run(MakeSettings(5, 600, 30, 2, 1, 0, 0, 1), LinearField(600, 30));
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  const std::size_t perLayer = 600 * 30;
  for (std::size_t t = 1; t <= perLayer; ++t) {
    // Turns the index back into a block centre: t = 501, the first block of the second tile, gives
    // (500.5, 0.5) and an expected 3 + 250.25 - 0.125 = 253.125.
    const double x = 0.5 + double((t - 1) % 600), y = 0.5 + double((t - 1) / 600);
    ASSERT_NEAR(run.estimate[t], 3 + 0.5 * x - 0.25 * y, 1e-9) << t;
    // The field does not depend on depth, so the second layer must repeat the first exactly,
    // without a tolerance.
    ASSERT_EQ(run.estimate[t + perLayer], run.estimate[t]) << t;
  }
}

TEST(NaturalNeighbourTest, OutsideTheSamplesHullBlocksAreMissing) {
  // Samples only in the south-west quarter of the grid.
  NaturalRun run(MakeSettings(5, 20, 20),
                 MakeSamples({{0, 0, 0, 1}, {10, 0, 0, 2}, {0, 10, 0, 3}, {10, 10, 0, 4}}));
  ASSERT_EQ(run.errors.ErrorID(), 0);
  // Column 20 of row 20 has its centre at (19.5, 19.5), well outside the square of samples that
  // ends at 10.
  EXPECT_EQ(run.estimate[20 * 19 + 20], -1e20); // north-east corner
  // Inside the square the four corners span the plane 1 + x/10 + y/5, which Sibson
  // interpolation reproduces: block (5, 5) has its centre at (4.5, 4.5).
  EXPECT_NEAR(run.estimate[20 * 4 + 5], 1 + 0.45 + 0.9, 1e-12);
}

TEST(NaturalNeighbourTest, TheEstimateAtASampleIsItsValue) {
  auto settings = MakeSettings(5, 10, 10);
  const auto samples =
      MakeSamples({{0, 0, 0, 1}, {10, 0, 0, 2}, {0, 10, 0, 3}, {10, 10, 0, 4}, {2.5, 7.5, 0, 9}});
  QTemporaryDir dir;
  clsErrorReport errors;
  double estimate = 0;
  modGeneralModeling::CalculateNaturalNeighborValuesAtPoints(samples, *settings, 2.5, 7.5, estimate, errors,
                                                             dir.path().toStdString());
  ASSERT_EQ(errors.ErrorID(), 0);
  // The plane through the four corners would give 1 + 0.25 + 1.5 = 2.75 here, so 9 can only come
  // from the fifth sample.
  EXPECT_NEAR(estimate, 9, 1e-12);
}

// A tile of one row with two blocks, matching the three-slot estimate arrays of the reader tests.
estimation::SuperBlock TwoByOne(const clsGeospatialParameters &settings) {
  estimation::SuperBlock b;
  b.width = 2;
  b.height = 1;
  b.nx = 2;
  b.ny = 1;
  b.size = 500;
  b.layer = settings.Layers()->Item(1);
  return b;
}

TEST(NaturalNeighbourReaderTest, MarksMinus9999MissingKeepsMinus999AndToleratesAShortBody) {
  struct Case {
    const char *body;
    std::vector<double> expected;
  } cases[] = {
      {"0.5 0.5 -9999\r\n1.5 0.5 -999\r\n", {0, -1e20, -999}},
      {"0.5 0.5 4.5\r\n", {0, 4.5, -1e20}},
      {"", {0, -1e20, -1e20}},
  };
  auto settings = MakeSettings(5, 2, 1);
  for (const auto &c : cases) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/natn.out";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the reader opens it. Six header lines come before the body, whose records end in the block's
    // value.
    std::ofstream(file) << "NATN\r\n2 1\r\n0 2 0 1\r\n0 0\r\n1 1\r\n2 1\r\n" << c.body;
    // Starts at 0 rather than the missing mark, so a -1e20 found afterwards was put there by the
    // reader, also for blocks the body does not reach.
    std::vector<double> estimate(3, 0.0);
    modGeneralModeling::ReadNaturalNeighborGrid(file, TwoByOne(*settings), estimate);
    EXPECT_EQ(estimate, c.expected) << c.body;
  }
}

// A short body leaves blocks missing, but a header cut off after two of its six lines must raise
// the runtime's error 62 instead of giving an empty grid.
TEST(NaturalNeighbourReaderTest, AFileWithoutItsSixHeaderLinesIsAnEndOfFileError) {
  auto settings = MakeSettings(5, 2, 1);
  QTemporaryDir dir;
  const std::string file = dir.path().toStdString() + "/natn.out";
  std::ofstream(file) << "NATN\r\n2 1\r\n";
  std::vector<double> estimate(3, 0.0);
  try {
    modGeneralModeling::ReadNaturalNeighborGrid(file, TwoByOne(*settings), estimate);
    FAIL() << "no error";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 62);
  }
}

} // namespace
