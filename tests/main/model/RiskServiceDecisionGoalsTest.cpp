// The decision goals the risk services give: the scenario is chosen into the risk record of
// the session the goals were made for, never into the program's.
#include "main/model/RiskServiceDecisionGoals.h"

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"

#include <gtest/gtest.h>

namespace {

// Human-health services that remember the record a scenario was chosen into.
class ScenarioRecorder : public analysis::HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool, const std::vector<double> &,
                                    std::vector<double> &, clsErrorReport &) override {}
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double, clsErrorReport &) override {
    return 0;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long contaminant, clsRiskParameters &choices,
                          clsErrorReport &) override {
    chosenFor = contaminant;
    chosenInto = &choices;
  }
  double ProducePRGValue(const kova::Session &, long contaminant) override {
    return 10.0 * static_cast<double>(contaminant);
  }

  long chosenFor = 0;
  const clsRiskParameters *chosenInto = nullptr;
};

class RiskServiceDecisionGoalsTest : public ::testing::Test {
protected:
  void SetUp() override { previous = analysis::SetHumanHealthRiskServices(&recorder); }
  void TearDown() override {
    analysis::SetHumanHealthRiskServices(previous == &recorder ? nullptr : previous);
  }
  ScenarioRecorder recorder;
  analysis::HumanHealthRiskServices *previous = nullptr;
  clsErrorReport errors;
};

TEST_F(RiskServiceDecisionGoalsTest, TheScenarioIsChosenIntoTheGivenSessionsRiskRecord) {
  kova::Session own;
  const auto programRisk = kova::CurrentSession().Records().riskParameters;
  model::RiskServiceDecisionGoals goals(own);

  goals.ChooseRiskScenario(3, errors);
  ASSERT_TRUE(own.Records().riskParameters) << "the session without a risk record gets one";
  EXPECT_EQ(recorder.chosenInto, own.Records().riskParameters.get());
  EXPECT_EQ(recorder.chosenFor, 3);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters, programRisk)
      << "the program's record is untouched";

  const clsRiskParameters *kept = own.Records().riskParameters.get();
  goals.ChooseRiskScenario(4, errors);
  EXPECT_EQ(own.Records().riskParameters.get(), kept) << "an existing record is chosen into, not replaced";
  EXPECT_EQ(recorder.chosenInto, kept);
  EXPECT_EQ(goals.ProducePRGValue(4), 40.0);
}

} // namespace
