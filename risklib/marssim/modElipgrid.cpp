#include "risklib/marssim/modElipgrid.h"

#include <cmath>

#include "platform/eslib/ESLib.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"

namespace modElipgrid {

namespace {

constexpr double kRandomAngle = 99;

// The message of an angle the grid does not allow; empty when it is allowed.
std::string AngleRefusal(double angle, double gridType) {
  if (angle == kRandomAngle)
    return {};
  if (gridType == 0)
    return angle > 45
               ? "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or between "
                 "0 and 45 degrees."
               : std::string();
  if (gridType == 1)
    return angle > 30 ? "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random or "
                        "between 0 and 30 degrees."
                      : std::string();
  return "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random.";
}

} // namespace

void CalculateProbabilityOfHittingHotSpot(double axisLength, double shape, double angle, double spacing,
                                          double gridType, double ratio, double &probability,
                                          std::string &message, bool &success) {
  success = false;
  const std::string refusal = AngleRefusal(angle, gridType);
  if (!refusal.empty()) {
    message = refusal + "\rPlease Try Again.";
    plova::Inform(message);
    return;
  }
  if (!(spacing > 0)) {
    message = "Error. Elipgrid X length not greater than zero.";
    plova::Inform(message);
    return;
  }
  // The library gives the probability of a miss; anything outside [0, 1] is its refusal.
  const double miss = eslib::dElipGridVB(axisLength, shape, angle, spacing, gridType + 1, 1 / ratio);
  if (!(miss >= 0 && miss <= 1))
    return;
  probability = 1 - miss;
  message =
      "Probability Hot Spot Will Be Hit: " + vbrt::GeneralNumber(vbrt::Round(100 * probability, 2)) + " %";
  success = true;
}

} // namespace modElipgrid
