#pragma once
// Removes a MARSSIM analysis from a project: its analysis table and its indexes table (the
// analysis name followed by " Indexes").
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIMDeleteAnalysis {
public:
  virtual ~MARSSIMDeleteAnalysis() = default;
  // Drops whichever of the two tables exists; ok is true only when both existed and are
  // gone. A drop the database refuses leaves both tables as they were, with ok false.
  virtual void Delete(dao::Database &adbDataBase, const std::string &asAnalysisName, bool &abOK) = 0;
};

template <> std::unique_ptr<MARSSIMDeleteAnalysis> plova::MakeDefault<MARSSIMDeleteAnalysis>();
