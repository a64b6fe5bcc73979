#pragma once
// The library's statistics while they are not built: every window says that it is not
// available yet, nothing is computed or written to a report, and the sample size windows
// give back the values they were given with ok false.
#include "risklib/stats/Statistics.h"

class StatisticsStandIn : public Statistics {
public:
  void ReturnSignTestSampleSizeForm(dao::Database &, double &, double &, const std::string &, double &,
                                    const std::string &, double &, double &, double &, bool, long, long &,
                                    const std::string &, const std::string &, bool &abOK) override;
  void ReturnWRSTestSampleSizeForm(dao::Database &, double &, double &, const std::string &, double &,
                                   const std::string &, double &, double &, bool, long, long &, long &,
                                   long &, const std::string &, const std::string &, bool &abOK) override;
  void ShowSignTest_VersusDecisionCriterion(const std::string &, const std::string &,
                                            const std::vector<double> &, double, const std::string &,
                                            const std::string &) override;
  void ShowWilcoxonRankSum(const std::string &, const std::string &, const std::vector<double> &,
                           const std::vector<double> &, const std::string &, const std::string &) override;
  void ShowUnivariateStatistics(const std::vector<std::string> &, const std::vector<long> &,
                                const std::vector<double> &, const std::vector<double> &,
                                const std::vector<double> &, const std::vector<double> &,
                                const std::vector<long> &, const std::string &, const std::string &) override;
};
