/*
 * Reduces a list of cross-validation errors to their mean, mean absolute and mean squared value in
 * one pass, and counts the samples without an estimate. The value -1e20 marks such a sample in the
 * list and also stands for a mean that cannot be formed.
 */
#include "main/core/clsCrossValidationInformation.h"

#include <cmath>

void clsCrossValidationInformation::CalculateErrorSummaries(const std::vector<double> &errors) {
  constexpr double kMissing = -1e20;
  if (errors.size() <= 1) {
    mvarMean = mvarAbsoluteMeanError = mvarMeanSquaredError = kMissing;
    return;
  }
  double sum = 0, absolute = 0, squared = 0;
  long estimated = 0, unestimated = 0;
  // Entry 0 is not a sample. For entries 1, -3 and -1e20 from index 1 on, the mean is -1, the
  // absolute mean 2, the squared mean 5, and one point is unestimated.
  for (size_t i = 1; i < errors.size(); ++i) {
    const double e = errors[i];
    if (e == kMissing) {
      ++unestimated;
      continue;
    }
    sum += e;
    absolute += std::fabs(e);
    squared += e * e;
    ++estimated;
  }
  mvarUnestimatedPoints = unestimated;
  // The means are those of the estimated samples: unestimated and left-out samples carry no
  // error to average.
  if (estimated == 0) {
    mvarMean = mvarAbsoluteMeanError = mvarMeanSquaredError = kMissing;
    return;
  }
  // Positive and negative errors cancel in this mean but not in the two below.
  mvarMean = sum / static_cast<double>(estimated);
  mvarAbsoluteMeanError = absolute / static_cast<double>(estimated);
  mvarMeanSquaredError = squared / static_cast<double>(estimated);
}
