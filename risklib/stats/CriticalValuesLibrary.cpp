#include "risklib/stats/CriticalValuesLibrary.h"

#include <memory>

#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/ModMARSSIMPower.h"

bool CriticalValuesLibrary::SignTestCriticalValue(double alpha, long n, long &k) {
  if (n < 0)
    return false;
  k = ModMARSSIMPower::SignTestCriticalValue(alpha, n);
  return true;
}

bool CriticalValuesLibrary::WRSTestCriticalValue(long n1, long n2, double alpha, long &criticalValue) {
  if (n1 < 1 || n2 < 1)
    return false;
  criticalValue = ModMARSSIMPower::WRSTestCriticalValue(n1, n2, alpha);
  return true;
}

bool CriticalValuesLibrary::SignTestTwoSidedCriticalValue(double alpha, long n, long &k) {
  // The binomial's chances are dyadic and never equal half of a decimal level, so the
  // one-sided value at half the level is the two-sided one.
  return SignTestCriticalValue(alpha / 2, n, k);
}

bool CriticalValuesLibrary::WRSTestTwoSidedCriticalValue(long n1, long n2, double alpha,
                                                         long &criticalValue) {
  if (n1 < 1 || n2 < 1)
    return false;
  criticalValue = ModMARSSIMPower::WRSTwoSidedCriticalValue(n1, n2, alpha);
  return true;
}

template <> std::unique_ptr<CriticalValues> plova::MakeDefault<CriticalValues>() {
  return std::make_unique<CriticalValuesLibrary>();
}
