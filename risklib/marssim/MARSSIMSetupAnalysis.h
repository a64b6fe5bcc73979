#pragma once
// The library's set-up of a MARSSIM screening analysis from a file of derived concentration
// guideline levels, matched against the project's contaminants.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIMSetupAnalysis {
public:
  virtual ~MARSSIMSetupAnalysis() = default;
  virtual void SetupAMARSSIMAnalysis(dao::Database &db, const std::string &contaminantTable,
                                     long namesPosition, long casPosition, std::string &analysisName,
                                     long &namesColumn, long &casColumn, bool &ok) = 0;
};

template <> std::unique_ptr<MARSSIMSetupAnalysis> plova::MakeDefault<MARSSIMSetupAnalysis>();
