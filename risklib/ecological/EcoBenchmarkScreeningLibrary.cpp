#include "risklib/ecological/EcoBenchmarkScreeningLibrary.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modMath.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/modBenchmarkTransforms.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/ecological/EcoBenchmarkPresenter.h"
#include "risklib/ui/ecological/EcoFileChoice.h"
#include "risklib/ui/ecological/frmEcoBenchmarkScreening.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"
#include "risklib/ui/ecological/frmEcoBrowseHistograms.h"
#include "risklib/ui/ecological/frmEcoBrowseTables.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "risklib/ui/ecological/frmEcoSetPhysicalParameters.h"

using modBenchmarkRoutines::GridKind;

namespace {

constexpr long kSurfaceWater = 1, kSediment = 4;

template <class T> std::vector<T> FromOne(const std::vector<T> &list) {
  return list.size() > 1 ? std::vector<T>(list.begin() + 1, list.end()) : std::vector<T>();
}

template <class T> std::vector<T> WithEntryZero(const std::vector<T> &list, const T &zero) {
  std::vector<T> out{zero};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

std::string ChartTitleOf(long medium) {
  switch (medium) {
  case 1:
    return "Surface Water Benchmarks for ";
  case 4:
    return "Sediment Benchmarks for ";
  case 2:
    return "Soil Benchmarks for ";
  default:
    return "Biota Benchmarks for ";
  }
}

// Writes into "Ecological Physical Parameters" of the project all or nothing, through the
// index "Parameter" (made when the copied table lacks it); a failure says so.
void StorePhysicalParameters(dao::Database &db, const std::function<void(dao::Recordset &)> &store) {
  try {
    plova::InOneTransaction([&] {
      modDatabaseRoutines::CreateFieldIndex(db, ecotables::kPhysicalParameters, "Parameter");
      const auto records = db.OpenRecordset(ecotables::kPhysicalParameters, dao::dbOpenTable);
      store(*records);
      records->Close();
    });
  } catch (const vbrt::RtError &error) {
    plova::Inform("The physical parameters could not be stored (" + error.Description() +
                  ").  The stored values were left as they were.");
  }
}

} // namespace

EcoBenchmarkScreeningLibrary::EcoBenchmarkScreeningLibrary() = default;
EcoBenchmarkScreeningLibrary::~EcoBenchmarkScreeningLibrary() = default;

void EcoBenchmarkScreeningLibrary::setWaterType(long waterType) {
  mWaterType = modMath::CheckWaterType(static_cast<std::int32_t>(waterType));
}
void EcoBenchmarkScreeningLibrary::setHardness(double hardness) {
  mHardness = modMath::CheckHardness(hardness);
}
void EcoBenchmarkScreeningLibrary::setpH(double pH) {
  mPH = modMath::CheckPH(pH);
}
void EcoBenchmarkScreeningLibrary::setOrganicCarbonSediment(double fraction) {
  mOrganicCarbonSediment = modMath::CheckOrganicCarbon(fraction);
}
void EcoBenchmarkScreeningLibrary::setOrganicCarbonSoil(double fraction) {
  mOrganicCarbonSoil = modMath::CheckOrganicCarbon(fraction);
}

// ---------------------------------------------------------------- retrieval

std::vector<double>
EcoBenchmarkScreeningLibrary::RetrieveBenchmarkRatios(double benchmark,
                                                      const std::vector<double> &concentrations) {
  std::vector<double> ratios(concentrations.size(), 0.0);
  for (size_t i = 1; i < concentrations.size(); ++i)
    ratios[i] = concentrations[i] / benchmark;
  return ratios;
}

void EcoBenchmarkScreeningLibrary::RetrieveBenchmarkType(dao::Database &db, long medium,
                                                         std::vector<std::string> &types, bool &cancelled) {
  frmEcoBenchmarkScreening choice;
  choice.setMediaType(medium);
  choice.SourceRecordSetName = ecotables::BenchmarkTableOf(medium);
  if (choice.SourceRecordSetName.empty())
    plova::Inform("Invalid media type.");
  choice.setDatabase(db);
  while (!choice.RetrieveCanceled() && !choice.Finished())
    choice.ShowModal();
  cancelled = choice.RetrieveCanceled();
  types = choice.BenchmarkType();
  choice.Unload();
}

void EcoBenchmarkScreeningLibrary::RetrieveBenchmarkValue(dao::Database &db, long medium,
                                                          const std::string &analyte, const std::string &type,
                                                          double &value, bool &exists, bool &changed) {
  if (mFixed) {
    mWaterType = mFixed->waterType;
    mHardness = mFixed->hardness;
    mPH = mFixed->pH;
    mOrganicCarbonSediment = mFixed->organicCarbon;
  } else {
    long waterType = 0;
    double hardness = 0, pH = 0, sediment = 0, soil = 0;
    modBenchmarkTransforms::GetSWPhysicalParameters(db, waterType, hardness, pH);
    modBenchmarkTransforms::GetSedimentOrganicCarbon(db, sediment);
    modBenchmarkTransforms::GetSoilOrganicCarbon(db, soil);
    setWaterType(waterType);
    setHardness(hardness);
    setpH(pH);
    setOrganicCarbonSediment(sediment);
    setOrganicCarbonSoil(soil);
  }
  const std::string table = ecotables::BenchmarkTableOf(medium);
  if (table.empty())
    plova::Inform("Invalid Media Type.");
  bool read = false;
  value = modDatabaseRoutines::LookupEcoValue(db, table, ecotables::kNameField, analyte, type, read);
  exists = value > 0;
  changed = false;
  if (!exists)
    return;
  const double looked = value;
  if (medium == kSurfaceWater) {
    double factor = 1.0;
    modBenchmarkTransforms::SWBenchmarkTransform(db, analyte, type, mWaterType, mHardness, factor, mPH,
                                                 value);
  } else if (medium == kSediment) {
    modBenchmarkTransforms::SDOrganicCarbonNormalization(db, analyte, type, mOrganicCarbonSediment, value);
  } else if (!ecotables::IsEcologicalMedium(medium)) {
    plova::Inform("Invalid media type.");
    return;
  }
  changed = value != looked;
  // An adjustment that leaves no benchmark above 0 (a missing conversion factor, an
  // overflow) leaves none at all: it would divide the ratios by 0.
  exists = std::isfinite(value) && value > 0;
  if (!exists)
    value = 0;
}

void EcoBenchmarkScreeningLibrary::KOVARetrieve(dao::Database &db, long medium, const std::string &analyte,
                                                std::string &type, double &value, bool &cancelled,
                                                bool &exists, bool ask, bool showMessages, bool alwaysSay,
                                                bool sayNoneSelected) {
  bool changed = false;
  if (ask) {
    std::vector<std::string> types;
    RetrieveBenchmarkType(db, medium, types, cancelled);
    if (cancelled)
      return;
    if (types.size() < 2) {
      exists = false;
      if (sayNoneSelected)
        forms::MsgBox("No benchmark selected.", forms::vbOKOnly, "KOVA 4");
      return;
    }
    for (size_t i = 1; i < types.size() && !exists; ++i) {
      RetrieveBenchmarkValue(db, medium, analyte, types[i], value, exists, changed);
      if (exists)
        type = types[i];
    }
    if (exists)
      return;
    std::string list;
    for (size_t i = 1; i < types.size(); ++i)
      list += " " + types[i] + ",";
    list.pop_back();
    plova::Inform(analyte + " does not have a benchmark for " + list);
    return;
  }
  const std::string field = ecotables::ChoicesFieldOf(medium);
  if (field.empty())
    plova::Inform("Invalid Media Type");
  bool listed = false;
  const std::vector<std::string> valid =
      modDatabaseRoutines::ListFieldValues(db, ecotables::kHierarchies, field, listed);
  if (std::find(valid.begin(), valid.end(), type) == valid.end() || type.empty()) {
    plova::Inform("Supplied Benchmark Type (" + type + ") does not match any in database.");
    cancelled = true;
    return;
  }
  RetrieveBenchmarkValue(db, medium, analyte, type, value, exists, changed);
  if (!cancelled && !exists && (showMessages || alwaysSay))
    plova::Inform(analyte + " does not have a benchmark for " + type);
}

void EcoBenchmarkScreeningLibrary::KOVARetrieveBenchmarkValue(dao::Database &db, long mediumId,
                                                              const std::string &analyteName,
                                                              std::string &benchmarkType,
                                                              double &benchmarkValue, bool &cancelled,
                                                              bool &exists, bool ask, bool showMessages) {
  KOVARetrieve(db, mediumId, analyteName, benchmarkType, benchmarkValue, cancelled, exists, ask, showMessages,
               false, false);
}

void EcoBenchmarkScreeningLibrary::KOVARetrieveBenchmarkRatios(
    dao::Database &db, long mediumId, const std::string &analyteName, std::string &benchmarkType,
    double &benchmarkValue, bool &cancelled, bool &exists, const std::vector<double> &concentrations,
    std::vector<double> &ratios, bool ask) {
  KOVARetrieve(db, mediumId, analyteName, benchmarkType, benchmarkValue, cancelled, exists, ask, true, true,
               true);
  if (exists)
    ratios = RetrieveBenchmarkRatios(benchmarkValue, concentrations);
}

// ---------------------------------------------------------------- result windows

void EcoBenchmarkScreeningLibrary::ShowBenchmarks(GridKind kind, long medium, const Samples &samples,
                                                  dao::Database &db, const std::string &reportFolder,
                                                  const std::string &workingReport) {
  bool opened = false;
  const auto physical =
      modDatabaseRoutines::OpenRecordsetWithMessage(ecotables::kPhysicalParameters, db, opened);
  if (physical)
    physical->Close();
  modBenchmarkTransforms::GetSWPhysicalParameters(db, mWaterType, mHardness, mPH);
  modBenchmarkTransforms::GetSedimentOrganicCarbon(db, mOrganicCarbonSediment);
  std::vector<long> flags;
  for (size_t i = 1; i < samples.detects.size(); ++i)
    flags.push_back(samples.detects[i] ? 1 : 0);
  const modStats::ContaminantSummary summary =
      modStats::SummarizeByContaminant(FromOne(samples.firstPositions), FromOne(samples.values), flags);
  mSite.selectedAnalytes = samples.analyteNames;
  mSite.concentrations = samples.concentrations;
  mSite.detects = WithEntryZero(summary.detects, 0L);
  mSite.n = WithEntryZero(summary.counts, 0L);
  mSite.means = WithEntryZero(summary.means, 0.0);
  mSite.ucl95s = WithEntryZero(summary.ucl95s, 0.0);
  mSite.maxDetects = WithEntryZero(summary.maxDetects, 0.0);
  mSite.medians = WithEntryZero(summary.medians, 0.0);
  mSite.variances = WithEntryZero(summary.variances, 0.0);
  MediaType = medium;
  const std::string table = ecotables::BenchmarkTableOf(medium);
  const std::vector<std::string> keys = FromOne(samples.analyteNames);
  if (table.empty() || keys.empty())
    return;
  bool selected = true;
  std::shared_ptr<dao::Recordset> rows =
      modDatabaseRoutines::SelectRowsByKeyList(keys, db, table, "Analyte", selected);
  // Rows that cannot be selected have been reported; a window without them would show nothing.
  if (!rows || !selected)
    return;
  mPresenter = std::make_unique<EcoBenchmarkPresenter>(medium);
  mPresenter->setBenchmarkRecordset(rows);
  mPresenter->setDatabase(db);
  mPresenter->setSiteStatistics(mSite);
  if (medium == kSurfaceWater) {
    if (kind == GridKind::Values) {
      mPresenter->setHardness(mHardness);
      mPresenter->setpH(mPH);
      mPresenter->setWaterType(mWaterType);
    } else {
      mPresenter->setWaterType(mWaterType);
      mPresenter->setpH(mPH);
      mPresenter->setHardness(mHardness);
    }
  } else if (medium == kSediment) {
    mPresenter->setOrganicCarbonSediment(mOrganicCarbonSediment);
  }
  std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(medium);
  if (medium == kSediment)
    window->setOrganicCarbonSediment(mOrganicCarbonSediment);
  if (kind == GridKind::Values)
    window->setDatabase(db);
  mPresenter->Show(kind, window, reportFolder, workingReport);
  if (!opened)
    return;
  if (medium == kSurfaceWater) {
    setWaterType(mPresenter->WaterType());
    setHardness(mPresenter->Hardness());
    setpH(mPresenter->pH());
    StorePhysicalParameters(db, [&](dao::Recordset &records) {
      modBenchmarkTransforms::SaveSWPhysicalParameters(records, mWaterType, mHardness, mPH);
    });
  } else if (medium == kSediment) {
    setOrganicCarbonSediment(mPresenter->OrganicCarbonSediment());
    StorePhysicalParameters(db, [&](dao::Recordset &records) {
      modBenchmarkTransforms::SaveSedimentOrganicCarbon(records, mOrganicCarbonSediment);
    });
  }
}

void EcoBenchmarkScreeningLibrary::ShowBenchmarkValues(long mediumId, const Samples &samples,
                                                       dao::Database &db, const std::string &reportFolder,
                                                       const std::string &workingReport) {
  ShowBenchmarks(GridKind::Values, mediumId, samples, db, reportFolder, workingReport);
}

void EcoBenchmarkScreeningLibrary::ShowBenchmarkScreens(long mediumId, const Samples &samples,
                                                        dao::Database &db, const std::string &reportFolder,
                                                        const std::string &workingReport) {
  ShowBenchmarks(GridKind::Screens, mediumId, samples, db, reportFolder, workingReport);
}

void EcoBenchmarkScreeningLibrary::ShowBenchmarkRatios(long mediumId, const Samples &samples,
                                                       dao::Database &db, const std::string &reportFolder,
                                                       const std::string &workingReport) {
  ShowBenchmarks(GridKind::Ratios, mediumId, samples, db, reportFolder, workingReport);
}

void EcoBenchmarkScreeningLibrary::SetPhysicalParameters(dao::Database &db, const std::string &reportFolder,
                                                         const std::string &workingReport) {
  bool opened = false;
  if (const auto records =
          modDatabaseRoutines::OpenRecordsetWithMessage(ecotables::kPhysicalParameters, db, opened))
    records->Close();
  if (!opened) {
    plova::Inform(
        "Unable to open " + ecotables::kPhysicalParameters + " in " + db.Name() +
        ".  Ecological risk may not be setup or setup inproperly.  Please setup the ecological risk for "
        "this file (again if necessary).");
    return;
  }
  modBenchmarkTransforms::GetSWPhysicalParameters(db, mWaterType, mHardness, mPH);
  modBenchmarkTransforms::GetSedimentOrganicCarbon(db, mOrganicCarbonSediment);
  modBenchmarkTransforms::GetSoilOrganicCarbon(db, mOrganicCarbonSoil);
  {
    frmEcoSetPhysicalParameters window;
    window.setHardness(mHardness);
    window.setpH(mPH);
    window.setWaterType(mWaterType);
    window.setOrganicCarbonSediment(mOrganicCarbonSediment);
    window.setOrganicCarbonSoil(mOrganicCarbonSoil);
    window.ShowTheForm(reportFolder, workingReport);
    mHardness = window.Hardness();
    mPH = window.pH();
    mWaterType = window.WaterType();
    mOrganicCarbonSediment = window.OrganicCarbonSediment();
    mOrganicCarbonSoil = window.OrganicCarbonSoil();
    window.Unload();
  }
  StorePhysicalParameters(db, [&](dao::Recordset &records) {
    modBenchmarkTransforms::SaveSWPhysicalParameters(records, mWaterType, mHardness, mPH);
    modBenchmarkTransforms::SaveSedimentOrganicCarbon(records, mOrganicCarbonSediment);
    modBenchmarkTransforms::SaveSoilOrganicCarbon(records, mOrganicCarbonSoil);
  });
}

// ---------------------------------------------------------------- charts and browsing

void EcoBenchmarkScreeningLibrary::ShowChart(dao::Database &db, long medium, const std::string &analyte,
                                             const std::string &reportFolder,
                                             const std::string &workingReport) {
  bool listed = false;
  const std::vector<std::string> sources = modDatabaseRoutines::ListFieldValues(
      db, ecotables::kHierarchies, ecotables::ChoicesFieldOf(medium), listed);
  frmEcoHistogramChart chart;
  chart.SetBenchmarks(sources, [&](const std::string &source, double &value) {
    std::string type = source;
    bool cancelled = false, exists = false;
    KOVARetrieveBenchmarkValue(db, medium, analyte, type, value, cancelled, exists, false, false);
    return exists;
  });
  chart.Title = ChartTitleOf(medium) + analyte;
  chart.YAxisText = medium == kSurfaceWater ? "mg/L" : "mg/kg";
  chart.MediaType = medium;
  const Fixed shown = mFixed.value_or(Fixed{mWaterType, mHardness, mPH, mOrganicCarbonSediment});
  if (medium == kSurfaceWater) {
    chart.setWaterType(shown.waterType);
    chart.setHardness(shown.hardness);
    chart.setpH(shown.pH);
  } else if (medium == kSediment) {
    chart.setOrganicCarbonSediment(shown.organicCarbon);
  }
  chart.SetupHistogram(reportFolder, workingReport);
  chart.Unload();
}

void EcoBenchmarkScreeningLibrary::ShowBenchmarkHistogram(dao::Database &db, long mediumId,
                                                          const std::vector<std::string> &names,
                                                          const std::string &reportFolder,
                                                          const std::string &workingReport) {
  MediaType = mediumId;
  mSite.selectedAnalytes = names;
  if (names.size() < 2 || !ecotables::IsEcologicalMedium(mediumId))
    return;
  bool selected = true;
  if (!modDatabaseRoutines::SelectRowsByKeyList({names[1]}, db, ecotables::BenchmarkTableOf(mediumId),
                                                "Analyte", selected) ||
      !selected)
    return;
  ShowChart(db, mediumId, names[1], reportFolder, workingReport);
}

void EcoBenchmarkScreeningLibrary::BrowseBenchmarkTables(long mediumId, const std::string &reportFolder,
                                                         const std::string &workingReport) {
  const std::shared_ptr<dao::Database> file = ecofile::ChooseEcologicalFile(InstallationPath);
  if (!file)
    return;
  BrowseUntilDone<frmEcoBrowseTables>(mediumId, *file, [&](const EcoBrowseDialog &browse) {
    MediaType = browse.MediaType();
    mSite = {};
    mSite.selectedAnalytes = browse.SelectedAnalytes();
    const std::vector<std::string> keys = FromOne(mSite.selectedAnalytes);
    if (keys.empty())
      return;
    bool selected = true;
    std::shared_ptr<dao::Recordset> rows = modDatabaseRoutines::SelectRowsByKeyList(
        keys, *file, ecotables::BenchmarkTableOf(MediaType), "Analyte", selected);
    if (!rows)
      return;
    mPresenter = std::make_unique<EcoBenchmarkPresenter>(MediaType);
    mPresenter->setBenchmarkRecordset(rows);
    mPresenter->setDatabase(*file);
    mPresenter->setHardness(100);
    mPresenter->setpH(7.8);
    mPresenter->setWaterType(0);
    mPresenter->setOrganicCarbonSediment(0.01);
    std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(MediaType);
    if (!window)
      return;
    window->setDatabase(*file);
    window->setSelectedAnalytes(mSite.selectedAnalytes);
    window->setSuppressConcentrations(true);
    if (MediaType == kSediment)
      window->setOrganicCarbonSediment(0.01);
    mPresenter->Show(GridKind::Values, window, reportFolder, workingReport);
  });
  mPresenter.reset();
}

void EcoBenchmarkScreeningLibrary::BrowseBenchmarkHistograms(long mediumId, const std::string &reportFolder,
                                                             const std::string &workingReport) {
  MediaType = mediumId;
  const std::shared_ptr<dao::Database> file = ecofile::ChooseEcologicalFile(InstallationPath);
  if (!file)
    return;
  // The chart shows the benchmarks at the conditions its footnote names.
  mFixed = Fixed{};
  BrowseUntilDone<frmEcoBrowseHistograms>(MediaType, *file, [&](const EcoBrowseDialog &browse) {
    MediaType = browse.MediaType();
    mSite.selectedAnalytes = browse.SelectedAnalytes();
    if (mSite.selectedAnalytes.size() < 2)
      return;
    bool selected = true;
    if (!modDatabaseRoutines::SelectRowsByKeyList(
            {mSite.selectedAnalytes[1]}, *file, ecotables::BenchmarkTableOf(MediaType), "Analyte", selected))
      return;
    ShowChart(*file, MediaType, mSite.selectedAnalytes[1], reportFolder, workingReport);
  });
  mFixed.reset();
}

template <> std::unique_ptr<EcoBenchmarkScreening> plova::MakeDefault<EcoBenchmarkScreening>() {
  return std::make_unique<EcoBenchmarkScreeningLibrary>();
}
