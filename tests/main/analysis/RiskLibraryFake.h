#pragma once
// Risk library services for tests: counts the MARSSIM data analyses asked for, records
// the set-ups and refreshes in the order asked and runs a scripted MARSSIM set-up.
#include <functional>
#include <string>
#include <vector>

#include "main/analysis/RiskLibrary.h"

class RiskLibraryFake : public analysis::RiskLibrary {
public:
  void PerformMARSSIMDataAnalysis() override { ++marssimAnalyses; }

  void SetupMARSSIMDataAnalysis(bool &ok) override {
    calls.push_back("MARSSIM set-up");
    ok = marssimSetupSucceeds;
    if (ok && onMarssimSetup)
      onMarssimSetup();
  }
  void RefreshAnalysisState() override { calls.push_back("refresh"); }

  long marssimAnalyses = 0;
  std::vector<std::string> calls;
  bool marssimSetupSucceeds = true;
  // What a successful set-up does to the project (sets the analysis up, writes tables).
  std::function<void()> onMarssimSetup;
};
