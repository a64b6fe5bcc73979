#include "main/analysis/LibraryHumanHealthRiskServices.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealthModel.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"

using namespace riskfakes;
using namespace modGlobalVariables;

namespace {

constexpr double kMissing = -1e20;

// A risk model whose risk is slope x concentration (and -3 where the concentration is
// missing, which the adapter must not keep), and whose PRG is 100 / slope.
class LinearModel : public HumanHealthModel {
public:
  void ProduceRisks(dao::Database *, long mediaId, long contaminant, bool corrected,
                    const std::vector<double> &c, std::vector<double> &risks,
                    plova::LibraryStatus &status) override {
    Log().push_back("ProduceRisks " + std::to_string(mediaId) + "|" + std::to_string(contaminant) + "|" +
                    (corrected ? "corrected" : "uncorrected"));
    if (failWith) {
      status.setErrorID(failWith);
      status.setErrorDescription("No slope factor for Lead.");
      return;
    }
    risks.assign(c.size(), 0);
    for (size_t i = 1; i < c.size(); ++i)
      risks[i] = c[i] == kMissing ? -3 : 0.5 * c[i];
  }
  double ProducePRGValue(dao::Database *, long, long) override { return 200; }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) override {
    Log().push_back("ShowSummedRiskReport " + std::to_string(lines.size()));
  }
  long failWith = 0;
};

class FixedScenario : public HumanHealthScenarioChoices {
public:
  void ChooseScenario(dao::Database *, long mediaId, long contaminant, HumanHealthScenario &scenario,
                      plova::LibraryStatus &status) override {
    Log().push_back("ChooseScenario " + std::to_string(mediaId) + "|" + std::to_string(contaminant) + "|" +
                    std::to_string(scenario.scenarioId));
    if (cancel) {
      status.setErrorID(-1);
      status.setErrorDescription("User canceled.");
      scenario.scenarioId = 99;
      return;
    }
    scenario.scenarioId = 7;
    scenario.targetRisk = 1e-5;
  }
  bool cancel = false;
};

class LibraryHumanHealthTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log().clear();
    keptMedia = gclsMediaData;
    gclsMediaData = std::make_shared<clsMediaData>();
    gclsMediaData->setMediaId(2);
  }
  void TearDown() override { gclsMediaData = keptMedia; }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  analysis::LibraryHumanHealthRiskServices services;
  clsErrorReport errors;
  std::shared_ptr<clsMediaData> keptMedia;
};

TEST_F(LibraryHumanHealthTest, IsTheDefaultServices) {
  EXPECT_NE(
      dynamic_cast<analysis::LibraryHumanHealthRiskServices *>(&analysis::CurrentHumanHealthRiskServices()),
      nullptr);
}

TEST_F(LibraryHumanHealthTest, RisksComeFromTheLibraryAndAMissingConcentrationStaysMissing) {
  InstalledFake<HumanHealthModel> fake([] { return std::make_unique<LinearModel>(); });
  std::vector<double> risks;
  services.ProduceRiskForOneContaminant(3, false, {0, 4, kMissing, 10}, risks, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(Log(), std::vector<std::string>{"ProduceRisks 2|3|uncorrected"});
  // 0.5 x 4 and 0.5 x 10 by hand.
  EXPECT_EQ(risks, (std::vector<double>{0, 2, kMissing, 5}));
  EXPECT_EQ(services.ProduceRiskForContaminants(3, true, 8, errors), 4);
  EXPECT_EQ(services.ProducePRGValue(3), 200);
}

TEST_F(LibraryHumanHealthTest, ALibraryFailureReachesTheRecordAndLeavesTheRisksAlone) {
  InstalledFake<HumanHealthModel> fake([] {
    auto model = std::make_unique<LinearModel>();
    model->failWith = 4;
    return model;
  });
  std::vector<double> risks{0, 9};
  services.ProduceRiskForOneContaminant(1, true, {0, 4}, risks, errors);
  EXPECT_EQ(errors.ErrorID(), 4);
  EXPECT_EQ(errors.ErrorDescription(), "No slope factor for Lead.");
  EXPECT_EQ(risks, (std::vector<double>{0, 9}));
}

TEST_F(LibraryHumanHealthTest, AChosenScenarioIsKeptAndACancelledOneIsNot) {
  FixedScenario *scenario = nullptr;
  InstalledFake<HumanHealthScenarioChoices> fake([&] {
    auto made = std::make_unique<FixedScenario>();
    made->cancel = scenario != nullptr;
    scenario = made.get();
    return made;
  });
  clsRiskParameters choices;
  choices.setScenarioId(3);
  choices.setTargetIndex(1);
  services.ChooseRiskScenario(5, choices, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(choices.ScenarioId(), 7);
  EXPECT_EQ(choices.TargetRisk(), 1e-5);
  EXPECT_EQ(choices.TargetIndex(), 1);
  services.ChooseRiskScenario(5, choices, errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(choices.ScenarioId(), 7);
  EXPECT_EQ(Log(), (std::vector<std::string>{"ChooseScenario 2|5|3", "ChooseScenario 2|5|7"}));
}

TEST_F(LibraryHumanHealthTest, TheLibraryNotBuiltYetRefusesIntoTheRecordWithTheOneNumber) {
  struct Case {
    const char *what;
    std::function<void()> call;
    const char *description;
  };
  std::vector<double> risks;
  clsRiskParameters choices;
  const Case cases[] = {
      {"risks",
       [&] {
         services.ProduceRiskForOneContaminant(1, true, {0, 4}, risks, errors);
       },
       "Human-health risk calculation is not available yet."},
      {"one risk", [&] { services.ProduceRiskForContaminants(1, true, 4, errors); },
       "Human-health risk calculation is not available yet."},
      {"scenario", [&] { services.ChooseRiskScenario(1, choices, errors); },
       "Choosing a human-health exposure scenario is not available yet."},
  };
  for (const Case &c : cases) {
    errors.Reset();
    c.call();
    EXPECT_EQ(errors.ErrorID(), plova::kNotAvailableErrorID) << c.what;
    EXPECT_EQ(errors.ErrorDescription(), c.description) << c.what;
  }
  EXPECT_TRUE(risks.empty());
  EXPECT_EQ(services.ProducePRGValue(1), 0);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  services.ShowSummedRiskReport({});
  EXPECT_EQ(responder.promptTexts(), QStringList{"The summed risk report is not available yet."});
}

} // namespace
