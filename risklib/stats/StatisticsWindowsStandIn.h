/*
 * Declares a window class without fields, so no call depends on an earlier one and an object needs
 * no setup before use. Callers work through the StatisticsWindows interface, and only the sample
 * size methods hand back an answer.
 */
#pragma once
// The statistics windows while they are not built: each says that it is not available
// yet, shows nothing and never reports that the analyst confirmed a value.
#include "risklib/stats/StatisticsWindows.h"

class StatisticsWindowsStandIn : public StatisticsWindows {
public:
  // The bool is the only result to act on: the non-const references allow changes, but the
  // definition makes none.
  bool SignTestSampleSize(dao::Database &, SampleSizeValues &, long &, const ReportPlace &) override;
  // The three long references are, in order, the total, the survey unit and the reference area;
  // swapping them would still compile.
  bool WRSTestSampleSize(dao::Database &, SampleSizeValues &, long &, long &, long &,
                         const ReportPlace &) override;
  void SignTest(const std::string &, const std::string &, const std::vector<double> &,
                const std::vector<double> &, long, const ReportPlace &) override;
  void WilcoxonRankSumTest(const std::string &, const std::string &, const std::vector<double> &,
                           const std::vector<double> &, const ReportPlace &) override;
  void QuantileTest(dao::Database &, const std::string &, const std::string &, const std::vector<double> &,
                    const std::vector<double> &) override;
  void PairedBivariate(const std::string &, const std::string &, const std::vector<double> &,
                       const std::vector<double> &) override;
  void Histogram(const std::vector<double> &, const std::vector<long> &, const std::string &,
                 const std::string &, const ReportPlace &) override;
  // Eastings, northings, depths and values share one type, so only their order tells them apart.
  void UnivariateStatistics(const std::vector<std::string> &, const std::vector<long> &,
                            const std::vector<double> &, const std::vector<double> &,
                            const std::vector<double> &, const std::vector<double> &,
                            const std::vector<long> &, const ReportPlace &) override;
};
