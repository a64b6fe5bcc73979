/*
 * Meets every window request with a SayNotAvailable notice that names the window, and leaves all
 * arguments unread. The two sample size methods also return false, the answer a caller gets when a
 * window closes without OK, so the existing cancel path applies. The other methods return void and
 * end once the notice call returns.
 */
#include "risklib/stats/StatisticsWindowsStandIn.h"

#include <memory>

#include "risklib/common/NotAvailable.h"
#include "risklib/common/ObjectFactory.h"

using plova::SayNotAvailable;

// The parameters are unnamed because none is used: the values and the sample size stay exactly as
// the caller passed them.
bool StatisticsWindowsStandIn::SignTestSampleSize(dao::Database &, SampleSizeValues &, long &,
                                                  const ReportPlace &) {
  SayNotAvailable("The sign test sample size window");
  // False keeps the interface's rule that values and sizes are given back only with true;
  // returning true would make the caller take its own unchanged inputs as confirmed results.
  return false;
}

bool StatisticsWindowsStandIn::WRSTestSampleSize(dao::Database &, SampleSizeValues &, long &, long &, long &,
                                                 const ReportPlace &) {
  SayNotAvailable("The Wilcoxon rank sum sample size window");
  // The total, survey unit and reference area sizes are all unwritten, so a caller may not read
  // them as computed after this false.
  return false;
}

// The test type is not looked at, so one-sided (1) and two-sided (2) requests end in the same
// notice.
void StatisticsWindowsStandIn::SignTest(const std::string &, const std::string &, const std::vector<double> &,
                                        const std::vector<double> &, long, const ReportPlace &) {
  SayNotAvailable("The sign test window");
}

void StatisticsWindowsStandIn::WilcoxonRankSumTest(const std::string &, const std::string &,
                                                   const std::vector<double> &, const std::vector<double> &,
                                                   const ReportPlace &) {
  SayNotAvailable("The Wilcoxon rank sum test window");
}

void StatisticsWindowsStandIn::QuantileTest(dao::Database &, const std::string &, const std::string &,
                                            const std::vector<double> &, const std::vector<double> &) {
  SayNotAvailable("The quantile test window");
}

// The lengths of the two data sets are not compared, so unpaired data is not reported here.
void StatisticsWindowsStandIn::PairedBivariate(const std::string &, const std::string &,
                                               const std::vector<double> &, const std::vector<double> &) {
  SayNotAvailable("The paired bivariate statistics window");
}

// The 1-based first positions are never turned into indexes, so no group, an empty group or a
// position past the end has any effect.
void StatisticsWindowsStandIn::UnivariateStatistics(const std::vector<std::string> &,
                                                    const std::vector<long> &, const std::vector<double> &,
                                                    const std::vector<double> &, const std::vector<double> &,
                                                    const std::vector<double> &, const std::vector<long> &,
                                                    const ReportPlace &) {
  SayNotAvailable("The univariate statistics window");
}

void StatisticsWindowsStandIn::Histogram(const std::vector<double> &, const std::vector<long> &,
                                         const std::string &, const std::string &, const ReportPlace &) {
  SayNotAvailable("The histogram window");
}

template <> std::unique_ptr<StatisticsWindows> plova::MakeDefault<StatisticsWindows>() {
  return std::make_unique<StatisticsWindowsStandIn>();
}
