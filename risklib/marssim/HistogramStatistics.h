#pragma once
// The numbers of the statistics histogram window: the values of one analyte counted into
// equal bins whose width is the smaller positive one of Scott's and Freedman and
// Diaconis' rules, with the summary statistics and the percentiles beside the chart.
#include <string>
#include <vector>

#include "risklib/common/TextGrid.h"

namespace HistogramStatistics {

// The most bins a histogram gets: beyond it the bars are too narrow to see, and the bins
// are widened to fit.
inline constexpr long kMostBins = 1000;

struct Bins {
  double scottWidth = 0, freedmanDiaconisWidth = 0;
  double width = 0;
  std::vector<double> upperEdges, counts;
  std::vector<std::string> labels; // the centres, rounded to six decimals
};

// False for values that are all equal (or none), which have no range to bin. A value equal
// to a bin's upper edge counts in that bin; the largest value always counts in the last.
bool MakeBins(const std::vector<double> &values, Bins &bins);

// The statistics grid: a header row ("Statistic", "Value", padded) and 16 rows of caption
// and value, every value rounded to seven decimals but the two counts.
plova::TextGrid StatisticsGrid(const std::vector<double> &values, const std::vector<long> &detectFlags);
// The percentile grid: a header row ("Percentiles", "Value") and 14 rows from "0 %" to "100 %".
plova::TextGrid PercentileGrid(const std::vector<double> &values);

} // namespace HistogramStatistics
