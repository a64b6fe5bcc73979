#pragma once
// The library's terrestrial exposure: the daily exposure dose of soil analytes and the
// editors of the species exposure and contaminant parameters.
#include <array>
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
  // The daily dose of each concentration for the species, sex and age and the flagged
  // pathways (1 food ingestion, 2 soil ingestion, 3 dermal contact, 4 inhalation; entry 0
  // unused). With `ask` the analyst chooses them first and the choices come back.
  virtual void KOVARetrieveDailyDose(const std::string &contaminantName,
                                     const std::vector<double> &concentrations, long mediaType,
                                     dao::Database &db, std::string &species, std::string &sexAge,
                                     std::string &pathwayNames, std::array<bool, 5> &pathways,
                                     std::vector<double> &doses, bool &cancelled, bool ask) = 0;
  // The soil concentration at which the daily dose of the species, sex and age over the
  // flagged pathways reaches `referenceValue` (the dose criterion): the remediation goal,
  // with `exists` false when the library has none. With `ask` the analyst chooses the
  // species and pathways first and the choices come back.
  virtual void KOVARetrieveDailyDosePRGforGivenTRV(const std::string &contaminantName, long mediaType,
                                                   dao::Database &db, std::string &species,
                                                   std::string &sexAge, double referenceValue,
                                                   double &remediationGoal, bool &exists,
                                                   std::string &pathwayNames, std::array<bool, 5> &pathways,
                                                   bool &cancelled, bool ask) = 0;
  // The risk ratios of the analytes' daily doses against their TRVs, the TRV sources chosen
  // by the analyst (an analyte without a TRV is shown without ratios, never as safe).
  virtual void ShowDailyRiskRatio(long mediumId, const std::vector<std::string> &analyteNames,
                                  const std::vector<double> &concentrations, dao::Database &db) = 0;
  // The radiation doses of the analytes for a terrestrial plant or animal.
  virtual void ShowDailyRadDose(long mediumId, const std::vector<std::string> &analyteNames,
                                const std::vector<double> &concentrations, dao::Database &db,
                                const std::string &reportFolder, const std::string &workingReport) = 0;
  // The soil TRVs of the analytes as a table, and of one analyte (entry 1 of `names`) as a
  // chart; the same from an ecological parameters file the analyst picks.
  virtual void ShowTRVValues(long mediumId, const std::vector<std::string> &analyteNames, dao::Database &db,
                             const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void ShowTRVHistogram(dao::Database &db, long mediumId, const std::vector<std::string> &names,
                                const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void BrowseTRVTables(long mediumId, const std::string &reportFolder,
                               const std::string &workingReport) = 0;
  virtual void BrowseTRVHistograms(long mediumId, const std::string &reportFolder,
                                   const std::string &workingReport) = 0;
  virtual void SetTerrestrialExposureParameters(dao::Database &db, const std::string &reportFolder,
                                                const std::string &workingReport) = 0;
  virtual void SetTerrestrialContaminantParameters(dao::Database &db, const std::string &contaminantName,
                                                   const std::string &reportFolder,
                                                   const std::string &workingReport) = 0;
};

template <> std::unique_ptr<EcoRisk> plova::MakeDefault<EcoRisk>();
