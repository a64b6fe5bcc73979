// The result windows of the terrestrial exposure: risk ratios and radiation doses of the
// analysts' analytes, and the soil TRVs as tables and charts.
#include "risklib/ecological/EcoRiskLibrary.h"

#include "platform/dao/Recordset.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/EcologicalWindows.h"
#include "risklib/ecological/modEcoRiskRoutines.h"

namespace {

// Medium ids that the public methods below branch on. They must agree with the ids in kMedia of
// EcologicalTables.cpp; 3 belongs to no medium in either place.
constexpr long kSurfaceWater = 1, kSoil = 2, kSediment = 4, kBiota = 5;

// Turns a list counted from 0 into the library's form counted from 1, so {"a", "b"} becomes {"",
// "a", "b"}.
std::vector<std::string> WithEntryZero(const std::vector<std::string> &list) {
  std::vector<std::string> out{std::string()};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

// Undoes WithEntryZero: {"", "Zinc"} gives {"Zinc"}. The size test comes first because begin() + 1
// on an empty vector is undefined.
std::vector<std::string> FromOne(const std::vector<std::string> &list) {
  return list.size() > 1 ? std::vector<std::string>(list.begin() + 1, list.end())
                         : std::vector<std::string>();
}

// The rows of the analytes in the soil table; null when they cannot be selected (said so).
std::shared_ptr<dao::Recordset> SoilRows(dao::Database &db, const std::vector<std::string> &analytes) {
  const std::vector<std::string> keys = FromOne(analytes);
  // A list that holds nothing beyond entry 0 yields null before the table is queried.
  if (keys.empty())
    return nullptr;
  bool selected = true;
  std::shared_ptr<dao::Recordset> rows = modDatabaseRoutines::SelectRowsByKeyList(
      keys, db, ecotables::kSOBenchmarks, ecotables::kNameField, selected);
  // The flag decides, not the pointer, so callers need to test only for null.
  return selected ? rows : nullptr;
}

} // namespace

// Shows ratios for soil alone. The TRV source types are settled once for the whole list, then one
// TRV is looked up per analyte, and the window receives names, concentrations and TRVs together.
void EcoRiskLibrary::ShowDailyRiskRatio(long mediumId, const std::vector<std::string> &analyteNames,
                                        const std::vector<double> &concentrations, dao::Database &db) {
  if (mediumId != kSoil) {
    plova::Inform("Invalid media for showing daily exposure dose.");
    return;
  }
  bool listed = false;
  const std::vector<std::string> species =
      WithEntryZero(modEcoRiskRoutines::TerrestrialReceptorList(db, listed));
  std::vector<std::string> sources;
  bool cancelled = false;
  RetrieveTRVType(db, mediumId, sources, cancelled);
  // Cancelling the choice of TRV types ends the method before a lookup is made or a window opened.
  if (cancelled)
    return;
  // An analyte without a TRV keeps 0: its ratios show "NA".
  std::vector<double> trvs(analyteNames.size() > 1 ? analyteNames.size() : 1, 0.0);
  // Entry 0 is unused, and trvs keeps the indexes of analyteNames: three analytes make both
  // vectors four long, with trvs[1] to trvs[3] open to be filled.
  for (size_t i = 1; i < analyteNames.size(); ++i) {
    std::string source;
    FindTRV(db, analyteNames[i], sources, source, trvs[i]);
  }
  plova::Create<EcologicalWindows>()->ShowDailyRiskRatio(db, analyteNames, concentrations, species, trvs);
}

void EcoRiskLibrary::ShowDailyRadDose(long mediumId, const std::vector<std::string> &analyteNames,
                                      const std::vector<double> &concentrations, dao::Database &db,
                                      const std::string &reportFolder, const std::string &workingReport) {
  if (mediumId != kSoil) {
    plova::Inform("Invalid media for showing daily radiation dose.");
    return;
  }
  // The receptors are fixed here, not read from the database as for the risk ratio. The empty
  // first string is entry 0, so the animal is receptor 1 and the plant receptor 2.
  plova::Create<EcologicalWindows>()->ShowDailyRadDose(
      db, analyteNames, concentrations,
      {std::string(), modEcoRiskRoutines::kTerrestrialAnimal, modEcoRiskRoutines::kTerrestrialPlant},
      reportFolder, workingReport);
}

// Opens the window only when SoilRows delivers a recordset. The analyte list is passed on with its
// entry 0 still in place.
void EcoRiskLibrary::ShowSoilTRVTable(dao::Database &db, const std::vector<std::string> &analytes,
                                      const std::string &reportFolder, const std::string &workingReport) {
  const std::shared_ptr<dao::Recordset> rows = SoilRows(db, analytes);
  if (!rows)
    return;
  plova::Create<EcologicalWindows>()->ShowSoilTRVs(db, rows, analytes, reportFolder, workingReport);
}

// Charts one analyte with a value for each TRV source listed in the hierarchies table. The values
// are not gathered here: the chart asks for them through its callback.
void EcoRiskLibrary::ShowTRVChart(dao::Database &db, const std::string &analyte,
                                  const std::string &reportFolder, const std::string &workingReport) {
  // The rows serve only as a test that the analyte can be selected. The empty string fills entry
  // 0, which SoilRows drops; without it the analyte itself would be dropped.
  if (!SoilRows(db, {std::string(), analyte}))
    return;
  bool listed = false;
  const std::vector<std::string> sources =
      modDatabaseRoutines::ListFieldValues(db, ecotables::kHierarchies, "Soil TRV Choices", listed);
  EcologicalWindows::Chart chart;
  chart.sources = sources;
  // Captures db and analyte by reference, so the callback may run only while this method is still
  // active. It must not be kept beyond the ShowChart call.
  chart.value = [&](const std::string &source, double &value) {
    std::string type = source;
    bool cancelled = false, exists = false;
    KOVARetrieveTRVValue(db, kSoil, analyte, type, value, cancelled, exists, false, false);
    // A false result tells the chart that this source has no value, so whatever is in value then
    // must not be plotted.
    return exists;
  };
  chart.title = "Soil TRVs for " + analyte;
  chart.yAxisText = "(mg/kg)/day";
  chart.medium = kSoil;
  plova::Create<EcologicalWindows>()->ShowChart(chart, reportFolder, workingReport);
}

// Sends the whole analyte list to the soil table. The other known media get a message, and an id
// outside the four, such as 3, does nothing.
void EcoRiskLibrary::ShowTRVValues(long mediumId, const std::vector<std::string> &analyteNames,
                                   dao::Database &db, const std::string &reportFolder,
                                   const std::string &workingReport) {
  switch (mediumId) {
  case kSurfaceWater:
    plova::Inform("No TRVs available for surface water.");
    return;
  case kSediment:
    plova::Inform("No TRV values available for sediment.");
    return;
  case kBiota:
    plova::Inform("No TRVs available for biota.");
    return;
  case kSoil:
    ShowSoilTRVTable(db, analyteNames, reportFolder, workingReport);
    return;
  default:
    return;
  }
}

void EcoRiskLibrary::ShowTRVHistogram(dao::Database &db, long mediumId, const std::vector<std::string> &names,
                                      const std::string &reportFolder, const std::string &workingReport) {
  switch (mediumId) {
  case kSurfaceWater:
    plova::Inform("No TRVs for surface water.");
    return;
  case kSediment:
    plova::Inform("No TRVs for sediment.");
    return;
  case kBiota:
    plova::Inform("No TRVs for biota.");
    return;
  case kSoil:
    // Only the first analyte is charted, and it stands at index 1. A list with just entry 0 is
    // passed over silently.
    if (names.size() > 1)
      ShowTRVChart(db, names[1], reportFolder, workingReport);
    return;
  default:
    return;
  }
}

void EcoRiskLibrary::BrowseTRVTables(long mediumId, const std::string &reportFolder,
                                     const std::string &workingReport) {
  using Browse = EcologicalWindows::Browse;
  // Works on the file, medium and analytes handed to it, not on mediumId, which only goes into the
  // browse call. It holds the report strings by reference, so it is valid only until this method
  // returns.
  const auto chosen = [&](dao::Database &file, long medium, const std::vector<std::string> &analytes) {
    if (medium == kSurfaceWater)
      plova::Inform("No TRVs for surface water.");
    else if (medium == kSediment)
      plova::Inform("No TRVs for sediment.");
    else if (medium == kBiota)
      plova::Inform("No TRVs for Biota.");
    else if (medium == kSoil)
      ShowSoilTRVTable(file, analytes, reportFolder, workingReport);
  };
  plova::Create<EcologicalWindows>()->BrowseEcologicalFile(Browse::Tables, mediumId, InstallationPath,
                                                           chosen);
}

void EcoRiskLibrary::BrowseTRVHistograms(long mediumId, const std::string &reportFolder,
                                         const std::string &workingReport) {
  using Browse = EcologicalWindows::Browse;
  // Follows the same pattern as the callback for tables, but charts only analytes[1]. Soil without
  // an analyte matches no branch and shows nothing.
  const auto chosen = [&](dao::Database &file, long medium, const std::vector<std::string> &analytes) {
    if (medium == kSurfaceWater)
      plova::Inform("There are currently no TRVs for surface water.");
    else if (medium == kSediment)
      plova::Inform("There are currently no TRVs for sediment.");
    else if (medium == kBiota)
      plova::Inform("There are currently no TRVs for biota.");
    else if (medium == kSoil && analytes.size() > 1)
      ShowTRVChart(file, analytes[1], reportFolder, workingReport);
  };
  plova::Create<EcologicalWindows>()->BrowseEcologicalFile(Browse::Histograms, mediumId, InstallationPath,
                                                           chosen);
}
