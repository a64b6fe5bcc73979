#pragma once
// The library's statistics of sample values: summaries of one data set, the ranks and
// counts behind the sign, rank sum and quantile tests, the sample sizes those tests need
// and the statistics of paired values. Data sets hold their values from element 0 on; the
// number of values is the size of the vector. Nothing here keeps state between calls.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CriticalValues;

namespace dao {
class Database;
}

namespace modStats {

// ---------------------------------------------------------------- one data set

// The arithmetic mean; an empty data set leaves mean as it was and answers false.
bool Mean(const std::vector<double> &values, double &mean);
// Sample standard deviation and variance (divisor n - 1); the variances are 0 below two
// values, and so is the standard deviation (its divisor would be 0).
double StandardDeviation(const std::vector<double> &values);
double SampleVariance(const std::vector<double> &values);
// Squared deviations from the mean divided by n; 0 below two values.
double VarianceAboutMean(const std::vector<double> &values);
// A flag marks a detect when its absolute value is 1.
void CountDetects(const std::vector<std::int32_t> &flags, long &detects, long &count);
// " <detects>/<count>".
std::string DetectionFrequencyText(const std::vector<std::int32_t> &flags, long &detects, long &count);
// The most frequent value when exactly one value has the longest run.
std::optional<double> FindMode(const std::vector<double> &values);
// mean + t(0.95, n - 1) s / sqrt(n) for two or more values, 0 below.
double CalculateStudentTUCL95(const std::vector<double> &values);

// The univariate set of one data set.
struct UnivariateSet {
  double mean = 0, meanAbsoluteDeviation = 0, standardDeviation = 0, coefficientOfVariation = 0, variance = 0,
         skewness = 0, kurtosis = 0, geometricMean = 0, ucl95Normal = 0, ucl95Lognormal = 0;
};
// Nothing is written for an empty data set (answers false).
bool CalculateUCL95(const std::vector<double> &values, UnivariateSet &set);

// The percentile of R's quantile type 4 (h = n p, linear between the neighbours; below
// the first value the first value); 0 below five values.
double Percentile(const std::vector<double> &values, double fraction);
// The median, and P(0.75) - P(0.25) (0 below five values).
void MedianAndInterquartileRange(const std::vector<double> &values, double &interquartileRange,
                                 double &median);
// Smallest and largest value and their difference; the data set must not be empty.
void ArrayMinimumAndMaximum(const std::vector<double> &values, double &range, double &minimum,
                            double &maximum);
// range of all values; minimum and maximum of the detects, resp. non-detects (0 when none).
void DetectMinimumAndMaximum(const std::vector<double> &values, const std::vector<std::int32_t> &flags,
                             double &range, double &minimum, double &maximum);
void NondetectMinimumAndMaximum(const std::vector<double> &values, const std::vector<std::int32_t> &flags,
                                double &range, double &minimum, double &maximum);
// Sorts values[low..high] (0-based, inclusive) ascending in place.
void QuickSortRange(std::vector<double> &values, long low, long high);

// ---------------------------------------------------------------- ranks

// Mid-ranks (1-based): equal values share the mean of the positions they occupy.
std::vector<double> MidRanks(const std::vector<double> &values);

// ---------------------------------------------------------------- tests

void CountValuesAboveCriterion(const std::vector<double> &values, double criterion, long &countAbove,
                               long &numberOfValues);

// A test's counts and, only when its critical value was found, its verdict.
struct SignTestOutcome {
  long countAbove = 0, countBelow = 0, countTies = 0, numberUntied = 0, criticalValue = 0;
  // Set only from a critical value that was found; true accepts the null hypothesis.
  std::optional<bool> accepted;
};
// The paired sign test, testType 1 one-sided, 2 two-sided (half of alpha in each tail, so
// that alpha is the level of the whole test). Data sets of unequal length
// are refused with a message (answers false, nothing written).
bool CountPairedDifferences(CriticalValues &criticalValues, long testType, double alpha,
                            const std::string &name1, const std::string &name2,
                            const std::vector<double> &data1, const std::vector<double> &data2,
                            SignTestOutcome &outcome);

// The pooled ranking of two data sets and the rank sum test's verdict.
struct Ranking {
  std::vector<double> values; // pooled, ascending
  std::vector<int> dataSet;   // 1 or 2 per sorted position
  std::vector<double> ranks;  // mid-ranks per sorted position
  std::vector<bool> tied;     // the next sorted position holds an equal value
  double rankSum1 = 0, rankSum2 = 0;
  long n1 = 0, n2 = 0;
  long criticalValue = 0;  // for the first data set's rank sum
  long criticalValue2 = 0; // for the second's (two-sided)
  std::optional<bool> accepted;
};
Ranking RankTwoDataSets(CriticalValues &criticalValues, const std::vector<double> &data1,
                        const std::vector<double> &data2, double alpha, bool twoSided);
// The critical values and the verdict of a ranking at alpha (the ranks do not depend on
// it); a two-sided test holds half of alpha in each tail.
void DecideRankSumTest(CriticalValues &criticalValues, Ranking &ranking, double alpha, bool twoSided);
// The rank grid: 4 columns, values.size() + 1 rows, row 0 the headers.
std::string RankGridText(const Ranking &ranking, const std::string &name1, const std::string &name2, long row,
                         int column);

struct QuantileOutcome {
  long n1 = 0, n2 = 0, r = 0, k = 0, count = 0;
  double actualAlpha = 0;     // P(count >= k) under the null hypothesis (hypergeometric)
  bool found = false;         // r and k were read from the tables or computed for these sizes
  bool tooManyValues = false; // sizes off the tables beyond kQuantileLargestComputedSize
  bool ok = false;            // r and k hold alpha (actual level at most alpha): a verdict is given
  bool accepted = false;      // meaningful only when ok
  // Equal values of both data sets stand on either side of the r-th largest, so the order
  // among them decided the count: the reference area's are taken first (the count is made
  // as the values are pooled, the survey unit's below equal reference values).
  bool tieAtTheCut = false;
};
// The quantile test of the survey unit (data1) against the reference area (data2). Sizes
// that are a cell of the project's quantile tables (both 5 .. 100 in steps of 5) read r and k
// there; any other sizes get the cell QuantileTableCell computes for them, up to
// kQuantileLargestComputedSize values in all (under a second at that size); r = k = 0
// when no cell holds alpha.
inline constexpr long kQuantileLargestComputedSize = 20000;
void QuantileTest(dao::Database &database, double alpha, const std::vector<double> &data1,
                  const std::vector<double> &data2, QuantileOutcome &outcome);
// P(X >= k), X the number of survey values among the r largest of m survey and n
// reference values under the null hypothesis.
double QuantileActualAlpha(long m, long n, long r, long k);
// Whether a data set size is a row or column of the quantile tables.
bool IsQuantileTableSize(long n);

// ---------------------------------------------------------------- sample sizes

// The suffix of the stored tables' names and columns for a rate: 0.01 "01", 0.025
// "025", 0.05 "05", 0.1 "1", 0.25 "25"; empty for any other.
const char *TableRateSuffix(double rate);
bool NearestTableRatio(double ratio, double &tableRatio);
bool SignTestSampleSizeFromTable(dao::Database &database, double alpha, double beta, double tableRatio,
                                 double &sampleSize);
bool WRSTestSampleSizeFromTable(dao::Database &database, double alpha, double beta, double ratio,
                                double &total, double &surveyUnit, double &referenceArea);
bool WRSTestSampleSizeEstimateFromDeltaSD(double alpha, double beta, double ratio, double proportion,
                                          double &total, double &surveyUnit, double &referenceArea);
bool WRSTestSampleSizeEstimateFromProbability(double alpha, double beta, double pr, double proportion,
                                              double &total, double &surveyUnit, double &referenceArea);
bool SignTestSampleSizeEstimateFromDeltaSD(double alpha, double beta, double ratio, double &sampleSize);
bool SignTestSampleSizeEstimateFromProbability(double alpha, double beta, double signP, double &sampleSize);

// ---------------------------------------------------------------- per contaminant

// The 28 statistics of one contaminant's samples in the univariate table's column order:
// detects, N, mean, median, variance, standard deviation, geometric mean, coefficient of
// variation, range, interquartile range, Student's t and Land's H limits, skewness,
// kurtosis, mean absolute deviation, mode (0 when none), minimum and maximum detect and
// non-detect (0 when none), minimum and maximum overall, easting, northing and depth.
std::vector<double> UnivariateStatisticsOf(const std::vector<double> &values,
                                           const std::vector<std::int32_t> &flags,
                                           const std::vector<double> &eastings,
                                           const std::vector<double> &northings,
                                           const std::vector<double> &depths);
// The univariate table: row 0 the headers, then one row per contaminant, its name and the
// texts of its statistics (a contaminant without samples shows 0 throughout). Contaminant
// i owns the samples from firstPositions[i] (1-based) to the next one's first position.
// progress receives "<name> (<i> of <N>)" and the percentage done.
std::vector<std::vector<std::string>>
UnivariateStatisticsTable(const std::vector<std::string> &headers,
                          const std::vector<std::string> &contaminants,
                          const std::vector<long> &firstPositions, const std::vector<double> &eastings,
                          const std::vector<double> &northings, const std::vector<double> &depths,
                          const std::vector<double> &values, const std::vector<long> &detectFlags,
                          const std::function<void(const std::string &, double)> &progress);

// Seven summaries per contaminant for the benchmark screens.
struct ContaminantSummary {
  std::vector<long> detects, counts;
  std::vector<double> means, ucl95s, maxDetects, medians, variances;
};
ContaminantSummary SummarizeByContaminant(const std::vector<long> &firstPositions,
                                          const std::vector<double> &values,
                                          const std::vector<long> &detectFlags);

// ---------------------------------------------------------------- stored table cells

// The cells of the statistical lookup tables, as the table generator writes them.
//   Quantile test, m survey and n reference values, X the number of survey values among the
// r largest of them (hypergeometric under the null hypothesis). The candidates are, for each
// r = 1 .. m + n, the smallest k whose chance P(X >= k) is at most alpha (a larger k only
// loses power); chances are compared with a relative tolerance of 1e-9, so a chance that is
// alpha in exact arithmetic holds alpha. The cell is the candidate of the largest power
// against the alternative the test is for: round(m / 5) of the survey values raised by
// kQuantileShift standard deviations, all values normal. Powers within
// kQuantilePowerTolerance of the largest count as equal and the smallest r among them is
// taken. r = k = 0 when no r has a k at all.
//   The power is an integral over the density of the (r - k + 1)-th largest reference value
// (trapezoids of at most a quarter of the narrowest order statistic's spread, so that it is
// exact to about 1e-12), not a simulation: the cells do not depend on a seed.
inline constexpr double kQuantileShift = 2;
inline constexpr double kQuantilePowerTolerance = 1e-9;
std::pair<long, long> QuantileTableCell(long m, long n, double alpha);
// The cells of several levels at once, in the order of alphas.
std::vector<std::pair<long, long>> QuantileTableCells(long m, long n, const std::vector<double> &alphas);
// The survey values the alternative raises: a fifth of m, rounded.
long QuantileShiftedValues(long m);
// The power of each (r, k) against that alternative.
std::vector<double> QuantilePowers(long m, long n, const std::vector<std::pair<long, long>> &cells);
// For r of the largest values, the smallest k (1 .. min(r, m)) whose chance P(X >= k) is at
// most alpha, and that chance; false when even k = min(r, m) has a larger chance.
bool SmallestRejectingCount(long m, long n, long r, double alpha, long &k, double &chance);
// Samples the sign test needs (MARSSIM Eq. 5-2 with 20 % added, rounded up), and the
// rank sum test's samples per area (Eq. 5-1 with 20 % added, rounded up, then halved and
// rounded up), with exact normal quantiles.
long SignTestTableCell(double alpha, double beta, double ratio);
long WRSTestTableCell(double alpha, double beta, double ratio);
// The rows of the sample size tables: 0.1 to 2.0 by 0.1, 2.5 and 3.0.
const std::vector<double> &TableRatios();
// The 26 statistical lookup tables that every project carries, in copy order.
const std::vector<std::string> &StatisticalTableNames();

// ---------------------------------------------------------------- paired values

// Undefined statistics (fewer than two pairs, a constant series) are empty.
std::optional<double> Covariance(const std::vector<double> &x, const std::vector<double> &y);
std::optional<double> PearsonCorrelation(const std::vector<double> &x, const std::vector<double> &y);
// Pearson's r of the mid-ranks (ties corrected).
std::optional<double> SpearmanRho(const std::vector<double> &x, const std::vector<double> &y);
// Kendall's tau-b.
std::optional<double> KendallTauB(const std::vector<double> &x, const std::vector<double> &y);
// The worksheet of the Kendall rank statistic: per pair the two values, the two series
// sorted, the mid-ranks, the ranks of the first series in ascending order (re-rank 1) with
// the second's rank that belongs to each (re-rank 2, pairs tied in the first series in
// their order), and the rank score: the later re-ranks 2 above it, a half for each equal.
struct KendallWorksheet {
  std::vector<double> data1, data2, sort1, sort2, rank1, rank2, reRank1, reRank2, score;
  double scoreSum = 0;
};
KendallWorksheet KendallWorksheetOf(const std::vector<double> &x, const std::vector<double> &y);
// Its grid: 9 columns, a header row, a row per pair and the sum of the scores in the last
// row's last column.
std::string KendallWorksheetText(const KendallWorksheet &sheet, long row, int column);
// The statistics table: 7 rows of caption and value, row 0 the headers.
std::vector<std::vector<std::string>> PairedBivariateTable(const std::string &name1, const std::string &name2,
                                                           const std::vector<double> &x,
                                                           const std::vector<double> &y);

} // namespace modStats
