#pragma once
// The library's ecological benchmark screening: benchmark values, pass/fail screens and
// concentration/benchmark ratios of a medium's analytes, benchmark histograms, browsing an
// outside ecological database, and the physical parameters of the project.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class EcoBenchmarkScreening {
public:
  virtual ~EcoBenchmarkScreening() = default;

  // The lists run from 1 (entry 0 unused). The samples of analyte i run from its first
  // position up to the next analyte's first position minus 1.
  struct Samples {
    std::vector<std::string> analyteNames{std::string()};
    std::vector<double> concentrations{0.0};
    std::vector<long> firstPositions{0};
    std::vector<std::string> contaminantNames{std::string()};
    std::vector<double> values{0.0};
    std::vector<bool> detects{false};
  };

  virtual void ShowBenchmarkValues(long mediumId, const Samples &samples, dao::Database &db,
                                   const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void ShowBenchmarkScreens(long mediumId, const Samples &samples, dao::Database &db,
                                    const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void ShowBenchmarkRatios(long mediumId, const Samples &samples, dao::Database &db,
                                   const std::string &reportFolder, const std::string &workingReport) = 0;
  // `names` holds entries 0 and 1; entry 1 names the analyte.
  virtual void ShowBenchmarkHistogram(dao::Database &db, long mediumId, const std::vector<std::string> &names,
                                      const std::string &reportFolder, const std::string &workingReport) = 0;
  virtual void BrowseBenchmarkTables(long mediumId, const std::string &reportFolder,
                                     const std::string &workingReport) = 0;
  virtual void BrowseBenchmarkHistograms(long mediumId, const std::string &reportFolder,
                                         const std::string &workingReport) = 0;
  virtual void SetPhysicalParameters(dao::Database &db, const std::string &reportFolder,
                                     const std::string &workingReport) = 0;
  // The ratio of each concentration to the analyte's benchmark of the medium. With `ask` the
  // analyst picks the benchmark types to try and the first that has a benchmark is given
  // back in `benchmarkType`; without, the given type is looked up. `exists` is true when a
  // benchmark was found, `cancelled` when the analyst cancelled or the type is unknown.
  virtual void KOVARetrieveBenchmarkRatios(dao::Database &db, long mediumId, const std::string &analyteName,
                                           std::string &benchmarkType, double &benchmarkValue,
                                           bool &cancelled, bool &exists,
                                           const std::vector<double> &concentrations,
                                           std::vector<double> &ratios, bool ask) = 0;
  // The analyte's benchmark of the medium as a remediation goal, with the same choice of
  // type as the ratios; `showMessages` lets the library say why there is none.
  virtual void KOVARetrieveBenchmarkValue(dao::Database &db, long mediumId, const std::string &analyteName,
                                          std::string &benchmarkType, double &benchmarkValue, bool &cancelled,
                                          bool &exists, bool ask, bool showMessages) = 0;
};

template <> std::unique_ptr<EcoBenchmarkScreening> plova::MakeDefault<EcoBenchmarkScreening>();
