// The simple random design and the number of samples it places: draws inside the box and
// the interpolated layers' polygons, cores, seeds, the draw limit of settings no draw can
// meet, and the sample size windows of the statistics library.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/SimpleRandomDesign.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/Random.h"
#include "risklib/stats/StatisticsLibrary.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

class SimpleRandom : public ::testing::Test {
protected:
  // Draws in a fixed box from 0 to 10 on both axes, whatever the extent of the layers. Errors are
  // reset here but prompts are not, so a test that compares prompts over several draws has to
  // clear the responder itself.
  design::NewSamplePoints Draw(const colLayer &layers, long n, long seed, bool core = false) {
    errors.Reset();
    design::NewSamplePoints points;
    design::SimpleRandomDesign(points, n, 0, 10, 0, 10, layers, core, seed, errors);
    return points;
  }
  clsErrorReport errors;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The left half of the box belongs to the layer from 0 to 2 and the right half to the layer from 4
// to 6, so an accepted draw must have the middle depth of its own half, 1 or 5. The layer between
// them is switched off, and its depth 3 must not appear.
TEST_F(SimpleRandom, AcceptedDrawsLieInTheirLayersPolygonsAtTheInterpolationPoint) {
  const auto layers = shapes::Layers({{0, 2, true, shapes::Level({shapes::Rectangle(0, 0, 5, 10)})},
                                      {2, 4, false},
                                      {4, 6, true, shapes::Level({shapes::Rectangle(5, 0, 10, 10)})}},
                                     0, 0, 10, 10);
  const auto points = Draw(*layers, 200, 3);
  ASSERT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(points.Count(), 200);
  for (long i = 1; i <= 200; ++i) {
    const double x = points.eastings[std::size_t(i)], z = points.depths[std::size_t(i)];
    // An easting of exactly 5 lies on the shared edge, so either depth passes there.
    EXPECT_TRUE((x <= 5 && z == 1) || (x >= 5 && z == 5)) << x << " " << z;
  }
}

TEST_F(SimpleRandom, CoresGiveOnePointPerActiveLayerForEveryAcceptedDraw) {
  const auto layers = shapes::Layers({{0, 2, true}, {2, 4, true}, {4, 6, true}}, 0, 0, 10, 10);
  const auto points = Draw(*layers, 7, 11, true);
  ASSERT_EQ(points.Count(), 21);
  // The points of one draw are stored side by side in layer order, which is why the loop steps by
  // 3: seven draws on three layers fill slots 1 to 21, and slots i and i + 2 hold depths 1 and 5
  // at one easting.
  for (long i = 1; i <= 21; i += 3) {
    EXPECT_EQ(points.eastings[std::size_t(i)], points.eastings[std::size_t(i + 2)]);
    EXPECT_EQ(points.depths[std::size_t(i)], 1);
    EXPECT_EQ(points.depths[std::size_t(i + 2)], 5);
  }
}

TEST_F(SimpleRandom, SamePositiveSeedRepeatsAndBlankSeedContinues) {
  const auto layers = shapes::Layers({{0, 2, true}}, 0, 0, 10, 10);
  const auto first = Draw(*layers, 5, 42);
  // Moves the running sequence on, so equal points afterwards can only come from the seed 42.
  vbrt::Rnd();
  const auto again = Draw(*layers, 5, 42);
  EXPECT_EQ(first.eastings, again.eastings);
  EXPECT_EQ(first.northings, again.northings);
  // The seed -999 stands for a blank one: nothing is restarted, and two runs in a row continue the
  // sequence and differ.
  const auto running = Draw(*layers, 5, -999);
  const auto next = Draw(*layers, 5, -999);
  EXPECT_NE(running.eastings, next.eastings);
  EXPECT_TRUE(Draw(*layers, 0, 42).Count() == 0) << "no draw for n = 0";
}

TEST_F(SimpleRandom, DrawsNoLayerCanTakeEndWithAMessageInsteadOfForEver) {
  struct Case {
    const char *name;
    std::shared_ptr<colLayer> layers;
  };
  // In the first case no layer is there to take a point; in the second the polygon starts at 50
  // while draws stop at 10. Trying until three points are accepted would never finish in either
  // case.
  const Case cases[] = {
      {"all layers off", shapes::Layers({{0, 2, false}, {2, 4, false}}, 0, 0, 10, 10)},
      {"polygons outside the box",
       shapes::Layers({{0, 2, true, shapes::Level({shapes::Rectangle(50, 50, 60, 60)})}}, 0, 0, 100, 100)},
  };
  for (const Case &c : cases) {
    responder.clear();
    const auto points = Draw(*c.layers, 3, 5);
    EXPECT_EQ(errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(points.Count(), 0) << c.name;
    EXPECT_EQ(responder.promptTexts(), QStringList{"No valid samples can be generated."}) << c.name;
  }
}

// The library's sample size windows as a test scripts them.
class ScriptedStatistics : public StatisticsLibrary {
public:
  // Plays the sign test window. The answers are written even when answerOk is false, so the cancel
  // test shows that the caller leaves them unused. The unnamed arguments are not touched.
  void ReturnSignTestSampleSizeForm(dao::Database &, double &alpha, double &, const std::string &, double &,
                                    const std::string &, double &sd, double &, double &, bool, long,
                                    long &size, const std::string &, const std::string &, bool &ok) override {
    ++calls;
    ok = answerOk;
    alpha = 0.1;
    sd = 2.5;
    size = signSize;
  }
  // Plays the rank sum window in the same way. The total of 26 is split into 13 and 13, and alpha
  // 0.2 differs from the 0.05 a fresh record holds, so a copied value is easy to see.
  void ReturnWRSTestSampleSizeForm(dao::Database &, double &alpha, double &beta, const std::string &,
                                   double &, const std::string &, double &, double &lbgr, bool, long,
                                   long &total, long &survey, long &reference, const std::string &,
                                   const std::string &, bool &ok) override {
    ++calls;
    ok = answerOk;
    alpha = 0.2;
    beta = 0.15;
    lbgr = 0.5;
    total = 26;
    survey = 13;
    reference = 13;
  }
  // The three result windows do nothing and are not counted in calls.
  void ShowSignTest_VersusDecisionCriterion(const std::string &, const std::string &,
                                            const std::vector<double> &, double, const std::string &,
                                            const std::string &) override {}
  void ShowWilcoxonRankSum(const std::string &, const std::string &, const std::vector<double> &,
                           const std::vector<double> &, const std::string &, const std::string &,
                           const modStats::NonDetects &) override {}
  void ShowUnivariateStatistics(const std::vector<std::string> &, const std::vector<long> &,
                                const std::vector<double> &, const std::vector<double> &,
                                const std::vector<double> &, const std::vector<double> &,
                                const std::vector<long> &, const std::string &,
                                const std::string &) override {}
  // Set to false to play a user who cancels the window.
  bool answerOk = true;
  long signSize = 17;
  // Counts only the two sample size windows, so 0 means that neither was opened.
  long calls = 0;
};

class RequiredNumber : public ::testing::Test {
protected:
  RequiredNumber() {
    // Settle dereferences the session's remedial design, so a fresh one has to be in place before
    // each test.
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    // The name of the running test goes into the file name, which gives each test a database of
    // its own.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/count" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
  }
  // Runs the count for one method: 0 keeps the typed number, 1 is the sign test and 2 the rank sum
  // test. The number asked for is passed in and out through the fixture and is not reset between
  // calls.
  void Settle(long method) {
    errors.Reset();
    design::SampleCountRequest request;
    request.method = method;
    design::CalculateRequiredNumberOfSamples(kova::CurrentSession(), *db, request, core,
                                             *kova::CurrentSession().Records().remedialDesign, parameters,
                                             statistics, requested, errors);
  }
  std::shared_ptr<dao::Database> db;
  ModellingCoreFake core;
  clsSampleDesignParameters parameters;
  ScriptedStatistics statistics;
  clsErrorReport errors;
  long requested = 9;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(RequiredNumber, YouPickKeepsTheTypedNumberWithoutAWindow) {
  Settle(0);
  EXPECT_EQ(requested, 9);
  EXPECT_EQ(statistics.calls, 0);
  // Without a test to size, the decision goal is not worked out either.
  EXPECT_TRUE(core.decisionGoalRuns.empty());
}

// Of the window's three sizes only the 13 for the area of interest becomes the number to place;
// the total and the reference size appear in the message alone.
TEST_F(RequiredNumber, RankSumTakesTheAreaOfInterestSizeAndNamesAllThree) {
  Settle(2);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(requested, 13);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You need a total of 26 samples. You need 13 in your area of interest and 13 in your "
                        "reference area. KOVA will now plot the 13 samples in your area of interest."});
  const auto &test = *parameters.WilcoxonRankSumParameters();
  EXPECT_EQ(test.Alpha(), 0.2);
  EXPECT_EQ(test.Beta(), 0.15);
  EXPECT_EQ(test.LBGR(), 0.5);
  // The decision goal is worked out exactly once for the run.
  EXPECT_EQ(core.decisionGoalRuns, std::vector<bool>{true});
}

TEST_F(RequiredNumber, SignTestTakesTheWindowsSizeWithoutAMessage) {
  Settle(1);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(requested, 17);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // The value typed in the window is kept in the sign test's record along with the size being
  // used.
  EXPECT_EQ(parameters.SignTestParameters()->StandardDeviation(), 2.5);
}

TEST_F(RequiredNumber, CancelLeavesNumberAndTestRecordsAsTheyWere) {
  statistics.answerOk = false;
  // Both methods run on the same fixture, so the 9 must survive two cancels in a row. The scripted
  // alphas 0.1 and 0.2 would show up in the records if they were copied before the answer was
  // checked.
  for (long method : {1L, 2L}) {
    Settle(method);
    EXPECT_EQ(errors.ErrorID(), -1) << method;
    EXPECT_EQ(requested, 9) << method;
    EXPECT_EQ(parameters.SignTestParameters()->Alpha(), 0.05) << method;
    EXPECT_EQ(parameters.WilcoxonRankSumParameters()->Alpha(), 0.05) << method;
  }
}

TEST_F(RequiredNumber, AGoalFailureEndsBeforeTheWindow) {
  // The goal is worked out before the window opens, so its error number reaches the caller
  // unchanged and no window is shown.
  core.goalErrorId = 3021;
  Settle(2);
  EXPECT_EQ(errors.ErrorID(), 3021);
  EXPECT_EQ(statistics.calls, 0);
  EXPECT_EQ(requested, 9);
}

} // namespace
