#pragma once
// Risk library services for tests: counts the scenario choices and MARSSIM data analyses
// asked for.
#include "main/analysis/RiskLibrary.h"

class RiskLibraryFake : public analysis::RiskLibrary {
public:
  void ChooseRiskScenario(clsRiskParameters &) override { ++scenarioChoices; }
  void PerformMARSSIMDataAnalysis() override { ++marssimAnalyses; }

  long scenarioChoices = 0;
  long marssimAnalyses = 0;
};
