#pragma once
// The library's own risk choice: the profiles of the contaminants under study and the
// "Zida Scenario" dialog over them.
#include <memory>

#include "risklib/humanhealth/HumanHealthScenarioChoices.h"

class colHHToxicologicalProfiles;
class frmHHHumanHealthRiskScenario;

class HumanHealthScenarioChoicesLibrary : public HumanHealthScenarioChoices {
public:
  void SetTableOfToxicologicalProfiles(dao::Recordset &records) override;
  void ShowScenarioChoices() override;

  // Fills a dialog from the choices and the profiles (what ShowScenarioChoices shows), and
  // takes its answer back when it was accepted; for tests that answer the dialog.
  void PrepareDialog(frmHHHumanHealthRiskScenario &dialog) const;
  void TakeAnswer(const frmHHHumanHealthRiskScenario &dialog);

private:
  std::shared_ptr<colHHToxicologicalProfiles> mProfiles;
};
