#pragma once
// The library's terrestrial exposure: the daily exposure dose of soil analytes and the
// editors of the species exposure and contaminant parameters.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class EcoRisk {
public:
  virtual ~EcoRisk() = default;
  // The lists run from 1 (entry 0 unused).
  virtual void ShowDailyExposureDose(long mediumId, const std::vector<std::string> &analyteNames,
                                     const std::vector<double> &concentrations, dao::Database &db,
                                     const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void SetTerrestrialExposureParameters(dao::Database &db, const std::string &reportFolder,
                                                const std::string &workingReport) = 0;
  virtual void SetTerrestrialContaminantParameters(dao::Database &db, const std::string &contaminantName,
                                                   const std::string &reportFolder,
                                                   const std::string &workingReport) = 0;
};

template <> std::unique_ptr<EcoRisk> plova::MakeDefault<EcoRisk>();
