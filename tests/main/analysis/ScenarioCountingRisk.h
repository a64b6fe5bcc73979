#pragma once
// Human-health services for window tests that only count the scenario choices asked for;
// every risk is refused so that nothing is computed behind the test's back.
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsErrorReport.h"

class ScenarioCountingRisk : public analysis::HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool, const std::vector<double> &,
                                    std::vector<double> &, clsErrorReport &errors) override {
    errors.setErrorID(1);
  }
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double,
                                    clsErrorReport &errors) override {
    errors.setErrorID(1);
    return 0;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &errors) override {
    ++scenarioChoices;
    // The analyst leaves the scenario window by Cancel.
    if (cancel)
      errors.setUserCanceled();
  }
  double ProducePRGValue(const kova::Session &, long) override { return 0; }

  long scenarioChoices = 0;
  bool cancel = false;
};
