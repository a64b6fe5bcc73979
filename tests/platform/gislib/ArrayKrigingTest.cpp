// Ordinary kriging over arrays against gstat: krige(v ~ 1, nmax = 16, maxdist = 25) with
// vgm(1.2, "Sph", 30, nugget = 0.3) at the 60 x 55 block centres of
// tests/fixtures/estimation/gstat_grid.csv (tests/reference/gstat/estimation_reference.R).
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/WorkFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::vector<std::vector<double>> Csv(const std::string &name) {
  std::ifstream in(std::string(KOVA_SOURCE_DIR) + "/tests/fixtures/estimation/" + name);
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

} // namespace
