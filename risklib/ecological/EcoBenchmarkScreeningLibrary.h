#pragma once
// The library's ecological benchmark screening: the benchmark of an analyte for a named
// source or for the first source of the analyst's prioritised list that has one, adjusted
// to the site's physical parameters; the result windows of several analytes' benchmark
// values, ratios and screens; the benchmark chart of one analyte; browsing the tables and
// charts of an outside ecological database; and the editor of the physical parameters.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "risklib/ecological/BenchmarkTable.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"

class EcoBenchmarkScreeningLibrary : public EcoBenchmarkScreening {
public:
  EcoBenchmarkScreeningLibrary();
  ~EcoBenchmarkScreeningLibrary() override;

  void ShowBenchmarkValues(long mediumId, const Samples &samples, dao::Database &db,
                           const std::string &reportFolder, const std::string &workingReport) override;
  void ShowBenchmarkScreens(long mediumId, const Samples &samples, dao::Database &db,
                            const std::string &reportFolder, const std::string &workingReport) override;
  void ShowBenchmarkRatios(long mediumId, const Samples &samples, dao::Database &db,
                           const std::string &reportFolder, const std::string &workingReport) override;
  void ShowBenchmarkHistogram(dao::Database &db, long mediumId, const std::vector<std::string> &names,
                              const std::string &reportFolder, const std::string &workingReport) override;
  void BrowseBenchmarkTables(long mediumId, const std::string &reportFolder,
                             const std::string &workingReport) override;
  void BrowseBenchmarkHistograms(long mediumId, const std::string &reportFolder,
                                 const std::string &workingReport) override;
  void SetPhysicalParameters(dao::Database &db, const std::string &reportFolder,
                             const std::string &workingReport) override;
  void KOVARetrieveBenchmarkRatios(dao::Database &db, long mediumId, const std::string &analyteName,
                                   std::string &benchmarkType, double &benchmarkValue, bool &cancelled,
                                   bool &exists, const std::vector<double> &concentrations,
                                   std::vector<double> &ratios, bool ask) override;
  void KOVARetrieveBenchmarkValue(dao::Database &db, long mediumId, const std::string &analyteName,
                                  std::string &benchmarkType, double &benchmarkValue, bool &cancelled,
                                  bool &exists, bool ask, bool showMessages) override;

  // The benchmark sources the analyst chooses for the medium, from index 1 (none when the
  // choice gave none).
  void RetrieveBenchmarkType(dao::Database &db, long medium, std::vector<std::string> &types,
                             bool &cancelled);
  // The analyte's benchmark of one source, adjusted to the physical parameters read from
  // the database (or to `fixed` when given); `exists` when the stored value is above 0.
  void RetrieveBenchmarkValue(dao::Database &db, long medium, const std::string &analyte,
                              const std::string &type, double &value, bool &exists, bool &changed);
  // Ratios of every concentration (from index 1) to the benchmark.
  static std::vector<double> RetrieveBenchmarkRatios(double benchmark,
                                                     const std::vector<double> &concentrations);

  // The physical parameters as the setters accept them (out of range: message, default).
  long WaterType() const { return mWaterType; }
  void setWaterType(long waterType);
  double Hardness() const { return mHardness; }
  void setHardness(double hardness);
  double pH() const { return mPH; }
  void setpH(double pH);
  double OrganicCarbonSediment() const { return mOrganicCarbonSediment; }
  void setOrganicCarbonSediment(double fraction);
  double OrganicCarbonSoil() const { return mOrganicCarbonSoil; }
  void setOrganicCarbonSoil(double fraction);
  // The folder the browsing members' file dialog starts in.
  std::string InstallationPath;
  long MediaType = 0;
  const std::vector<std::string> &SelectedAnalytes() const { return mSite.selectedAnalytes; }
  const modBenchmarkRoutines::SiteStatistics &SiteStatistics() const { return mSite; }

private:
  // Physical parameters a browse uses whatever the file holds.
  struct Fixed {
    long waterType = 0;
    double hardness = 100, pH = 7.8, organicCarbon = 0.01;
  };
  void ShowBenchmarks(modBenchmarkRoutines::GridKind kind, long medium, const Samples &samples,
                      dao::Database &db, const std::string &reportFolder, const std::string &workingReport);
  void KOVARetrieve(dao::Database &db, long medium, const std::string &analyte, std::string &type,
                    double &value, bool &cancelled, bool &exists, bool ask, bool showMessages, bool alwaysSay,
                    bool sayNoneSelected);
  // The physical parameters stored in the database, each through its setter.
  void ReadPhysicalParameters(dao::Database &db);
  void ShowChart(dao::Database &db, long medium, const std::string &analyte, const std::string &reportFolder,
                 const std::string &workingReport);
  std::optional<Fixed> mFixed;
  modBenchmarkRoutines::SiteStatistics mSite;
  long mWaterType = 0;
  double mHardness = 0, mPH = 0, mOrganicCarbonSediment = 0, mOrganicCarbonSoil = 0;
};
