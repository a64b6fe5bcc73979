#include "risklib/marssim/modElipgrid.h"

#include <cmath>

#include "platform/eslib/ESLib.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"

namespace modElipgrid {

namespace {

constexpr double kRandomAngle = 99;

bool IsSquare(double gridType) {
  return gridType == 0;
}
bool IsTriangular(double gridType) {
  return gridType == 1;
}

// The message of an angle the grid does not allow; empty when it is allowed. The messages
// name the range from 0, and so does the rule.
std::string AngleRefusal(double angle, double gridType) {
  if (angle == kRandomAngle)
    return {};
  if (IsSquare(gridType))
    return angle > 45 || angle < 0
               ? "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or "
                 "between 0 and 45 degrees."
               : std::string();
  if (IsTriangular(gridType))
    return angle > 30 || angle < 0
               ? "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random "
                 "or between 0 and 30 degrees."
               : std::string();
  return "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random.\rPlease Try Again.";
}

// The geometry library's grid code: 1 square, 2 triangular, 3 rectangular (every other type).
double GridCode(double gridType) {
  return IsSquare(gridType) ? 1 : IsTriangular(gridType) ? 2 : 3;
}

bool Refuse(const std::string &text, std::string &message) {
  message = text;
  plova::Inform(message);
  return false;
}

} // namespace

void CalculateProbabilityOfHittingHotSpot(double axisLength, double shape, double angle, double spacing,
                                          double gridType, double ratio, double &probability,
                                          std::string &message, bool &success) {
  success = false;
  const std::string refusal = AngleRefusal(angle, gridType);
  if (!refusal.empty()) {
    Refuse(refusal, message);
    return;
  }
  if (!(spacing > 0)) {
    Refuse("Error. Elipgrid X length not greater than zero.", message);
    return;
  }
  // Only a rectangular grid has a ratio of its sides; the others may leave it unset.
  const bool rectangular = GridCode(gridType) == 3;
  if (rectangular && !(ratio > 0)) {
    Refuse("Error. The grid ratio of a rectangular grid must be greater than zero.", message);
    return;
  }
  // The library gives the probability of a miss; anything outside [0, 1] is its refusal.
  const double miss =
      eslib::dElipGridVB(axisLength, shape, angle, spacing, GridCode(gridType), rectangular ? 1 / ratio : 1);
  if (!(miss >= 0 && miss <= 1))
    return;
  probability = 1 - miss;
  message =
      "Probability Hot Spot Will Be Hit: " + vbrt::GeneralNumber(vbrt::Round(100 * probability, 2)) + " %";
  success = true;
}

} // namespace modElipgrid
