/*
 * Checks the library's statistics entry points by what reaches the windows behind them. The
 * fixture creates the library's statistics, installs makers of fake windows in the object
 * factories and routes message boxes to a scripted responder. A window entry point then either
 * reaches a fake, which writes into the fixture's WindowCalls, or shows a prompt and opens
 * nothing. The data arrays passed in are 1-based while the windows receive them without element 0,
 * and the expected series rest on this. The makers are global state, so a test that installs one
 * puts the former one back.
 */
#include "risklib/stats/Statistics.h"

#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/StatisticsHistogram.h"
#include "risklib/stats/StatisticsLibrary.h"
#include "risklib/stats/StatisticsWindows.h"
#include "risklib/stats/modEllipse3D.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/stats/StatisticsWindowsLibrary.h"
#include "tests/risklib/stats/StatisticsFake.h"
#include "tests/support/TestHome.h"

namespace {

// The windows as the entry points hand them their data; the sample size windows give
// back scripted values.
struct WindowCalls {
  // These records live in the fixture and not in the fakes, since a fake belongs to the code that
  // asked for it and may be gone when the test checks. The series hold what the last window that
  // stores them got; the quantile and paired fakes leave them as they were.
  std::vector<std::string> log;
  std::vector<double> firstSeries, secondSeries;
  std::vector<std::string> names;
  std::vector<long> firstPositions;
  std::string secondName;
  long testType = 0;
  modStats::NonDetects nonDetects;
  StatisticsWindows::SampleSizeValues given, answer;
  bool ok = false;
};

class WindowsFake : public StatisticsWindows {
public:
  explicit WindowsFake(WindowCalls &calls) : calls(calls) {}
  bool SignTestSampleSize(dao::Database &, SampleSizeValues &values, long &size,
                          const ReportPlace &) override {
    calls.log.push_back("sign sample size");
    calls.given = values;
    // Acts as Cancel: given is already recorded, but neither values nor the size is touched, so a
    // test can see that the entry point passes on no change.
    if (!calls.ok)
      return false;
    // Replaces the whole struct, the analyte included, so a field the test leaves unset in answer
    // comes back at its default and not as it was given.
    values = calls.answer;
    size = 23;
    return true;
  }
  bool WRSTestSampleSize(dao::Database &, SampleSizeValues &values, long &total, long &survey,
                         long &reference, const ReportPlace &) override {
    calls.log.push_back("rank sum sample size");
    calls.given = values;
    if (!calls.ok)
      return false;
    values = calls.answer;
    total = 54;
    survey = reference = 27;
    return true;
  }
  void SignTest(const std::string &, const std::string &name2, const std::vector<double> &data1,
                const std::vector<double> &data2, long testType, const ReportPlace &report) override {
    calls.log.push_back("sign test " + report.directory + "|" + report.name);
    calls.secondName = name2;
    calls.firstSeries = data1;
    calls.secondSeries = data2;
    calls.testType = testType;
  }
  void WilcoxonRankSumTest(const std::string &name1, const std::string &name2,
                           const std::vector<double> &data1, const std::vector<double> &data2,
                           const ReportPlace &, const modStats::NonDetects &nonDetects) override {
    calls.log.push_back("rank sum test " + name1 + " " + name2);
    calls.firstSeries = data1;
    calls.secondSeries = data2;
    calls.nonDetects = nonDetects;
  }
  void QuantileTest(dao::Database &, const std::string &name1, const std::string &name2,
                    const std::vector<double> &, const std::vector<double> &,
                    const modStats::NonDetects &nonDetects) override {
    calls.log.push_back("quantile test " + name1 + " " + name2);
    calls.nonDetects = nonDetects;
  }
  void PairedBivariate(const std::string &name1, const std::string &name2, const std::vector<double> &,
                       const std::vector<double> &) override {
    calls.log.push_back("paired " + name1 + " " + name2);
  }
  void UnivariateStatistics(const std::vector<std::string> &names, const std::vector<long> &firstPositions,
                            const std::vector<double> &, const std::vector<double> &,
                            const std::vector<double> &, const std::vector<double> &values,
                            const std::vector<long> &, const ReportPlace &) override {
    calls.log.push_back("univariate");
    calls.names = names;
    calls.firstPositions = firstPositions;
    calls.firstSeries = values;
  }
  WindowCalls &calls;
};

class HistogramFake : public StatisticsHistogram {
public:
  explicit HistogramFake(WindowCalls &calls) : calls(calls) {}
  void ShowTheForm(const std::vector<double> &values, const std::vector<long> &flags,
                   const std::string &analyte, const std::string &footnote, const std::string &directory,
                   const std::string &report) override {
    // The two sizes are in the text, so a test sees from 3/3 that element 0 was dropped from the
    // flags as well as from the values, although the flags themselves are not kept.
    calls.log.push_back("histogram " + analyte + " " + footnote + " " + directory + "|" + report + " " +
                        std::to_string(values.size()) + "/" + std::to_string(flags.size()));
    calls.firstSeries = values;
  }
  WindowCalls &calls;
};

class StatisticsEntryPoints : public ::testing::Test {
protected:
  void SetUp() override {
    database =
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("statistics") + "/p.kvd");
    // The maker captures this, so it may be called only while the fixture is alive. Install hands
    // back the maker it replaces, which is kept for TearDown.
    previous = plova::ObjectFactory<StatisticsWindows>::Install(
        [this] { return std::make_unique<WindowsFake>(calls); });
    previousHistogram = plova::ObjectFactory<StatisticsHistogram>::Install(
        [this] { return std::make_unique<HistogramFake>(calls); });
  }
  void TearDown() override {
    // Without this the factories would keep makers that point to a destroyed fixture, and the test
    // of the library's own windows could get fakes.
    plova::ObjectFactory<StatisticsWindows>::Install(previous);
    plova::ObjectFactory<StatisticsHistogram>::Install(previousHistogram);
  }
  std::shared_ptr<dao::Database> database;
  WindowCalls calls;
  plova::ObjectFactory<StatisticsWindows>::Maker previous;
  plova::ObjectFactory<StatisticsHistogram>::Maker previousHistogram;
  // Declared before scope, which refers to it: members are destroyed in reverse order, so the
  // scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  // Built while the fixture is constructed, before SetUp installs the fakes. The tests thus also
  // require that the library asks for its windows when an entry point runs and not when it is
  // created itself.
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
};

TEST_F(StatisticsEntryPoints, TheLibrarysOwnStatisticsAreCreated) {
  EXPECT_NE(dynamic_cast<StatisticsLibrary *>(statistics.get()), nullptr);
}

TEST_F(StatisticsEntryPoints, HistogramHandsItsSixArgumentsToTheWindowUnchecked) {
  // The arrays are 1-based: element 0 is not a value.
  statistics->ShowHistogram({0, 1, 2, 3}, {0, 1, 0, -1}, "Lead", "ND = non-detect", "/reports", "r.htm");
  EXPECT_EQ(calls.firstSeries, (std::vector<double>{1, 2, 3}));
  // Empty arrays go through as well: the window opens with 0/0 and no prompt comes, unlike the
  // sign, rank sum and quantile tests, which refuse empty data.
  statistics->ShowHistogram({}, {}, "Zinc", "", "", "");
  EXPECT_EQ(calls.log, (std::vector<std::string>{"histogram Lead ND = non-detect /reports|r.htm 3/3",
                                                 "histogram Zinc  | 0/0"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StatisticsEntryPoints, EllipsoidSimulationGivesTheSimulationsResults) {
  double probability = -1, average = -1, direct = -1, directAverage = -1;
  // A negative argument restarts the random sequence at a point fixed by that argument. Doing so
  // before both runs gives them the same draws, which is why the results can be compared for exact
  // equality.
  vbrt::Rnd(-3.0f);
  statistics->Simulate3DEllipses({5, 6}, {5, 5}, {5, 5}, 500, 3, 2, 1, 0, 0, 0, 10, 10, 10, probability,
                                 average);
  vbrt::Rnd(-3.0f);
  modEllipse3D::SimulateEllipsoidHits({5, 6}, {5, 5}, {5, 5}, 500, 3, 2, 1, 0, 0, 0, 10, 10, 10, direct,
                                      directAverage);
  EXPECT_EQ(probability, direct);
  EXPECT_EQ(average, directAverage);
  EXPECT_GT(probability, 0);
}

TEST_F(StatisticsEntryPoints, SampleSizeWindowStartsFromTheDefaultsWhenAllFiveAreZero) {
  double alpha = 0, beta = 0, criterion = 0, sd = 0, lbgr = 0, ratio = 99;
  long size = 0;
  bool ok = true;
  calls.answer.alpha = 0.1;
  calls.answer.beta = 0.025;
  calls.answer.decisionCriterion = 3;
  calls.answer.standardDeviation = 0.5;
  calls.answer.lbgr = 2;
  calls.ok = false;
  statistics->ReturnSignTestSampleSizeForm(*database, alpha, beta, "Zinc", criterion, "General", sd, lbgr,
                                           ratio, false, 1, size, "", "", ok);
  // These come from the entry point, not from answer. They fit together: (1.0 - 0.8) / 0.2 is a
  // ratio of 1, by the rule (criterion - lbgr) / sd that the table test below works with.
  EXPECT_EQ(calls.given.alpha, 0.05);
  EXPECT_EQ(calls.given.beta, 0.05);
  EXPECT_EQ(calls.given.decisionCriterion, 1.0);
  EXPECT_EQ(calls.given.standardDeviation, 0.2);
  EXPECT_EQ(calls.given.lbgr, 0.8);
  EXPECT_EQ(calls.given.analyte, "Zinc");
  // A cancelled window gives back nothing: the caller's values, zeros included, stay.
  EXPECT_FALSE(ok);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(beta, 0);
  EXPECT_EQ(criterion, 0);
  EXPECT_EQ(sd, 0);
  EXPECT_EQ(lbgr, 0);
  EXPECT_EQ(size, 0);
  // OK gives back the values as the analyst left them.
  calls.ok = true;
  statistics->ReturnSignTestSampleSizeForm(*database, alpha, beta, "Zinc", criterion, "General", sd, lbgr,
                                           ratio, false, 1, size, "", "", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(alpha, 0.1);
  EXPECT_EQ(beta, 0.025);
  EXPECT_EQ(criterion, 3);
  EXPECT_EQ(sd, 0.5);
  EXPECT_EQ(lbgr, 2);
  EXPECT_EQ(size, 23);
}

TEST_F(StatisticsEntryPoints, ANonZeroValueKeepsTheOtherZeros) {
  double alpha = 0.1, beta = 0, criterion = 0, sd = 0, lbgr = 0;
  long total = 0, survey = 0, reference = 0;
  bool ok = false;
  calls.ok = true;
  calls.answer.alpha = 0.1;
  statistics->ReturnWRSTestSampleSizeForm(*database, alpha, beta, "Zinc", criterion, "General", sd, lbgr,
                                          false, 1, total, survey, reference, "", "", ok);
  // The defaults are all or nothing: alpha 0.1 alone keeps beta at 0 rather than 0.05.
  EXPECT_EQ(calls.given.alpha, 0.1);
  EXPECT_EQ(calls.given.beta, 0);
  EXPECT_EQ(calls.given.lbgr, 0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(total, 54);
  EXPECT_EQ(survey, 27);
  EXPECT_EQ(reference, 27);
}

TEST_F(StatisticsEntryPoints, SignTestAgainstACriterionPairsTheValuesWithAConstantSeries) {
  // {0, 1, 7, 9} holds three values, 1, 7 and 9, so the goal 5 is repeated three times to pair
  // with them. Test type 1 is the one the one-sided sign test also passes.
  statistics->ShowSignTest_VersusDecisionCriterion("Zinc", "General", {0, 1, 7, 9}, 5, "/r", "w.htm");
  EXPECT_EQ(calls.log, std::vector<std::string>{"sign test /r|w.htm"});
  EXPECT_EQ(calls.firstSeries, (std::vector<double>{1, 7, 9}));
  EXPECT_EQ(calls.secondSeries, (std::vector<double>{5, 5, 5}));
  EXPECT_EQ(calls.secondName, "General");
  EXPECT_EQ(calls.testType, 1);
}

TEST_F(StatisticsEntryPoints, EmptyDataSetsOpenNoWindow) {
  // {0} has length 1 but no values, since element 0 does not count; {} is taken the same way.
  // These three calls are refused with one prompt each, in the order of the expected texts.
  statistics->ShowSignTest_VersusDecisionCriterion("Zinc", "General", {0}, 5, "", "");
  statistics->ShowWilcoxonRankSum("Zinc", "Lead", {0, 1, 2}, {0}, "", "", {});
  statistics->ShowWilcoxonRankSum("Zinc", "Lead", {}, {0, 1}, "", "", {});
  EXPECT_TRUE(calls.log.empty());
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"No data to perform the test with.", "One or both of the arrays contains no data.",
                         "One or both of the arrays contains no data."}));
  ASSERT_EQ(responder.prompts().size(), 3u);
  EXPECT_EQ(responder.prompts()[0].title, "KOVA 4");
  EXPECT_EQ(responder.prompts()[1].title, "KOVA");
  statistics->ShowWilcoxonRankSum("Zinc", "Lead", {0, 1, 2}, {0, 3}, "", "", {1, 0, 0});
  EXPECT_EQ(calls.log, std::vector<std::string>{"rank sum test Zinc Lead"});
  EXPECT_EQ(calls.nonDetects.first, 1);
  EXPECT_EQ(calls.nonDetects.second, 0);
  EXPECT_EQ(calls.nonDetects.treatment, 0);
  EXPECT_EQ(calls.firstSeries, (std::vector<double>{1, 2}));
  EXPECT_EQ(calls.secondSeries, std::vector<double>{3});
}

TEST_F(StatisticsEntryPoints, QuantileTestRefusesAnEmptyReferenceArea) {
  // With no reference values every survey value is among the r largest: a verdict about
  // nothing.
  statistics->ShowQuantileTest(*database, "Zinc", "Background", {0, 1, 2, 3}, {0}, {});
  statistics->ShowQuantileTest(*database, "Zinc", "Background", {0}, {0, 1}, {});
  EXPECT_TRUE(calls.log.empty());
  EXPECT_EQ(responder.promptTexts(), QStringList({"One or both of the arrays contains no data.",
                                                  "One or both of the arrays contains no data."}));
  statistics->ShowQuantileTest(*database, "Zinc", "Background", {0, 1, 2, 3}, {0, 4}, {2, 1, 1});
  EXPECT_EQ(calls.log, std::vector<std::string>{"quantile test Zinc Background"});
  EXPECT_EQ(calls.nonDetects.first, 2);
  EXPECT_EQ(calls.nonDetects.second, 1);
  EXPECT_EQ(calls.nonDetects.treatment, 1);
}

TEST_F(StatisticsEntryPoints, PairedWindowsNeedDataAndEqualLengths) {
  // Two empty arrays are of equal length, so it is the check for data that answers here. The next
  // two calls have data, 4 values against 5 and 2 against 1, and stop at the length check.
  statistics->ShowSignTest_OneSided(*database, "A", "B", {0}, {0});
  statistics->ShowSignTest_TwoSided(*database, "A", "B", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5});
  statistics->ShowPairedBivariateStatistics("A", "B", {0, 1, 2}, {0, 1});
  EXPECT_TRUE(calls.log.empty());
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"No data to plot.", "Error data arrays are not of equal length.",
                         "Error data arrays are not of equal length."}));
  // Two-sided runs before one-sided so that testType has to change from 2 to 1; a value left from
  // the call before could not pass.
  statistics->ShowSignTest_TwoSided(*database, "A", "B", {0, 1, 2}, {0, 2, 1});
  EXPECT_EQ(calls.testType, 2);
  EXPECT_EQ(calls.firstSeries, (std::vector<double>{1, 2}));
  statistics->ShowSignTest_OneSided(*database, "A", "B", {0, 1, 2}, {0, 2, 1});
  EXPECT_EQ(calls.testType, 1);
  statistics->ShowPairedBivariateStatistics("A", "B", {0, 1, 2}, {0, 2, 1});
  EXPECT_EQ(calls.log.back(), "paired A B");
}

TEST_F(StatisticsEntryPoints, SignTestSampleSizeFromTheTables) {
  // The names carry the levels: alpha 0.05 is looked up in the table ending in 05 and beta 0.05 in
  // the column beta05. The ratios are stored as text, so the lookup has to match 1.5 to '1.5'.
  database->Execute("CREATE TABLE [Statistics Sign Test Alpha 05] ([ratio_delta_sd] TEXT, [beta05] TEXT)");
  database->Execute("INSERT INTO [Statistics Sign Test Alpha 05] VALUES ('0.5', '54'), ('1.5', '13')");
  double ratio = 0, tableRatio = 0, size = 0;
  bool ok = false;
  // (10 - 8.5) / 1 = 1.5 takes the row 1.5.
  statistics->ReturnSignTestSampleSizefromTable(*database, 0.05, 0.05, 1, 10, 8.5, ratio, tableRatio, size,
                                                ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(tableRatio, 1.5);
  EXPECT_EQ(size, 13);
  statistics->ReturnSignTestSampleSizefromTable(*database, 0.05, 0.05, 4, 10, 8, ratio, tableRatio, size, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ratio, 0.5);
  EXPECT_EQ(size, 54);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  struct Refusal {
    double sd, criterion, lbgr;
    const char *message;
  };
  // The first case would divide by zero; the second gives (8 - 10) / 1 = -2. The leading space
  // belongs to the message and is compared.
  for (const Refusal &r : {Refusal{0, 10, 8, "Standard deviation must be greater than zero."},
                           Refusal{1, 8, 10, " Ratio must be greater than zero."}}) {
    // A responder of its own per case, so that promptTexts holds that case's one message; the
    // scope ends with the loop body.
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    ok = true;
    statistics->ReturnSignTestSampleSizefromTable(*database, 0.05, 0.05, r.sd, r.criterion, r.lbgr, ratio,
                                                  tableRatio, size, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(own.promptTexts(), QStringList{r.message});
  }
  // The rank sum twin gives the ratio only.
  long untouched = 7;
  tableRatio = -1;
  statistics->ReturnWRSTestSampleSizefromTable(*database, 0.05, 0.05, 4, 10, 8, ratio, tableRatio, untouched);
  EXPECT_EQ(ratio, 0.5);
  EXPECT_EQ(tableRatio, -1);
  EXPECT_EQ(untouched, 7);
}

TEST_F(StatisticsEntryPoints, RankSumSampleSizeTableCellIsPerArea) {
  database->Execute("CREATE TABLE [Statistics WRS Test Alpha 1] ([ratio_delta_sd] TEXT, [beta25] TEXT)");
  // The cell 12 is for one area: survey 12, reference 12 and so a total of 24. Alpha 0.1 and beta
  // 0.25 lead to the table ending in 1 and the column beta25.
  database->Execute("INSERT INTO [Statistics WRS Test Alpha 1] VALUES ('2', '12')");
  double total = -1, survey = -1, reference = -1;
  EXPECT_TRUE(modStats::WRSTestSampleSizeFromTable(*database, 0.1, 0.25, 2.0, total, survey, reference));
  EXPECT_EQ(total, 24);
  EXPECT_EQ(survey, 12);
  EXPECT_EQ(reference, 12);
  // A ratio that is no row: 0 and a failed lookup, without a message.
  EXPECT_FALSE(modStats::WRSTestSampleSizeFromTable(*database, 0.1, 0.25, 2.5, total, survey, reference));
  EXPECT_EQ(total, 0);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StatisticsEntryPoints, UnivariateStatisticsTakeTheGroupsFromElementOne) {
  statistics->ShowUnivariateStatistics({"", "Zinc", "Lead"}, {0, 1, 3}, {0, 1, 2, 3}, {0, 1, 2, 3},
                                       {0, 0, 0, 0}, {0, 5, 6, 7}, {0, 1, 1, 0}, "", "");
  EXPECT_EQ(calls.names, (std::vector<std::string>{"Zinc", "Lead"}));
  // Positions stay 1-based after element 0 is dropped: Zinc starts at position 1 and has 5 and 6;
  // Lead starts at 3, which is index 2 in the series, and has 7.
  EXPECT_EQ(calls.firstPositions, (std::vector<long>{1, 3}));
  EXPECT_EQ(calls.firstSeries, (std::vector<double>{5, 6, 7}));
}

// A plain TEST without the fixture, so no fakes are installed and the factories serve the
// library's own makers.
TEST(StatisticsWindowsDefault, TheLibrarysWindowsAndItsHistogram) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  EXPECT_NE(dynamic_cast<StatisticsWindowsLibrary *>(plova::Create<StatisticsWindows>().get()), nullptr);
  // One value has no range to bin: the histogram says so and shows no window.
  plova::Create<StatisticsHistogram>()->ShowTheForm({1}, {1}, "Lead", "", "", "");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{" Maximum value = minimum value so histogram cannot be plotted, exiting histogram."});
}

TEST(StatisticsFactory, InstalledMakerServesUntilTheLibrarysOwnIsRestored) {
  std::vector<std::string> log;
  std::vector<StatisticsFake::SampleSizeCall> calls;
  // The maker refers to log and calls, so it has to be out of the factory before they go out of
  // scope.
  auto previous = plova::ObjectFactory<Statistics>::Install(
      [&log, &calls] { return std::make_unique<StatisticsFake>(log, calls); });
  // EXPECT and not ASSERT: after a failure the test goes on and still restores the former maker
  // below.
  EXPECT_NE(dynamic_cast<StatisticsFake *>(plova::Create<Statistics>().get()), nullptr);
  plova::ObjectFactory<Statistics>::Install(std::move(previous));
  EXPECT_NE(dynamic_cast<StatisticsLibrary *>(plova::Create<Statistics>().get()), nullptr);
}

} // namespace
