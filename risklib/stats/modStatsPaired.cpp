/*
 * Measures how two paired samples move together and lays the results out as text. Pearson's r
 * divides the covariance by both standard deviations, Spearman's rho is Pearson's r over
 * mid-ranks, and Kendall's tau-b counts discordant pairs as the exchanges of a merge sort, in O(n
 * log n). A statistic that cannot be computed travels as nullopt and becomes blank text in the
 * table. The worksheet is a separate path: it scores rows from their ranks with a counting tree
 * and does not feed tau-b.
 */
#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/vbrt/Format.h"

namespace modStats {

namespace {

std::int64_t Pairs(std::int64_t t) {
  return t * (t - 1) / 2;
}

// The pairs tied within runs of equal keys of an ordered sequence.
template <class Equal> std::int64_t TiedPairs(size_t n, Equal equal) {
  // Starting the run at 1 makes an empty or one-value sequence give 0, since Pairs(1) is 0; a run
  // of 3 gives 3 pairs. Equal keys must be adjacent to be counted.
  std::int64_t tied = 0, run = 1;
  for (size_t i = 1; i < n; ++i) {
    if (equal(i - 1, i)) {
      ++run;
    } else {
      tied += Pairs(run);
      run = 1;
    }
  }
  return tied + Pairs(run);
}

// Sorts y ascending by merging and counts the exchanged (discordant) pairs.
std::int64_t SortCountingSwaps(std::vector<double> &y) {
  std::vector<double> buffer(y.size());
  std::int64_t swaps = 0;
  for (size_t width = 1; width < y.size(); width *= 2) {
    for (size_t low = 0; low < y.size(); low += 2 * width) {
      const size_t mid = std::min(low + width, y.size()), high = std::min(low + 2 * width, y.size());
      size_t i = low, j = mid, out = low;
      while (i < mid && j < high) {
        // Strictly less, so ties are not counted as exchanges. The values left in the lower half
        // all exceed y[j], hence mid - i at once: merging {2, 3} with {1} adds 2.
        if (y[j] < y[i]) {
          swaps += static_cast<std::int64_t>(mid - i);
          buffer[out++] = y[j++];
        } else {
          buffer[out++] = y[i++];
        }
      }
      // One half is used up by now, so one of these two copies moves nothing.
      std::copy(y.begin() + i, y.begin() + mid, buffer.begin() + out);
      std::copy(y.begin() + j, y.begin() + high, buffer.begin() + out + (mid - i));
    }
    y.swap(buffer);
  }
  return swaps;
}

std::string TextOf(const std::optional<double> &value) {
  return value ? vbrt::GeneralNumber(*value) : std::string();
}

} // namespace

std::optional<double> Covariance(const std::vector<double> &x, const std::vector<double> &y) {
  if (x.size() < 2 || x.size() != y.size())
    return std::nullopt;
  double meanX = 0, meanY = 0;
  Mean(x, meanX);
  Mean(y, meanY);
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i)
    sum += (x[i] - meanX) * (y[i] - meanY);
  return sum / static_cast<double>(x.size() - 1);
}

std::optional<double> PearsonCorrelation(const std::vector<double> &x, const std::vector<double> &y) {
  const std::optional<double> covariance = Covariance(x, y);
  const double sx = StandardDeviation(x), sy = StandardDeviation(y);
  // A constant sample has no spread to divide by; unequal or too short samples arrive here as a
  // missing covariance.
  if (!covariance || sx == 0 || sy == 0)
    return std::nullopt;
  return *covariance / (sx * sy);
}

std::optional<double> SpearmanRho(const std::vector<double> &x, const std::vector<double> &y) {
  return PearsonCorrelation(MidRanks(x), MidRanks(y));
}

std::optional<double> KendallTauB(const std::vector<double> &x, const std::vector<double> &y) {
  const size_t n = x.size();
  if (n < 2 || y.size() != n)
    return std::nullopt;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Ordering ties in x by y keeps pairs tied in x from counting as swaps, and puts equal (x, y)
  // pairs side by side for the tiedXY count.
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); });
  const std::int64_t tiedX = TiedPairs(n, [&](size_t i, size_t j) { return x[order[i]] == x[order[j]]; });
  const std::int64_t tiedXY = TiedPairs(
      n, [&](size_t i, size_t j) { return x[order[i]] == x[order[j]] && y[order[i]] == y[order[j]]; });
  std::vector<double> ys(n);
  for (size_t i = 0; i < n; ++i)
    ys[i] = y[order[i]];
  const std::int64_t swaps = SortCountingSwaps(ys);
  // Needs ys already sorted by the call above, so that equal values are adjacent.
  const std::int64_t tiedY = TiedPairs(n, [&](size_t i, size_t j) { return ys[i] == ys[j]; });
  const std::int64_t all = Pairs(static_cast<std::int64_t>(n));
  // Converted before multiplying, because the product grows with the fourth power of n and could
  // overflow 64 bits. It is zero when either sample is entirely tied.
  const double denominator = std::sqrt(static_cast<double>(all - tiedX) * static_cast<double>(all - tiedY));
  if (denominator == 0)
    return std::nullopt;
  // Concordant minus discordant pairs; tiedXY is added back because both tie counts removed it.
  // For x = 1, 2, 3 and y = 1, 3, 2 there are 3 pairs and 1 swap, giving (3 - 2) / 3.
  return static_cast<double>(all - tiedX - tiedY + tiedXY - 2 * swaps) / denominator;
}

std::vector<std::vector<std::string>> PairedBivariateTable(const std::string &name1, const std::string &name2,
                                                           const std::vector<double> &x,
                                                           const std::vector<double> &y) {
  return {{"Statistic", name1 + " - " + name2 + " Value"},
          {"N", vbrt::GeneralNumber(static_cast<long>(x.size()))},
          {"Covariance", TextOf(Covariance(x, y))},
          {"Pearson r", TextOf(PearsonCorrelation(x, y))},
          {"Spearman Rho", TextOf(SpearmanRho(x, y))},
          {"Kendall tau-b", TextOf(KendallTauB(x, y))},
          {"R^2", ""}};
}

namespace {

// How many entries a Fenwick tree holds at or below a 1-based position.
class CountTree {
public:
  explicit CountTree(size_t size) : mCounts(size + 1, 0) {}
  void Add(size_t position) {
    // The masked term is the lowest set bit of position. Positions start at 1, since 0 would never
    // advance; in a tree of 5, Add(3) touches 3 and 4.
    for (; position < mCounts.size(); position += position & (~position + 1))
      ++mCounts[position];
  }
  long AtOrBelow(size_t position) const {
    long total = 0;
    for (; position > 0; position -= position & (~position + 1))
      total += mCounts[position];
    return total;
  }

private:
  std::vector<long> mCounts;
};

} // namespace

KendallWorksheet KendallWorksheetOf(const std::vector<double> &x, const std::vector<double> &y) {
  KendallWorksheet sheet;
  const size_t n = std::min(x.size(), y.size());
  sheet.data1.assign(x.begin(), x.begin() + static_cast<long>(n));
  sheet.data2.assign(y.begin(), y.begin() + static_cast<long>(n));
  sheet.sort1 = sheet.data1;
  sheet.sort2 = sheet.data2;
  std::sort(sheet.sort1.begin(), sheet.sort1.end());
  std::sort(sheet.sort2.begin(), sheet.sort2.end());
  sheet.rank1 = MidRanks(sheet.data1);
  sheet.rank2 = MidRanks(sheet.data2);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sheet.rank1[a] < sheet.rank1[b]; });
  for (size_t i : order) {
    sheet.reRank1.push_back(sheet.rank1[i]);
    sheet.reRank2.push_back(sheet.rank2[i]);
  }
  // The scores from the last row up: the later re-ranks counted in a tree of their places.
  std::vector<double> places = sheet.reRank2;
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  CountTree later(places.size());
  sheet.score.assign(n, 0);
  for (size_t k = n; k-- > 0;) {
    const size_t place =
        static_cast<size_t>(std::lower_bound(places.begin(), places.end(), sheet.reRank2[k]) -
                            places.begin()) +
        1;
    const long seen = static_cast<long>(n - 1 - k);
    const long atOrBelow = later.AtOrBelow(place), below = later.AtOrBelow(place - 1);
    // A later row scores 1 if its second rank is higher and 0.5 if equal. Re-ranks 1, 3, 2 score
    // 2, 0, 0.
    sheet.score[k] = static_cast<double>(seen - atOrBelow) + 0.5 * static_cast<double>(atOrBelow - below);
    sheet.scoreSum += sheet.score[k];
    // Added only after scoring, so that a row is not compared with itself.
    later.Add(place);
  }
  return sheet;
}

std::string KendallWorksheetText(const KendallWorksheet &sheet, long row, int column) {
  static const char *const headers[] = {"Data 1", "Data 2",   "Sort 1",   "Sort 2",    "Rank 1",
                                        "Rank 2", "ReRank 1", "ReRank 2", "Rank Score"};
  if (row == 0)
    return headers[column];
  const size_t i = static_cast<size_t>(row - 1);
  // Rows past the data are blank except in the last column, which shows the score sum. The column
  // must lie in 0 to 8.
  if (i >= sheet.data1.size())
    return column == 8 ? vbrt::GeneralNumber(sheet.scoreSum) : std::string();
  const std::vector<double> *columns[] = {&sheet.data1,   &sheet.data2,   &sheet.sort1,
                                          &sheet.sort2,   &sheet.rank1,   &sheet.rank2,
                                          &sheet.reRank1, &sheet.reRank2, &sheet.score};
  return vbrt::GeneralNumber((*columns[column])[i]);
}

} // namespace modStats
