#pragma once
// The library's human-health parameter editors: exposure parameters of a medium, toxicity
// and physical parameters of a contaminant; edits go into the project's tables and may be
// documented in the working report.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class HumanHealth {
public:
  virtual ~HumanHealth() = default;
  virtual void SetHumanHealthExposureParameters(dao::Database &db, long mediaId,
                                                const std::string &reportFolder,
                                                const std::string &workingReport) = 0;
  virtual void SetHumanHealthContaminantToxicity(dao::Database &db, const std::string &contaminantName,
                                                 const std::string &reportFolder,
                                                 const std::string &workingReport) = 0;
  virtual void SetHumanHealthContaminantParameters(dao::Database &db, const std::string &contaminantName,
                                                   const std::string &reportFolder,
                                                   const std::string &workingReport) = 0;
};

template <> std::unique_ptr<HumanHealth> plova::MakeDefault<HumanHealth>();
