#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "tests/risklib/stats/CriticalValuesFake.h"
#include "tests/risklib/stats/GeneratedData.h"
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
      database->Execute("CREATE TABLE [" + table + "] ([m] TEXT, [n10] TEXT, [n25] TEXT)");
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

TEST_F(QuantileTestTest, CountsSurveyValuesAmongTheRLargest) {
  Cell("r", "10", "n10", "6");
  Cell("k", "10", "n10", "4");
  // Survey 10 values, reference 12 (column n10): the 6 largest hold 4 survey values.
  const Doubles survey{1, 2, 3, 4, 5, 6, 30, 31, 32, 33};
  const Doubles reference{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 34, 35};
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, survey, reference, outcome);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.r, 6);
  EXPECT_EQ(outcome.k, 4);
  EXPECT_EQ(outcome.count, 4);
  EXPECT_FALSE(outcome.accepted);
  // phyper(4 - 1, 10, 12, 6, lower.tail = FALSE)
  EXPECT_NEAR(outcome.actualAlpha, 0.22910216718266255, 1e-12);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(QuantileTestTest, AFailedRLookupWithAGoodKGivesNoVerdict) {
  Cell("r", "10", "n10", nullptr);
  Cell("k", "10", "n10", "4");
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, Doubles(10, 1.0), Doubles(12, 2.0), outcome);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.r, 0);
}

TEST_F(QuantileTestTest, AnAlphaOffTheListIsRefused) {
  // 0.25 names sample size tables but no quantile tables.
  for (double alpha : {0.2, 0.25}) {
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    modStats::QuantileOutcome outcome;
    modStats::QuantileTest(*database, alpha, {1, 2}, {3, 4}, outcome);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.r, 0);
    EXPECT_EQ(outcome.k, 0);
    EXPECT_EQ(own.promptTexts(), QStringList{"Invalid alpha value for quantile test."});
  }
}

TEST_F(QuantileTestTest, AMissingColumnIsAFailedLookupWithItsMessage) {
  Cell("r", "10", "n10", "6");
  Cell("k", "10", "n10", "4");
  modStats::QuantileOutcome outcome;
  modStats::QuantileTest(*database, 0.05, Doubles(10, 1.0), Doubles(100, 2.0), outcome);
  EXPECT_FALSE(outcome.ok);
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(
      "There has been an error retrieving ecological data from the source file."));
}

TEST(QuantileTableSize, TakesSizesToTheNearestRowFrom5To100) {
  const std::pair<long, long> cases[] = {{0, 5},   {7, 5},   {8, 10},   {12, 10},  {13, 15},
                                         {23, 25}, {97, 95}, {98, 100}, {150, 100}};
  for (const auto &[n, key] : cases)
    EXPECT_EQ(modStats::QuantileTableSize(n), key) << n;
}

} // namespace

#include "risklib/stats/RankGridModel.h"

namespace {

TEST(RankGridModelTest, ServesTheGridCellsWithTheHeaderRow) {
  CriticalValuesFake critical;
  RankGridModel model(modStats::RankTwoDataSets(critical, {1, 2}, {2, 3}, 0.05, true), "Zinc", "Lead");
  EXPECT_EQ(model.rowCount(), 5);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.data(model.index(0, 3)).toString(), "Tied?");
  EXPECT_EQ(model.data(model.index(2, 2)).toString(), "2.5");
  EXPECT_EQ(model.data(model.index(3, 1)).toString(), "Lead");
  EXPECT_FALSE(model.data(model.index(3, 1), Qt::EditRole).isValid());
}

} // namespace
