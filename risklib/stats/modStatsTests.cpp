#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modMain.h"
#include "risklib/stats/CriticalValues.h"

namespace modStats {

namespace {

// Pools data1 then data2 and orders the pool by value; a stable sort keeps data set 1
// first among equal values, which is the labelling the tests count with.
void PoolAndSort(const std::vector<double> &data1, const std::vector<double> &data2,
                 std::vector<double> &values, std::vector<int> &dataSet) {
  std::vector<double> pool(data1);
  pool.insert(pool.end(), data2.begin(), data2.end());
  std::vector<size_t> order(pool.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pool[a] < pool[b]; });
  values.resize(pool.size());
  dataSet.resize(pool.size());
  for (size_t i = 0; i < order.size(); ++i) {
    values[i] = pool[order[i]];
    dataSet[i] = order[i] < data1.size() ? 1 : 2;
  }
}

// The quantile tables exist for alpha 0.01, 0.025, 0.05 and 0.1; empty for any other.
std::string QuantileTablePrefix(double alpha) {
  const std::string suffix = TableRateSuffix(alpha);
  return suffix.empty() || alpha == 0.25 ? std::string() : "Statistics Quantile " + suffix + " ";
}

} // namespace

void CountValuesAboveCriterion(const std::vector<double> &values, double criterion, long &countAbove,
                               long &numberOfValues) {
  numberOfValues = static_cast<long>(values.size());
  countAbove =
      static_cast<long>(std::count_if(values.begin(), values.end(), [&](double x) { return x > criterion; }));
}

bool CountPairedDifferences(CriticalValues &criticalValues, long testType, double alpha,
                            const std::string &name1, const std::string &name2,
                            const std::vector<double> &data1, const std::vector<double> &data2,
                            SignTestOutcome &outcome) {
  if (data1.size() != data2.size()) {
    plova::Inform("Inequal number of data points in " + name1 + " and " + name2 + " datasets.");
    return false;
  }
  outcome = SignTestOutcome{};
  for (size_t i = 0; i < data1.size(); ++i) {
    if (data1[i] > data2[i])
      ++outcome.countAbove;
    else if (data1[i] < data2[i])
      ++outcome.countBelow;
    else
      ++outcome.countTies;
  }
  outcome.numberUntied = outcome.countAbove + outcome.countBelow;
  // Without values there is nothing to conclude from.
  if (data1.empty() || (testType != 1 && testType != 2))
    return true;
  // A two-sided test holds half of alpha in each tail.
  const bool found =
      testType == 1
          ? criticalValues.SignTestCriticalValue(alpha, outcome.numberUntied, outcome.criticalValue)
          : criticalValues.SignTestTwoSidedCriticalValue(alpha, outcome.numberUntied, outcome.criticalValue);
  if (!found)
    return true;
  const bool above = outcome.countAbove <= outcome.criticalValue;
  outcome.accepted = testType == 1 ? above : above && outcome.countBelow <= outcome.criticalValue;
  return true;
}

Ranking RankTwoDataSets(CriticalValues &criticalValues, const std::vector<double> &data1,
                        const std::vector<double> &data2, double alpha, bool twoSided) {
  Ranking ranking;
  ranking.n1 = static_cast<long>(data1.size());
  ranking.n2 = static_cast<long>(data2.size());
  PoolAndSort(data1, data2, ranking.values, ranking.dataSet);
  ranking.ranks = MidRanks(ranking.values);
  const size_t n = ranking.values.size();
  ranking.tied.assign(n, false);
  for (size_t i = 0; i + 1 < n; ++i)
    ranking.tied[i] = ranking.values[i] == ranking.values[i + 1];
  for (size_t i = 0; i < n; ++i)
    (ranking.dataSet[i] == 1 ? ranking.rankSum1 : ranking.rankSum2) += ranking.ranks[i];
  DecideRankSumTest(criticalValues, ranking, alpha, twoSided);
  return ranking;
}

void DecideRankSumTest(CriticalValues &criticalValues, Ranking &ranking, double alpha, bool twoSided) {
  ranking.criticalValue = ranking.criticalValue2 = 0;
  ranking.accepted.reset();
  if (ranking.n1 == 0 || ranking.n2 == 0)
    return;
  if (!twoSided) {
    if (criticalValues.WRSTestCriticalValue(ranking.n1, ranking.n2, alpha, ranking.criticalValue))
      ranking.accepted = ranking.rankSum1 <= ranking.criticalValue;
    return;
  }
  // Two-sided: half of alpha in each tail, and the second rank sum is judged against the
  // critical value of the second data set: with unequal sizes the first set's value would
  // reject every data set.
  if (!criticalValues.WRSTestTwoSidedCriticalValue(ranking.n1, ranking.n2, alpha, ranking.criticalValue) ||
      !criticalValues.WRSTestTwoSidedCriticalValue(ranking.n2, ranking.n1, alpha, ranking.criticalValue2))
    return;
  ranking.accepted = ranking.rankSum1 <= ranking.criticalValue && ranking.rankSum2 <= ranking.criticalValue2;
}

std::string RankGridText(const Ranking &ranking, const std::string &name1, const std::string &name2, long row,
                         int column) {
  static const char *const headers[] = {"Value", "DataSet", "Rank", "Tied?"};
  if (row == 0)
    return headers[column];
  const size_t i = static_cast<size_t>(row - 1);
  switch (column) {
  case 0:
    return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(ranking.values[i]));
  case 1:
    return ranking.dataSet[i] == 1 ? name1 : name2;
  case 2:
    return vbrt::GeneralNumber(ranking.ranks[i]);
  default:
    return ranking.tied[i] ? "True" : "False";
  }
}

bool IsQuantileTableSize(long n) {
  return n >= 5 && n <= 100 && n % 5 == 0;
}

void QuantileTest(dao::Database &database, double alpha, const std::vector<double> &data1,
                  const std::vector<double> &data2, QuantileOutcome &outcome) {
  outcome = QuantileOutcome{};
  outcome.n1 = static_cast<long>(data1.size());
  outcome.n2 = static_cast<long>(data2.size());
  const std::string prefix = QuantileTablePrefix(alpha);
  if (prefix.empty()) {
    plova::Inform("Invalid alpha value for quantile test.");
    return;
  }
  if (IsQuantileTableSize(outcome.n1) && IsQuantileTableSize(outcome.n2)) {
    const std::string row = std::to_string(outcome.n1);
    const std::string column = "n" + std::to_string(outcome.n2);
    bool rFound = false, kFound = false;
    outcome.r = modDatabaseRoutines::LookupEcoLongValue(database, prefix + "r", "m", row, column, rFound);
    outcome.k = modDatabaseRoutines::LookupEcoLongValue(database, prefix + "k", "m", row, column, kFound);
    // A verdict needs both numbers: a missing r with a good k would otherwise accept.
    outcome.found = rFound && kFound;
  } else if (outcome.n1 + outcome.n2 <= kQuantileLargestComputedSize) {
    // Sizes the tables do not hold get their own cell by the tables' rule: the cell of a
    // near size holds another level for these sizes.
    std::tie(outcome.r, outcome.k) = QuantileTableCell(outcome.n1, outcome.n2, alpha);
    outcome.found = true;
  } else {
    outcome.tooManyValues = true;
  }
  if (!outcome.found)
    return;
  outcome.actualAlpha = QuantileActualAlpha(outcome.n1, outcome.n2, outcome.r, outcome.k);
  // A cell that does not hold alpha for these sizes (none does, r = k = 0, or a project's
  // table holds other numbers) gives no verdict at alpha.
  outcome.ok = outcome.actualAlpha <= alpha * (1 + 1e-9);
  if (!outcome.ok)
    return;
  std::vector<double> values;
  std::vector<int> dataSet;
  PoolAndSort(data1, data2, values, dataSet);
  const long total = static_cast<long>(values.size());
  const long first = std::max(0L, total - outcome.r);
  outcome.count = static_cast<long>(std::count(dataSet.begin() + first, dataSet.end(), 1));
  // Equal values on both sides of the cut, of both data sets: their order in the pool decided
  // the count.
  const auto cut = static_cast<size_t>(first);
  if (cut > 0 && cut < values.size() && values[cut - 1] == values[cut]) {
    const auto [low, high] = std::equal_range(values.begin(), values.end(), values[cut]);
    const auto from = dataSet.begin() + (low - values.begin()),
               to = dataSet.begin() + (high - values.begin());
    outcome.tieAtTheCut = std::find(from, to, 1) != to && std::find(from, to, 2) != to;
  }
  outcome.accepted = outcome.count < outcome.k;
}

} // namespace modStats
