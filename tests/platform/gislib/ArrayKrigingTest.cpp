// Ordinary kriging over arrays against gstat: krige(v ~ 1, nmax = 16, maxdist = 25) with
// vgm(1.2, "Sph", 30, nugget = 0.3) at the 60 x 55 block centres of
// tests/fixtures/estimation/gstat_grid.csv (tests/reference/gstat/estimation_reference.R).
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/ArraySamples.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/WorkFiles.h"
#include "tests/platform/gislib/GisLibTestSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::vector<std::vector<double>> Csv(const std::string &name) {
  std::ifstream in(kova::test::SourceDir() + "/tests/fixtures/estimation/" + name);
  std::string line;
  std::getline(in, line);
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ','))
      row.push_back(cell.find("NA") != std::string::npos ? std::nan("") : std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

TEST(KrigeAtPointsTest, MatchesGstatKrigeAtEveryBlockCentre) {
  std::vector<double> x, y, z, v, px, py, pz;
  for (const auto &s : Csv("samples.csv")) {
    x.push_back(s[0]);
    y.push_back(s[1]);
    z.push_back(0);
    v.push_back(s[2]);
  }
  const auto grid = Csv("gstat_grid.csv");
  for (const auto &g : grid) {
    px.push_back(g[0]);
    py.push_back(g[1]);
    pz.push_back(0);
  }
  gislib::SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 16;
  search.radius = 25;
  const auto result = gislib::KrigeAtPoints(x, y, z, v, search, 0.3, {{1, 30, 1.2}}, px, py, pz);
  ASSERT_EQ(result.size(), grid.size());
  for (std::size_t i = 0; i < grid.size(); ++i) {
    ASSERT_TRUE(result[i].estimated) << i;
    ASSERT_NEAR(result[i].estimate, grid[i][2], 1e-7 * (1 + std::abs(grid[i][2]))) << i;
    ASSERT_NEAR(result[i].variance, grid[i][3], 1e-7 * 1.5) << i;
  }
}

TEST(KrigeAtPointsTest, RefusesWhatTheFileContractRefuses) {
  const std::vector<double> one{1}, none;
  gislib::SearchParameters search;
  search.ndmax = 4;
  search.radius = 10;
  const std::vector<gislib::ArrayStructure> spherical{{1, 5, 1}};
  EXPECT_THROW(gislib::KrigeAtPoints(none, none, none, none, search, 0, spherical, one, one, one),
               gislib::InputError);
  EXPECT_THROW(gislib::KrigeAtPoints(one, one, one, one, search, 0, {{1, 0, 1}}, one, one, one),
               gislib::InputError);
  EXPECT_THROW(gislib::KrigeAtPoints(one, one, one, one, search, 0, {{4, 5, 1}}, one, one, one),
               gislib::InputError);
  EXPECT_THROW(gislib::KrigeAtPoints(one, one, one, one, search, 0, {}, one, one, one), gislib::InputError);
  search.radius = 0;
  EXPECT_THROW(gislib::KrigeAtPoints(one, one, one, one, search, 0, spherical, one, one, one),
               gislib::InputError);
}

TEST(KrigeAtPointsTest, APointOnASampleGivesItsValueWithNoVariance) {
  const std::vector<double> x{0, 10, 0}, y{0, 0, 10}, z{0, 0, 0}, v{1, 5, 9};
  gislib::SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 3;
  search.radius = 100;
  const auto r = gislib::KrigeAtPoints(x, y, z, v, search, 0.2, {{2, 8, 1}}, {10}, {0}, {0});
  ASSERT_TRUE(r[0].estimated);
  EXPECT_NEAR(r[0].estimate, 5, 1e-12);
  EXPECT_NEAR(r[0].variance, 0, 1e-12);
}

// Whether a point lies on a sample is judged within a tolerance that grows with the extent of
// the samples. A point 1e-8 beside a sample lies on it among samples a million wide, not among
// samples ten wide; calls that alternate between two such sets, each taken once for many calls,
// must each judge by their own set.
TEST(KrigeAtPointsTest, APointBesideASampleIsJudgedByTheExtentOfItsOwnSamples) {
  const std::vector<double> x{0, 10, 0}, y{0, 0, 10}, z{0, 0, 0}, v{1, 5, 9};
  const auto small = gislib::SamplesFromArrays(x, y, z, v);
  const auto wide = gislib::SamplesFromArrays({0, 10, 0, 1e6}, {0, 0, 10, 0}, {0, 0, 0, 0}, {1, 5, 9, 3});
  gislib::SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 3;
  search.radius = 100;
  const std::vector<double> px{10 + 1e-8}, py{0}, pz{0};
  const auto at = [&](const std::shared_ptr<const gislib::SampleSet> &samples) {
    return gislib::KrigeAtPoints(samples, search, 0.2, {{2, 8, 1}}, px, py, pz).at(0);
  };
  for (int round = 0; round < 2; ++round) {
    const auto onSample = at(wide);
    ASSERT_TRUE(onSample.estimated);
    EXPECT_NEAR(onSample.estimate, 5, 1e-6) << "round " << round;
    EXPECT_NEAR(onSample.variance, 0, 1e-12) << "round " << round;
    const auto beside = at(small);
    ASSERT_TRUE(beside.estimated);
    EXPECT_GT(std::fabs(beside.estimate - 5), 1e-3) << "round " << round;
    EXPECT_GT(beside.variance, 1e-3) << "round " << round;
  }
}

// On a site near x = 500,000, y = 4,200,000 whose samples lie within 60 m of each other,
// the doubles of the coordinates step by about a nanometre: a node a nanometre from a sample
// lies on it, whatever the small spread of the samples, and takes its value with no variance,
// as gstat gives at the sample's own place. A node a millimetre away does not: the nugget
// makes its estimate gstat's weighted mean of the neighbours
// (tests/reference/gislib/coincidence_far_from_origin.R).
TEST(KrigeAtPointsTest, ANodeANanometreFromASampleFarFromTheOriginLiesOnIt) {
  const std::vector<double> x{500010, 500040, 500025, 500060, 500005},
      y{4200020, 4200030, 4200060, 4200055, 4200070}, z(5, 0.0), v{7, 9, 5, 8, 6};
  gislib::SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 16;
  search.radius = 500;
  struct Case {
    const char *what;
    double x, y;
    double estimate, variance, within;
  };
  const Case cases[] = {
      {"at the sample", 500010, 4200020, 7, 0, 1e-9},
      {"0.9 nm east of it", 500010 + 9e-10, 4200020, 7, 0, 1e-9},
      {"one double north of it (0.93 nm)", 500010, std::nextafter(4200020.0, 5e6), 7, 0, 1e-9},
      {"1 mm east of it", 500010.001, 4200020, 7.1027421214941375, 0.85901896316446824, 1e-7},
  };
  for (const Case &c : cases) {
    const auto r = gislib::KrigeAtPoints(x, y, z, v, search, 0.5, {{1, 60, 1}}, {c.x}, {c.y}, {0}).at(0);
    ASSERT_TRUE(r.estimated) << c.what;
    EXPECT_NEAR(r.estimate, c.estimate, c.within) << c.what;
    EXPECT_NEAR(r.variance, c.variance, c.within) << c.what;
  }
}

} // namespace

// The array path and the work-file path estimate through the same code: at every block
// centre of a super block they agree to 1e-12, also where the search is anisotropic,
// octant-limited and leaves blocks unestimated.
namespace gislib::test {
namespace {

struct PathCase {
  const char *name;
  const char *samples;
  Search search;
  double vip;
  bool kriging; // otherwise inverse distance of power 2.5
};

class ArrayAndFilePaths : public testing::TestWithParam<PathCase> {};

struct Arrays {
  std::vector<double> x, y, z, v;
};

Arrays Columns(const std::vector<Sample> &samples) {
  Arrays a;
  for (const auto &s : samples) {
    a.x.push_back(s.x);
    a.y.push_back(s.y);
    a.z.push_back(s.z);
    a.v.push_back(s.v);
  }
  return a;
}

ArrayStructure ToArray(const Structure &s) {
  return {static_cast<int>(s.id), s.range, s.contribution, s.ang1, s.ang2, s.ang3, s.anis1, s.anis2};
}

SearchParameters ToSearch(const Search &s) {
  return {s.ndmin, s.ndmax, s.octant, s.radius, s.ang1, s.ang2, s.ang3, s.anis1, s.anis2};
}

TEST_P(ArrayAndFilePaths, AgreeAtEveryBlockCentre) {
  const PathCase &c = GetParam();
  const fs::path folder = Scratch(std::string("paths_") + c.name);
  const auto samples = SamplesFromCsv(ReferenceFolder() / c.samples);
  WriteTempDat(folder, samples);
  const Grid grid = ReferenceGrid(c.vip, 2.0);
  const Structure major{1, 40, 1.5, 30, 0, 0, 0.5, 0.8}, minor{2, 12, 0.7, 0, 0, 0, 1, 1};
  const std::size_t perRecord = c.kriging ? 5 : 4;
  if (c.kriging) {
    WriteKt3dPar(folder, grid, c.search, 0, 0.25, {major, minor}, true);
    ASSERT_TRUE(DoKrig(folder)) << ReadText(folder / "kt3d.dbg");
  } else {
    WriteIdPar(folder, grid, c.search, 2.5);
    ASSERT_TRUE(DoInvDist(folder)) << ReadText(folder / "id.dbg");
  }
  const auto out = ReadNumbers(folder / (c.kriging ? "kt3d.out" : "id.out"));
  ASSERT_EQ(out.size(), static_cast<std::size_t>(grid.nx * grid.ny) * perRecord);
  std::vector<double> px, py, pz;
  for (std::size_t r = 0; r < out.size(); r += perRecord) {
    px.push_back(out[r]);
    py.push_back(out[r + 1]);
    pz.push_back(out[r + 2]);
  }
  const Arrays a = Columns(samples);
  const auto points = c.kriging
                          ? KrigeAtPoints(a.x, a.y, a.z, a.v, ToSearch(c.search), 0.25,
                                          {ToArray(major), ToArray(minor)}, px, py, pz)
                          : InverseDistanceAtPoints(a.x, a.y, a.z, a.v, ToSearch(c.search), 2.5, px, py, pz);
  ASSERT_EQ(points.size(), px.size());
  int missing = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double fileEstimate = out[i * perRecord + 3];
    if (fileEstimate == kMissing) {
      EXPECT_FALSE(points[i].estimated) << "block " << i;
      ++missing;
      continue;
    }
    ASSERT_TRUE(points[i].estimated) << "block " << i;
    EXPECT_NEAR(points[i].estimate, fileEstimate, 1e-12 * (1 + std::fabs(fileEstimate))) << "block " << i;
    if (c.kriging)
      EXPECT_NEAR(points[i].variance, out[i * perRecord + 4], 1e-12 * 2.45) << "block " << i;
    else
      EXPECT_EQ(points[i].variance, 0.0);
  }
  // The cases either estimate everything or leave some blocks out on purpose.
  if (c.search.ndmin > 4)
    EXPECT_GT(missing, 0);
  else
    EXPECT_EQ(missing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ArrayAndFilePaths,
    testing::Values(
        PathCase{"ok_global", "samples3d.csv", {1, 1000, 0, 1e6, 0, 0, 0, 1, 1}, 7.5, true},
        PathCase{"ok_aniso_octant", "samples3d.csv", {2, 24, 3, 45, 40, 10, 0, 0.6, 0.4}, 7.5, true},
        PathCase{"ok_sparse", "samples2d.csv", {6, 12, 0, 12, 0, 0, 0, 1, 1}, 0, true},
        PathCase{"idw_global", "samples3d.csv", {1, 1000, 0, 1e6, 0, 0, 0, 1, 1}, 7.5, false},
        PathCase{"idw_aniso_octant", "samples3d.csv", {2, 24, 3, 45, 40, 10, 0, 0.6, 0.4}, 7.5, false},
        PathCase{"idw_sparse", "samples2d.csv", {6, 12, 0, 12, 0, 0, 0, 1, 1}, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InverseDistanceAtPointsTest, PointOnASampleTakesItsValueAndPowerZeroIsTheMean) {
  const std::vector<double> x{0, 10, 0}, y{0, 0, 10}, z{0, 0, 0}, v{2, 4, 9};
  SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 3;
  search.radius = 100;
  const auto r = InverseDistanceAtPoints(x, y, z, v, search, 2, {0, 1}, {0, 0}, {0, 0});
  ASSERT_TRUE(r[0].estimated && r[1].estimated);
  EXPECT_EQ(r[0].estimate, 2);
  const double w[] = {1.0, 1.0 / 81, 1.0 / 101}; // distances 1, 9 and sqrt(101)
  EXPECT_NEAR(r[1].estimate, (2 * w[0] + 4 * w[1] + 9 * w[2]) / (w[0] + w[1] + w[2]), 1e-12);
  EXPECT_NEAR(InverseDistanceAtPoints(x, y, z, v, search, 0, {1}, {0}, {0})[0].estimate, 5, 1e-12);
  search.ndmin = 4; // only three samples exist
  search.ndmax = 5;
  EXPECT_FALSE(InverseDistanceAtPoints(x, y, z, v, search, 2, {1}, {0}, {0})[0].estimated);
  EXPECT_THROW(InverseDistanceAtPoints({}, {}, {}, {}, search, 2, {1}, {0}, {0}), InputError);
}

// An estimate that overflows is refused, not handed back as infinite or as a point that
// could not be estimated: kriging extrapolating values near the largest double, and
// inverse distance averaging two of them at the point.
TEST(ArrayEstimatesTest, AnEstimateThatOverflowsIsRefused) {
  SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 4;
  search.radius = 100;
  const std::vector<double> x{1, 2}, zero{0, 0}, huge{1.7e308, 1.7e308}, p{0}, q{0};
  EXPECT_THROW(KrigeAtPoints(x, zero, zero, huge, search, 0, {{3, 10, 1}}, p, q, q), InputError);
  EXPECT_THROW(InverseDistanceAtPoints(zero, zero, zero, huge, search, 2, p, q, q), InputError);
  // The samples taken once for many calls, as a run in process takes them.
  EXPECT_THROW(KrigeAtPoints(SamplesFromArrays(x, zero, zero, huge), search, 0, {{3, 10, 1}}, p, q, q),
               InputError);
  EXPECT_THROW(InverseDistanceAtPoints(SamplesFromArrays(zero, zero, zero, huge), search, 2, p, q, q),
               InputError);
  const auto small = KrigeAtPoints(x, zero, zero, {1.7, 1.7}, search, 0, {{3, 10, 1}}, p, q, q);
  ASSERT_TRUE(small[0].estimated);
  EXPECT_NEAR(small[0].estimate, 1.7, 1e-9);
}

// Samples whose distance from a point overflows are at no finite distance from it: such a
// point has no nearest sample (kMissing) rather than the value from before the arrays.
TEST(NearestAtPointsTest, APointWithNoSampleAtAFiniteDistanceHasNoNearestOne) {
  const std::vector<double> x{1e300, -1e300}, y{1, 3}, z{0, 0}, v{2, 4};
  const std::vector<double> px{0, 5}, py{0, 5}, pz{0, 0};
  EXPECT_EQ(NearestAtPoints(x, y, z, v, px, py, pz), (std::vector<double>{kMissing, kMissing}));
  // One sample within reach is the nearest of every point.
  const std::vector<double> near{1e300, 2}, nearY{1, 2}, nearV{2, 7};
  EXPECT_EQ(NearestAtPoints(near, nearY, z, nearV, px, py, pz), (std::vector<double>{7, 7}));
}

// Indicator kriging: the local distributions over arrays are those DoIK writes, with
// cutoffs sharing a model, a cutoff without sill (global fraction) and blocks left out by a
// sparse octant search.
TEST(IndicatorKrigeAtPointsTest, AgreesWithTheWorkFileAtEveryBlockCentre) {
  const fs::path folder = Scratch("paths_ik");
  const auto samples = SamplesFromCsv(ReferenceFolder() / "samples2d.csv");
  WriteTempDat(folder, samples, true);
  const Grid grid = ReferenceGrid();
  const Search search{3, 10, 2, 30, 25, 0, 0, 0.7, 1};
  const Structure shared{1, 30, 0.2, 20, 0, 0, 0.6, 1}, other{2, 15, 0.15};
  const std::vector<Cutoff> fileCutoffs = {
      {8, 0.3, 0.05, {shared}}, {10, 0.5, 0.02, {other}}, {11, 0.61, 0, {}}, {13, 0.8, 0.05, {shared}}};
  WriteIk3dPar(folder, grid, search, fileCutoffs, false);
  ASSERT_TRUE(DoIK(folder)) << ReadText(folder / "ik3d.dbg");
  const auto out = ReadNumbers(folder / "ik3d.out");
  const std::size_t K = fileCutoffs.size();
  ASSERT_EQ(out.size(), static_cast<std::size_t>(grid.nx * grid.ny) * K);

  std::vector<ArrayCutoff> cutoffs;
  for (const Cutoff &c : fileCutoffs) {
    cutoffs.push_back({c.threshold, c.cdf, c.nugget, {}});
    for (const Structure &s : c.structures)
      cutoffs.back().structures.push_back(ToArray(s));
  }
  std::vector<double> px, py, pz;
  for (int iy = 0; iy < grid.ny; ++iy)
    for (int ix = 0; ix < grid.nx; ++ix) {
      px.push_back(grid.x0 + grid.xsize / 2 + ix * grid.xsize);
      py.push_back(grid.y0 + grid.ysize / 2 + iy * grid.ysize);
      pz.push_back(0);
    }
  const Arrays a = Columns(samples);
  const auto points = IndicatorKrigeAtPoints(a.x, a.y, a.z, a.v, ToSearch(search), cutoffs, px, py, pz);
  ASSERT_EQ(points.size(), px.size());
  int missing = 0, global = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (out[i * K] == kMissing) {
      EXPECT_TRUE(points[i].empty()) << "block " << i;
      ++missing;
      continue;
    }
    ASSERT_EQ(points[i].size(), K) << "block " << i;
    for (std::size_t k = 0; k < K; ++k)
      EXPECT_NEAR(points[i][k], out[i * K + k], 1e-12) << "block " << i << " cutoff " << k;
    global += points[i][2] == 0.61;
  }
  EXPECT_GT(missing, 0);
  EXPECT_LT(missing, static_cast<int>(points.size()));
  EXPECT_GT(global, 0) << "the cutoff without sill takes the global fraction where no correction applies";
}

TEST(IndicatorKrigeAtPointsTest, RefusesWhatTheFileContractRefuses) {
  const std::vector<double> one{1}, none;
  SearchParameters search;
  search.ndmax = 4;
  search.radius = 10;
  const ArrayCutoff low{1, 0.5, 0.1, {{1, 5, 1}}}, high{2, 0.7, 0.1, {{1, 5, 1}}};
  EXPECT_THROW(IndicatorKrigeAtPoints(none, none, none, none, search, {low}, one, one, one), InputError);
  EXPECT_THROW(IndicatorKrigeAtPoints(one, one, one, one, search, {}, one, one, one), InputError);
  EXPECT_THROW(IndicatorKrigeAtPoints(one, one, one, one, search, {high, low}, one, one, one), InputError);
  EXPECT_THROW(IndicatorKrigeAtPoints(one, one, one, one, search, {{1, 0.5, 0, {{4, 5, 1}}}}, one, one, one),
               InputError);
  EXPECT_THROW(IndicatorKrigeAtPoints({0, 0}, {0, 0}, {0, 0}, {1, 2}, search, {low}, one, one, one),
               InputError);
  EXPECT_NO_THROW(IndicatorKrigeAtPoints(one, one, one, one, search, {{1, 0.5, 0, {}}}, one, one, one));
}

} // namespace
} // namespace gislib::test
