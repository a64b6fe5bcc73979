#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "tests/risklib/stats/CriticalValuesFake.h"
#include "tests/risklib/stats/GeneratedData.h"
#include "tests/risklib/stats/ReferenceTable.h"
#include "tests/support/TestHome.h"

namespace {

using Doubles = std::vector<double>;

TEST(CountValuesAboveCriterion, CountsOnlyValuesStrictlyAbove) {
  long above = -1, n = -1;
  modStats::CountValuesAboveCriterion({1, 2, 2, 3}, 2, above, n);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(n, 4);
}

TEST(CountPairedDifferences, CountsAndDecidesOneAndTwoSided) {
  // Pairs (1,0), (2,2), (0,3): one above, one below, one tie. binom: with 2 untied pairs
  // and alpha 0.25, qbinom(0.75, 2, 0.5) = 1.
  CriticalValuesFake critical;
  critical.sign[{0.25, 2}] = 1;
  critical.twoSidedSign[{0.25, 2}] = 1;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  struct Case {
    long testType;
    double alpha;
    std::optional<bool> accepted;
  };
  for (const Case &c : {Case{1, 0.25, true}, Case{2, 0.25, true}, Case{1, 0.05, std::nullopt}}) {
    SCOPED_TRACE(c.testType * 100 + c.alpha);
    modStats::SignTestOutcome outcome;
    ASSERT_TRUE(modStats::CountPairedDifferences(critical, c.testType, c.alpha, "A", "B", {1, 2, 0},
                                                 {0, 2, 3}, outcome));
    EXPECT_EQ(outcome.countAbove, 1);
    EXPECT_EQ(outcome.countBelow, 1);
    EXPECT_EQ(outcome.countTies, 1);
    EXPECT_EQ(outcome.numberUntied, 2);
    EXPECT_EQ(outcome.accepted, c.accepted);
  }
  // Two-sided needs both counts at or below k: 2 below with k = 1 rejects.
  modStats::SignTestOutcome outcome;
  ASSERT_TRUE(modStats::CountPairedDifferences(critical, 2, 0.25, "A", "B", {0, 0}, {1, 1}, outcome));
  EXPECT_EQ(outcome.accepted, std::optional<bool>(false));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(CountPairedDifferences, CountsAgreeWithRForEverySize) {
  // x <- ((1:n * 37) %% 101)/10 + 0.5; y <- (((1:n * 53) %% 17) + 1)/2
  // sum(x > y); sum(x < y); sum(x == y)
  struct Case {
    int n;
    long above, below, ties;
  } cases[] = {{1, 1, 0, 0},       {2, 2, 0, 0},       {3, 2, 1, 0},
               {499, 298, 196, 5}, {500, 298, 197, 5}, {100000, 59409, 39601, 990}};
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const Doubles x = statstest::Spread(c.n);
    Doubles y = statstest::Steps(c.n);
    for (double &value : y)
      value /= 2;
    CriticalValuesFake critical;
    modStats::SignTestOutcome outcome;
    ASSERT_TRUE(modStats::CountPairedDifferences(critical, 1, 0.05, "A", "B", x, y, outcome));
    EXPECT_EQ(outcome.countAbove, c.above);
    EXPECT_EQ(outcome.countBelow, c.below);
    EXPECT_EQ(outcome.countTies, c.ties);
    EXPECT_EQ(outcome.numberUntied, c.above + c.below);
  }
}

TEST(CountPairedDifferences, UnequalLengthsAreRefusedWithTheirMessage) {
  CriticalValuesFake critical;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modStats::SignTestOutcome outcome;
  outcome.countAbove = 7;
  EXPECT_FALSE(modStats::CountPairedDifferences(critical, 1, 0.05, "Zinc", "Lead", {1, 2}, {1}, outcome));
  EXPECT_EQ(outcome.countAbove, 7);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Inequal number of data points in Zinc and Lead datasets."});
}

TEST(CountPairedDifferences, AFailedCriticalValueLookupGivesNoVerdict) {
  // A lookup that finds no critical value leaves the counts without a conclusion.
  CriticalValuesFake critical;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modStats::SignTestOutcome outcome;
  ASSERT_TRUE(modStats::CountPairedDifferences(critical, 1, 0.05, "A", "B", {3, 4, 5}, {1, 1, 1}, outcome));
  EXPECT_EQ(outcome.countAbove, 3);
  EXPECT_FALSE(outcome.accepted.has_value());
  EXPECT_EQ(critical.signAsked, std::vector<long>{3});
}

TEST(RankTwoDataSets, MidRanksTieFlagsRankSumsAndGrid) {
  CriticalValuesFake critical;
  const modStats::Ranking ranking = modStats::RankTwoDataSets(critical, {1, 2}, {2, 3}, 0.05, true);
  EXPECT_EQ(ranking.values, (Doubles{1, 2, 2, 3}));
  EXPECT_EQ(ranking.ranks, (Doubles{1, 2.5, 2.5, 4}));
  EXPECT_EQ(ranking.tied, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(ranking.dataSet, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(ranking.rankSum1, 3.5);
  EXPECT_EQ(ranking.rankSum2, 6.5);
  EXPECT_FALSE(ranking.accepted.has_value()) << "no critical value was found";
  const char *expected[5][4] = {{"Value", "DataSet", "Rank", "Tied?"},
                                {"1", "Zinc", "1", "False"},
                                {"2", "Zinc", "2.5", "True"},
                                {"2", "Lead", "2.5", "False"},
                                {"3", "Lead", "4", "False"}};
  for (long row = 0; row < 5; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(modStats::RankGridText(ranking, "Zinc", "Lead", row, column), expected[row][column]);
  EXPECT_EQ(modStats::RankGridText(modStats::RankTwoDataSets(critical, {1.123456789}, {2}, 0.05, true), "",
                                   "", 1, 0),
            "1.1234568");
}

TEST(RankTwoDataSets, GroupsOfEqualValuesShareTheirMeanPosition) {
  CriticalValuesFake critical;
  EXPECT_EQ(modStats::RankTwoDataSets(critical, {1, 1, 9}, {2, 3}, 0.05, false).ranks,
            (Doubles{1.5, 1.5, 3, 4, 5}));
  EXPECT_EQ(modStats::RankTwoDataSets(critical, {1, 2, 3, 7}, {7, 7, 9}, 0.05, false).ranks,
            (Doubles{1, 2, 3, 5, 5, 5, 7}));
}

TEST(RankTwoDataSets, RankSumsAgreeWithR) {
  // d1 <- ((1:7 * 37) %% 101)/10 + 0.5; d2 <- (((1:9 * 53) %% 17) + 1)/2
  // r <- rank(c(d1, d2)); sum(r[1:7]); sum(r[8:16])
  Doubles d1, d2;
  for (int i = 1; i <= 7; ++i)
    d1.push_back(((i * 37) % 101) / 10.0 + 0.5);
  for (int i = 1; i <= 9; ++i)
    d2.push_back((((i * 53) % 17) + 1) / 2.0);
  CriticalValuesFake critical;
  const modStats::Ranking ranking = modStats::RankTwoDataSets(critical, d1, d2, 0.05, false);
  EXPECT_DOUBLE_EQ(ranking.rankSum1, 64);
  EXPECT_DOUBLE_EQ(ranking.rankSum2, 72);
}

TEST(RankTwoDataSets, RankSumsAgreeWithRForEverySize) {
  // d1 <- ((1:n1 * 37) %% 101)/10 + 0.5; d2 <- (((1:n2 * 53) %% 17) + 1)/2
  // r <- rank(c(d1, d2)); sum(r[1:n1]); sum(r[-(1:n1)])
  struct Case {
    int n1, n2;
    double rankSum1, rankSum2;
  } cases[] = {{1, 1, 2, 1},
               {1, 2, 3, 3},
               {2, 3, 9, 6},
               {3, 2, 10.5, 4.5},
               {3, 3, 12.5, 8.5},
               {499, 500, 274485.5, 225014.5},
               {500, 499, 274951, 224549},
               {100000, 100000, 10990206173.5, 9009893826.5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.n1) + " " + std::to_string(c.n2));
    const Doubles d1 = statstest::Spread(c.n1);
    Doubles d2 = statstest::Steps(c.n2);
    for (double &value : d2)
      value /= 2;
    CriticalValuesFake critical;
    const modStats::Ranking ranking = modStats::RankTwoDataSets(critical, d1, d2, 0.05, false);
    EXPECT_EQ(ranking.n1, c.n1);
    EXPECT_EQ(ranking.n2, c.n2);
    EXPECT_DOUBLE_EQ(ranking.rankSum1, c.rankSum1);
    EXPECT_DOUBLE_EQ(ranking.rankSum2, c.rankSum2);
    EXPECT_FALSE(ranking.accepted.has_value());
  }
}

TEST(RankTwoDataSets, TwoSidedJudgesTheSecondRankSumByItsOwnCriticalValue) {
  // n1 = 5, n2 = 10, alpha 0.05: crit(5, 10) = 15 + qwilcox(0.95, 5, 10) = 53 while the
  // second rank sum is at least 55; crit(10, 5) = 55 + qwilcox(0.95, 10, 5) = 93.
  CriticalValuesFake critical;
  critical.twoSidedRankSum[{5, 10, 0.05}] = 53;
  critical.twoSidedRankSum[{10, 5, 0.05}] = 93;
  // Interleaved data sets: no evidence either way, rank sums 40 and 80.
  const Doubles first{2, 5, 8, 11, 14};
  const Doubles second{1, 3, 4, 6, 7, 9, 10, 12, 13, 15};
  const modStats::Ranking ranking = modStats::RankTwoDataSets(critical, first, second, 0.05, true);
  EXPECT_EQ(ranking.rankSum1, 40);
  EXPECT_EQ(ranking.rankSum2, 80);
  EXPECT_EQ(ranking.criticalValue, 53);
  EXPECT_EQ(ranking.criticalValue2, 93);
  EXPECT_EQ(ranking.accepted, std::optional<bool>(true));
  EXPECT_EQ(critical.rankSumAsked, (std::vector<std::pair<long, long>>{{5, 10}, {10, 5}}));
  // The second data set far above the first is still rejected.
  const Doubles high{20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  EXPECT_EQ(modStats::RankTwoDataSets(critical, first, high, 0.05, true).accepted,
            std::optional<bool>(false));
}

class QuantileTestTest : public ::testing::Test {
protected:
  void SetUp() override {
    database =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("quantile") + "/p.kvd");
    for (const char *kind : {"r", "k"}) {
      const std::string table = std::string("Statistics Quantile 05 ") + kind;
      database->Execute("CREATE TABLE [" + table +
                        "] ([m] TEXT, [n10] TEXT, [n15] TEXT, [n25] TEXT, [n100] TEXT)");
    }
  }
  void Cell(const char *kind, const char *m, const char *column, const char *value) {
    const std::string table = std::string("Statistics Quantile 05 ") + kind;
    database->Execute("INSERT INTO [" + table + "] ([m], [" + column + "]) VALUES (?, ?)",
                      {dao::Value(std::string(m)), value ? dao::Value(std::string(value)) : dao::Value()});
  }
  std::shared_ptr<dao::Database> database;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// m survey and n reference values of which exactly count survey values lie among the r
// largest: reference values 1 .. n, count survey values above them all, the others below.
void SurveyAmongTheLargest(long m, long n, long count, Doubles &survey, Doubles &reference) {
  reference.clear();
  survey.clear();
  for (long i = 1; i <= n; ++i)
    reference.push_back(static_cast<double>(i));
  for (long i = 0; i < m; ++i)
    survey.push_back(i < count ? n + 1.0 + i : -1.0 - i);
}

TEST_F(QuantileTestTest, CountsSurveyValuesAmongTheRLargest) {
  Cell("r", "10", "n10", "4");
  Cell("k", "10", "n10", "4");
  // Survey 10 values, reference 10: the 4 largest are survey values.
  const Doubles survey{1, 2, 3, 4, 5, 6, 30, 31, 32, 33};
  const Doubles reference{7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, survey, reference, outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.r, 4);
  EXPECT_EQ(outcome.k, 4);
  EXPECT_EQ(outcome.count, 4);
  EXPECT_FALSE(outcome.accepted);
  // phyper(3, 10, 10, 4, lower.tail = FALSE) = C(10, 4) / C(20, 4) = 210 / 4845
  EXPECT_NEAR(outcome.actualAlpha, 210.0 / 4845, 1e-15);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The count is made as the values are pooled: survey values stand below equal reference
// values, so where equal values meet at the 4th largest the reference area's are counted
// first. The outcome says when that order decided the count: equal values on both sides of
// the cut and of both data sets among them (hand-counted cases).
TEST_F(QuantileTestTest, EqualValuesAtTheCutCountTheReferenceAreasFirst) {
  Cell("r", "10", "n10", "4");
  Cell("k", "10", "n10", "4");
  struct Case {
    const char *what;
    Doubles survey, reference;
    long count;
    bool tieAtTheCut;
  } cases[] = {
      // 4 largest: 32, 31, 30 (survey) and one of the 20s of which one is a survey value.
      {"both sets at the cut",
       {30, 31, 32, 20, 1, 2, 3, 4, 5, 6},
       {20, 20, 7, 8, 9, 10, 11, 12, 13, 14},
       3,
       true},
      // The two 20s are both among the 4 largest: no order among them changes the count.
      {"equal values inside",
       {31, 30, 20, 1, 2, 3, 4, 5, 6, 7},
       {20, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       3,
       false},
      // Only reference values meet at the cut.
      {"one set at the cut",
       {32, 31, 30, 1, 2, 3, 4, 5, 6, 7},
       {20, 20, 8, 9, 10, 11, 12, 13, 14, 15},
       3,
       false},
      {"no equal values",
       {1, 2, 3, 4, 5, 6, 30, 31, 32, 33},
       {7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       4,
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    modStats::QuantileOutcome outcome;
    modStats::QuantileTest(*database, 0.05, c.survey, c.reference, outcome);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.count, c.count);
    EXPECT_EQ(outcome.accepted, c.count < 4);
    EXPECT_EQ(outcome.tieAtTheCut, c.tieAtTheCut);
  }
}

TEST_F(QuantileTestTest, AFailedRLookupWithAGoodKGivesNoVerdict) {
  Cell("r", "10", "n10", nullptr);
  Cell("k", "10", "n10", "4");
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, Doubles(10, 1.0), Doubles(10, 2.0), outcome);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.r, 0);
}

TEST_F(QuantileTestTest, AnAlphaOffTheListIsRefused) {
  // 0.25 names sample size tables but no quantile tables.
  for (double alpha : {0.2, 0.25}) {
    for (long size : {10L, 12L}) {
      forms::ScriptedResponder own;
      forms::ScopedResponder ownScope(own);
      modStats::QuantileOutcome outcome;
      modStats::QuantileTest(*database, alpha, Doubles(size, 1.0), Doubles(size, 2.0), outcome);
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.r, 0);
      EXPECT_EQ(outcome.k, 0);
      EXPECT_EQ(own.promptTexts(), QStringList{"Invalid alpha value for quantile test."});
    }
  }
}

TEST_F(QuantileTestTest, AMissingColumnIsAFailedLookupWithItsMessage) {
  Cell("r", "10", "n10", "6");
  Cell("k", "10", "n10", "4");
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, Doubles(10, 1.0), Doubles(20, 2.0), outcome);
  EXPECT_FALSE(outcome.ok);
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(
      "There has been an error retrieving ecological data from the source file."));
}

// A stored cell gives a verdict only where its actual level for the sizes tested is at
// most alpha: r 6 and k 4 of 10 against 10 hold only phyper(3, 10, 10, 6, lower.tail =
// FALSE) = 12180 / 38760; r 0 looks at no value, so a count of 0 never reaches k 3, whose
// chance is then 0, and the test accepts.
TEST_F(QuantileTestTest, AStoredCellGivesAVerdictOnlyWhereItHoldsAlpha) {
  struct Case {
    const char *r, *k;
    bool ok;
    double actualAlpha;
  } cases[] = {{"6", "4", false, 12180.0 / 38760}, {"0", "3", true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.r) + " " + c.k);
    database->Execute("DELETE FROM [Statistics Quantile 05 r]");
    database->Execute("DELETE FROM [Statistics Quantile 05 k]");
    Cell("r", "10", "n10", c.r);
    Cell("k", "10", "n10", c.k);
    Doubles survey, reference;
    SurveyAmongTheLargest(10, 10, 10, survey, reference);
    modStats::QuantileOutcome outcome;
    modStats::QuantileTest(*database, 0.05, survey, reference, outcome);
    EXPECT_TRUE(outcome.found);
    EXPECT_EQ(outcome.ok, c.ok);
    EXPECT_NEAR(outcome.actualAlpha, c.actualAlpha, 1e-15);
    if (c.ok) {
      EXPECT_EQ(outcome.count, 0);
      EXPECT_TRUE(outcome.accepted);
    }
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Sizes the tables do not hold are not taken to a near row and column: each gets its own
// cell, which holds alpha for those sizes (quantile_off_table_cells.csv, R's phyper). The
// table's cells of the near sizes are poisoned: reading them would show.
TEST_F(QuantileTestTest, SizesOffTheTablesGetACellThatHoldsAlphaForThem) {
  for (const char *kind : {"r", "k"})
    for (const auto &[m, column] :
         {std::pair<const char *, const char *>{"5", "n15"}, {"10", "n100"}, {"100", "n100"}})
      Cell(kind, m, column, "1");
  const auto expected = kova::test::ReadStatsReference("quantile_off_table_cells.csv");
  size_t checked = 0;
  for (size_t i = 0; i < expected.rows.size(); ++i) {
    const long m = static_cast<long>(expected.At(i, "m")), n = static_cast<long>(expected.At(i, "n"));
    const double alpha = expected.At(i, "alpha");
    const long r = static_cast<long>(expected.At(i, "r")), k = static_cast<long>(expected.At(i, "k"));
    SCOPED_TRACE(std::to_string(m) + " " + std::to_string(n) + " " + std::to_string(alpha));
    Doubles survey, reference;
    modStats::QuantileOutcome outcome;
    if (r == 0) {
      SurveyAmongTheLargest(m, n, m, survey, reference);
      modStats::QuantileTest(*database, alpha, survey, reference, outcome);
      EXPECT_TRUE(outcome.found);
      EXPECT_FALSE(outcome.ok) << "no r and k hold alpha";
      EXPECT_EQ(outcome.r, 0);
      continue;
    }
    for (const long count : {k - 1, k}) {
      SurveyAmongTheLargest(m, n, count, survey, reference);
      modStats::QuantileTest(*database, alpha, survey, reference, outcome);
      ASSERT_TRUE(outcome.ok);
      EXPECT_EQ(outcome.n1, m);
      EXPECT_EQ(outcome.n2, n);
      EXPECT_EQ(outcome.r, r);
      EXPECT_EQ(outcome.k, k);
      EXPECT_NEAR(outcome.actualAlpha, expected.At(i, "chance"), 1e-12);
      EXPECT_LE(outcome.actualAlpha, alpha * (1 + 1e-9)) << "(2 against 3 at 0.1 holds exactly 0.1)";
      EXPECT_EQ(outcome.count, count);
      EXPECT_EQ(outcome.accepted, count < k);
    }
    ++checked;
  }
  EXPECT_EQ(checked, 4u * 5 + 2) << "five sizes at four levels, 1 and 2 survey values at 0.1";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Sizes that are a cell of the tables read it: 100 against 100 at 0.05 is r 20, k 14
// (quantile_cells.csv) with the chance phyper(13, 100, 100, 20, lower.tail = FALSE).
TEST_F(QuantileTestTest, SizesOfTheTablesReadTheirCell) {
  Cell("r", "100", "n100", "20");
  Cell("k", "100", "n100", "14");
  for (const long count : {13L, 14L}) {
    Doubles survey, reference;
    SurveyAmongTheLargest(100, 100, count, survey, reference);
    modStats::QuantileOutcome outcome;
    modStats::QuantileTest(*database, 0.05, survey, reference, outcome);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.r, 20);
    EXPECT_EQ(outcome.k, 14);
    EXPECT_NEAR(outcome.actualAlpha, 0.04850351837225772, 1e-12);
    EXPECT_EQ(outcome.accepted, count < 14);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Beyond the sizes whose cell is computed at once there is no verdict, and no table is read.
TEST_F(QuantileTestTest, TooManyValuesOffTheTablesGiveNoVerdict) {
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, Doubles(modStats::kQuantileLargestComputedSize - 40, 1.0),
                         Doubles(41, 2.0), outcome);
  EXPECT_TRUE(outcome.tooManyValues);
  EXPECT_FALSE(outcome.found);
  EXPECT_FALSE(outcome.ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
