/*
 * Answers both one-sided lookups with a notice and false, leaving the caller's output argument
 * untouched, and makes this class the one that MakeDefault hands out for CriticalValues.
 */
#include "risklib/stats/CriticalValuesStandIn.h"

#include <memory>

#include "risklib/common/NotAvailable.h"
#include "risklib/common/ObjectFactory.h"

bool CriticalValuesStandIn::SignTestCriticalValue(double, long, long &) {
  plova::SayNotAvailable("The sign test critical value", "no conclusion is drawn");
  return false;
}

bool CriticalValuesStandIn::WRSTestCriticalValue(long, long, double, long &) {
  plova::SayNotAvailable("The Wilcoxon rank sum critical value", "no conclusion is drawn");
  return false;
}

template <> std::unique_ptr<CriticalValues> plova::MakeDefault<CriticalValues>() {
  return std::make_unique<CriticalValuesStandIn>();
}
