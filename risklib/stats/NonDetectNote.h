#pragma once
// The non-detects among two data sets that a test ranks: how many of each set's values are
// non-detects and the value the project gives them, and the note the test's window shows,
// with how the test counts equal values.
#include <string>

namespace modStats {

struct NonDetects {
  // How many of each data set's values are non-detects.
  long first = 0, second = 0;
  // The value a non-detect takes: 0 zero, 1 half its detection limit, else its detection limit.
  long treatment = 2;
};

// How a test counts equal values. The rank sum test gives them the mean of their ranks. The
// quantile test counts the survey unit's values (the first data set) among the r largest of
// the pool, in which the survey unit's values stand below equal values of the reference area:
// where equal values meet at the r-th largest, the reference area's are counted first.
enum class Ties { MeanRank, ReferenceAreaFirst };

// "Non-detects: 2 of the 10 Arsenic values, none of the 8 Lead values; each is ranked at half
// its detection limit like any other value, tied values at their mean rank." The rule for
// equal values follows the non-detects' valuation when there are non-detects (which make equal
// values); the quantile test's also stands alone when `tiesDecided` says that equal values at
// the r-th largest decided its count.
std::string NonDetectNote(const NonDetects &nonDetects, const std::string &name1, long n1,
                          const std::string &name2, long n2, Ties ties = Ties::MeanRank,
                          bool tiesDecided = false);

} // namespace modStats
