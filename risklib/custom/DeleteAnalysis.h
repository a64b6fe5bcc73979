#pragma once
// Removes a custom analysis from the project: its analysis table and its index table, in one
// transaction. A table that is missing already counts as removed, so an analysis left
// without its index table can still be removed; abOK is false only when a table that is
// there could not be deleted (then neither is).
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class DeleteAnalysis {
public:
  virtual ~DeleteAnalysis() = default;
  virtual void Delete(dao::Database &adbDataBase, const std::string &asAnalysisName, bool &abOK) = 0;
};

template <> std::unique_ptr<DeleteAnalysis> plova::MakeDefault<DeleteAnalysis>();
