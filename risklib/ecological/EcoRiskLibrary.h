#pragma once
// The library's terrestrial exposure: daily doses of a receptor species over the chosen
// pathways, the soil concentration at which that dose equals a dose criterion, toxicity
// reference values (TRVs) of the soil analytes and the risk ratios and screens of doses
// against them. Lists run from 1 (entry 0 unused), as at the interface.
#include <array>
#include <string>
#include <vector>

#include "risklib/ecological/EcoRisk.h"

class EcoRiskLibrary : public EcoRisk {
public:
  using Flags = std::array<bool, 5>;

  void ShowDailyExposureDose(long mediumId, const std::vector<std::string> &analyteNames,
                             const std::vector<double> &concentrations, dao::Database &db,
                             const std::string &reportFolder, const std::string &workingReport) override;
  void KOVARetrieveDailyDose(const std::string &contaminantName, const std::vector<double> &concentrations,
                             long mediaType, dao::Database &db, std::string &species, std::string &sexAge,
                             std::string &pathwayNames, Flags &pathways, std::vector<double> &doses,
                             bool &cancelled, bool ask) override;
  void KOVARetrieveDailyDosePRGforGivenTRV(const std::string &contaminantName, long mediaType,
                                           dao::Database &db, std::string &species, std::string &sexAge,
                                           double referenceValue, double &remediationGoal, bool &exists,
                                           std::string &pathwayNames, Flags &pathways, bool &cancelled,
                                           bool ask) override;
  void ShowDailyRiskRatio(long mediumId, const std::vector<std::string> &analyteNames,
                          const std::vector<double> &concentrations, dao::Database &db) override;
  void ShowDailyRadDose(long mediumId, const std::vector<std::string> &analyteNames,
                        const std::vector<double> &concentrations, dao::Database &db,
                        const std::string &reportFolder, const std::string &workingReport) override;
  void ShowTRVValues(long mediumId, const std::vector<std::string> &analyteNames, dao::Database &db,
                     const std::string &reportFolder, const std::string &workingReport) override;
  void ShowTRVHistogram(dao::Database &db, long mediumId, const std::vector<std::string> &names,
                        const std::string &reportFolder, const std::string &workingReport) override;
  void BrowseTRVTables(long mediumId, const std::string &reportFolder,
                       const std::string &workingReport) override;
  void BrowseTRVHistograms(long mediumId, const std::string &reportFolder,
                           const std::string &workingReport) override;
  // The folder the browse members' file dialog starts in.
  std::string InstallationPath;
  void SetTerrestrialExposureParameters(dao::Database &db, const std::string &reportFolder,
                                        const std::string &workingReport) override;
  void SetTerrestrialContaminantParameters(dao::Database &db, const std::string &contaminantName,
                                           const std::string &reportFolder,
                                           const std::string &workingReport) override;

  // Asks for the species, sex and age class and pathways, then gives one dose per
  // concentration; the pathway text and flags tell which pathways could be computed.
  void RetrieveDailyDose(const std::string &contaminantName, const std::vector<double> &concentrations,
                         dao::Database &db, std::string &species, std::string &sexAge,
                         std::string &pathwayNames, Flags &pathways, std::vector<double> &doses,
                         bool &cancelled);

  // TRVs. A TRV exists where the analyte's value of the source is above 0; only soil has
  // TRVs. A source list runs from 1.
  void RetrieveTRVType(dao::Database &db, long mediaType, std::vector<std::string> &types, bool &cancelled);
  void RetrieveTRVValue(dao::Database &db, long mediaType, const std::string &analyte,
                        const std::string &type, double &value, bool &exists);
  void KOVARetrieveTRVValue(dao::Database &db, long mediaType, const std::string &analyte, std::string &type,
                            double &value, bool &cancelled, bool &exists, bool ask, bool showMessages);
  // The TRV of the first source of the list that has one; `type` becomes that source.
  bool FindTRV(dao::Database &db, const std::string &analyte, const std::vector<std::string> &types,
               std::string &type, double &value);

  // Risk ratios (dose / TRV) and screens (ratio above 1) of the soil concentrations.
  void RetrieveDailyRiskRatio(const std::string &contaminantName, long mediaType,
                              const std::vector<double> &concentrations, dao::Database &db,
                              std::string &species, std::string &sexAge, std::string &trvType,
                              bool &trvExists, double &trvValue, std::string &pathwayNames, Flags &pathways,
                              std::vector<double> &ratios, bool &cancelled);
  void KOVARetrieveDailyRiskRatio(const std::string &contaminantName, long mediaType,
                                  const std::vector<double> &concentrations, dao::Database &db,
                                  std::string &species, std::string &sexAge, std::string &trvType,
                                  bool &trvExists, double &trvValue, std::string &pathwayNames,
                                  Flags &pathways, std::vector<double> &ratios, bool &cancelled, bool ask);
  void RetrieveDailyRiskScreen(const std::string &contaminantName, long mediaType,
                               const std::vector<double> &concentrations, dao::Database &db,
                               std::string &species, std::string &sexAge, std::string &trvType,
                               bool &trvExists, double &trvValue, std::string &pathwayNames, Flags &pathways,
                               std::vector<double> &ratios, std::vector<bool> &screens, bool &cancelled);
  void KOVARetrieveDailyRiskScreen(const std::string &contaminantName, long mediaType,
                                   const std::vector<double> &concentrations, dao::Database &db,
                                   std::string &species, std::string &sexAge, std::string &trvType,
                                   bool &trvExists, double &trvValue, std::string &pathwayNames,
                                   Flags &pathways, std::vector<double> &ratios, std::vector<bool> &screens,
                                   bool &cancelled, bool ask);

private:
  // The chart of the soil TRVs of the analyte; nothing when its row cannot be selected.
  void ShowTRVChart(dao::Database &db, const std::string &analyte, const std::string &reportFolder,
                    const std::string &workingReport);
  // The soil TRV table of the analytes' rows of the database.
  void ShowSoilTRVTable(dao::Database &db, const std::vector<std::string> &analytes,
                        const std::string &reportFolder, const std::string &workingReport);
  // Doses and ratios of concentrations a dialog or the caller's TRV already settled.
  void RatiosOfDoses(const std::string &contaminantName, const std::vector<double> &concentrations,
                     dao::Database &db, std::string &species, std::string &sexAge, double trvValue,
                     std::string &pathwayNames, Flags &pathways, std::vector<double> &ratios,
                     bool &cancelled);
};
