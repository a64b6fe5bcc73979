#pragma once
// The result and sample size windows of the statistics: the library's entry points check
// their data and hand it here; the windows compute with modStats and show the outcome.
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/NonDetectNote.h"

namespace dao {
class Database;
}

class StatisticsWindows {
public:
  virtual ~StatisticsWindows() = default;

  // What a sample size window starts from and gives back after it closed.
  struct SampleSizeValues {
    double alpha = 0, beta = 0, decisionCriterion = 0, standardDeviation = 0, lbgr = 0;
    std::string analyte, criterionDescription;
    bool emptyKOVAFile = false;
    long analysisType = 0;
  };
  struct ReportPlace {
    std::string directory, name;
  };

  // Each answers true only when the analyst closed the window with OK; only then are the
  // values and sizes given back, otherwise they stay as they were.
  virtual bool SignTestSampleSize(dao::Database &database, SampleSizeValues &values, long &sampleSize,
                                  const ReportPlace &report) = 0;
  virtual bool WRSTestSampleSize(dao::Database &database, SampleSizeValues &values, long &total,
                                 long &surveyUnit, long &referenceArea, const ReportPlace &report) = 0;
  // testType 1 one-sided, 2 two-sided (each tail at half the chosen level).
  virtual void SignTest(const std::string &name1, const std::string &name2, const std::vector<double> &data1,
                        const std::vector<double> &data2, long testType, const ReportPlace &report) = 0;
  virtual void WilcoxonRankSumTest(const std::string &name1, const std::string &name2,
                                   const std::vector<double> &data1, const std::vector<double> &data2,
                                   const ReportPlace &report, const modStats::NonDetects &nonDetects) = 0;
  virtual void QuantileTest(dao::Database &database, const std::string &name1, const std::string &name2,
                            const std::vector<double> &data1, const std::vector<double> &data2,
                            const modStats::NonDetects &nonDetects) = 0;
  virtual void PairedBivariate(const std::string &name1, const std::string &name2,
                               const std::vector<double> &data1, const std::vector<double> &data2) = 0;
  // Group g is named names[g]; its records start at firstPositions[g] (1-based).
  virtual void UnivariateStatistics(const std::vector<std::string> &names,
                                    const std::vector<long> &firstPositions,
                                    const std::vector<double> &eastings, const std::vector<double> &northings,
                                    const std::vector<double> &depths, const std::vector<double> &values,
                                    const std::vector<long> &detectFlags, const ReportPlace &report) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<StatisticsWindows> plova::MakeDefault<StatisticsWindows>() {
  return plova::WindowMaker<StatisticsWindows>::Make("StatisticsWindows");
}
