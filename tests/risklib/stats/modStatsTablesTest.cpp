/*
 * Checks the sample size, critical value and quantile tables from two sides: the functions that
 * compute a sample size cell, and a generated database that the lookups read. The first test needs
 * no database and pins the formulas to published and R values. The other two open
 * StatisticalTables.db below the binary directory, skip when it is absent, and address a cell by
 * table name, row text and column name. Both put a ScriptedResponder in scope before the first
 * lookup and end by expecting no prompts, so a lookup that raises a message fails the test.
 */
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

// In the first case z is 1.645 for both rates, so the squared sum is 10.82. Sign: 1.2 * 10.82 / (4
// * 0.3413^2) = 27.9, rounded up to 28. WRS: 1.2 * 10.82 / (3 * 0.2602^2) = 63.9, rounded up to 64
// for both areas together, then halved to 32.
TEST(StatisticalTableCells, SampleSizesMatchThePublishedTablesAndR) {
  // Published (MARSSIM Tables 5.3 and 5.5): alpha = beta = 0.05, ratio 1: sign 28, WRS 32
  // per area. The others: z <- function(p) qnorm(1 - p);
  // ceiling(1.2 * (z(a) + z(b))^2 / (4 * (pnorm(d) - 0.5)^2)) and
  // ceiling(ceiling(1.2 * (z(a) + z(b))^2 / (3 * (pnorm(d / sqrt(2)) - 0.5)^2)) / 2)
  struct Case {
    // ratio is the d of the formulas: as it shrinks the denominators go towards zero, so 0.1 needs
    // thousands of samples where 3 needs fewer than ten.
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
  // Compares the stored cell with the computed one instead of a literal, which ties the database
  // to SignTestTableCell.
  ASSERT_TRUE(modStats::SignTestSampleSizeFromTable(*database, 0.25, 0.01, 2.5, size));
  EXPECT_EQ(size, modStats::SignTestTableCell(0.25, 0.01, 2.5));
  // A quantile test of 10 survey against 20 reference values reads r 3 and k 3
  // (quantile_cells.csv): phyper(2, 10, 20, 3, lower.tail = FALSE) = 120 / 4060.
  modStats::QuantileOutcome outcome;
  // The actual level depends on the sizes, r and k, not on the values: all 3 largest being survey
  // values has the chance C(10, 3) / C(30, 3) = 120 / 4060, about 0.03. That is below 0.05, so the
  // outcome is ok.
  std::vector<double> survey10(10, 1.0), reference20(20, 2.0);
  modStats::QuantileTest(*database, 0.05, survey10, reference20, outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.r, 3);
  EXPECT_EQ(outcome.k, 3);
  EXPECT_NEAR(outcome.actualAlpha, 120.0 / 4060, 1e-15);
  // Every stored quantile cell is the one R finds.
  const auto cells = kova::test::ReadStatsReference("quantile_cells.csv");
  for (size_t i = 0; i < cells.rows.size(); ++i) {
    const double alpha = cells.At(i, "alpha");
    // Sizes go through long because std::to_string of a double would give "10.000000", which
    // matches neither the row text "10" nor a column such as "n20".
    const std::string row = std::to_string(static_cast<long>(cells.At(i, "m")));
    const std::string column = "n" + std::to_string(static_cast<long>(cells.At(i, "n")));
    const std::string table = std::string("Statistics Quantile ") + modStats::TableRateSuffix(alpha) + " ";
    SCOPED_TRACE(table + row + " " + column);
    bool found = false;
    EXPECT_EQ(modDatabaseRoutines::LookupEcoLongValue(*database, table + "r", "m", row, column, found),
              static_cast<long>(cells.At(i, "r")));
    EXPECT_TRUE(found);
    EXPECT_EQ(modDatabaseRoutines::LookupEcoLongValue(*database, table + "k", "m", row, column, found),
              static_cast<long>(cells.At(i, "k")));
    EXPECT_TRUE(found);
  }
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
  // key names the column that holds the row text: N in the sign tables, m in the rank sum tables.
  // The two-sided table splits alpha over both tails, so its alpha1 cell for N 10 equals the
  // one-sided alpha05 cell, 8. Turning the rank sum sizes keeps the pwilcox quantile, 18 for 3 and
  // 7, and changes only the offset m * (m + 1) / 2: 6 + 18 = 24 against 28 + 18 = 46.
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
