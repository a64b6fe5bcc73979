// The steps of the MARSSIM sign test and rank sum analyses: the worked survey unit, the
// critical values against R, the rules of each step, and what cannot be worked out.
#include "risklib/marssim/MARSSIMAnalysisSteps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/ScriptedResponder.h"
#include "risklib/stats/CriticalValuesLibrary.h"

namespace {

using MARSSIMAnalysisSteps::Outcome;
using MARSSIMAnalysisSteps::Verdict;
using Analysis = MARSSIMAnalysisWindows::Analysis;

// The worked survey unit: DCGLw 10, DCGLemc 20, LBGR 5, sigma 2.5, alpha = beta = 0.05,
// Class II, twelve measurements.
Analysis WorkedUnit() {
  Analysis a;
  a.testType = 1;
  a.classType = 1;
  a.surveyData = {4, 5, 6, 7, 8, 9, 9.5, 9.9, 10, 11, 3, 2};
  a.contaminantName = "Cs137";
  a.dcglW = 10;
  a.dcglEmc = 20;
  a.lbgr = 5;
  a.sigma = 2.5;
  a.alpha = 0.05;
  a.beta = 0.05;
  a.numberOfOriginalSamples = 14;
  return a;
}

class MARSSIMAnalysisStepsTest : public ::testing::Test {
protected:
  Outcome Sign(const Analysis &a) { return MARSSIMAnalysisSteps::SignTest(a, "Unit A", criticalValues); }
  Outcome WRS(const Analysis &a) { return MARSSIMAnalysisSteps::WRSTest(a, "Unit A", criticalValues); }
  CriticalValuesLibrary criticalValues;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(MARSSIMAnalysisStepsTest, TheWorkedSignTestUnit) {
  const Outcome o = Sign(WorkedUnit());
  EXPECT_EQ(o.frameCaption, "MARSSIM Analysis for Sign Test- Cs137 (Unit A)");
  const struct {
    const char *caption, *verdict, *sentence;
  } expected[] = {
      {"Step 1- Compare Sample Size to Minimum Sample Size", "Pass",
       "This step screens the sample size versus a minimum calculated sample size based on the decision "
       "alpha "
       "and a beta of 0.5.  The number of collected samples (12) is greater than the number of samples "
       "necessary for an alpha of 0.05 and a beta of 0.5 (4)."},
      {"Step 2- Compare all measurements to DCGLw", "Fail",
       "1 of 12 values (max = 11) exceed the DCGLw (10)."},
      {"Step 3- Compare survey area mean to DCGLw", "Pass",
       "Area mean (7.0333333) is less than the DCGLw (10)."},
      {"Step 4- Conduct statistical test versus DCGLw", "Pass",
       "Sign Test comparison between the survey data and the DCGLw passed (the null hypothesis that the "
       "median "
       "concentration in the survey unit exceeds the DCGLw is rejected). The critical value is 8.  The test "
       "statistic S+ is 10 (the number of measurements below the DCGLw)."},
      {"Step 5- Class II: Compare all measurements to DCGLw", "Fail",
       "1 of 12 values exceed the DCGLw (10)."},
  };
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(o.steps[i].caption, expected[i].caption);
    EXPECT_EQ(MARSSIMAnalysisSteps::VerdictWord(o.steps[i].verdict), expected[i].verdict);
    EXPECT_EQ(o.steps[i].sentence, expected[i].sentence);
  }
  // Minimum size at a beta of 0.5 for a shift of 2 (z(0.5) = 0): 4; the tie at 10 leaves
  // N = 11, whose critical value is qbinom(0.95, 11, 0.5) = 8.
  EXPECT_EQ(o.minimumSampleSize, 4);
  EXPECT_EQ(o.criticalValue, 8);
  EXPECT_EQ(o.testStatistic, 10);
  // Steps 1 to 4 pass the unit, but a measurement above the DCGLw fails the elevated
  // measurement comparison, and the overall line says so instead of "No elevated areas".
  EXPECT_FALSE(o.overallPasses);
  EXPECT_EQ(o.overall,
            "The statistical test passed, but the comparison of every measurement with the DCGLw (step 5) "
            "failed: elevated measurements were found in the survey area data.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A unit that passes steps 1 to 4 but fails step 5 is told what step 5 compared in the terms
// of its class: only Class I compares with the DCGLemc, the elevated measurement comparison.
TEST_F(MARSSIMAnalysisStepsTest, TheOverallLineNamesTheClassesOwnStepFive) {
  struct Case {
    long classType;
    double dcglEmc; // Class I's level; the worked unit's 11 exceeds 10.5 but not 20
    const char *comparison;
  };
  const Case cases[] = {
      {0, 10.5, "the elevated measurement comparison"},
      {1, 20, "the comparison of every measurement with the DCGLw"},
      {2, 20, "the comparison of every measurement with 10% of the DCGLw"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.classType);
    Analysis unit = WorkedUnit();
    unit.classType = c.classType;
    unit.dcglEmc = c.dcglEmc;
    const Outcome o = Sign(unit);
    ASSERT_EQ(MARSSIMAnalysisSteps::VerdictWord(o.steps[4].verdict), "Fail");
    EXPECT_FALSE(o.overallPasses);
    EXPECT_EQ(o.overall, std::string("The statistical test passed, but ") + c.comparison +
                             " (step 5) failed: elevated measurements were found in the survey area data.");
  }
}

TEST_F(MARSSIMAnalysisStepsTest, TheWorkedRunsRetrospectiveCurves) {
  const Outcome o = Sign(WorkedUnit());
  // The design's curve is the one of its formula's size: 15 for alpha = beta = 0.05 and a
  // shift of 2, which the window then keeps as the design's number.
  ASSERT_TRUE(o.design.drawn);
  EXPECT_EQ(o.design.n, 15);
  EXPECT_EQ(o.numberOfOriginalSamples, 15);
  EXPECT_EQ(o.design.sd, 2.5);
  // The survey's curve is drawn for the twelve values measured (it used to be redrawn for
  // the size the formula gives from the survey's own spread).
  ASSERT_TRUE(o.survey.drawn);
  EXPECT_EQ(o.survey.n, 12);
  EXPECT_NEAR(o.survey.sd, 3.009782, 1e-6);
  const double concentrations[] = {2.5, 5, 7.5, 10, 12.5};
  // R: s <- sd(d); 1 - pbinom(qbinom(.95, 12, .5), 12, pnorm((10 - c) / s))
  const double survey[] = {0.99994594643995, 0.98212261100701, 0.547409245043795, 0.019287109375,
                           5.24063387596918e-06};
  // R: 1 - pbinom(qbinom(.95, 15, .5), 15, pnorm((10 - c) / 2.5))
  const double design[] = {0.999999995521054, 0.999701002759992, 0.795183121050249, 0.017578125,
                           7.20078943139413e-08};
  for (size_t i = 0; i < 5; ++i) {
    const size_t point = static_cast<size_t>(std::lround(concentrations[i] / 0.25)) - 1;
    ASSERT_DOUBLE_EQ(o.survey.curve.concentration[point], concentrations[i]);
    EXPECT_NEAR(o.survey.curve.power[point], survey[i], 1e-12) << concentrations[i];
    EXPECT_NEAR(o.design.curve.power[point], design[i], 1e-12) << concentrations[i];
  }
  ASSERT_EQ(o.survey.curve.power.size(), 60u);
  for (size_t i = 1; i < 60; ++i) {
    EXPECT_LE(o.survey.curve.power[i], o.survey.curve.power[i - 1]);
    EXPECT_GE(o.survey.curve.power[i], 0);
    EXPECT_LE(o.survey.curve.power[i], 1);
  }
}

TEST_F(MARSSIMAnalysisStepsTest, SignTestCriticalValuesEqualRsBinomialRule) {
  struct Case {
    double alpha;
    long n, k;
  };
  std::vector<Case> cases;
  // R: sapply(5:20, function(N) qbinom(0.95, N, 0.5))
  const long at05[] = {4, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11, 11, 12, 12, 13, 14};
  for (long n = 5; n <= 20; ++n)
    cases.push_back({0.05, n, at05[n - 5]});
  // R: sapply(c(10, 15, 20, 30), function(N) qbinom(0.975, N, 0.5))
  for (const auto &[n, k] : {std::pair{10L, 8L}, {15L, 11L}, {20L, 14L}, {30L, 20L}})
    cases.push_back({0.025, n, k});
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.alpha));
    // k + 1 values below the DCGLw pass; exactly k fail.
    for (long below : {c.k, c.k + 1}) {
      Analysis a = WorkedUnit();
      a.alpha = c.alpha;
      a.surveyData.assign(static_cast<size_t>(below), 1.0);
      a.surveyData.resize(static_cast<size_t>(c.n), 10.5);
      const Outcome o = Sign(a);
      EXPECT_EQ(o.criticalValue, c.k);
      EXPECT_EQ(MARSSIMAnalysisSteps::Passes(o.steps[3].verdict), below > c.k) << below;
    }
  }
}

TEST_F(MARSSIMAnalysisStepsTest, StepRulesOfTheSignTest) {
  // All below the DCGLw: step 2 passes, step 3 is not needed, step 4 still shown with "(NA)",
  // and the overall line follows steps 1 and 2.
  Analysis low = WorkedUnit();
  low.surveyData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Outcome o = Sign(low);
  EXPECT_EQ(o.steps[1].sentence, "All values are less than the DCGLw (10).");
  EXPECT_EQ(o.steps[1].verdict, Verdict::Pass) << "a maximum equal to the DCGLw passes";
  EXPECT_EQ(o.steps[2].verdict, Verdict::PassNA);
  EXPECT_EQ(o.steps[3].verdict, Verdict::PassNA);
  EXPECT_EQ(o.testStatistic, 9) << "the value equal to the DCGLw is a tie";
  EXPECT_EQ(o.steps[4].sentence, "0 of 10 values exceed the DCGLw (10).");
  EXPECT_TRUE(o.overallPasses);
  EXPECT_EQ(o.overall, "No elevated areas were detected in the survey area data.");

  // A mean above the DCGLw fails step 3, and step 4 then carries "(NA)".
  Analysis high = WorkedUnit();
  high.surveyData = {12, 13, 14, 15, 16};
  o = Sign(high);
  EXPECT_EQ(o.steps[2].verdict, Verdict::Fail);
  EXPECT_EQ(o.steps[2].sentence, "Area mean (14) exceeds the DCGLw (10).");
  EXPECT_EQ(o.steps[3].verdict, Verdict::FailNA);
  EXPECT_EQ(o.overall, "Elevated areas were detected in the survey area data.");

  // The minimum sample size: 4 values equal it; a gray region without width asks for none.
  Analysis four = WorkedUnit();
  four.surveyData = {1, 2, 3, 4};
  EXPECT_NE(Sign(four).steps[0].sentence.find("(4) is equal to the number of samples"), std::string::npos);
  four.surveyData = {1, 2, 3};
  o = Sign(four);
  EXPECT_EQ(o.steps[0].verdict, Verdict::Fail);
  EXPECT_NE(o.steps[0].sentence.find("(3) is less than the number"), std::string::npos);
  EXPECT_FALSE(o.overallPasses);
  four.lbgr = 10;
  o = Sign(four);
  EXPECT_EQ(o.minimumSampleSize, 0);
  EXPECT_NE(o.steps[0].sentence.find("(3) is greater than the number of samples necessary for an alpha of "
                                     "0.05 and a beta of 0.5 (0)."),
            std::string::npos);
}

TEST_F(MARSSIMAnalysisStepsTest, TheElevatedMeasurementComparisonOfEachClass) {
  const struct {
    long classType;
    std::vector<double> data;
    const char *caption, *sentence;
    bool passes;
  } cases[] = {
      {0,
       {5, 19.5, 20, 21},
       "Step 5- Class I: Compare all measurements to DCGLemc",
       "1 of 4 values exceed the DCGLemc (20).",
       false},
      {1,
       {5, 10},
       "Step 5- Class II: Compare all measurements to DCGLw",
       "0 of 2 values exceed the DCGLw (10).",
       true},
      {2,
       {0.5, 1},
       "Step 5- Class III: Compare all measurements to 10% of DCGLw",
       "0 of 2 values exceed 10% of the DCGLw (1).",
       true},
      {2,
       {0.5, 1.01},
       "Step 5- Class III: Compare all measurements to 10% of DCGLw",
       "1 of 2 values exceed 10% of the DCGLw (1).",
       false},
      {7,
       {0.5, 1},
       "Step 5- Elevated measurement comparison",
       "The class of the survey unit (7) is not Class I, II or III, so no elevated measurement comparison "
       "was "
       "made.",
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sentence);
    Analysis a = WorkedUnit();
    a.classType = c.classType;
    a.surveyData = c.data;
    const Outcome o = Sign(a);
    EXPECT_EQ(o.steps[4].caption, c.caption);
    EXPECT_EQ(o.steps[4].sentence, c.sentence);
    EXPECT_EQ(o.steps[4].verdict, c.passes ? Verdict::Pass : Verdict::Fail);
  }
}

// A design without a standard deviation used to reach the power curve's division by it.
TEST_F(MARSSIMAnalysisStepsTest, NoSigmaFailsStepOneAndDrawsOnlyTheSurveysCurve) {
  for (double sigma : {0.0, -1.0}) {
    responder.clear();
    Analysis a = WorkedUnit();
    a.sigma = sigma;
    for (const Outcome &o : {Sign(a), WRS([&] {
                               Analysis w = a;
                               w.backgroundData = {1, 2, 3};
                               return w;
                             }())}) {
      EXPECT_EQ(o.steps[0].verdict, Verdict::Fail);
      EXPECT_FALSE(o.design.drawn);
      EXPECT_TRUE(o.survey.drawn);
      EXPECT_FALSE(o.overallPasses);
      EXPECT_EQ(o.steps[3].caption, "Step 4- Conduct statistical test versus DCGLw") << "the later steps run";
    }
    EXPECT_EQ(responder.promptTexts(), (QStringList{"Error, standard deviation must be greater than zero.",
                                                    "Error, standard deviation must be greater than zero."}));
  }
}

// One survey value, or values that are all equal, have no spread to draw a curve with.
TEST_F(MARSSIMAnalysisStepsTest, ASurveyWithoutSpreadDrawsOnlyTheDesignsCurve) {
  for (const std::vector<double> &data : {std::vector<double>{3}, std::vector<double>{4, 4, 4, 4, 4}}) {
    responder.clear();
    Analysis a = WorkedUnit();
    a.surveyData = data;
    a.backgroundData = {1, 2};
    for (const Outcome &o : {Sign(a), WRS(a)}) {
      EXPECT_TRUE(o.design.drawn);
      EXPECT_FALSE(o.survey.drawn);
      EXPECT_TRUE(o.survey.curve.power.empty());
      EXPECT_EQ(o.steps[1].verdict, Verdict::Pass);
    }
    EXPECT_EQ(responder.promptTexts().size(), 2);
    EXPECT_TRUE(
        responder.promptTexts()[0].startsWith("The retrospective power curve of the survey is not drawn"));
  }
}

Analysis RankSumUnit(std::vector<double> survey, std::vector<double> reference) {
  Analysis a = WorkedUnit();
  a.testType = 2;
  a.surveyData = std::move(survey);
  a.backgroundData = std::move(reference);
  a.numberOfReferenceSamples = 14;
  return a;
}

std::vector<double> Spread(long n, double from) {
  std::vector<double> values;
  for (long i = 0; i < n; ++i)
    values.push_back(from + 0.01 * static_cast<double>(i));
  return values;
}

TEST_F(MARSSIMAnalysisStepsTest, RankSumCriticalValuesAndTheReferenceAreasRankSum) {
  // R: m*(m+1)/2 + the smallest u with pwilcox(u, m, m) > 0.95
  for (const auto &[m, c] : {std::pair{5L, 35L}, {10L, 127L}, {15L, 272L}, {20L, 471L}}) {
    SCOPED_TRACE(m);
    // Survey and reference spread over less than the DCGLw: the raised reference values
    // take every top rank, W_r = m (2n + m + 1) / 2.
    const Outcome o = WRS(RankSumUnit(Spread(m, 1), Spread(m, 1.001)));
    EXPECT_EQ(o.criticalValue, c);
    EXPECT_EQ(o.testStatistic, m * (2 * m + m + 1) / 2.0);
    EXPECT_EQ(o.numberOfReferenceSamples, m);
    EXPECT_EQ(MARSSIMAnalysisSteps::Passes(o.steps[3].verdict), o.testStatistic > c);
  }
}

// The critical value used to be the survey's, compared with the reference area's rank sum:
// with five survey and ten reference values every unit passed, however contaminated.
TEST_F(MARSSIMAnalysisStepsTest, UnequalSizesTakeTheReferenceAreasCriticalValue) {
  const struct {
    long n, m, c; // R: wc(m, n, 0.05)
  } cases[] = {{5, 10, 93}, {10, 5, 53}, {12, 5, 61}, {5, 12, 124}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " survey, " + std::to_string(c.m) + " reference");
    // Far above the raised reference values: the reference area's ranks are the lowest,
    // W_r = m (m + 1) / 2, which no critical value lets pass.
    const Outcome contaminated = WRS(RankSumUnit(Spread(c.n, 100), Spread(c.m, 1)));
    EXPECT_EQ(contaminated.criticalValue, c.c);
    EXPECT_EQ(contaminated.testStatistic, c.m * (c.m + 1) / 2.0);
    EXPECT_EQ(contaminated.steps[3].verdict, Verdict::FailNA);
    // Clean: the raised reference values take the top ranks and pass.
    const Outcome clean = WRS(RankSumUnit(Spread(c.n, 1), Spread(c.m, 1)));
    EXPECT_EQ(clean.testStatistic, c.m * (2 * c.n + c.m + 1) / 2.0);
    EXPECT_TRUE(MARSSIMAnalysisSteps::Passes(clean.steps[3].verdict));
  }
}

TEST_F(MARSSIMAnalysisStepsTest, TheRankSumStepsAndSentences) {
  // A survey value equal to a raised reference value shares the mean of the two ranks.
  const Outcome o = WRS(RankSumUnit({11, 12, 13, 14, 15}, {1, 2, 3, 4.5, 7.5}));
  EXPECT_EQ(o.frameCaption, "MARSSIM Analysis for WRS Test- Cs137 (Unit A)");
  EXPECT_EQ(o.steps[1].caption, "Step 2- Compare site measurements versus DCGLw");
  EXPECT_EQ(o.steps[1].verdict, Verdict::Fail);
  EXPECT_EQ(o.steps[1].sentence,
            "The maximum of the survey data (15) minus the minimum of the background data "
            "(1) exceeds the DCGLw (10).");
  EXPECT_EQ(o.steps[2].caption, "Step 3- Compare mean difference between survey and background to DCGLw");
  EXPECT_EQ(o.steps[2].verdict, Verdict::Pass);
  EXPECT_EQ(o.steps[2].sentence,
            "Mean difference between survey (13) and background (3.6) is less than the DCGLw (10).");
  // The raised 11, 12 and 13 tie with the survey's.
  // R: r <- rank(c(11:15, c(1, 2, 3, 4.5, 7.5) + 10)); sum(r[6:10]) = 28.5
  EXPECT_EQ(o.testStatistic, 28.5);
  EXPECT_EQ(o.criticalValue, 35);
  EXPECT_EQ(o.steps[3].verdict, Verdict::Fail);
  EXPECT_EQ(
      o.steps[3].sentence,
      "WRS Test comparison between the survey data and the DCGLw failed (the null hypothesis that the median "
      "concentration in the survey unit exceeds the reference area by more than the DCGLw is accepted). "
      "Critical value = 35.  Sum of ranks for the reference area measurements is 28.5.");
  // The design's number stays the caller's; the reference number becomes the data's.
  EXPECT_EQ(o.numberOfOriginalSamples, 14);
  EXPECT_EQ(o.design.n, 14);
  EXPECT_EQ(o.numberOfReferenceSamples, 5);

  // A survey maximum minus the reference minimum equal to the DCGLw passes step 2.
  const Outcome edge = WRS(RankSumUnit({5, 11}, {1, 2}));
  EXPECT_EQ(edge.steps[1].verdict, Verdict::Pass);
  EXPECT_EQ(edge.steps[2].verdict, Verdict::PassNA);
  EXPECT_TRUE(edge.steps[3].verdict == Verdict::PassNA || edge.steps[3].verdict == Verdict::FailNA);
}

TEST_F(MARSSIMAnalysisStepsTest, TheRankSumSurveyCurveIsThatOfTheSizesMeasured) {
  const std::vector<double> survey = {4, 5, 6, 7, 8, 9, 9.5, 9.9, 10, 11, 3, 2};
  const Outcome o = WRS(RankSumUnit(survey, {1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_TRUE(o.survey.drawn);
  EXPECT_EQ(o.survey.n, 12);
  // R (the normal approximation of the reference area's rank sum, 12 survey and 8 reference
  // values): f <- (10 - c) / s; pr <- pnorm(f / sqrt(2));
  // p2 <- pmvnorm(upper = rep(f / sqrt(2), 2), corr = matrix(c(1, .5, .5, 1), 2));
  // v <- n m (n + m - 2) (p2 - pr^2) + n m pr (1 - pr);
  // 1 - pnorm((105 - 0.5 - m (m + 1) / 2 - n m pr) / sqrt(v)), 105 the critical rank sum
  const double concentrations[] = {2.5, 5, 7.5, 10, 12.5};
  const double expected[] = {0.9999999987818, 0.982168890452152, 0.526925150993901, 0.0568693905793926,
                             0.000113663152582433};
  for (size_t i = 0; i < 5; ++i) {
    const size_t point = static_cast<size_t>(std::lround(concentrations[i] / 0.25)) - 1;
    EXPECT_NEAR(o.survey.curve.power[point], expected[i], 1e-9) << concentrations[i];
  }
}

// The rank sum test's minimum is the number of measurements needed in each of the survey unit
// and the reference area (the stored WRS tables hold it so too): with sigma 4 the minimum is
// R's round(0.6 * qnorm(0.95)^2 / (3 * (pnorm(0.707 * 5 / 4) - 0.5)^2) + 0.5) = round(6.07) = 6,
// and 3 reference measurements are too few, however many survey measurements there are.
TEST_F(MARSSIMAnalysisStepsTest, StepOneHoldsTheReferenceAreaToTheMinimumToo) {
  const struct {
    long n, m;
    Verdict verdict;
    const char *reference;
  } cases[] = {
      {8, 3, Verdict::Fail, " The number of reference area samples (3) is less than that number (6)"},
      {8, 6, Verdict::Pass, " The number of reference area samples (6) is equal to that number (6)"},
      {8, 9, Verdict::Pass, " The number of reference area samples (9) is greater than that number (6)"},
      {5, 9, Verdict::Fail, " The number of reference area samples (9) is greater than that number (6)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " survey, " + std::to_string(c.m) + " reference");
    Analysis a = RankSumUnit(Spread(c.n, 1), Spread(c.m, 1));
    a.sigma = 4;
    const Outcome o = WRS(a);
    EXPECT_EQ(o.minimumSampleSize, 6);
    EXPECT_EQ(o.steps[0].verdict, c.verdict);
    EXPECT_EQ(
        o.steps[0].sentence.rfind("This step screens the sample size versus a minimum calculated sample "
                                  "size based on the decision alpha and a beta of 0.5.  The number of "
                                  "collected samples (" +
                                      std::to_string(c.n) + ")",
                                  0),
        0u)
        << o.steps[0].sentence;
    EXPECT_NE(o.steps[0].sentence.find(c.reference), std::string::npos) << o.steps[0].sentence;
    // Steps 2 to 4 pass these units (all values within the DCGLw); only step 1 can fail them.
    EXPECT_EQ(o.overallPasses, c.verdict == Verdict::Pass);
  }
  // The sign test has no reference area and says nothing of one.
  Analysis sign = WorkedUnit();
  sign.sigma = 4;
  EXPECT_EQ(Sign(sign).steps[0].sentence.find("reference"), std::string::npos);
}

// The rank sum test with no reference measurements used to go on ranking an empty set.
TEST_F(MARSSIMAnalysisStepsTest, NoReferenceMeasurementsStopAfterSayingSo) {
  const Outcome o = WRS(RankSumUnit({1, 2, 3}, {}));
  EXPECT_EQ(responder.promptTexts(), QStringList{"No background data detected."});
  EXPECT_EQ(o.steps[1].verdict, Verdict::Fail);
  EXPECT_EQ(o.steps[3].verdict, Verdict::Undecided);
  EXPECT_FALSE(o.overallPasses);
  EXPECT_FALSE(o.survey.drawn);
}

TEST_F(MARSSIMAnalysisStepsTest, TheResultGridHoldsWhatTheStepsSay) {
  const Outcome o = Sign(WorkedUnit());
  const plova::TextGrid grid = MARSSIMAnalysisSteps::ResultGrid(o);
  ASSERT_EQ(grid.size(), 7u);
  for (const auto &row : grid)
    EXPECT_EQ(row.size(), 2u);
  EXPECT_EQ(grid[0][0], "MARSSIM Analysis for Sign Test- Cs137 (Unit A)");
  EXPECT_EQ(grid[0][1], "");
  EXPECT_EQ(grid[2][0], "Fail");
  EXPECT_EQ(grid[2][1], "1 of 12 values (max = 11) exceed the DCGLw (10).");
  EXPECT_EQ(grid[6][0], o.overall);
  EXPECT_EQ(grid[6][1], "");
}

} // namespace
