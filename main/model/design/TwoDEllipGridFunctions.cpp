/*
 * Answers three of the hot spot questions by passing the design record to the numerical library
 * and turning its status and numbers into record fields and a result text. Each calculation first
 * checks the angle and the shape and returns on the first failure with ok false. The record stays
 * in site units; lengths are converted to display units only while the text is built. The text and
 * unit helpers at the end also serve the budget search.
 */
#include "main/model/design/TwoDEllipGridFunctions.h"

#include "main/core/ElipGridUnits.h"

#include <cmath>

#include "main/core/clsSampleDesignParameters.h"
#include "platform/eslib/ESLib.h"
#include "platform/vbrt/Format.h"

namespace modTwoDEllipGridFunctions {

namespace {

constexpr double kSquare = 1, kTriangular = 2, kRectangular = 3;
// This angle code stands for a random orientation and lies above both angle limits, so the limit
// checks must exempt it.
constexpr double kRandomAngle = 99;
const std::string kCr = "\r";

// The shapes the design record holds; thinner ellipses would make the geometry search
// over very many grid cells.
constexpr double kThinnestShape = 0.2;

std::string Text(double value) {
  return vbrt::GeneralNumber(value);
}

// Library probabilities outside 0..1 are not trusted as a miss.
double Bounded(double probability) {
  // A NaN fails both comparisons and passes through unchanged; 1.02 and -0.1 both become 1.
  return probability > 1 || probability < 0 ? 1 : probability;
}

// The constant false lets a check report and leave in one return statement.
bool Fail(std::string &message, bool &ok, const std::string &text) {
  message = text;
  ok = false;
  return false;
}

// The orientation each grid type can take; the probability of a rectangular grid only
// for a random orientation.
bool OrientationFits(const clsElipGrid &grid, bool probability, std::string &message, bool &ok) {
  const double angle = grid.Angle;
  if (grid.GridType == kSquare && angle > 45 && angle != kRandomAngle)
    return Fail(
        message, ok,
        "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or between 0 and 45 "
        "degrees.");
  if (grid.GridType == kTriangular && angle > 30 && angle != kRandomAngle)
    return Fail(
        message, ok,
        "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random or between 0 and "
        "30 degrees.");
  if (grid.GridType == kRectangular && probability && angle != kRandomAngle)
    return Fail(message, ok,
                "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random." + kCr +
                    "Please Try Again.");
  return true;
}

bool ShapeFits(const clsElipGrid &grid, std::string &message, bool &ok) {
  if (grid.Shape >= kThinnestShape && grid.Shape <= 1)
    return true;
  return Fail(message, ok, "Error: The hot spot shape must be from 0.2 to 1.");
}

bool Rectangular(const clsElipGrid &grid) {
  return grid.GridType == kRectangular;
}

} // namespace

void CalculateGridSizeForProbability(clsElipGrid &grid, const GridBox &box, const clsPolygonLevel *level,
                                     std::string &message, bool &ok) {
  ok = true;
  if (!OrientationFits(grid, false, message, ok) || !ShapeFits(grid, message, ok))
    return;
  double spacing = 0, actual = 0;
  // Ratio goes in as it stands here, while the other two library calls take its reciprocal. The
  // outputs spacing and actual are used only with the status kFound.
  const double status = eslib::dGridSizeReqVB(grid.AxisLength, grid.Shape, grid.Angle, grid.GridType,
                                              grid.Ratio, grid.Probability, spacing, actual);
  if (status != eslib::kFound) {
    Fail(message, ok,
         status == eslib::kShapeOrGoalOutOfRange
             ? "Error:  Try a larger Shape or a Smaller Probability"
             : "Error:  Grid Length and Number of Samples Could not be calculated");
    return;
  }
  // The nodes are counted on the unrounded spacing; the rounded one replaces it at the end.
  grid.XLength = spacing;
  grid.YLength = Rectangular(grid) ? spacing / grid.Ratio : spacing;
  bool counted = true;
  const long nodes = CountGridNodesInPolygons(grid.GridType, grid.XLength, box.width, box.west, grid.YLength,
                                              box.height, box.south, level, counted);
  if (!counted) {
    Fail(message, ok, "Error: The grid needed for this hot spot has too many nodes to lay over the site.");
    return;
  }
  actual = Bounded(actual);
  // Rounding comes before the unit conversion, and a rectangular grid's Y is derived from the
  // rounded X so that the ratio holds: 10.126 with ratio 0.5 gives 10.13 and 20.26.
  const double rounded = vbrt::Round(spacing, 2);
  message = "Grid Def Calculation Results" + kCr + " Approximate Number of Samples: " + Text(double(nodes)) +
            kCr + " Minimum Grid X length: " + LengthText(ConvertMetersToUnits(rounded, grid.UnitsXY));
  if (Rectangular(grid))
    message += kCr + "Minimum Grid Y length: " +
               LengthText(ConvertMetersToUnits(rounded / grid.Ratio, grid.UnitsXY));
  message += kCr + " Actual Probability: " + ProbabilityText(actual);
  grid.XLength = rounded;
  if (Rectangular(grid))
    grid.YLength = rounded / grid.Ratio;
}

void CalculateSmallestDetectableHotSpot(clsElipGrid &grid, std::string &message, bool &ok) {
  ok = true;
  if (!OrientationFits(grid, false, message, ok) || !ShapeFits(grid, message, ok))
    return;
  // The library measures a rectangular grid's angle from the northing axis.
  double angle = grid.Angle;
  // Angles below 91 are turned to their complement, 30 becoming 60; from 91 on the value is taken
  // as random and must not be subtracted from 90.
  if (Rectangular(grid))
    angle = angle >= 91 ? kRandomAngle : 90 - angle;
  double axis = 0, actual = 0;
  if (eslib::dGetSmallestAreaVB(grid.XLength, grid.Shape, angle, grid.GridType, 1 / grid.Ratio,
                                grid.Probability, axis, actual) != eslib::kFound) {
    Fail(message, ok, "Error in Hot Spot Calculation");
    return;
  }
  actual = Bounded(actual);
  message = "Hot Spot Calculation Results:" + kCr +
            "    Min Semi-Major Axis Length: " + LengthText(ConvertMetersToUnits(axis, grid.UnitsArea)) +
            kCr + "    Actual Probability: " + ProbabilityText(actual);
  grid.AxisLength = axis;
  // The ellipse area is pi * a * b with b = axis * Shape, pi coming from 4 * atan(1); axis 2 and
  // shape 0.5 give 6.28.
  grid.HotSpotArea = vbrt::Round(4 * std::atan(1.0) * axis * axis * grid.Shape, 2);
}

void CalculateProbabilityOfHittingHotSpot(clsElipGrid &grid, std::string &message, bool &ok) {
  ok = true;
  if (!OrientationFits(grid, true, message, ok) || !ShapeFits(grid, message, ok))
    return;
  double miss = eslib::dElipGridVB(grid.AxisLength, grid.Shape, grid.Angle, grid.XLength, grid.GridType,
                                   1 / grid.Ratio);
  // This test must come before the comparisons below, which are false for a NaN and would let it
  // reach the record.
  if (std::isnan(miss)) {
    Fail(message, ok,
         "Error: The probability cannot be calculated: the grid spacing and the hot spot axis must "
         "be greater than 0.");
    return;
  }
  // A miss probability above 1 is taken as 0, so the hit becomes 1; a negative miss, say -0.1,
  // gives 1.1 and is bounded to 1 as well.
  if (miss > 1)
    miss = 0;
  const double hit = Bounded(1 - miss);
  message = "Probability Hot Spot Will Be Hit: " + ProbabilityText(hit);
  grid.Probability = hit;
}

std::string ProbabilityText(double probability) {
  // Scaling comes before rounding, so the two decimals belong to the percentage: 0.12346 is
  // written as 12.35 %.
  return Text(vbrt::Round(probability * 100, 2)) + " %";
}

std::string LengthText(double length) {
  return Text(vbrt::Round(length, 2));
}

double ConvertMetersToUnits(double length, double unitCode) {
  return elipgridunits::ConvertMetersToUnits(length, unitCode);
}

double ConvertUnitsToMeters(double length, double unitCode) {
  return elipgridunits::ConvertUnitsToMeters(length, unitCode);
}

} // namespace modTwoDEllipGridFunctions
