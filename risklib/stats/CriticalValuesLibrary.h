#pragma once
// The critical values of the library's tests, computed by the power module: the sign
// test's from the binomial distribution (its normal form from 50 pairs on), the rank sum
// test's from the exact distribution of the rank sum (its normal form above 20 values).
#include "risklib/stats/CriticalValues.h"

class CriticalValuesLibrary : public CriticalValues {
public:
  bool SignTestCriticalValue(double alpha, long n, long &k) override;
  // False for an empty data set, which has no critical rank sum.
  bool WRSTestCriticalValue(long n1, long n2, double alpha, long &criticalValue) override;
  bool SignTestTwoSidedCriticalValue(double alpha, long n, long &k) override;
  bool WRSTestTwoSidedCriticalValue(long n1, long n2, double alpha, long &criticalValue) override;
};
