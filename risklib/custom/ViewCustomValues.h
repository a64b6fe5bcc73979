#pragma once
// The library's spreadsheet view of rows of a custom analysis's table, which the analyst can
// add to the working report.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class ViewCustomValues {
public:
  virtual ~ViewCustomValues() = default;

  // Inputs: the table, the TableIndexer of each row to show (from 1), the caption and the
  // columns kept fixed (0-based; the CAS column is -1 when there is none).
  dao::Database *Database = nullptr;
  std::string TableName;
  std::vector<long> RowIndexes{0};
  std::string Caption;
  long NamesColumn = 0;
  long CasColumn = -1;

  virtual void ShowValues(const std::string &reportFolder, const std::string &workingReport) = 0;
};

template <> std::unique_ptr<ViewCustomValues> plova::MakeDefault<ViewCustomValues>();
