#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/risklib/stats/ReferenceTable.h"

namespace {

using Cells = std::vector<std::pair<long, long>>;

std::string Named(long m, long n, double alpha) {
  return "m " + std::to_string(m) + " n " + std::to_string(n) + " alpha " + std::to_string(alpha);
}

// The power of each cell in a simulation of its own: in each of reps data sets, round(m / 5)
// of the m survey values are N(2, 1), the others and the n reference values N(0, 1); a cell
// (r, k) rejects when at least k of the r largest values are survey values.
std::vector<double> SimulatedPowers(long m, long n, const Cells &cells, int reps, unsigned seed) {
  std::mt19937_64 generator(seed);
  std::normal_distribution<double> normal(0, 1);
  const long raised = std::lround(0.2 * m);
  long largest = 0;
  for (const auto &[r, k] : cells)
    largest = std::max(largest, std::min(r, m + n));
  std::vector<std::pair<double, int>> pool(static_cast<size_t>(m + n));
  std::vector<long> survey(static_cast<size_t>(largest) + 1);
  std::vector<double> hits(cells.size(), 0.0);
  for (int rep = 0; rep < reps; ++rep) {
    for (long i = 0; i < m + n; ++i)
      pool[static_cast<size_t>(i)] = {normal(generator) + (i < raised ? 2.0 : 0.0), i < m ? 1 : 0};
    std::partial_sort(pool.begin(), pool.begin() + largest, pool.end(), std::greater<>());
    for (long r = 1; r <= largest; ++r)
      survey[static_cast<size_t>(r)] =
          survey[static_cast<size_t>(r) - 1] + pool[static_cast<size_t>(r) - 1].second;
    for (size_t c = 0; c < cells.size(); ++c)
      hits[c] += survey[static_cast<size_t>(std::min(cells[c].first, m + n))] >= cells[c].second;
  }
  for (double &h : hits)
    h /= reps;
  return hits;
}

double PowerOf(long m, long n, long r, long k) {
  return modStats::QuantilePowers(m, n, {{r, k}}).front();
}

// Every stored cell, and cells of sizes the tables do not hold, against R
// (tests/reference/stats/make_quantile_reference.R): R finds the candidates with phyper and
// integrates the power by the number of raised values among the r largest, another
// decomposition than the program's.
TEST(QuantileCells, EachIsTheMostPowerfulCandidateThatHoldsAlphaAsRFindsIt) {
  for (const char *file : {"quantile_cells.csv", "quantile_off_table_cells.csv"}) {
    const auto table = kova::test::ReadStatsReference(file);
    ASSERT_FALSE(table.rows.empty());
    for (size_t i = 0; i < table.rows.size(); ++i) {
      const long m = static_cast<long>(table.At(i, "m")), n = static_cast<long>(table.At(i, "n"));
      const double alpha = table.At(i, "alpha");
      SCOPED_TRACE(Named(m, n, alpha));
      const auto [r, k] = modStats::QuantileTableCell(m, n, alpha);
      ASSERT_EQ(r, static_cast<long>(table.At(i, "r")));
      ASSERT_EQ(k, static_cast<long>(table.At(i, "k")));
      if (r == 0)
        continue;
      EXPECT_NEAR(modStats::QuantileActualAlpha(m, n, r, k), table.At(i, "chance"), 1e-12);
      EXPECT_LE(modStats::QuantileActualAlpha(m, n, r, k), alpha * (1 + 1e-9));
      EXPECT_NEAR(PowerOf(m, n, r, k), table.At(i, "power"), 2e-6);
    }
  }
  EXPECT_EQ(kova::test::ReadStatsReference("quantile_cells.csv").rows.size(), 4u * 20 * 20);
}

// The cells where the tables once took a large r of little power: the power of the former
// cell and of a better one by a simulation of 20,000 data sets, and the cell taken now.
TEST(QuantileCells, ACellWithFarMorePowerIsTakenWhereALargeROnceWas) {
  struct Case {
    long m, n;
    double alpha;
    long formerR, formerK;
    double formerPower; // simulated
    long betterR, betterK;
    double betterSize, betterPower; // the better cell's chance and simulated power
  } cases[] = {
      {30, 35, 0.025, 53, 28, 0.055, 10, 8, 0.0224, 0.273}, {80, 20, 0.01, 74, 64, 0.037, 19, 19, -1, 0.140},
      {45, 45, 0.01, 38, 25, 0.096, 18, 14, -1, 0.191},     {60, 60, 0.025, 37, 24, 0.325, 14, 11, -1, 0.556},
      {5, 30, 0.025, 17, 5, 0.041, 2, 2, -1, 0.077},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(Named(c.m, c.n, c.alpha));
    // Within four standard errors of those simulations.
    EXPECT_NEAR(PowerOf(c.m, c.n, c.formerR, c.formerK), c.formerPower, 4 * std::sqrt(0.25 / 20000));
    EXPECT_NEAR(PowerOf(c.m, c.n, c.betterR, c.betterK), c.betterPower, 4 * std::sqrt(0.25 / 20000));
    if (c.betterSize > 0)
      EXPECT_NEAR(modStats::QuantileActualAlpha(c.m, c.n, c.betterR, c.betterK), c.betterSize, 5e-5);
    const auto [r, k] = modStats::QuantileTableCell(c.m, c.n, c.alpha);
    EXPECT_LT(r, c.formerR);
    EXPECT_GE(PowerOf(c.m, c.n, r, k), PowerOf(c.m, c.n, c.betterR, c.betterK));
    EXPECT_LE(modStats::QuantileActualAlpha(c.m, c.n, r, k), c.alpha);
  }
}

// For a table of cells: every candidate with r <= 30 is the smallest k of its r within
// alpha, as R's phyper finds it; the cell taken is at least as powerful as each of them in
// a simulation of the program's own (within its error), and holds alpha.
TEST(QuantileCells, TheCellTakenIsAtLeastAsPowerfulAsEveryCandidateUpToR30) {
  const auto table = kova::test::ReadStatsReference("quantile_powers.csv");
  struct Key {
    long m, n;
    double alpha;
  };
  std::vector<Key> keys;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const Key key{static_cast<long>(table.At(i, "m")), static_cast<long>(table.At(i, "n")),
                  table.At(i, "alpha")};
    if (keys.empty() || keys.back().m != key.m || keys.back().n != key.n || keys.back().alpha != key.alpha)
      keys.push_back(key);
  }
  ASSERT_EQ(keys.size(), 8u);
  constexpr int kReps = 10000;
  unsigned seed = 73;
  for (const Key &key : keys) {
    SCOPED_TRACE(Named(key.m, key.n, key.alpha));
    Cells candidates;
    std::vector<double> referencePower;
    for (size_t i = 0; i < table.rows.size(); ++i)
      if (table.At(i, "m") == key.m && table.At(i, "n") == key.n && table.At(i, "alpha") == key.alpha) {
        candidates.emplace_back(static_cast<long>(table.At(i, "r")), static_cast<long>(table.At(i, "k")));
        referencePower.push_back(table.At(i, "power"));
      }
    // The candidates are the smallest k of each r whose chance is within alpha.
    Cells found;
    for (long r = 1; r <= 30; ++r) {
      long k = 0;
      double chance = 0;
      if (modStats::SmallestRejectingCount(key.m, key.n, r, key.alpha, k, chance)) {
        found.emplace_back(r, k);
        EXPECT_NEAR(chance, modStats::QuantileActualAlpha(key.m, key.n, r, k), 1e-12 + 1e-9 * chance);
      }
    }
    ASSERT_EQ(found, candidates);
    const auto cell = modStats::QuantileTableCell(key.m, key.n, key.alpha);
    EXPECT_LE(modStats::QuantileActualAlpha(key.m, key.n, cell.first, cell.second), key.alpha * (1 + 1e-9));
    Cells simulated = candidates;
    simulated.push_back(cell);
    const std::vector<double> power = SimulatedPowers(key.m, key.n, simulated, kReps, seed++);
    const std::vector<double> computed = modStats::QuantilePowers(key.m, key.n, simulated);
    const double chosen = power.back();
    for (size_t c = 0; c < candidates.size(); ++c) {
      SCOPED_TRACE("r " + std::to_string(candidates[c].first) + " k " + std::to_string(candidates[c].second));
      // The difference of two simulated powers on the same data sets: at most twice the
      // larger standard error, four times over.
      const double error =
          4 * 2 * std::sqrt(std::max(power[c], chosen) * (1 - std::min(power[c], chosen)) / kReps);
      EXPECT_GE(chosen, power[c] - error);
      EXPECT_NEAR(computed[c], power[c], 4 * std::sqrt(power[c] * (1 - power[c]) / kReps) + 1e-3);
      EXPECT_NEAR(computed[c], referencePower[c], 2e-6);
      EXPECT_GE(computed.back(), computed[c] - modStats::kQuantilePowerTolerance);
    }
  }
}

// Without raised values (fewer than three survey values) the power is the chance under the
// null hypothesis: the integral against the exact hypergeometric sum.
TEST(QuantileCells, WithoutRaisedValuesThePowerIsTheExactChance) {
  for (long m : {1L, 2L})
    for (long n : {1L, 3L, 17L, 60L}) {
      Cells cells;
      for (long r = 1; r <= m + n; ++r)
        for (long k = 1; k <= std::min(r, m); ++k)
          cells.emplace_back(r, k);
      const std::vector<double> power = modStats::QuantilePowers(m, n, cells);
      for (size_t c = 0; c < cells.size(); ++c)
        EXPECT_NEAR(power[c], modStats::QuantileActualAlpha(m, n, cells[c].first, cells[c].second), 1e-10)
            << Named(m, n, 0) << " r " << cells[c].first << " k " << cells[c].second;
    }
  // P(both survey values among the 3 largest of 2 + 17) = C(3, 2) / C(19, 2) = 3 / 171.
  EXPECT_NEAR(PowerOf(2, 17, 3, 2), 3.0 / 171, 1e-12);
}

// Hand-worked hypergeometric sums of a few candidates.
TEST(QuantileCells, TheSmallestRejectingCountAndItsChanceByHand) {
  struct Case {
    long m, n, r;
    double alpha;
    long k;
    double chance;
  } cases[] = {
      // (C(10, 7) C(10, 1) + C(10, 8)) / C(20, 8) = 1245 / 125970; k = 6 adds
      // C(10, 6) C(10, 2) = 9450 and exceeds 0.01.
      {10, 10, 8, 0.01, 7, 1245.0 / 125970},
      // 100 x 99 x ... x 90 / (150 x 149 x ... x 140)
      {100, 50, 11, 0.01, 11, 0.0095147836197552668},
      // r 1 of 10 survey and 90 reference values: exactly 0.1 holds 0.1.
      {10, 90, 1, 0.1, 1, 0.1},
  };
  for (const Case &c : cases) {
    long k = 0;
    double chance = 0;
    ASSERT_TRUE(modStats::SmallestRejectingCount(c.m, c.n, c.r, c.alpha, k, chance)) << c.m;
    EXPECT_EQ(k, c.k);
    EXPECT_NEAR(chance, c.chance, 1e-13 * c.chance);
  }
  long k = 0;
  double chance = 0;
  // All 5 of 5 + 5 among the 5 largest has the chance 1 / 252, above 0.001.
  EXPECT_FALSE(modStats::SmallestRejectingCount(5, 5, 5, 0.001, k, chance));
  // Every one of 3000 + 4000 values: the first terms of the tail are far below alpha.
  ASSERT_TRUE(modStats::SmallestRejectingCount(3000, 4000, 3500, 0.05, k, chance));
  EXPECT_NEAR(chance, modStats::QuantileActualAlpha(3000, 4000, 3500, k), 1e-12);
  EXPECT_LE(chance, 0.05);
  EXPECT_GT(modStats::QuantileActualAlpha(3000, 4000, 3500, k - 1), 0.05);
}

} // namespace
