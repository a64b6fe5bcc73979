#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "tests/risklib/stats/ReferenceTable.h"
#include "tests/support/TestPaths.h"

namespace {

// Every stored quantile cell against R (tests/reference/stats/make_quantile_reference.R,
// phyper): the smallest r whose chance reaches 90 % of alpha, else the smallest r of the
// largest chance.
TEST(StatisticalTableCells, QuantileCellsAgreeWithRsHypergeometricTails) {
  const auto table = kova::test::ReadStatsReference("quantile_cells.csv");
  ASSERT_EQ(table.rows.size(), 4u * 20 * 20);
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long m = static_cast<long>(table.At(i, "m")), n = static_cast<long>(table.At(i, "n"));
    const double alpha = table.At(i, "alpha");
    SCOPED_TRACE(std::to_string(m) + " " + std::to_string(n) + " " + std::to_string(alpha));
    const auto [r, k] = modStats::QuantileTableCell(m, n, alpha);
    ASSERT_EQ(r, static_cast<long>(table.At(i, "r")));
    ASSERT_EQ(k, static_cast<long>(table.At(i, "k")));
    EXPECT_NEAR(modStats::QuantileActualAlpha(m, n, r, k), table.At(i, "chance"), 1e-12);
    EXPECT_LE(table.At(i, "chance"), alpha * (1 + 1e-9)) << "at most alpha (m 10, n 90: r 1 at 0.1 exactly)";
  }
}

// Cells where two r have the same chance in exact arithmetic: the smaller r is taken (the
// rounding of the tail sums once took the larger, at a fraction of the power), and a cell
// whose largest chance lies deep in the upper tail takes a small r close to alpha instead.
TEST(StatisticalTableCells, ExactTiesGoToTheSmallestRAndRStaysSmall) {
  struct Case {
    long m, n;
    double alpha;
    long tiedR, tiedK, largerR, largerK; // the two cells of equal chance
    long r, k;                           // the stored cell
  } cases[] = {
      {10, 10, 0.01, 8, 7, 12, 9, 8, 7},
      {50, 50, 0.1, 11, 8, 89, 47, 11, 8},
      {100, 100, 0.01, 77, 47, 123, 70, 10, 9},
      {100, 100, 0.025, 31, 21, 169, 90, 14, 11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.n) + " " + std::to_string(c.alpha));
    const double tied = modStats::QuantileActualAlpha(c.m, c.n, c.tiedR, c.tiedK);
    EXPECT_NEAR(modStats::QuantileActualAlpha(c.m, c.n, c.largerR, c.largerK), tied, 1e-13 * tied);
    const auto [r, k] = modStats::QuantileTableCell(c.m, c.n, c.alpha);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(k, c.k);
    EXPECT_LT(r, c.largerR);
  }
  const auto [r, k] = modStats::QuantileTableCell(100, 50, 0.01);
  EXPECT_EQ(r, 11);
  EXPECT_EQ(k, 11);
  // All 11 largest from the survey: 100 x 99 x ... x 90 / (150 x 149 x ... x 140).
  EXPECT_NEAR(modStats::QuantileActualAlpha(100, 50, 11, 11), 0.0095147836197552668, 1e-15);
}

TEST(StatisticalTableCells, SampleSizesMatchThePublishedTablesAndR) {
  // Published (MARSSIM Tables 5.3 and 5.5): alpha = beta = 0.05, ratio 1: sign 28, WRS 32
  // per area. The others: z <- function(p) qnorm(1 - p);
  // ceiling(1.2 * (z(a) + z(b))^2 / (4 * (pnorm(d) - 0.5)^2)) and
  // ceiling(ceiling(1.2 * (z(a) + z(b))^2 / (3 * (pnorm(d / sqrt(2)) - 0.5)^2)) / 2)
  struct Case {
    double alpha, beta, ratio;
    long sign, wrs;
  } cases[] = {{0.05, 0.05, 1, 28, 32},
               {0.01, 0.25, 0.5, 74, 95},
               {0.1, 0.1, 2.5, 9, 7},
               {0.025, 0.01, 0.1, 3475, 4626},
               {0.25, 0.05, 3, 7, 5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(modStats::SignTestTableCell(c.alpha, c.beta, c.ratio), c.sign);
    EXPECT_EQ(modStats::WRSTestTableCell(c.alpha, c.beta, c.ratio), c.wrs);
  }
  EXPECT_EQ(modStats::TableRatios().size(), 22u);
}

TEST(StatisticalTableCells, GeneratedDatabaseHoldsTheCellsTheLookupsRead) {
  const std::string path = kova::test::BinaryDir() + "/data/StatisticalTables.db";
  if (!std::filesystem::exists(path))
    GTEST_SKIP() << "the statistical tables are not generated in this build";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto database = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
  double size = 0, total = 0, survey = 0, reference = 0;
  ASSERT_TRUE(modStats::SignTestSampleSizeFromTable(*database, 0.05, 0.05, 1.0, size));
  EXPECT_EQ(size, 28);
  ASSERT_TRUE(modStats::WRSTestSampleSizeFromTable(*database, 0.05, 0.05, 1.0, total, survey, reference));
  EXPECT_EQ(survey, 32);
  EXPECT_EQ(total, 64);
  ASSERT_TRUE(modStats::SignTestSampleSizeFromTable(*database, 0.25, 0.01, 2.5, size));
  EXPECT_EQ(size, modStats::SignTestTableCell(0.25, 0.01, 2.5));
  // A quantile test of 10 survey against 20 reference values reads r 13 and k 7.
  modStats::QuantileOutcome outcome;
  std::vector<double> survey10(10, 1.0), reference20(20, 2.0);
  modStats::QuantileTest(*database, 0.05, survey10, reference20, outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.r, 13);
  EXPECT_EQ(outcome.k, 7);
  EXPECT_LE(outcome.actualAlpha, 0.05);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace

namespace {

TEST(StatisticalTableCells, GeneratedCriticalValueTablesHoldTheSignAndRankSumCriticalValues) {
  const std::string path = kova::test::BinaryDir() + "/data/StatisticalTables.db";
  if (!std::filesystem::exists(path))
    GTEST_SKIP() << "the statistical tables are not generated in this build";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto database = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
  struct Case {
    const char *table, *key, *row, *column;
    long value;
  } cases[] = {
      {"Statistics 1-Sided Sign Test", "N", "10", "alpha05", 8},   // qbinom(0.95, 10, 0.5)
      {"Statistics 1-Sided Sign Test", "N", "10", "alpha005", 9},  // qbinom(0.995, 10, 0.5)
      {"Statistics 1-Sided Sign Test", "N", "100", "alpha05", 58}, // the normal form from 50 on
      {"Statistics 2-Sided Sign Test", "N", "20", "alpha05", 14},  // qbinom(0.975, 20, 0.5)
      {"Statistics 2-Sided Sign Test", "N", "10", "alpha1", 8},    // qbinom(0.95, 10, 0.5)
      // 3 * 4 / 2 + which(pwilcox(0:21, 3, 7) > 0.95)[1] - 1, and with the sizes turned
      {"Statistics WRS Test 05", "m", "3", "n7", 24},
      {"Statistics WRS Test 05", "m", "7", "n3", 46},
      {"Statistics WRS Test 05", "m", "10", "n10", 127},
      {"Statistics WRS Test 1", "m", "20", "n20", 458}, // 210 + which(pwilcox(0:400, 20, 20) > 0.9)[1] - 1
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.row + " " + c.column);
    bool found = false;
    EXPECT_EQ(modDatabaseRoutines::LookupEcoLongValue(*database, c.table, c.key, c.row, c.column, found),
              c.value);
    EXPECT_TRUE(found);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
