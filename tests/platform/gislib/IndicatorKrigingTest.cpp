// Indicator kriging and its post-processing through their work files.
#include "platform/gislib/IndicatorKriging.h"
#include "platform/gislib/GisLib.h"
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gislib::test {
namespace {

// The bound is inclusive, matching the indicator I(v <= cutoff), so the result serves as the
// cutoff's global cdf value. An empty sample list would divide zero by zero and give NaN.
double Fraction(const std::vector<Sample> &samples, double cutoff) {
  return double(
             std::count_if(samples.begin(), samples.end(), [&](const Sample &s) { return s.v <= cutoff; })) /
         double(samples.size());
}

// One cutoff: the ordinary kriging of the indicators (gstat krige of I(v <= 10)), with
// only the clipping to [0, 1] of the order relations. Tolerance 1e-7.
TEST(IndicatorKrigingFile, OneCutoffMatchesGstat) {
  const fs::path folder = Scratch("ik_gstat");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples2d.csv");
  WriteTempDat(folder, samples, true);
  // Search is filled by position: at least 1 and at most 10 samples, octant 0, radius 40.
  WriteIk3dPar(folder, ReferenceGrid(), {1, 10, 0, 40}, {{10, Fraction(samples, 10), 0.05, {{1, 35, 0.15}}}},
               false);
  ASSERT_TRUE(DoIK(folder)) << ReadText(folder / "ik3d.dbg");
  const Table expected = ReadCsv(ReferenceFolder() / "ik2d_cut10.csv");
  const auto out = ReadNumbers(folder / "ik3d.out");
  ASSERT_EQ(out.size(), expected.rows.size());
  for (std::size_t r = 0; r < out.size(); ++r) {
    const double est = expected.At(r, "est");
    // NaN in the reference pairs with the missing marker -999 and must be handled first, as
    // EXPECT_NEAR fails on NaN.
    if (std::isnan(est)) {
      EXPECT_EQ(out[r], -999) << "block " << r;
      continue;
    }
    EXPECT_NEAR(out[r], std::clamp(est, 0.0, 1.0), 1e-7) << "block " << r;
  }
  EXPECT_FALSE(fs::exists(folder / "ik3dSuperYSuperX1_11.out")) << "the copy is the caller's job";
}

// The upward pass is a running maximum from the first value, the downward pass a running minimum
// from the last, and the expected result is their mean. Neither pass can decrease along the
// cutoffs, so the mean cannot either.
TEST(IndicatorKriging, OrderRelationsAverageUpwardAndDownward) {
  struct Case {
    std::vector<double> in, out;
  };
  const std::vector<Case> cases = {
      {{0.3, 0.2, 0.5}, {0.25, 0.25, 0.5}},           // up .3 .3 .5, down .2 .2 .5
      {{-0.1, 0.4, 1.2}, {0, 0.4, 1}},                // clipping only
      {{0.6, 0.1, 0.2, 0.9}, {0.35, 0.35, 0.4, 0.9}}, // up .6 .6 .6 .9, down .1 .1 .2 .9
      {{0.5}, {0.5}},
  };
  for (const auto &c : cases) {
    // The correction works in place, so it gets a copy of the constant case.
    auto v = c.in;
    CorrectOrderRelations(v);
    ASSERT_EQ(v.size(), c.out.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      EXPECT_NEAR(v[i], c.out[i], 1e-15);
  }
}

// Several cutoffs with different models: every record a valid distribution; a cutoff
// whose system cannot be solved (no structure, no nugget) takes the global value.
TEST(IndicatorKrigingFile, SeveralCutoffsGiveValidDistributions) {
  const fs::path folder = Scratch("ik_multi");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples2d.csv");
  WriteTempDat(folder, samples, true);
  // Each entry is threshold, global cdf, nugget and structures. The models differ on purpose, so
  // one set of weights cannot serve all four cutoffs.
  std::vector<Cutoff> cutoffs = {{8, Fraction(samples, 8), 0.02, {{3, 15, 0.2}}},
                                 {10, Fraction(samples, 10), 0.1, {{2, 50, 0.1, 45, 0, 0, 0.3, 1}}},
                                 {11, Fraction(samples, 11), 0.0, {}},
                                 {13, Fraction(samples, 13), 0.0, {{1, 20, 0.1}}}};
  WriteIk3dPar(folder, ReferenceGrid(), {4, 12, 0, 50}, cutoffs, false);
  ASSERT_TRUE(DoIK(folder)) << ReadText(folder / "ik3d.dbg");
  const auto lines = ReadLines(folder / "ik3d.out");
  const auto out = ReadNumbers(folder / "ik3d.out");
  // 9 × 8 blocks, one line each with four values; ReadNumbers alone would not show how the values
  // are split into lines.
  ASSERT_EQ(lines.size(), 72u);
  ASSERT_EQ(out.size(), 72u * 4);
  int estimated = 0;
  for (std::size_t r = 0; r < 72; ++r) {
    const double *f = &out[r * 4];
    if (f[0] == -999) {
      EXPECT_TRUE(f[1] == -999 && f[2] == -999 && f[3] == -999);
      continue;
    }
    ++estimated;
    for (int k = 0; k < 4; ++k) {
      EXPECT_GE(f[k], 0);
      EXPECT_LE(f[k], 1);
      // For k = 0 the value before would belong to the previous block.
      if (k > 0) {
        EXPECT_GE(f[k], f[k - 1]) << "block " << r;
      }
    }
  }
  // Keeps the test from passing when most blocks are missing.
  EXPECT_GT(estimated, 60);
}

// Cutoffs with one model share the kriging weights: each cutoff's value must be what a
// run with that cutoff alone gives (where no order correction applies).
TEST(IndicatorKrigingFile, CutoffsWithOneModelMatchSeparateRuns) {
  const fs::path folder = Scratch("ik_shared");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples2d.csv");
  WriteTempDat(folder, samples, true);
  const Search search{2, 12, 0, 45};
  // Only the threshold and its cdf depend on z; nugget and structure stay equal, which is the
  // condition for shared weights.
  auto cutoff = [&](double z) {
    return Cutoff{z, Fraction(samples, z), 0.05, {{2, 30, 0.2, 20, 0, 0, 0.6, 1}}};
  };
  std::vector<std::vector<double>> single;
  for (double z : {9.0, 11.0}) {
    // Each run replaces ik3d.par and ik3d.out, so the values are read before the next one.
    WriteIk3dPar(folder, ReferenceGrid(), search, {cutoff(z)}, false);
    ASSERT_TRUE(DoIK(folder));
    single.push_back(ReadNumbers(folder / "ik3d.out"));
  }
  WriteIk3dPar(folder, ReferenceGrid(), search, {cutoff(9), cutoff(11)}, false);
  ASSERT_TRUE(DoIK(folder));
  const auto both = ReadNumbers(folder / "ik3d.out");
  ASSERT_EQ(both.size(), 2 * single[0].size());
  int compared = 0;
  for (std::size_t r = 0; r < single[0].size(); ++r) {
    // A joint run would average such a decreasing pair, so it cannot equal the separate values. A
    // block missing in both runs passes this check and is compared as -999.
    if (single[0][r] > single[1][r])
      continue;
    ++compared;
    // Values are interleaved by block: block 3 has cutoff 9 at index 6 and cutoff 11 at index 7.
    EXPECT_NEAR(both[2 * r], single[0][r], 1e-12) << r;
    EXPECT_NEAR(both[2 * r + 1], single[1][r], 1e-12) << r;
  }
  EXPECT_GT(compared, 60);
}

// The whole chain as the program runs it: DoIK, copy to the super block's file, DoPostIK.
TEST(IndicatorKrigingFile, KrigingThenPostProcessing) {
  const fs::path folder = Scratch("ik_chain");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples2d.csv");
  WriteTempDat(folder, samples, true);
  const std::vector<double> z = {8, 10, 12};
  std::vector<Cutoff> cutoffs;
  for (double c : z)
    cutoffs.push_back({c, Fraction(samples, c), 0.05, {{1, 35, 0.15}}});
  Grid g = ReferenceGrid();
  WriteIk3dPar(folder, g, {1, 10, 0, 40}, cutoffs, false, "ik3dPartialYPartialX1_11.out");
  ASSERT_TRUE(DoIK(folder));
  // postik.par names this copy as its input, so it must exist before DoPostIK runs.
  fs::copy_file(folder / "ik3d.out", folder / "ik3dPartialYPartialX1_11.out");
  const auto ccdf = ReadNumbers(folder / "ik3d.out");
  double zmin = 1e300, zmax = -1e300;
  for (const auto &s : samples) {
    zmin = std::min(zmin, s.v);
    zmax = std::max(zmax, s.v);
  }
  WritePostikPar(folder, "ik3dPartialYPartialX1_11.out", 1, 0, z, zmin, zmax, g.nx, g.ny);
  ASSERT_TRUE(DoPostIK(folder));
  const auto mean = ReadNumbers(folder / "postik.out");
  ASSERT_EQ(mean.size(), 72u);
  for (std::size_t r = 0; r < 72; ++r) {
    const double *f = &ccdf[r * 3];
    if (f[0] == -999) {
      EXPECT_EQ(mean[r], -999);
      continue;
    }
    // Mean over four classes, each taken at its midpoint: zmin to 8, 8 to 10, 10 to 12 and 12 to
    // zmax. With f = 0.2, 0.5, 0.9 the class weights are 0.2, 0.3, 0.4 and 0.1, which sum to 1.
    const double expected =
        f[0] * (zmin + 8) / 2 + (f[1] - f[0]) * 9 + (f[2] - f[1]) * 11 + (1 - f[2]) * (12 + zmax) / 2;
    EXPECT_NEAR(mean[r], expected, 1e-12);
  }
}

} // namespace
} // namespace gislib::test
