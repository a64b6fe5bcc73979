// Ordinary kriging through its work files: against gstat's krige, hand-worked systems,
// and the byte layout of kt3d.out.
#include "platform/gislib/GisLib.h"
#include "platform/gislib/Parallel.h"
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gislib::test {
namespace {

struct GstatCase {
  const char *name;
  const char *samples;
  Search search;
  double nugget;
  std::vector<Structure> structures;
  bool threeD;
  double vip;
};

class KrigingAgainstGstat : public testing::TestWithParam<GstatCase> {};

// Tolerances: estimates within 1e-7·(1 + |value|), variances within 1e-7·sill (the two
// differ only in the linear solver).
TEST_P(KrigingAgainstGstat, EstimatesAndVariancesMatch) {
  const GstatCase &c = GetParam();
  const fs::path folder = Scratch(c.name);
  WriteTempDat(folder, SamplesFromCsv(ReferenceFolder() / c.samples));
  WriteKt3dPar(folder, ReferenceGrid(c.vip, 2.0), c.search, 10.0, c.nugget, c.structures, c.threeD);
  ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");

  const Table expected = ReadCsv(ReferenceFolder() / (std::string(c.name) + ".csv"));
  const std::vector<double> out = ReadNumbers(folder / "kt3d.out");
  ASSERT_EQ(out.size(), expected.rows.size() * 5);
  double sill = c.nugget;
  for (const auto &s : c.structures)
    sill += s.contribution;
  int missing = 0;
  for (std::size_t r = 0; r < expected.rows.size(); ++r) {
    const double *rec = &out[r * 5];
    EXPECT_NEAR(rec[0], expected.At(r, "x"), 1e-9) << "record " << r;
    EXPECT_NEAR(rec[1], expected.At(r, "y"), 1e-9) << "record " << r;
    EXPECT_NEAR(rec[2], expected.At(r, "z"), 1e-9) << "record " << r;
    const double est = expected.At(r, "est");
    if (std::isnan(est)) {
      EXPECT_EQ(rec[3], -999.0) << "record " << r;
      EXPECT_EQ(rec[4], -999.0) << "record " << r;
      ++missing;
      continue;
    }
    EXPECT_NEAR(rec[3], est, 1e-7 * (1 + std::fabs(est))) << "record " << r;
    EXPECT_NEAR(rec[4], expected.At(r, "var"), 1e-7 * sill) << "record " << r;
  }
  if (std::string(c.name) == "ok2d_local") {
    EXPECT_GT(missing, 0) << "the reference should include a node with too few data";
  }
}

const Search kGlobal{1, 1000, 0, 1.0e6};

INSTANTIATE_TEST_SUITE_P(
    Gstat, KrigingAgainstGstat,
    testing::Values(GstatCase{"ok2d_global", "samples2d.csv", kGlobal, 1.0, {{1, 40, 10}}, false, 0},
                    GstatCase{"ok2d_local", "samples2d.csv", {3, 12, 0, 35}, 1.0, {{1, 40, 10}}, false, 0},
                    GstatCase{"ok2d_octant", "samples2d.csv", {1, 10, 2, 45}, 1.0, {{1, 40, 10}}, false, 0},
                    // Both structures anisotropic, in the two-dimensional angle-line form; the
                    // vertical values given here must be ignored by that form.
                    GstatCase{"ok2d_aniso",
                              "samples2d.csv",
                              kGlobal,
                              0.5,
                              {{2, 30, 8, 30, 45, 10, 0.5, 0.2}, {1, 60, 4, 120, 0, 0, 0.7, 0.1}},
                              false,
                              0},
                    // Anisotropic search ellipsoid (azimuth 30, minor/major 0.4); the reference
                    // chooses the neighbours by that ellipse and kriges with them.
                    GstatCase{"ok2d_aniso_search",
                              "samples2d.csv",
                              {1, 12, 0, 50, 30, 0, 0, 0.4, 1},
                              0.5,
                              {{2, 30, 8, 30, 0, 0, 0.5, 1}, {1, 60, 4, 120, 0, 0, 0.7, 1}},
                              false,
                              0},
                    GstatCase{"ok3d_local",
                              "samples3d.csv",
                              {1, 16, 0, 60},
                              0.2,
                              {{1, 50, 3, 60, 0, 0, 0.6, 0.3}, {3, 25, 1.5}},
                              true,
                              7.5},
                    GstatCase{"ok3d_global",
                              "samples3d.csv",
                              kGlobal,
                              0.2,
                              {{1, 50, 3, 60, 0, 0, 0.6, 0.3}, {3, 25, 1.5}},
                              true,
                              7.5}),
    [](const auto &info) { return std::string(info.param.name); });

// One node, hand-worked systems.
struct HandCase {
  const char *name;
  std::vector<Sample> samples;
  double nodeX;
  double nugget;
  Structure structure;
  double estimate, variance;
};

class KrigingHandWorked : public testing::TestWithParam<HandCase> {};

TEST_P(KrigingHandWorked, SingleNode) {
  const HandCase &c = GetParam();
  const fs::path folder = Scratch(c.name);
  WriteTempDat(folder, c.samples);
  Grid g;
  g.x0 = c.nodeX - 0.5;
  g.y0 = -0.5;
  WriteKt3dPar(folder, g, kGlobal, 0.0, c.nugget, {c.structure}, false);
  ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
  const auto out = ReadNumbers(folder / "kt3d.out");
  ASSERT_EQ(out.size(), 5u);
  EXPECT_NEAR(out[3], c.estimate, 1e-12);
  EXPECT_NEAR(out[4], c.variance, 1e-12);
}

// One datum: weight 1, variance 2·gamma(h); spherical a = 10, h = 5: gamma = 0.6875.
// Two data at ±5 around the node: equal weights, variance 2·gamma(5) − gamma(10)/2;
// exponential a = 10: 2(1 − e^−0.5) − (1 − e^−1)/2.
// A node on a datum returns it with variance 0, with or without a nugget.
INSTANTIATE_TEST_SUITE_P(
    Hand, KrigingHandWorked,
    testing::Values(
        HandCase{"one_datum", {{5, 0, 0, 7.25}}, 0, 0, {1, 10, 1}, 7.25, 1.375},
        HandCase{"two_symmetric",
                 {{-5, 0, 0, 2}, {5, 0, 0, 6}},
                 0,
                 0,
                 {2, 10, 1},
                 4,
                 2 * (1 - std::exp(-0.5)) - (1 - std::exp(-1.0)) / 2},
        HandCase{"on_datum", {{0, 0, 0, 3}, {4, 0, 0, 9}, {0, 6, 0, 1}}, 4, 0, {1, 10, 2}, 9, 0},
        HandCase{
            "on_datum_with_nugget", {{0, 0, 0, 3}, {4, 0, 0, 9}, {0, 6, 0, 1}}, 4, 0.5, {3, 10, 2}, 9, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Line 15 asks for simple kriging with a mean; the function always kriges with unknown
// mean, so the value written there has no effect.
TEST(KrigingFile, MeanOnLine15HasNoEffect) {
  const fs::path folder = Scratch("mean15");
  WriteTempDat(folder, SamplesFromCsv(ReferenceFolder() / "samples2d.csv"));
  WriteKt3dPar(folder, ReferenceGrid(), {3, 12, 0, 35}, 0.0, 1.0, {{1, 40, 10}}, false);
  ASSERT_TRUE(DoKrig(folder));
  const std::string first = ReadText(folder / "kt3d.out");
  WriteKt3dPar(folder, ReferenceGrid(), {3, 12, 0, 35}, 1234.5, 1.0, {{1, 40, 10}}, false);
  ASSERT_TRUE(DoKrig(folder));
  EXPECT_EQ(ReadText(folder / "kt3d.out"), first);
}

// Record order and layout: one record per block, rows south to north, columns west to
// east, "x y z estimate variance" CR LF; a zero-thickness layer (0.0001) puts the level
// at the interpolation point; blocks beyond the search radius get -999 twice.
TEST(KrigingFile, RecordOrderLayoutAndMissingMarker) {
  const fs::path folder = Scratch("layout");
  WriteTempDat(folder, {{1012.5, 2005, 3, 8}});
  Grid g;
  g.nx = 3;
  g.ny = 2;
  g.x0 = 1000;
  g.y0 = 2000;
  g.xsize = 25;
  g.ysize = 10;
  g.vip = 3;
  g.thickness = 0;
  Search s;
  s.radius = 30; // reaches the first two columns only
  WriteKt3dPar(folder, g, s, 8, 0, {{1, 100, 1}}, false);
  ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
  const auto lines = ReadLines(folder / "kt3d.out");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(ReadText(folder / "kt3d.out").back(), '\n');
  const std::vector<std::string> prefixes = {"1012.5 2005 3 8 ",        "1037.5 2005 3 8 ",
                                             "1062.5 2005 3 -999 -999", "1012.5 2015 3 8 ",
                                             "1037.5 2015 3 8 ",        "1062.5 2015 3 -999 -999"};
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(lines[i].substr(0, prefixes[i].size()), prefixes[i]) << lines[i];
  EXPECT_EQ(lines[0], "1012.5 2005 3 8 0"); // on the datum, no nugget: exact, variance 0
  EXPECT_EQ(lines[2], "1062.5 2005 3 -999 -999");
}

// Fewer data than the minimum within the radius: missing, not an estimate from fewer.
TEST(KrigingFile, TooFewDataGiveMissing) {
  const fs::path folder = Scratch("toofew");
  WriteTempDat(folder, {{0, 0, 0, 1}, {1, 0, 0, 2}, {50, 0, 0, 3}});
  Grid g;
  g.x0 = -0.5;
  g.y0 = -0.5;
  WriteKt3dPar(folder, g, {3, 10, 0, 10}, 0, 0, {{1, 100, 1}}, false);
  ASSERT_TRUE(DoKrig(folder));
  const auto out = ReadNumbers(folder / "kt3d.out");
  EXPECT_EQ(out[3], -999);
  WriteKt3dPar(folder, g, {2, 10, 0, 10}, 0, 0, {{1, 100, 1}}, false);
  ASSERT_TRUE(DoKrig(folder));
  EXPECT_NE(ReadNumbers(folder / "kt3d.out")[3], -999);
}

// Samples repeated at one place with the same value count once: the estimate and its
// variance are those of the set without the repeats, not a block lost to a singular
// system.
TEST(KrigingFile, RepeatedEqualSamplesCountOnce) {
  const fs::path folder = Scratch("dup_equal");
  Grid g;
  g.nx = 3;
  g.x0 = -0.5;
  g.xsize = 5;
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}});
  WriteKt3dPar(folder, g, kGlobal, 0, 0.2, {{1, 100, 1}}, false);
  ASSERT_TRUE(DoKrig(folder));
  const std::string single = ReadText(folder / "kt3d.out");
  WriteTempDat(folder, {{0, 0, 0, 1}, {10, 0, 0, 3}, {0, 0, 0, 1}, {10, 0, 0, 3}, {10, 0, 0, 3}});
  ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
  EXPECT_EQ(ReadText(folder / "kt3d.out"), single);
  EXPECT_NE(ReadNumbers(folder / "kt3d.out")[3], -999);
}

// Every sample at one place with one value: a single datum, whose value every block
// takes (ordinary kriging weights sum to 1).
TEST(KrigingFile, AllSamplesAtOnePlaceWithOneValue) {
  const fs::path folder = Scratch("one_place");
  Grid g;
  g.nx = 4;
  g.ny = 2;
  WriteTempDat(folder, {{5, 5, 0, 7}, {5, 5, 0, 7}, {5, 5, 0, 7}});
  WriteKt3dPar(folder, g, kGlobal, 0, 0.3, {{2, 10, 1}}, false);
  ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
  const auto lines = ReadNumbers(folder / "kt3d.out");
  ASSERT_EQ(lines.size(), 8u * 5);
  for (std::size_t b = 0; b < 8; ++b)
    EXPECT_DOUBLE_EQ(lines[b * 5 + 3], 7) << "block " << b;
}

// A call that can estimate no block still writes its output (every block missing), and
// says why in its debug file.
TEST(KrigingFile, NoBlockEstimatedSaysWhy) {
  const fs::path folder = Scratch("none_estimated");
  WriteTempDat(folder, {{500, 500, 0, 1}, {510, 500, 0, 2}});
  Grid g;
  g.nx = 2;
  WriteKt3dPar(folder, g, {1, 8, 0, 10}, 0, 0, {{1, 100, 1}}, false);
  ASSERT_TRUE(DoKrig(folder));
  const auto out = ReadNumbers(folder / "kt3d.out");
  ASSERT_EQ(out.size(), 2u * 5);
  for (std::size_t b = 0; b < 2; ++b) {
    EXPECT_EQ(out[b * 5 + 3], -999);
    EXPECT_EQ(out[b * 5 + 4], -999);
  }
  const std::string debug = ReadText(folder / "kt3d.dbg");
  EXPECT_NE(debug.find("No block could be estimated: 2 block(s) found fewer than 1 sample(s)"),
            std::string::npos)
      << debug;
  EXPECT_EQ(LastEstimationNote().substr(0, 27), "No block could be estimated");
}

// The samples are cached between calls; a sample appended to temp.dat must be seen.
TEST(KrigingFile, AppendedSampleIsUsed) {
  const fs::path folder = Scratch("append");
  std::vector<Sample> samples = {{0, 0, 0, 1}, {10, 0, 0, 3}, {0, 10, 0, 5}};
  WriteTempDat(folder, samples);
  Grid g;
  g.x0 = 4.5;
  g.y0 = 4.5;
  WriteKt3dPar(folder, g, kGlobal, 0, 0.1, {{1, 30, 1}}, false);
  ASSERT_TRUE(DoKrig(folder));
  const double before = ReadNumbers(folder / "kt3d.out")[3];
  samples.push_back({5, 5, 0, 100});
  WriteTempDat(folder, samples);
  ASSERT_TRUE(DoKrig(folder));
  EXPECT_DOUBLE_EQ(ReadNumbers(folder / "kt3d.out")[3], 100);
  EXPECT_NE(before, 100);
}

// Blocks are estimated in parallel; the output must not depend on it.
TEST(KrigingFile, RepeatedCallsGiveIdenticalBytes) {
  const fs::path folder = Scratch("repeat");
  WriteTempDat(folder, SamplesFromCsv(ReferenceFolder() / "samples3d.csv"));
  Grid g = ReferenceGrid(7.5, 2);
  g.nx = 50;
  g.ny = 50;
  g.xsize = 2;
  g.ysize = 2;
  WriteKt3dPar(folder, g, {2, 16, 2, 40, 30, 0, 0, 0.5, 0.5}, 0, 0.2, {{1, 50, 3, 60, 0, 0, 0.6, 0.3}}, true);
  ASSERT_TRUE(DoKrig(folder));
  const std::string first = ReadText(folder / "kt3d.out");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(DoKrig(folder));
    EXPECT_EQ(ReadText(folder / "kt3d.out"), first);
  }
}

} // namespace
} // namespace gislib::test

// The calling thread's interrupt check is asked before the first block and at least once
// every 1,000 blocks; when it says stop, the call writes no output and says why.
namespace gislib::test {
namespace {

TEST(InterruptCheckTest, AskedEveryThousandBlocksAndStopsTheCall) {
  const fs::path folder = Scratch("interrupt");
  WriteTempDat(folder, {{0, 0, 0, 1}, {40, 0, 0, 2}, {0, 40, 0, 3}, {40, 40, 0, 5}});
  Grid g;
  g.nx = 45; // rows of 45 blocks: a chunk holds 22 rows, 990 blocks
  g.ny = 70; // 3,150 blocks: asked before blocks 1, 991, 1981 and 2971
  const Search s{1, 4, 0, 1e6};
  struct Case {
    const char *name;
    int stopAt; // 0: never
    bool written;
    int asked;
  } cases[] = {{"never stops", 0, true, 4}, {"stops at the start", 1, false, 1}, {"stops later", 3, false, 3}};
  for (const auto &c : cases) {
    for (const char *method : {"kriging", "inverse distance"}) {
      int asked = 0;
      {
        ScopedInterruptCheck check([&] { return ++asked == c.stopAt; });
        if (std::string(method) == "kriging") {
          WriteKt3dPar(folder, g, s, 0, 0.1, {{1, 50, 1}}, false);
          EXPECT_EQ(DoKrig(folder), c.written) << c.name << ", " << method;
        } else {
          WriteIdPar(folder, g, s, 2);
          EXPECT_EQ(DoInvDist(folder), c.written) << c.name << ", " << method;
        }
      }
      EXPECT_EQ(asked, c.asked) << c.name << ", " << method;
      const fs::path out = folder / (std::string(method) == "kriging" ? "kt3d.out" : "id.out");
      EXPECT_EQ(fs::exists(out), c.written) << c.name << ", " << method;
      if (c.written)
        EXPECT_EQ(ReadNumbers(out).size(), 3150u * (std::string(method) == "kriging" ? 5 : 4));
      else
        EXPECT_NE(LastEstimationNote().find("stopped"), std::string::npos) << LastEstimationNote();
    }
  }
}

} // namespace
} // namespace gislib::test
