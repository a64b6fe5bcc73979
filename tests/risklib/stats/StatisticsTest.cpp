#include "risklib/stats/Statistics.h"

#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/StatisticsStandIn.h"
#include "tests/risklib/stats/StatisticsFake.h"
#include "tests/support/TestHome.h"

namespace {

class StatisticsStandInTest : public ::testing::Test {
protected:
  void SetUp() override {
    database =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("statistics") + "/p.kvd");
  }
  std::shared_ptr<dao::Database> database;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(StatisticsStandInTest, SampleSizeWindowsSayTheyAreNotAvailableAndGiveBackWhatTheyWereGiven) {
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  ASSERT_NE(dynamic_cast<StatisticsStandIn *>(statistics.get()), nullptr);
  double alpha = 0.05, beta = 0.1, criterion = 12, sd = 0.8, lbgr = 3, ratio = 7;
  long size = 17, survey = 4, reference = 5;
  bool ok = true;
  statistics->ReturnSignTestSampleSizeForm(*database, alpha, beta, "Zinc", criterion, "General", sd, lbgr,
                                           ratio, false, 1, size, "", "", ok);
  EXPECT_FALSE(ok);
  ok = true;
  statistics->ReturnWRSTestSampleSizeForm(*database, alpha, beta, "Zinc", criterion, "General", sd, lbgr,
                                          false, 1, size, survey, reference, "", "", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(alpha, 0.05);
  EXPECT_EQ(beta, 0.1);
  EXPECT_EQ(criterion, 12);
  EXPECT_EQ(sd, 0.8);
  EXPECT_EQ(lbgr, 3);
  EXPECT_EQ(ratio, 7);
  EXPECT_EQ(size, 17);
  EXPECT_EQ(survey, 4);
  EXPECT_EQ(reference, 5);
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"The sign test sample size is not available yet.",
                         "The Wilcoxon rank sum sample size is not available yet."}));
}

TEST_F(StatisticsStandInTest, TestsAndUnivariateStatisticsSayTheyAreNotAvailable) {
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  statistics->ShowSignTest_VersusDecisionCriterion("Zinc", "General", {0, 1, 2}, 1.5, "", "");
  statistics->ShowWilcoxonRankSum("Zinc", "Lead", {0, 1}, {0, 2}, "", "");
  statistics->ShowUnivariateStatistics({"", "Zinc"}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, "", "");
  EXPECT_EQ(responder.promptTexts(), QStringList({"The sign test is not available yet.",
                                                  "The Wilcoxon rank sum test is not available yet.",
                                                  "The univariate statistics window is not available yet."}));
}

TEST(StatisticsFactory, InstalledMakerServesUntilTheLibrarysOwnIsRestored) {
  std::vector<std::string> log;
  std::vector<StatisticsFake::SampleSizeCall> calls;
  auto previous = plova::ObjectFactory<Statistics>::Install(
      [&log, &calls] { return std::make_unique<StatisticsFake>(log, calls); });
  EXPECT_NE(dynamic_cast<StatisticsFake *>(plova::Create<Statistics>().get()), nullptr);
  plova::ObjectFactory<Statistics>::Install(std::move(previous));
  EXPECT_NE(dynamic_cast<StatisticsStandIn *>(plova::Create<Statistics>().get()), nullptr);
}

} // namespace
