/*
 * Overrides the statistics entry points without opening a window: an override adds a fixed text to
 * the log, and some also store a copy of their arguments. The sample size windows write to the
 * list passed to the constructor and then reply from the answer member, which a test sets before
 * the call. The test windows and the histogram write to static lists, which outlive the fake and
 * so have to be cleared between tests. The table and estimate lookups leave their numeric results
 * as the caller set them.
 */
#pragma once
// The library's statistics for tests: the sample size windows give back scripted values,
// sizes and OK, and every call is logged, in a log the test may share with other fakes. The
// command releases its object, so what the sample size windows were given is kept in a
// list of the test's. The spatial statistics are the library's own.
#include <string>
#include <vector>

#include "risklib/stats/StatisticsSpatialMembers.h"

class StatisticsFake : public StatisticsSpatialMembers {
public:
  // What a sample size window was given.
  struct SampleSizeCall {
    // Filled by position from a braced list, so the order must match the push_back calls in both
    // sample size windows: four strings, five doubles, the flag, then the two longs. Swapping two
    // of the same type would still compile and record values under the wrong names.
    std::string analyte, criterionDescription, reportDirectory, reportName;
    double alpha = 0, beta = 0, criterion = 0, standardDeviation = 0, lbgr = 0;
    bool emptyFile = false;
    long analysisType = 0, sampleSize = 0;
  };
  // What the window gives back.
  struct Answer {
    bool ok = true;
    double alpha = 0.1, beta = 0.2, standardDeviation = 1.5, lbgr = 0.4, criterion = 99;
    long size = 0, surveySize = 0, referenceSize = 0;
  };

  // Both arguments are bound as references, not copied, so the log and the list must outlive the
  // fake.
  StatisticsFake(std::vector<std::string> &sharedLog, std::vector<SampleSizeCall> &sampleSizeCalls)
      : log(sharedLog), calls(sampleSizeCalls) {}

  void ReturnSignTestSampleSizeForm(dao::Database &, double &alpha, double &beta, const std::string &analyte,
                                    double &criterion, const std::string &description, double &sd,
                                    double &lbgr, double &ratio, bool emptyFile, long analysisType,
                                    long &size, const std::string &directory, const std::string &report,
                                    bool &ok) override {
    log.push_back("sign test sample size");
    // Recorded before Give runs, since alpha, beta and the rest are references that Give
    // overwrites; the other way round the list would hold the answer and not what the caller
    // passed.
    calls.push_back({analyte, description, directory, report, alpha, beta, criterion, sd, lbgr, emptyFile,
                     analysisType, size});
    Give(alpha, beta, criterion, sd, lbgr, ok);
    ratio = 0.5;
    size = answer.size;
  }
  void ReturnWRSTestSampleSizeForm(dao::Database &, double &alpha, double &beta, const std::string &analyte,
                                   double &criterion, const std::string &description, double &sd,
                                   double &lbgr, bool emptyFile, long analysisType, long &total, long &survey,
                                   long &reference, const std::string &directory, const std::string &report,
                                   bool &ok) override {
    log.push_back("rank sum sample size");
    calls.push_back({analyte, description, directory, report, alpha, beta, criterion, sd, lbgr, emptyFile,
                     analysisType, total});
    Give(alpha, beta, criterion, sd, lbgr, ok);
    total = answer.size;
    survey = answer.surveySize;
    reference = answer.referenceSize;
  }
  void ShowSignTest_VersusDecisionCriterion(const std::string &name, const std::string &description,
                                            const std::vector<double> &values, double goal,
                                            const std::string &directory,
                                            const std::string &report) override {
    log.push_back("sign test");
    // The goal becomes a one-element list, so goal 5 is stored as secondValues {5} and not as one
    // 5 per value. nonDetects is left out and keeps its default.
    rankSumCalls().push_back({name, description, values, {goal}, directory, report});
  }
  void ShowWilcoxonRankSum(const std::string &first, const std::string &second,
                           const std::vector<double> &firstValues, const std::vector<double> &secondValues,
                           const std::string &directory, const std::string &report,
                           const modStats::NonDetects &nonDetects) override {
    log.push_back("rank sum test");
    rankSumCalls().push_back({first, second, firstValues, secondValues, directory, report, nonDetects});
  }
  void ShowUnivariateStatistics(const std::vector<std::string> &names,
                                const std::vector<long> &firstPositions, const std::vector<double> &eastings,
                                const std::vector<double> &northings, const std::vector<double> &depths,
                                const std::vector<double> &values, const std::vector<long> &detectFlags,
                                const std::string &, const std::string &) override {
    log.push_back("univariate statistics");
    // The arrays are stored just as passed, so an unused element 0 of a 1-based array is still in
    // the list and a test's expected values must include it.
    univariateCalls().push_back({names, firstPositions, eastings, northings, depths, values, detectFlags});
  }

  void ReturnSignTestSampleSizefromTable(dao::Database &, double, double, double, double, double, double &,
                                         double &, double &, bool &ok) override {
    log.push_back("sign sample size from table");
    // Reports a failed lookup while the ratio and size references stay as they were, so a caller
    // that ignores ok works on with its own starting values.
    ok = false;
  }
  void ReturnWRSTestSampleSizefromTable(dao::Database &, double, double, double, double, double, double &,
                                        double &, long &) override {
    log.push_back("rank sum sample size from table");
  }
  void ReturnSignTestSampleSizeEstimatefromDeltaSD(double, double, double, double &, bool &ok) override {
    // The log text is the same for the estimate from a probability below, so a test can see that a
    // sign estimate was asked for but not which of the two ran. The rank sum pair further down
    // shares one text in the same way.
    log.push_back("sign estimate");
    ok = false;
  }
  void ReturnSignTestSampleSizeEstimatefromProbability(double, double, double, double &, bool &ok) override {
    log.push_back("sign estimate");
    ok = false;
  }
  void ReturnWRSTestSampleSizeEstimatefromDeltaSD(double, double, double, double, double &, double &,
                                                  double &, bool &ok) override {
    log.push_back("rank sum estimate");
    ok = false;
  }
  void ReturnWRSTestSampleSizeEstimatefromProbability(double, double, double, double, double &, double &,
                                                      double &, bool &ok) override {
    log.push_back("rank sum estimate");
    ok = false;
  }
  void ShowQuantileTest(dao::Database &, const std::string &first, const std::string &second,
                        const std::vector<double> &firstValues,
                        const std::vector<double> &secondValues,
                        const modStats::NonDetects &nonDetects) override {
    log.push_back("quantile test");
    // Quantile tests share the list of the rank sum and sign tests. The log tells which one ran,
    // and the entries follow the order of the calls across all three.
    rankSumCalls().push_back({first, second, firstValues, secondValues, "", "", nonDetects});
  }
  void ShowSignTest_OneSided(dao::Database &, const std::string &, const std::string &,
                             const std::vector<double> &, const std::vector<double> &) override {
    log.push_back("one-sided sign test");
  }
  void ShowSignTest_TwoSided(dao::Database &, const std::string &, const std::string &,
                             const std::vector<double> &, const std::vector<double> &) override {
    log.push_back("two-sided sign test");
  }
  void AddStatisticalTablesToAccessDatabase(dao::Database &, dao::Database &) override {
    log.push_back("statistical tables");
  }
  void ShowHistogram(const std::vector<double> &values, const std::vector<long> &flags,
                     const std::string &analyte, const std::string &footnote, const std::string &directory,
                     const std::string &report) override {
    log.push_back("histogram");
    histogramCalls().push_back({values, flags, analyte, footnote, directory, report});
  }
  void Simulate3DEllipses(const std::vector<double> &, const std::vector<double> &,
                          const std::vector<double> &, long, double, double, double, double, double, double,
                          double, double, double, double &, double &) override {
    log.push_back("ellipsoid hits");
  }
  void ShowPairedBivariateStatistics(const std::string &, const std::string &, const std::vector<double> &,
                                     const std::vector<double> &) override {
    log.push_back("paired statistics");
  }

  // What the tests were given (the sign test: the contaminant, the goal's description, the
  // values and the goal as the second values); the command releases its object, so the
  // list is kept for the whole test program (tests clear it).
  struct RankSumCall {
    std::string firstName, secondName;
    std::vector<double> firstValues, secondValues;
    std::string reportDirectory, reportName;
    modStats::NonDetects nonDetects;
  };
  static std::vector<RankSumCall> &rankSumCalls() {
    // Created at the first call and shared by every source file that includes this header, as the
    // function is inline. Entries from an earlier test stay until cleared, so a test that reads a
    // fixed index must clear first.
    static std::vector<RankSumCall> made;
    return made;
  }
  // What the univariate statistics window was given.
  struct UnivariateCall {
    std::vector<std::string> names;
    std::vector<long> firstPositions;
    std::vector<double> eastings, northings, depths, values;
    std::vector<long> detectFlags;
  };
  static std::vector<UnivariateCall> &univariateCalls() {
    static std::vector<UnivariateCall> made;
    return made;
  }
  struct HistogramCall {
    std::vector<double> values;
    std::vector<long> flags;
    std::string analyte, footnote, reportDirectory, reportName;
  };
  static std::vector<HistogramCall> &histogramCalls() {
    static std::vector<HistogramCall> made;
    return made;
  }

  std::vector<std::string> &log;
  std::vector<SampleSizeCall> &calls;
  // Read at the time of each sample size call, so changing it between two calls scripts two
  // different answers from one fake.
  Answer answer;

private:
  // Writes all the values whatever answer.ok is. A caller tested with ok false therefore finds its
  // variables changed and has to go by ok. The sizes are left to the two callers, since one has a
  // single size and the other three.
  void Give(double &alpha, double &beta, double &criterion, double &sd, double &lbgr, bool &ok) const {
    alpha = answer.alpha;
    beta = answer.beta;
    criterion = answer.criterion;
    sd = answer.standardDeviation;
    lbgr = answer.lbgr;
    ok = answer.ok;
  }
};
