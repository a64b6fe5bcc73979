#pragma once
// The library's human-health parameter editors: exposure parameters of a medium, toxicity
// and physical parameters of a contaminant; edits go into the project's tables and may be
// documented in the working report. Also the fix that brings an older project's
// human-health tables up to the editors' layout.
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
  // Brings the human-health tables of a project up to the layout the editors need: the
  // descriptions of the beef and dairy rows of the soil and sediment farming tables and the
  // lookup indexes "Names" and "Description". Missing tables, rows and fields are passed
  // over (a missing table or field says so); it is done whole or, when a write fails,
  // not at all, and then says so.
  virtual void Version4HHFix(dao::Database &db);
};

template <> std::unique_ptr<HumanHealth> plova::MakeDefault<HumanHealth>();
