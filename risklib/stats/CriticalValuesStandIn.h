#pragma once
// The critical values while they are not built: every lookup says so and fails.
#include "risklib/stats/CriticalValues.h"

class CriticalValuesStandIn : public CriticalValues {
public:
  bool SignTestCriticalValue(double, long, long &) override;
  bool WRSTestCriticalValue(long, long, double, long &) override;
};
