#pragma once
// The library's own results tables: the engine state of one object and the results window
// it fills and shows for each table.
#include <memory>

#include "risklib/humanhealth/HHEngineState.h"
#include "risklib/humanhealth/HumanHealthTable.h"

class frmHHRiskBasedResults;

class HumanHealthTableLibrary : public HumanHealthTable {
public:
  HumanHealthTableLibrary();
  ~HumanHealthTableLibrary() override;

  void SetTableOfToxicologicalProfiles(dao::Recordset &records) override;
  void ShowTabularPRGs(const std::string &asHTMLSourceEquationDirectory,
                       const std::string &asHTMLReportDirectory,
                       const std::string &asHTMLReportName) override;
  void ShowTabularScreen(const std::string &asHTMLSourceEquationDirectory,
                         const std::string &asHTMLReportDirectory,
                         const std::string &asHTMLReportName) override;
  void ShowTabularRisk(const std::string &asHTMLSourceEquationDirectory,
                       const std::string &asHTMLReportDirectory,
                       const std::string &asHTMLReportName) override;

  // Fills a new results window for the table kind (1 risk, 2 PRG, 3 screen) as a Show call
  // does before it shows it; for tests that work the window themselves.
  std::unique_ptr<frmHHRiskBasedResults> PrepareWindow(long tableKind,
                                                       const std::string &sourceEquationDirectory,
                                                       const std::string &reportDirectory,
                                                       const std::string &reportName);

private:
  void Show(long tableKind, const std::string &sourceEquationDirectory, const std::string &reportDirectory,
            const std::string &reportName);

  hhengine::EngineState mState;
};
