#include "main/core/ElipGridUnits.h"

namespace elipgridunits {

namespace {

constexpr double kFeetPerMeter = 3.28083989501312;
constexpr double kInchesPerMeter = 39.3700787401574;
constexpr double kMetersPerFoot = 0.3048;
constexpr double kMetersPerInch = 0.0254;

bool IsAUnit(long unitCode) {
  return unitCode >= 0 && unitCode <= 2;
}

int Power(Dimension dimension) {
  return dimension == Dimension::Area ? 2 : dimension == Dimension::Length ? 1 : 0;
}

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

double Shown(double held, Dimension dimension, long unitCode) {
  if (!IsAUnit(unitCode))
    return held;
  for (int i = 0; i < Power(dimension); ++i)
    held = ConvertMetersToUnits(held, static_cast<double>(unitCode));
  return held;
}

double Held(double typed, Dimension dimension, long unitCode) {
  if (!IsAUnit(unitCode))
    return typed;
  for (int i = 0; i < Power(dimension); ++i)
    typed = ConvertUnitsToMeters(typed, static_cast<double>(unitCode));
  return typed;
}

} // namespace elipgridunits
