// Inverse distance and nearest neighbour through their work files, against gstat's idw
// and a brute-force search.
#include "platform/gislib/GisLib.h"
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gislib::test {
namespace {

struct IdwCase {
  const char *name;
  const char *samples;
  Search search;
  double power;
  double vip;
};

class InverseDistanceAgainstGstat : public testing::TestWithParam<IdwCase> {};

// Tolerance: 1e-7·(1 + |value|).
TEST_P(InverseDistanceAgainstGstat, EstimatesMatch) {
  const IdwCase &c = GetParam();
  const fs::path folder = Scratch(c.name);
  WriteTempDat(folder, SamplesFromCsv(ReferenceFolder() / c.samples));
  WriteIdPar(folder, ReferenceGrid(c.vip), c.search, c.power);
  ASSERT_TRUE(DoInvDist(folder)) << ReadText(folder / "id.dbg");
  const Table expected = ReadCsv(ReferenceFolder() / (std::string(c.name) + ".csv"));
  const auto out = ReadNumbers(folder / "id.out");
  ASSERT_EQ(out.size(), expected.rows.size() * 4);
  for (std::size_t r = 0; r < expected.rows.size(); ++r) {
    EXPECT_NEAR(out[r * 4], expected.At(r, "x"), 1e-9);
    EXPECT_NEAR(out[r * 4 + 1], expected.At(r, "y"), 1e-9);
    EXPECT_NEAR(out[r * 4 + 2], expected.At(r, "z"), 1e-9);
    const double est = expected.At(r, "est");
    if (std::isnan(est))
      EXPECT_EQ(out[r * 4 + 3], -999.0) << "record " << r;
    else
      EXPECT_NEAR(out[r * 4 + 3], est, 1e-7 * (1 + std::fabs(est))) << "record " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Gstat, InverseDistanceAgainstGstat,
                         testing::Values(IdwCase{"idw2d_p2_global", "samples2d.csv", {1, 1000, 0, 1e6}, 2, 0},
                                         IdwCase{"idw2d_p3_local", "samples2d.csv", {2, 8, 0, 30}, 3, 0},
                                         IdwCase{"idw3d_p2_nmax", "samples3d.csv", {1, 10, 0, 1e6}, 2, 7.5}),
                         [](const auto &info) { return std::string(info.param.name); });

// A block centre on a sample takes the sample's value; power 0 is the plain mean.
TEST(InverseDistanceFile, NodeOnSampleAndPowerZero) {
  const fs::path folder = Scratch("idw_exact");
  WriteTempDat(folder, {{0, 0, 0, 2}, {10, 0, 0, 4}, {0, 10, 0, 9}});
  Grid g;
  g.nx = 2;
  g.x0 = -0.5; // centres at 0 and 1
  g.y0 = -0.5;
  WriteIdPar(folder, g, {1, 10, 0, 100}, 2);
  ASSERT_TRUE(DoInvDist(folder));
  auto out = ReadNumbers(folder / "id.out");
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[3], 2);
  // Node (1, 0): distances 1, 9, sqrt(101).
  const double w[] = {1.0, 1.0 / 81, 1.0 / 101};
  EXPECT_NEAR(out[7], (2 * w[0] + 4 * w[1] + 9 * w[2]) / (w[0] + w[1] + w[2]), 1e-12);
  WriteIdPar(folder, g, {1, 10, 0, 100}, 0);
  ASSERT_TRUE(DoInvDist(folder));
  EXPECT_NEAR(ReadNumbers(folder / "id.out")[7], 5, 1e-12);
}

// nn.dat gives the super block's corner and whole block sizes; the value of a block is
// that of the sample nearest its centre in space (gstat idw with nmax = 1).
TEST(NearestNeighbourFile, MatchesGstatNmaxOne) {
  const fs::path folder = Scratch("nn_gstat");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples3d.csv");
  WriteTempDat(folder, samples);
  Grid g = ReferenceGrid(7.5);
  WriteNnDat(folder, g, static_cast<int>(samples.size()));
  ASSERT_TRUE(DoNearNeighbor(folder)) << ReadText(folder / "nn.dbg");
  const Table expected = ReadCsv(ReferenceFolder() / "nn3d.csv");
  const auto out = ReadNumbers(folder / "nn.out");
  ASSERT_EQ(out.size(), expected.rows.size());
  for (std::size_t r = 0; r < out.size(); ++r)
    EXPECT_DOUBLE_EQ(out[r], expected.At(r, "est")) << "block " << r;
  EXPECT_EQ(ReadLines(folder / "nn.out").size(), out.size()); // one number per line
}

// Against a brute-force search on a layer with thickness (level at the interpolation
// point) and with samples appended after the count on line 4; ties go to the first
// sample in the file.
TEST(NearestNeighbourFile, BruteForceTiesAndAppendedSamples) {
  const fs::path folder = Scratch("nn_brute");
  std::vector<Sample> samples;
  for (int i = 0; i < 40; ++i)
    samples.push_back(
        {std::fmod(i * 37.3, 100.0), std::fmod(i * 61.7, 100.0), std::fmod(i * 7.1, 9.0), double(i)});
  samples.push_back({20, 20, 4, 1000}); // equidistant from block (15, 20) with the next one
  samples.push_back({10, 20, 4, 2000});
  WriteTempDat(folder, samples);
  Grid g;
  g.nx = 12;
  g.ny = 10;
  g.x0 = 0;
  g.y0 = 0;
  g.xsize = 10;
  g.ysize = 10;
  g.vip = 4;
  g.thickness = 3;
  WriteNnDat(folder, g, 30); // fewer than the lines in temp.dat: all lines are used
  ASSERT_TRUE(DoNearNeighbor(folder)) << ReadText(folder / "nn.dbg");
  const auto out = ReadNumbers(folder / "nn.out");
  ASSERT_EQ(out.size(), 120u);
  for (int r = 0; r < g.ny; ++r)
    for (int q = 0; q < g.nx; ++q) {
      const double x = 5 + 10 * q, y = 5 + 10 * r, z = 4;
      std::size_t best = 0;
      double bestD = 1e300;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        const double d =
            std::pow(samples[i].x - x, 2) + std::pow(samples[i].y - y, 2) + std::pow(samples[i].z - z, 2);
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      }
      EXPECT_EQ(out[static_cast<std::size_t>(r * g.nx + q)], samples[best].v) << q << "," << r;
    }
  // Block centre (15, 15, 4) lies sqrt(50) from both added samples and nearer to no other.
  EXPECT_EQ(out[static_cast<std::size_t>(1 * g.nx + 1)], 1000);
  // A count larger than the lines in temp.dat means a short file: no output.
  WriteNnDat(folder, g, 50);
  EXPECT_FALSE(DoNearNeighbor(folder));
  EXPECT_FALSE(fs::exists(folder / "nn.out"));
}

// Values near the largest double whose weighted sum overflows: the call refuses rather
// than write an infinite estimate, and leaves no output. The same layout with small values
// is estimated.
TEST(InverseDistanceFile, AnEstimateThatOverflowsFailsTheCall) {
  const fs::path folder = Scratch("idw_overflow");
  Grid g;
  g.x0 = -0.5;
  g.y0 = -0.5;
  WriteIdPar(folder, g, Search{}, 2);
  WriteTempDat(folder, {{1, 0, 0, 1.7e308}, {2, 0, 0, 1.7e308}});
  EXPECT_FALSE(DoInvDist(folder));
  EXPECT_FALSE(fs::exists(folder / "id.out"));
  EXPECT_NE(LastEstimationNote().find("1 block(s) gave an estimate or variance that is not a finite number"),
            std::string::npos)
      << LastEstimationNote();
  WriteTempDat(folder, {{1, 0, 0, 1.7}, {2, 0, 0, 1.7}});
  ASSERT_TRUE(DoInvDist(folder)) << ReadText(folder / "id.dbg");
  EXPECT_NEAR(ReadNumbers(folder / "id.out")[3], 1.7, 1e-12);
}

// Samples so far away that every squared distance overflows have no nearest one: each block
// is left unestimated (instead of taking a value from before the sample arrays) and the
// call says why.
TEST(NearestNeighbourFile, SamplesBeyondAnyFiniteDistanceLeaveEveryBlockUnestimated) {
  const fs::path folder = Scratch("nn_far");
  WriteTempDat(folder, {{1e300, 5, 0, 10}, {1e300, 15, 0, 30}, {-1e300, 5, 0, 50}});
  Grid g;
  g.nx = 3;
  g.ny = 2;
  WriteNnDat(folder, g, 3);
  ASSERT_TRUE(DoNearNeighbor(folder)) << ReadText(folder / "nn.dbg");
  EXPECT_EQ(ReadNumbers(folder / "nn.out"), std::vector<double>(6, kMissing));
  EXPECT_NE(LastEstimationNote().find("finite distance"), std::string::npos) << LastEstimationNote();
}

} // namespace
} // namespace gislib::test
