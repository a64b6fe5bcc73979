#pragma once
// The estimation driver's shared routines: the division of a layer into super blocks, the
// time remaining of a run, and the closing check for blocks that could not be estimated.
#include "main/model/estimation/SuperBlock.h"

#include <chrono>
#include <string>
#include <vector>

class clsErrorReport;

namespace modGeneralModeling {

// Full super blocks of S blocks across (nSX) and up (nSY) and the remainders; a size
// below 1 is trapped as the runtime's division error into the report.
void CalculateGridSuperBlocks(long nx, long ny, long superBlockSize, long &nSX, long &nSY, long &remX,
                              long &remY, clsErrorReport &errors);
// "h:m:ss" of the time still needed when `done` of `total` equal units took the time from
// start to now; "Calculating ..." before the first unit is done.
std::string FormatEstimatedTimeRemaining(std::chrono::steady_clock::time_point start,
                                         std::chrono::steady_clock::time_point now, double done,
                                         double total);
// Counts the included blocks (1-based flags) whose estimate is -999 or -1e20 and, with
// showMessages, tells the analyst; the run goes on either way.
long ReportUnestimatedValues(const std::vector<double> &estimate, const std::vector<bool> &blockIncluded,
                             bool showMessages);

} // namespace modGeneralModeling
