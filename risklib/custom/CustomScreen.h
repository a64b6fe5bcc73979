#pragma once
// The library's screening of representative concentrations against the values of a custom
// analysis's table, shown and written into the working report.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class CustomScreen {
public:
  virtual ~CustomScreen() = default;

  // Inputs; the lists run from 1 (entry 0 unused): per screened contaminant its name, its
  // representative concentration and the TableIndexer of its row of the analysis's table.
  dao::Database *Database = nullptr;
  std::string TableName;
  long NamesColumn = 0; // 0-based
  long CasColumn = -1;  // 0-based, -1 without a CAS column
  std::vector<std::string> ContaminantNames{std::string()};
  std::vector<double> Concentrations{0.0};
  std::vector<long> MatchIndexes{0};

  virtual void ShowScreeningResults(const std::string &reportFolder, const std::string &workingReport) = 0;
};

template <> std::unique_ptr<CustomScreen> plova::MakeDefault<CustomScreen>();
