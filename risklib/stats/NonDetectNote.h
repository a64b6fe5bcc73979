#pragma once
// The non-detects among two data sets that a test ranks: how many of each set's values are
// non-detects and the value the project gives them, and the note the test's window shows.
#include <string>

namespace modStats {

struct NonDetects {
  // How many of each data set's values are non-detects.
  long first = 0, second = 0;
  // The value a non-detect takes: 0 zero, 1 half its detection limit, else its detection limit.
  long treatment = 2;
};

// "Non-detects: 2 of the 10 Arsenic values, none of the 8 Lead values; each is ranked at half
// its detection limit like any other value, tied values at their mean rank."
std::string NonDetectNote(const NonDetects &nonDetects, const std::string &name1, long n1,
                          const std::string &name2, long n2);

} // namespace modStats
