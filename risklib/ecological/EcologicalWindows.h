#pragma once
// The windows of the ecological risk: the library's EcoRisk and EcoBenchmarkScreening
// settle what a window needs (the medium's checks, the receptors and sources it offers,
// the TRVs, the benchmark rows and the site's statistics) and hand it here; each window is
// shown modally and released. Lists run from 1 (entry 0 unused), as at the interfaces.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"
#include "risklib/ecological/BenchmarkTable.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class EcologicalWindows {
public:
  virtual ~EcologicalWindows() = default;

  // Pathways 1 food ingestion, 2 soil ingestion, 3 dermal contact, 4 inhalation.
  using Flags = std::array<bool, 5>;
  // What "Select Terrestrial Pathways" settled.
  struct PathwayChoice {
    std::string species, sexAge;
    Flags pathways{};
    bool cancelled = false;
  };
  // The species offered from index 1.
  virtual PathwayChoice ChooseTerrestrialPathways(const std::vector<std::string> &species) = 0;

  // The analyst's prioritised TRV or benchmark sources of the medium's table (from index 1),
  // chosen until the analyst is finished or cancels.
  enum class Sources { TRVs, Benchmarks };
  virtual std::vector<std::string> ChooseSources(Sources kind, dao::Database &db, long medium,
                                                 const std::string &sourceTable, bool &cancelled) = 0;

  // The terrestrial result windows of the soil analytes (names and concentrations from
  // index 1) and the receptor species they offer (from index 1).
  virtual void ShowDailyExposureDose(dao::Database &db, const std::vector<std::string> &analytes,
                                     const std::vector<double> &concentrations,
                                     const std::vector<std::string> &species, const std::string &reportFolder,
                                     const std::string &workingReport) = 0;
  // Each analyte's TRV (0: none, its ratios show "NA").
  virtual void ShowDailyRiskRatio(dao::Database &db, const std::vector<std::string> &analytes,
                                  const std::vector<double> &concentrations,
                                  const std::vector<std::string> &species,
                                  const std::vector<double> &trvs) = 0;
  virtual void ShowDailyRadDose(dao::Database &db, const std::vector<std::string> &analytes,
                                const std::vector<double> &concentrations,
                                const std::vector<std::string> &species, const std::string &reportFolder,
                                const std::string &workingReport) = 0;
  // The soil TRV table of the analytes' rows.
  virtual void ShowSoilTRVs(dao::Database &db, std::shared_ptr<dao::Recordset> rows,
                            const std::vector<std::string> &analytes, const std::string &reportFolder,
                            const std::string &workingReport) = 0;
  // The editors of the terrestrial exposure parameters of a species and of the modelling
  // parameters of a soil analyte (the one shown first is the caller's).
  virtual void EditSpeciesExposureParameters(dao::Database &db, const std::vector<std::string> &species,
                                             const std::string &reportFolder,
                                             const std::string &workingReport) = 0;
  virtual void EditContaminantParameters(dao::Database &db, const std::vector<std::string> &analytes,
                                         const std::string &selected, const std::string &reportFolder,
                                         const std::string &workingReport) = 0;

  // A chart of the values of one analyte's sources (a TRV or benchmark of each source,
  // false for a source without one) and the physical parameters its footnote names.
  struct Chart {
    std::string title, yAxisText;
    long medium = 0;
    std::vector<std::string> sources;
    std::function<bool(const std::string &source, double &value)> value;
    bool showsWater = false, showsSediment = false;
    long waterType = 0;
    double hardness = 0, pH = 0, organicCarbonSediment = 0;
  };
  virtual void ShowChart(const Chart &chart, const std::string &reportFolder,
                         const std::string &workingReport) = 0;

  // The browse windows over an outside ecological file the analyst picks (starting in the
  // folder): each choice of a medium and of analytes (from index 1) goes to `chosen`, in
  // the file, until the analyst is done; nothing when no file was picked.
  enum class Browse { Tables, Histograms };
  using BrowseChoice =
      std::function<void(dao::Database &file, long medium, const std::vector<std::string> &analytes)>;
  virtual void BrowseEcologicalFile(Browse kind, long medium, const std::string &startFolder,
                                    const BrowseChoice &chosen) = 0;

  // The benchmark result window of the medium over the benchmark rows: the project's, with
  // the site's statistics and physical parameters, or a browsed file's (no concentrations,
  // the default physical parameters). Gives the physical parameters the analyst confirmed.
  struct Physical {
    long waterType = 0;
    double hardness = 0, pH = 0, organicCarbonSediment = 0, organicCarbonSoil = 0;
  };
  virtual Physical ShowBenchmarks(modBenchmarkRoutines::GridKind kind, long medium, dao::Database &db,
                                  std::shared_ptr<dao::Recordset> rows,
                                  const modBenchmarkRoutines::SiteStatistics &site, const Physical &physical,
                                  const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void ShowBrowsedBenchmarks(long medium, dao::Database &file, std::shared_ptr<dao::Recordset> rows,
                                     const std::vector<std::string> &analytes,
                                     const std::string &reportFolder, const std::string &workingReport) = 0;
  // The editor of the project's physical parameters: gives what the analyst left there.
  virtual Physical EditPhysicalParameters(const Physical &physical, const std::string &reportFolder,
                                          const std::string &workingReport) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<EcologicalWindows> plova::MakeDefault<EcologicalWindows>() {
  return plova::WindowMaker<EcologicalWindows>::Make("EcologicalWindows");
}
