#pragma once
// Critical values for tests: a table keyed by the arguments, every other lookup failing,
// and the lookups made recorded.
#include <map>
#include <tuple>
#include <vector>

#include "risklib/stats/CriticalValues.h"

class CriticalValuesFake : public CriticalValues {
public:
  bool SignTestCriticalValue(double alpha, long n, long &k) override {
    signAsked.push_back(n);
    const auto found = sign.find({alpha, n});
    if (found == sign.end())
      return false;
    k = found->second;
    return true;
  }
  bool WRSTestCriticalValue(long n1, long n2, double alpha, long &criticalValue) override {
    rankSumAsked.push_back({n1, n2});
    const auto found = rankSum.find({n1, n2, alpha});
    if (found == rankSum.end())
      return false;
    criticalValue = found->second;
    return true;
  }
  bool SignTestTwoSidedCriticalValue(double alpha, long n, long &k) override {
    signAsked.push_back(n);
    const auto found = twoSidedSign.find({alpha, n});
    if (found == twoSidedSign.end())
      return false;
    k = found->second;
    return true;
  }
  bool WRSTestTwoSidedCriticalValue(long n1, long n2, double alpha, long &criticalValue) override {
    rankSumAsked.push_back({n1, n2});
    const auto found = twoSidedRankSum.find({n1, n2, alpha});
    if (found == twoSidedRankSum.end())
      return false;
    criticalValue = found->second;
    return true;
  }
  // One-sided values and, apart, the two-sided ones at the level of the whole test.
  std::map<std::tuple<double, long>, long> sign, twoSidedSign;
  std::map<std::tuple<long, long, double>, long> twoSidedRankSum;
  std::map<std::tuple<long, long, double>, long> rankSum;
  std::vector<long> signAsked;
  std::vector<std::pair<long, long>> rankSumAsked;
};
