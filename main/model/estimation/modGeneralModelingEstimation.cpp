/*
 * Splits a layer into full super blocks with leftover edges, formats the time a run still needs,
 * and counts the included blocks that got no estimate. The three routines share no state and need
 * no order of calls. Bad input to the first is left in the error report, while the last can also
 * speak to the analyst directly.
 */
#include "main/model/estimation/modGeneralModelingEstimation.h"

#include "main/core/clsErrorReport.h"
#include "main/model/AnalystMessages.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace modGeneralModeling {

void CalculateGridSuperBlocks(long nx, long ny, long superBlockSize, long &nSX, long &nSY, long &remX,
                              long &remY, clsErrorReport &errors) {
  errors.setErrorID(0);
  ErrorLocationScope scope(errors, "CalculateGridSuperBlocks");
  // Leaves before the modulo, because integer division by zero is undefined in C++; the four
  // outputs then keep whatever the caller had in them.
  if (superBlockSize < 1) {
    errors.setErrorDescription(vbrt::StandardDescription(11));
    errors.setErrorID(11);
    return;
  }
  // Taking the remainder off first makes the division exact: 103 blocks in super blocks of 10 give
  // remX = 3 and nSX = 10.
  remX = nx % superBlockSize;
  remY = ny % superBlockSize;
  nSX = (nx - remX) / superBlockSize;
  nSY = (ny - remY) / superBlockSize;
}

std::string FormatEstimatedTimeRemaining(std::chrono::steady_clock::time_point start,
                                         std::chrono::steady_clock::time_point now, double done,
                                         double total) {
  if (done <= 0)
    return "Calculating ...";
  // Whole seconds are projected linearly: 90.7 s for 30 of 120 units counts as 90, projects to 360
  // and leaves 270, shown as "0:04:30".
  const double elapsed = std::floor(std::chrono::duration<double>(now - start).count());
  const double projected = std::nearbyint(elapsed * total / done);
  // Whole-number arithmetic: a fractional split of the hours can lose a second to rounding.
  const long long remaining = std::max(0LL, static_cast<long long>(projected - elapsed));
  const long long hours = remaining / 3600, minutes = remaining % 3600 / 60, seconds = remaining % 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + (seconds < 10 ? ":0" : ":") +
         std::to_string(seconds);
}

long ReportUnestimatedValues(const std::vector<double> &estimate, const std::vector<bool> &blockIncluded,
                             bool showMessages) {
  long included = 0, unestimated = 0;
  for (std::size_t i = 1; i < estimate.size(); ++i) {
    // Estimates past the end of the flags count as not included.
    if (i >= blockIncluded.size() || !blockIncluded[i])
      continue;
    ++included;
    if (estimate[i] == -999 || estimate[i] == -1e20)
      ++unestimated;
  }
  if (showMessages) {
    if (unestimated == included)
      model::TellAnalyst("None of the estimates were possible.  Check the parameters and try again.");
    else if (unestimated > 0)
      model::TellAnalyst("There were " + std::to_string(unestimated) +
                         " unestimated point(s) that will not be included in the analysis. You "
                         "may want to check the parameters and try again if this is an "
                         "unexpected result.  Continuing . . .");
  }
  return unestimated;
}

} // namespace modGeneralModeling
