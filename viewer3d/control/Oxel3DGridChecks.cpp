/*
 * Checks the grid parameters and host arrays and turns a mismatch into a control error with a
 * readable text. The grid test is split: GridSetupProblem only returns the text, and
 * checkGridSetup raises it, so a caller can ask without causing an error. The array checks share
 * one helper.
 */
#include "viewer3d/control/Oxel3DGridChecks.h"

#include "viewer3d/util/Oxel3DErrors.h"

namespace oxel::Oxel3DGridChecks {

namespace {
constexpr const char *kSource = "Oxel3D";

// Host arrays are 1-based, so the upper bound itself must equal the block count: 12 blocks need
// upper bound 12, with element 0 unused.
void checkArray(int dimensions, long upperBound, const std::string &name, long blockCount) {
  if (dimensions != 1)
    Oxel3DErrors::RaiseControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, kSource,
                                    "Expected array of dimension 1, but passed " + name + " array has " +
                                        std::to_string(dimensions) + " dimensions");
  if (upperBound != blockCount)
    Oxel3DErrors::RaiseControlError(ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, kSource,
                                    name + " array has upper bound of " + std::to_string(upperBound) +
                                        ", expected " + std::to_string(blockCount));
}
} // namespace

// Returns the first problem found, in the order tested, or an empty string when there is none.
std::string GridSetupProblem(long numberXValues, long numberYValues, const std::vector<double> &zvalues,
                             double xDelta, double yDelta) {
  if (numberXValues < 1)
    return " Number of x values must be positive";
  if (numberYValues < 1)
    return " Number of y values must be positive";
  if (UpperBound(zvalues) < 1)
    return " Number of z values must be positive";
  // Only zero is refused; a negative delta passes.
  if (xDelta == 0)
    return " xDelta must be nonzero";
  if (yDelta == 0)
    return " yDelta must be nonzero";
  return {};
}

void checkGridSetup(long numberXValues, long numberYValues, const std::vector<double> &zvalues, double xDelta,
                    double yDelta) {
  const std::string problem = GridSetupProblem(numberXValues, numberYValues, zvalues, xDelta, yDelta);
  if (!problem.empty())
    Oxel3DErrors::RaiseControlError(ERR_ILLEGAL_GRID_SETUP_PARAMETER, kSource, problem);
}

void checkValueArray(int dimensions, long upperBound, const std::string &name, long blockCount) {
  checkArray(dimensions, upperBound, name, blockCount);
}

void checkIncludeArray(int dimensions, long upperBound, long blockCount) {
  checkArray(dimensions, upperBound, "Include", blockCount);
}

} // namespace oxel::Oxel3DGridChecks
