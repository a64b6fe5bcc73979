#pragma once
// The library's human-health tables: the PRG, screening and risk tables of the
// contaminants it is given, shown in the library's window and written into the working
// copy of the current report.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class HumanHealthTable {
public:
  virtual ~HumanHealthTable() = default;

  // Inputs: the medium, the project database holding the scenario tables, the rows of
  // "Chemical Parameters" to tabulate and their representative concentrations (from 1).
  long MediaId = 0;
  dao::Database *ScenarioDatabase = nullptr;
  std::shared_ptr<dao::Recordset> TableOfToxicologicalProfiles;
  std::vector<double> RepresentativeConcentrations{0.0};

  // Raised with the report's id after a table was written into a report.
  std::function<void(long reportId)> KOVAHTMLReportWasUpdated;

  // Each shows its table and appends it to the working report; the folders and the working
  // report are empty when no report is current.
  virtual void ShowTabularPRGs(const std::string &riskSupportFolder, const std::string &reportFolder,
                               const std::string &workingReport) = 0;
  virtual void ShowTabularScreen(const std::string &riskSupportFolder, const std::string &reportFolder,
                                 const std::string &workingReport) = 0;
  virtual void ShowTabularRisk(const std::string &riskSupportFolder, const std::string &reportFolder,
                               const std::string &workingReport) = 0;
};

template <> std::unique_ptr<HumanHealthTable> plova::MakeDefault<HumanHealthTable>();
