/*
 * Implements the StatisticsWindows interface without fields of its own, so one object can serve
 * calls in any order; whatever passes between caller and window travels in the parameters.
 */
#pragma once
// The library's statistics windows behind the entry points: each window is made for one
// call, given the data, shown modally and released. The data sets hold their values from
// element 0 on.
#include "risklib/stats/StatisticsWindows.h"

class StatisticsWindowsLibrary : public StatisticsWindows {
public:
  // values works in both directions: starting values go in and, when the result is true, the
  // settled ones come out together with sampleSize.
  bool SignTestSampleSize(dao::Database &database, SampleSizeValues &values, long &sampleSize,
                          const ReportPlace &report) override;
  // The three counts are set under the same rule, only when the result is true.
  bool WRSTestSampleSize(dao::Database &database, SampleSizeValues &values, long &total, long &surveyUnit,
                         long &referenceArea, const ReportPlace &report) override;
  void SignTest(const std::string &name1, const std::string &name2, const std::vector<double> &data1,
                const std::vector<double> &data2, long testType, const ReportPlace &report) override;
  void WilcoxonRankSumTest(const std::string &name1, const std::string &name2,
                           const std::vector<double> &data1, const std::vector<double> &data2,
                           const ReportPlace &report, const modStats::NonDetects &nonDetects) override;
  // Takes the database because r and k are looked up there, and no report place, unlike the two
  // tests above.
  void QuantileTest(dao::Database &database, const std::string &name1, const std::string &name2,
                    const std::vector<double> &data1, const std::vector<double> &data2,
                    const modStats::NonDetects &nonDetects) override;
  // Both lists need the same length, since element i of one belongs to element i of the other.
  void PairedBivariate(const std::string &name1, const std::string &name2, const std::vector<double> &data1,
                       const std::vector<double> &data2) override;
  void UnivariateStatistics(const std::vector<std::string> &names, const std::vector<long> &firstPositions,
                            const std::vector<double> &eastings, const std::vector<double> &northings,
                            const std::vector<double> &depths, const std::vector<double> &values,
                            const std::vector<long> &detectFlags, const ReportPlace &report) override;
};
