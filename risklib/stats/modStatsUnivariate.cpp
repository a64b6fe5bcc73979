/*
 * Turns flat sample arrays, in which each contaminant's samples lie next to each other, into
 * per-contaminant statistics. Two entry points share the path: SamplesOf finds a contaminant's
 * stretch from the list of first positions, Slice copies it out of each parallel array, and the
 * module's statistics routines work on the copies. One entry point gives a table of texts with a
 * header row, the other gives numeric arrays indexed by contaminant. A contaminant without samples
 * keeps its place in both results, filled with zeros.
 */
#include "risklib/stats/modStats.h"

#include <algorithm>

#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"

namespace modStats {

namespace {

// Must equal the length of the list UnivariateStatisticsOf returns: the table loop reads that many
// elements without a bounds check, and rows for empty contaminants are filled to the same width.
constexpr size_t kStatistics = 28;

// Positions [first, last) of contaminant i (0-based) in the flat arrays; empty when its
// first position is not before the next one's.
std::pair<size_t, size_t> SamplesOf(const std::vector<long> &firstPositions, size_t i, size_t total) {
  // First positions count from 1. With positions 1, 4, 4 and 6 values, contaminant 0 gets [0, 3),
  // contaminant 1 is empty because the next one starts at the same place, and contaminant 2 runs
  // to the end as [3, 6).
  const long first = firstPositions[i] - 1;
  const long next = i + 1 < firstPositions.size() ? firstPositions[i + 1] - 1 : static_cast<long>(total);
  if (first < 0 || next <= first)
    return {0, 0};
  // The end is cut to the number of values but the start is not, so a start beyond the data gives
  // second below first. Callers therefore test second > first before they slice.
  return {static_cast<size_t>(first), std::min(static_cast<size_t>(next), total)};
}

// Needs first <= second <= all.size(). The ranges come from the number of values, so the flags and
// coordinates sliced with them must be at least as long as the values.
template <class T> std::vector<T> Slice(const std::vector<T> &all, std::pair<size_t, size_t> range) {
  return std::vector<T>(all.begin() + static_cast<long>(range.first),
                        all.begin() + static_cast<long>(range.second));
}

// Narrows the stored flags to the 32-bit elements that the detect routines here are given.
std::vector<std::int32_t> Flags(const std::vector<long> &flags) {
  return std::vector<std::int32_t>(flags.begin(), flags.end());
}

// Columns 1..17 through the display pattern, 18..28 in the default text, as the table
// is specified (one number may thus read differently in "Minimum Detect" and "Maximum
// Detect").
std::string StatisticText(size_t column, double value) {
  return column <= 17 ? modMain::FormatNumberForDisplay(value) : vbrt::GeneralNumber(value);
}

} // namespace

// Takes one contaminant's samples, already sliced, and returns the statistics in table order. The
// position in the result is the contract: StatisticText chooses the number format by it, and the
// caller's headers have to follow the same order.
std::vector<double> UnivariateStatisticsOf(const std::vector<double> &values,
                                           const std::vector<std::int32_t> &flags,
                                           const std::vector<double> &eastings,
                                           const std::vector<double> &northings,
                                           const std::vector<double> &depths) {
  long detects = 0, count = 0;
  DetectionFrequencyText(flags, detects, count);
  UnivariateSet set;
  CalculateUCL95(values, set);
  // Starting from zero means that a statistic a routine leaves unset reads as 0 in the table.
  double range = 0, minDetect = 0, maxDetect = 0, minNondetect = 0, maxNondetect = 0, minimum = 0,
         maximum = 0;
  DetectMinimumAndMaximum(values, flags, range, minDetect, maxDetect);
  NondetectMinimumAndMaximum(values, flags, range, minNondetect, maxNondetect);
  // The same range variable went to the detect and nondetect calls above. This call over the whole
  // set comes last so that its range is the one returned; moving it up would let a subset's range
  // take its place.
  ArrayMinimumAndMaximum(values, range, minimum, maximum);
  double iqr = 0, median = 0;
  MedianAndInterquartileRange(values, iqr, median);
  // The spread of the coordinates is not part of the table; the variable just takes up the output
  // argument.
  double spread = 0, minE = 0, maxE = 0, minN = 0, maxN = 0, minD = 0, maxD = 0;
  ArrayMinimumAndMaximum(eastings, spread, minE, maxE);
  ArrayMinimumAndMaximum(northings, spread, minN, maxN);
  ArrayMinimumAndMaximum(depths, spread, minD, maxD);
  // Column k of the table is element k - 1 here, so inserting or moving an entry shifts the
  // columns after it and the format boundary after column 17, the smallest detect. A set without a
  // mode shows 0.
  return {static_cast<double>(detects),
          static_cast<double>(count),
          set.mean,
          median,
          set.variance,
          set.standardDeviation,
          set.geometricMean,
          set.coefficientOfVariation,
          range,
          iqr,
          set.ucl95Normal,
          set.ucl95Lognormal,
          set.skewness,
          set.kurtosis,
          set.meanAbsoluteDeviation,
          FindMode(values).value_or(0),
          minDetect,
          maxDetect,
          minNondetect,
          maxNondetect,
          minimum,
          maximum,
          minE,
          maxE,
          minN,
          maxN,
          minD,
          maxD};
}

// Row 0 holds the headers and row i + 1 holds contaminant i: its name, then its statistics. There
// must be a first position for each contaminant, since SamplesOf indexes that list directly.
std::vector<std::vector<std::string>>
UnivariateStatisticsTable(const std::vector<std::string> &headers,
                          const std::vector<std::string> &contaminants,
                          const std::vector<long> &firstPositions, const std::vector<double> &eastings,
                          const std::vector<double> &northings, const std::vector<double> &depths,
                          const std::vector<double> &values, const std::vector<long> &detectFlags,
                          const std::function<void(const std::string &, double)> &progress) {
  std::vector<std::vector<std::string>> table{headers};
  const size_t n = contaminants.size();
  for (size_t i = 0; i < n; ++i) {
    // The callback may be empty. It is called before the contaminant is worked on, so with 4
    // contaminants it reports 25, 50, 75 and 100, the last one while the final row is still to be
    // computed.
    if (progress)
      progress(contaminants[i] + " (" + std::to_string(i + 1) + " of " + std::to_string(n) + ")",
               static_cast<double>(i + 1) / static_cast<double>(n) * 100);
    const auto range = SamplesOf(firstPositions, i, values.size());
    std::vector<std::string> row{contaminants[i]};
    if (range.second > range.first) {
      const std::vector<double> statistics =
          UnivariateStatisticsOf(Slice(values, range), Flags(Slice(detectFlags, range)),
                                 Slice(eastings, range), Slice(northings, range), Slice(depths, range));
      // Counting from 1 makes k the table column, because cell 0 already holds the name.
      for (size_t k = 1; k <= kStatistics; ++k)
        row.push_back(StatisticText(k, statistics[k - 1]));
    } else {
      // Zeros keep the row as wide as the others when there is nothing to compute.
      row.insert(row.end(), kStatistics, vbrt::GeneralNumber(modMain::RoundToSevenDecimals(0)));
    }
    table.push_back(std::move(row));
  }
  return table;
}

// Result arrays run parallel to firstPositions, one element per contaminant.
ContaminantSummary SummarizeByContaminant(const std::vector<long> &firstPositions,
                                          const std::vector<double> &values,
                                          const std::vector<long> &detectFlags) {
  const size_t n = firstPositions.size();
  // Sized and zeroed up front because the routines below write straight into the elements, and
  // because a skipped contaminant then reads 0 throughout.
  ContaminantSummary summary{std::vector<long>(n),   std::vector<long>(n),   std::vector<double>(n),
                             std::vector<double>(n), std::vector<double>(n), std::vector<double>(n),
                             std::vector<double>(n)};
  for (size_t i = 0; i < n; ++i) {
    const auto range = SamplesOf(firstPositions, i, values.size());
    if (range.second <= range.first)
      continue;
    const std::vector<double> own = Slice(values, range);
    const std::vector<std::int32_t> flags = Flags(Slice(detectFlags, range));
    CountDetects(flags, summary.detects[i], summary.counts[i]);
    Mean(own, summary.means[i]);
    summary.ucl95s[i] = CalculateStudentTUCL95(own);
    // Outputs that the summary has no field for; just the largest detect and the median are kept
    // from the two calls below.
    double spread = 0, minDetect = 0, iqr = 0;
    DetectMinimumAndMaximum(own, flags, spread, minDetect, summary.maxDetects[i]);
    MedianAndInterquartileRange(own, iqr, summary.medians[i]);
    summary.variances[i] = SampleVariance(own);
  }
  return summary;
}

} // namespace modStats
