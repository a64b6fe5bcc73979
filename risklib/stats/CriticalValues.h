#pragma once
// The critical values the sign test and the Wilcoxon rank sum test decide with. A test
// gives a verdict only from a value that was found: a lookup that fails answers false and
// the test then reports its counts without a conclusion.
namespace dao {
class Database;
}

class CriticalValues {
public:
  virtual ~CriticalValues() = default;
  // The largest count of the paired sign test that still accepts the null hypothesis, for
  // n untied pairs at significance alpha.
  virtual bool SignTestCriticalValue(double alpha, long n, long &k) = 0;
  // The largest rank sum of the first data set (n1 values, against n2) that still accepts
  // the null hypothesis at significance alpha.
  virtual bool WRSTestCriticalValue(long n1, long n2, double alpha, long &criticalValue) = 0;
  // The same for a two-sided test at alpha: each tail holds at most half of alpha, and a
  // count or rank sum whose tail chance is exactly half of alpha is rejected, so that the
  // verdict is the one of the test's p-value at alpha.
  virtual bool SignTestTwoSidedCriticalValue(double alpha, long n, long &k) = 0;
  virtual bool WRSTestTwoSidedCriticalValue(long n1, long n2, double alpha, long &criticalValue) = 0;
};
