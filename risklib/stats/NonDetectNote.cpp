/*
 * Assembles the note from left to right: the counts of both sets, how non-detects are ranked, and
 * the rule for equal values. The last two parts appear only where they matter, which depends on
 * the counts, the test's way with ties and tiesDecided.
 */
#include "risklib/stats/NonDetectNote.h"

namespace modStats {

namespace {

std::string OneSet(long nonDetects, const std::string &name, long values) {
  return (nonDetects == 0 ? std::string("none") : std::to_string(nonDetects)) + " of the " +
         std::to_string(values) + " " + name + " values";
}

std::string Treatment(long treatment) {
  if (treatment == 0)
    return "at zero";
  if (treatment == 1)
    return "at half its detection limit";
  return "at its detection limit";
}

} // namespace

std::string NonDetectNote(const NonDetects &nonDetects, const std::string &name1, long n1,
                          const std::string &name2, long n2, Ties ties, bool tiesDecided) {
  const std::string note =
      "Non-detects: " + OneSet(nonDetects.first, name1, n1) + ", " + OneSet(nonDetects.second, name2, n2);
  const bool anyNonDetect = nonDetects.first + nonDetects.second != 0;
  const std::string ranked = anyNonDetect ? "; each non-detect is ranked " + Treatment(nonDetects.treatment) +
                                                " like any other value"
                                          : std::string();
  // Mean ranks are mentioned only along with non-detects; otherwise the counts just end in a full
  // stop.
  if (ties == Ties::MeanRank)
    return note + ranked + (anyNonDetect ? ", tied values at their mean rank." : ".");
  if (!anyNonDetect && !tiesDecided)
    return note + ".";
  // The ranked part is empty when only tiesDecided led here, so the rule then follows the counts
  // directly.
  return note + ranked +
         ". Where equal values meet at the r-th largest, the reference area's are counted among the r "
         "largest before the survey unit's.";
}

} // namespace modStats
