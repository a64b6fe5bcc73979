// The indicator cutoff checks against the data and what they tell the analyst.
#include "main/model/estimation/CutoffChecks.h"
#include "main/core/clsVariographySet.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

// Two cutoff checks are run on a handful of values, and both their result flag and the text shown
// to the analyst are compared. Each test installs a ScriptedResponder through a ScopedResponder
// before calling a check, so prompts are collected in promptTexts() instead of waiting for a
// person. The first check takes the variography set built here and reports success as well as
// failure. The second takes plain vectors, fills a distribution and stays silent when it succeeds.
clsVariographySet Cutoffs(const std::vector<double> &values) {
  clsVariographySet set;
  for (double v : values) {
    clsVariographyCutoff c;
    c.Cutoff = v;
    set.AddCutoff(c);
  }
  return set;
}

const char *const kGood = "The CDF for the current cutoffs and datapoints is good.";
// The two numbers count cutoffs from one and name the first neighbouring pair between which the
// count does not grow.
std::string Failure(int i, int j) {
  return "The set of indicator cutoffs you have chosen do not produce a strictly increasing CDF for the "
         "current "
         "data set. This will cause problems for indicator kriging. In order to produce a strictly "
         "increasing CDF, "
         "the number of data points falling below each indicator value must increase as indicator values "
         "increase. Between cutoff " +
         std::to_string(i) + " and " + std::to_string(j) + " the number of data points remain the same.";
}

struct CdfCase {
  std::vector<double> cutoffs, data;
  bool result;
  std::string message;
};

TEST(CheckIndicatorCutoffCDFTest, TellsWhetherTheDistributionRisesStrictly) {
  // For cutoffs 1, 2 and 2.5, the values under them number 1, 2 and 2 after the leading 0, so the
  // pair 2 and 3 is named. A single cutoff has no neighbour and passes. Two cutoffs below all the
  // data fail as well, since equal counts of zero do not rise either.
  const CdfCase cases[] = {
      {{1, 2, 2.5}, {0, 0.5, 1.5, 3, 4}, false, Failure(2, 3)},
      {{1, 2, 5}, {0, 0.5, 1.5, 3, 6}, true, kGood},
      {{2, 2}, {0, 0.5, 1.5, 3, 6}, false, Failure(1, 2)},
      {{3}, {0, 0.5, 1.5, 3, 6}, true, kGood},
      {{0.1, 0.2}, {0, 0.5, 1.5, 3, 6}, false, Failure(1, 2)},
      {{1, 2}, {0, -1e20, 1.5}, true, kGood}, // -1e20 counts as data below every cutoff
  };
  for (const auto &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const std::vector<double> zeros(c.data.size(), 0.0);
    // Starts as the opposite of the expected answer, so a check that never writes the flag fails
    // the test.
    bool result = !c.result;
    modGeneralModeling::CheckIndicatorCutoffCDF(zeros, zeros, zeros, c.data,
                                                std::vector<bool>(c.data.size(), true), false,
                                                Cutoffs(c.cutoffs), result);
    EXPECT_EQ(result, c.result);
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.message);
  }
}

TEST(CheckIndicatorCutoffCDFTest, NoDataOrNothingSelectedFailsWithItsMessage) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  bool result = true;
  modGeneralModeling::CheckIndicatorCutoffCDF({}, {}, {}, {}, {}, false, Cutoffs({1}), result);
  EXPECT_FALSE(result);
  result = true;
  // Data exist this time but none are selected, and the flag after the selection limits the check
  // to selected data. The same responder collects both prompts, so their order follows the calls.
  const std::vector<double> data{0, 1, 2};
  modGeneralModeling::CheckIndicatorCutoffCDF(data, data, data, data, {false, false, false}, true,
                                              Cutoffs({1}), result);
  EXPECT_FALSE(result);
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(), "There are no data points to check the CDF.");
  EXPECT_EQ(
      responder.promptTexts()[1].toStdString(),
      "You currently have the option Use only selected data checked on the geo tab and there are no selected "
      "data points to check the CDF.");
}

TEST(CheckCutoffsAgainstDataTest, CountsOrFractionsOfSelectedDataLeavingOutMissingValues) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::vector<double> data{0, 1, 2, -1e20, 3, 4, 5};
  const std::vector<bool> selected{false, true, true, true, true, false, true};
  std::vector<double> distribution;
  bool result = false;
  // Element 0 of the data and of the cutoffs is a filler. Under 2.5 lie 1 and 2; up to 5 lie 1, 2,
  // 3 and 5, so a value equal to its cutoff counts.
  modGeneralModeling::CheckCutoffsAgainstData(data, selected, true, {0, 2.5, 5}, distribution, false, result);
  EXPECT_TRUE(result);
  EXPECT_EQ(distribution, (std::vector<double>{0, 2, 4})); // 1, 2, 3, 5 take part
  modGeneralModeling::CheckCutoffsAgainstData(data, selected, false, {0, 2.5, 5}, distribution, true, result);
  // This call takes unselected data too, so 4 joins in and five values remain besides the missing
  // one: 2 of 5, then 5 of 5.
  EXPECT_EQ(distribution, (std::vector<double>{0, 2.0 / 5, 1}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// This check words its refusal without naming a tab, unlike the one above, so the two texts must
// be kept apart.
TEST(CheckCutoffsAgainstDataTest, NothingSelectedFailsWithTheMessageWithoutTheGeoTab) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::vector<double> distribution;
  bool result = true;
  modGeneralModeling::CheckCutoffsAgainstData({0, 1, 2}, {false, false, false}, true, {0, 1}, distribution,
                                              true, result);
  EXPECT_FALSE(result);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts()[0].toStdString(),
      "You currently have the option Use only selected data checked and there are no selected data points to "
      "check the CDF.");
}

} // namespace
