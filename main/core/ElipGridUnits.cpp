/*
 * Converts lengths to and from metres, so going between two other units takes both calls: 10 feet
 * become 3.048 metres, then about 120 inches. Codes are compared exactly, so 1.5 gives 0 like an
 * unknown code.
 */
#include "main/core/ElipGridUnits.h"

namespace elipgridunits {

namespace {

constexpr double kFeetPerMeter = 3.28083989501312;
constexpr double kInchesPerMeter = 39.3700787401574;
constexpr double kMetersPerFoot = 0.3048;
constexpr double kMetersPerInch = 0.0254;

} // namespace

double ConvertMetersToUnits(double meters, double unitCode) {
  if (unitCode == 0)
    return meters;
  if (unitCode == 1)
    return meters * kFeetPerMeter;
  if (unitCode == 2)
    return meters * kInchesPerMeter;
  return 0;
}

double ConvertUnitsToMeters(double length, double unitCode) {
  if (unitCode == 0)
    return length;
  if (unitCode == 1)
    return length * kMetersPerFoot;
  if (unitCode == 2)
    return length * kMetersPerInch;
  return 0;
}

} // namespace elipgridunits
