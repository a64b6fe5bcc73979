/*
 * Answers each statistics request with a notice through SayNotAvailable, naming the feature that
 * was asked for, and does no calculation. The two sample size methods also clear abOK, their one
 * output that changes; the Show methods return nothing, so their callers get no result to test. No
 * state is kept between calls, so their order does not matter. The MakeDefault specialization at
 * the end supplies this class wherever a default Statistics object is made.
 */
#include "risklib/stats/StatisticsStandIn.h"

#include <memory>

#include "risklib/common/NotAvailable.h"
#include "risklib/common/ObjectFactory.h"

using plova::SayNotAvailable;

void StatisticsStandIn::ReturnSignTestSampleSizeForm(dao::Database &, double &, double &, const std::string &,
                                                     double &, const std::string &, double &, double &,
                                                     double &, bool, long, long &, const std::string &,
                                                     const std::string &, bool &abOK) {
  // Set before the notice, so the flag no longer holds the caller's old value while the message is
  // being given.
  abOK = false;
  SayNotAvailable("The sign test sample size");
}

void StatisticsStandIn::ReturnWRSTestSampleSizeForm(dao::Database &, double &, double &, const std::string &,
                                                    double &, const std::string &, double &, double &, bool,
                                                    long, long &, long &, long &, const std::string &,
                                                    const std::string &, bool &abOK) {
  // The three long references are left unwritten here, so with abOK false they hold only what the
  // caller put in them.
  abOK = false;
  SayNotAvailable("The Wilcoxon rank sum sample size");
}

void StatisticsStandIn::ShowSignTest_VersusDecisionCriterion(const std::string &, const std::string &,
                                                             const std::vector<double> &, double,
                                                             const std::string &, const std::string &) {
  SayNotAvailable("The sign test");
}

void StatisticsStandIn::ShowWilcoxonRankSum(const std::string &, const std::string &,
                                            const std::vector<double> &, const std::vector<double> &,
                                            const std::string &, const std::string &) {
  SayNotAvailable("The Wilcoxon rank sum test");
}

// The vectors are never indexed or compared, so empty ones or ones of unequal length lead to the
// same notice.
void StatisticsStandIn::ShowUnivariateStatistics(const std::vector<std::string> &, const std::vector<long> &,
                                                 const std::vector<double> &, const std::vector<double> &,
                                                 const std::vector<double> &, const std::vector<double> &,
                                                 const std::vector<long> &, const std::string &,
                                                 const std::string &) {
  SayNotAvailable("The univariate statistics window");
}

template <> std::unique_ptr<Statistics> plova::MakeDefault<Statistics>() {
  // The new object passes to the caller as a unique_ptr to the base, so its lifetime ends with
  // that pointer.
  return std::make_unique<StatisticsStandIn>();
}
