/*
 * Gives the value at x on the line through two points, returning the end ordinates exactly.
 */
#include "main/model/modGeneralModeling.h"

namespace modGeneralModeling {

double InterpolateLinearly(double x1, double x2, double y1, double y2, double x) {
  if (x == x2)
    return y2;
  if (x == x1)
    return y1;
  if (x1 == x2)
    return (y1 + y2) / 2;
  return y2 + (y2 - y1) / (x2 - x1) * (x - x2);
}

} // namespace modGeneralModeling
