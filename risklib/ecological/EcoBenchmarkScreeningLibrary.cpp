/*
 * Looks up ecological benchmarks, adjusts them to the site's water and sediment conditions, and
 * passes them with sample statistics to the windows. Single lookups go through KOVARetrieve, which
 * settles the source and leaves the number to RetrieveBenchmarkValue; charts use the same path
 * once per source. The three grid windows share ShowBenchmarks, which summarises the samples and
 * writes back the physical parameters the analyst confirmed. The members hold the parameters last
 * used, and mFixed, while set, takes the place of reading them from the database. Lists in the
 * interface start at entry 1, so code here converts them where it meets lists that start at 0.
 */
#include "risklib/ecological/EcoBenchmarkScreeningLibrary.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modMath.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/EcologicalWindows.h"
#include "risklib/ecological/modBenchmarkTransforms.h"
#include "risklib/stats/modStats.h"

using modBenchmarkRoutines::GridKind;

namespace {

// The two media whose benchmarks are adjusted to physical parameters, and the only ones for which
// ShowBenchmarks stores parameters. The numbers are medium ids and must agree with the cases in
// ChartTitleOf.
constexpr long kSurfaceWater = 1, kSediment = 4;

// Drops the unused entry 0: {0, 7, 9} becomes {7, 9}. A list that is empty or holds entry 0 alone
// gives an empty list, which callers test to see that there is no analyte.
template <class T> std::vector<T> FromOne(const std::vector<T> &list) {
  return list.size() > 1 ? std::vector<T>(list.begin() + 1, list.end()) : std::vector<T>();
}

// The reverse of FromOne: {7, 9} with zero 0 becomes {0, 7, 9}. An empty list still gets its entry
// 0.
template <class T> std::vector<T> WithEntryZero(const std::vector<T> &list, const T &zero) {
  std::vector<T> out{zero};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

// Any id other than 1, 2 and 4 gets the biota title, so callers have to rule out unknown media
// first.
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
    // Making the index, opening the table and all of the caller's saves belong to one transaction,
    // so an error in a later save also undoes the earlier ones.
    plova::InOneTransaction([&] {
      // Comes before the table is opened, so that `store` gets a recordset whose table already has
      // the index.
      modDatabaseRoutines::CreateFieldIndex(db, ecotables::kPhysicalParameters, "Parameter");
      const auto records = db.OpenRecordset(ecotables::kPhysicalParameters, dao::dbOpenTable);
      store(*records);
      records->Close();
    });
  } catch (const vbrt::RtError &error) {
    // Only vbrt::RtError ends here as a message; another kind of exception passes on to the
    // caller.
    plova::Inform("The physical parameters could not be stored (" + error.Description() +
                  ").  The stored values were left as they were.");
  }
}

} // namespace

EcoBenchmarkScreeningLibrary::EcoBenchmarkScreeningLibrary() = default;
EcoBenchmarkScreeningLibrary::~EcoBenchmarkScreeningLibrary() = default;

// Like the setters below, this keeps what the check returns and not the argument, so the member
// can differ from the value passed in. Code that stores parameters after a setter must therefore
// read the member.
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
  // Sized like the input, so that ratio i belongs to concentration i and entry 0 stays 0. With
  // benchmark 2, {0, 5, 1} gives {0, 2.5, 0.5}. The benchmark must not be 0;
  // KOVARetrieveBenchmarkRatios ensures this by calling only when one exists.
  std::vector<double> ratios(concentrations.size(), 0.0);
  for (size_t i = 1; i < concentrations.size(); ++i)
    ratios[i] = concentrations[i] / benchmark;
  return ratios;
}

void EcoBenchmarkScreeningLibrary::RetrieveBenchmarkType(dao::Database &db, long medium,
                                                         std::vector<std::string> &types, bool &cancelled) {
  const std::string sourceTable = ecotables::BenchmarkTableOf(medium);
  if (sourceTable.empty())
    plova::Inform("Invalid media type.");
  // The chosen list replaces whatever `types` held. Its order matters, because KOVARetrieve tries
  // the entries from 1 upwards and stops at the first with a benchmark.
  types = plova::Create<EcologicalWindows>()->ChooseSources(EcologicalWindows::Sources::Benchmarks, db,
                                                            medium, sourceTable, cancelled);
}

void EcoBenchmarkScreeningLibrary::ReadPhysicalParameters(dao::Database &db) {
  // The stored numbers go into locals first, so that they reach the members only through the
  // checking setters. Since a setter may show a message, each call of this method can repeat it
  // for the same bad value.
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

void EcoBenchmarkScreeningLibrary::RetrieveBenchmarkValue(dao::Database &db, long medium,
                                                          const std::string &analyte, const std::string &type,
                                                          double &value, bool &exists, bool &changed) {
  // Fixed conditions win over the database. They are copied into the members because the
  // adjustments below read the members, whichever way these were filled. Organic carbon of soil is
  // left alone, as no adjustment here uses it.
  if (mFixed) {
    mWaterType = mFixed->waterType;
    mHardness = mFixed->hardness;
    mPH = mFixed->pH;
    mOrganicCarbonSediment = mFixed->organicCarbon;
  } else {
    ReadPhysicalParameters(db);
  }
  const std::string table = ecotables::BenchmarkTableOf(medium);
  if (table.empty())
    plova::Inform("Invalid Media Type.");
  bool read = false;
  // Whether there is a benchmark is decided by the number alone: `read` is not consulted, and a
  // stored 0 or negative value counts as none.
  value = modDatabaseRoutines::LookupEcoValue(db, table, ecotables::kNameField, analyte, type, read);
  exists = value > 0;
  changed = false;
  if (!exists)
    return;
  // Kept to tell afterwards whether the adjustment altered the value.
  const double looked = value;
  // Surface water is adjusted by water type, hardness and pH, sediment by its organic carbon.
  // Other ecological media keep the stored value.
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
  // A stored 0.5 adjusted to 0.35 sets `changed`; one that comes out as exactly 0.5 does not. The
  // comparison has to come before an unusable result is set to 0 below.
  changed = value != looked;
  // An adjustment that leaves no benchmark above 0 (a missing conversion factor, an
  // overflow) leaves none at all: it would divide the ratios by 0.
  exists = std::isfinite(value) && value > 0;
  // Callers that look only at the number then see 0 and not an infinity, a NaN or a negative
  // value.
  if (!exists)
    value = 0;
}

// Shared by both public lookups. With `ask` it walks the analyst's list and returns the source
// that matched in `type`; without, it checks the given `type` against the database's list and
// looks up that one. `cancelled` and `exists` are read here before they are written, so callers
// start with both false.
void EcoBenchmarkScreeningLibrary::KOVARetrieve(dao::Database &db, long medium, const std::string &analyte,
                                                std::string &type, double &value, bool &cancelled,
                                                bool &exists, bool ask, bool showMessages, bool alwaysSay,
                                                bool sayNoneSelected) {
  bool changed = false;
  if (ask) {
    std::vector<std::string> types;
    RetrieveBenchmarkType(db, medium, types, cancelled);
    // Leaves `type`, `value` and `exists` as the caller passed them.
    if (cancelled)
      return;
    // Entry 0 is unused, so a list of one entry means nothing was chosen. This is reported as no
    // benchmark and not as a cancellation.
    if (types.size() < 2) {
      exists = false;
      if (sayNoneSelected)
        plova::Tell({"No benchmark selected.", false, std::string("KOVA 4")});
      return;
    }
    // Stops at the first source with a benchmark, so later choices are fallbacks. With choices A,
    // B and C and benchmarks for B and C, `type` becomes B and C is not looked up.
    for (size_t i = 1; i < types.size() && !exists; ++i) {
      RetrieveBenchmarkValue(db, medium, analyte, types[i], value, exists, changed);
      if (exists)
        type = types[i];
    }
    if (exists)
      return;
    // Names every source tried: A and B give " A, B,", and pop_back takes off the last comma. The
    // list cannot be empty here, because fewer than two entries returned above.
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
  // An empty type is refused even if the database's list has an empty entry.
  if (std::find(valid.begin(), valid.end(), type) == valid.end() || type.empty()) {
    plova::Inform("Supplied Benchmark Type (" + type + ") does not match any in database.");
    // Lets the caller tell an unknown type from a known one that merely has no benchmark, where
    // `cancelled` stays false.
    cancelled = true;
    return;
  }
  RetrieveBenchmarkValue(db, medium, analyte, type, value, exists, changed);
  // Silent when both flags are false, which ShowChart relies on when it tries every source for one
  // analyte.
  if (!cancelled && !exists && (showMessages || alwaysSay))
    plova::Inform(analyte + " does not have a benchmark for " + type);
}

void EcoBenchmarkScreeningLibrary::KOVARetrieveBenchmarkValue(dao::Database &db, long mediumId,
                                                              const std::string &analyteName,
                                                              std::string &benchmarkType,
                                                              double &benchmarkValue, bool &cancelled,
                                                              bool &exists, bool ask, bool showMessages) {
  // `showMessages` governs only the lookup of a given type; after the analyst has chosen from the
  // list, a missing benchmark is reported regardless.
  KOVARetrieve(db, mediumId, analyteName, benchmarkType, benchmarkValue, cancelled, exists, ask, showMessages,
               false, false);
}

void EcoBenchmarkScreeningLibrary::KOVARetrieveBenchmarkRatios(
    dao::Database &db, long mediumId, const std::string &analyteName, std::string &benchmarkType,
    double &benchmarkValue, bool &cancelled, bool &exists, const std::vector<double> &concentrations,
    std::vector<double> &ratios, bool ask) {
  // Here a missing benchmark or an empty choice is always said, as there is no parameter to
  // silence it.
  KOVARetrieve(db, mediumId, analyteName, benchmarkType, benchmarkValue, cancelled, exists, ask, true, true,
               true);
  // Without a benchmark `ratios` keeps what the caller passed, so `exists` has to be tested before
  // using it.
  if (exists)
    ratios = RetrieveBenchmarkRatios(benchmarkValue, concentrations);
}

// ---------------------------------------------------------------- result windows

void EcoBenchmarkScreeningLibrary::ShowBenchmarks(GridKind kind, long medium, const Samples &samples,
                                                  dao::Database &db, const std::string &reportFolder,
                                                  const std::string &workingReport) {
  // Opening the table is only a test and it is closed at once. `opened` decides at the end whether
  // confirmed parameters are written back; the window itself is shown either way.
  bool opened = false;
  const auto physical =
      modDatabaseRoutines::OpenRecordsetWithMessage(ecotables::kPhysicalParameters, db, opened);
  if (physical)
    physical->Close();
  modBenchmarkTransforms::GetSWPhysicalParameters(db, mWaterType, mHardness, mPH);
  modBenchmarkTransforms::GetSedimentOrganicCarbon(db, mOrganicCarbonSediment);
  // The summary takes its detects as numbers from position 0, so the flags are turned into 1 or 0
  // and entry 0 is skipped.
  std::vector<long> flags;
  for (size_t i = 1; i < samples.detects.size(); ++i)
    flags.push_back(samples.detects[i] ? 1 : 0);
  const modStats::ContaminantSummary summary =
      modStats::SummarizeByContaminant(FromOne(samples.firstPositions), FromOne(samples.values), flags);
  // Filled before the early returns below, so SelectedAnalytes and SiteStatistics describe the
  // latest samples even when no window appears. Entry i of each list belongs to analyte i, which
  // is why the summaries get their entry 0 back.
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
  EcologicalWindows::Physical shown;
  shown.waterType = mWaterType;
  shown.hardness = mHardness;
  shown.pH = mPH;
  shown.organicCarbonSediment = mOrganicCarbonSediment;
  // The window returns the parameters as they stand when it is done, which may differ from those
  // it was given.
  const EcologicalWindows::Physical confirmed = plova::Create<EcologicalWindows>()->ShowBenchmarks(
      kind, medium, db, rows, mSite, shown, reportFolder, workingReport);
  // Without the parameter table there is nowhere to store them.
  if (!opened)
    return;
  // Only the parameters that bear on this medium are stored. They pass through the setters first,
  // so what is written is the checked value.
  if (medium == kSurfaceWater) {
    setWaterType(confirmed.waterType);
    setHardness(confirmed.hardness);
    setpH(confirmed.pH);
    StorePhysicalParameters(db, [&](dao::Recordset &records) {
      modBenchmarkTransforms::SaveSWPhysicalParameters(records, mWaterType, mHardness, mPH);
    });
  } else if (medium == kSediment) {
    setOrganicCarbonSediment(confirmed.organicCarbonSediment);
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
  // Unlike the result windows, the editor has no use without the table, so it stops before asking
  // for anything.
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
  // The values are matched to the fields of Physical by position, so their order here must follow
  // the order of that struct.
  const EcologicalWindows::Physical edited = plova::Create<EcologicalWindows>()->EditPhysicalParameters(
      {mWaterType, mHardness, mPH, mOrganicCarbonSediment, mOrganicCarbonSoil}, reportFolder, workingReport);
  mHardness = edited.hardness;
  mPH = edited.pH;
  mWaterType = edited.waterType;
  mOrganicCarbonSediment = edited.organicCarbonSediment;
  mOrganicCarbonSoil = edited.organicCarbonSoil;
  // All three saves share one transaction, so the water, sediment and soil parameters change
  // together or not at all.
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
  // Every bar of one chart is adjusted to the same physical parameters: they are read once,
  // so that a stored value out of range is said once per chart, not once per source.
  struct ChartConditions {
    // `own` is worked out when the struct is built, before mFixed is filled below, and so records
    // whether this chart set the conditions or found them set by a browse. The destructor clears
    // only its own, also when an exception leaves the method. `fixed` must stay declared before
    // `own`, which is initialised from it.
    std::optional<Fixed> &fixed;
    const bool own = !fixed;
    ~ChartConditions() {
      if (own)
        fixed.reset();
    }
  } conditions{mFixed};
  if (conditions.own) {
    ReadPhysicalParameters(db);
    // Taken from the members after the setters have checked them. From here on
    // RetrieveBenchmarkValue uses this copy and does not read the database's parameters again.
    mFixed = Fixed{mWaterType, mHardness, mPH, mOrganicCarbonSediment};
  }
  bool listed = false;
  const std::vector<std::string> sources = modDatabaseRoutines::ListFieldValues(
      db, ecotables::kHierarchies, ecotables::ChoicesFieldOf(medium), listed);
  EcologicalWindows::Chart chart;
  chart.sources = sources;
  // The window calls this for the bars. It captures locals by reference and depends on mFixed, so
  // it must not be kept beyond this method. `source` is copied because the lookup takes its type
  // as a changeable reference; a source without a benchmark gives false and no message.
  chart.value = [&](const std::string &source, double &value) {
    std::string type = source;
    bool cancelled = false, exists = false;
    KOVARetrieveBenchmarkValue(db, medium, analyte, type, value, cancelled, exists, false, false);
    return exists;
  };
  chart.title = ChartTitleOf(medium) + analyte;
  chart.yAxisText = medium == kSurfaceWater ? "mg/L" : "mg/kg";
  chart.medium = medium;
  // The conditions reported with the chart are the same ones the bars are adjusted to.
  const Fixed shown = *mFixed;
  chart.showsWater = medium == kSurfaceWater;
  chart.showsSediment = medium == kSediment;
  chart.waterType = shown.waterType;
  chart.hardness = shown.hardness;
  chart.pH = shown.pH;
  chart.organicCarbonSediment = shown.organicCarbon;
  plova::Create<EcologicalWindows>()->ShowChart(chart, reportFolder, workingReport);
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
  // The rows themselves are not used; the selection only establishes that the analyte can be
  // charted.
  if (!modDatabaseRoutines::SelectRowsByKeyList({names[1]}, db, ecotables::BenchmarkTableOf(mediumId),
                                                "Analyte", selected) ||
      !selected)
    return;
  ShowChart(db, mediumId, names[1], reportFolder, workingReport);
}

void EcoBenchmarkScreeningLibrary::BrowseBenchmarkTables(long mediumId, const std::string &reportFolder,
                                                         const std::string &workingReport) {
  // Runs with the file, medium and analytes picked while browsing, which may differ from the
  // medium the browse began with.
  const auto chosen = [&](dao::Database &file, long medium, const std::vector<std::string> &analytes) {
    MediaType = medium;
    // A browsed file comes without samples, so statistics left from an earlier result window must
    // not stay beside the new analytes.
    mSite = {};
    mSite.selectedAnalytes = analytes;
    const std::vector<std::string> keys = FromOne(mSite.selectedAnalytes);
    if (keys.empty())
      return;
    bool selected = true;
    std::shared_ptr<dao::Recordset> rows = modDatabaseRoutines::SelectRowsByKeyList(
        keys, file, ecotables::BenchmarkTableOf(MediaType), "Analyte", selected);
    if (!rows)
      return;
    plova::Create<EcologicalWindows>()->ShowBrowsedBenchmarks(MediaType, file, rows, mSite.selectedAnalytes,
                                                              reportFolder, workingReport);
  };
  // `chosen` refers to this method's parameters and is valid only during this call.
  plova::Create<EcologicalWindows>()->BrowseEcologicalFile(EcologicalWindows::Browse::Tables, mediumId,
                                                           InstallationPath, chosen);
}

void EcoBenchmarkScreeningLibrary::BrowseBenchmarkHistograms(long mediumId, const std::string &reportFolder,
                                                             const std::string &workingReport) {
  MediaType = mediumId;
  // The chart shows the benchmarks at the conditions its footnote names.
  const auto chosen = [&](dao::Database &file, long medium, const std::vector<std::string> &analytes) {
    MediaType = medium;
    mSite.selectedAnalytes = analytes;
    if (mSite.selectedAnalytes.size() < 2)
      return;
    bool selected = true;
    if (!modDatabaseRoutines::SelectRowsByKeyList(
            {mSite.selectedAnalytes[1]}, file, ecotables::BenchmarkTableOf(MediaType), "Analyte", selected))
      return;
    ShowChart(file, MediaType, mSite.selectedAnalytes[1], reportFolder, workingReport);
  };
  // Set before browsing starts, so ShowChart finds conditions it does not own and leaves them for
  // the next chart. Every chart of the browse thus uses hardness 100, pH 7.8 and organic carbon
  // 0.01, whatever the file holds.
  mFixed = Fixed{};
  plova::Create<EcologicalWindows>()->BrowseEcologicalFile(EcologicalWindows::Browse::Histograms, MediaType,
                                                           InstallationPath, chosen);
  // Later lookups read the parameters from their database again.
  mFixed.reset();
}

template <> std::unique_ptr<EcoBenchmarkScreening> plova::MakeDefault<EcoBenchmarkScreening>() {
  return std::make_unique<EcoBenchmarkScreeningLibrary>();
}
