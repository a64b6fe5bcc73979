#include "risklib/marssim/modElipgrid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(HotSpotProbability, ACircleOfTheCellsAreaOnASquareGrid) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const double pi = 4 * std::atan(1.0), g = 4, r = std::sqrt(g / pi), spacing = std::sqrt(g);
  // R: (pi*R^2 - 4*(R^2*acos(L/(2*R)) - L/2*sqrt(R^2 - L^2/4)))/L^2 = 0.9094540312
  const double closedForm = (pi * r * r - 4 * (r * r * std::acos(spacing / (2 * r)) -
                                               spacing / 2 * std::sqrt(r * r - spacing * spacing / 4))) /
                            (spacing * spacing);
  double probability = 0;
  std::string message;
  bool success = false;
  modElipgrid::CalculateProbabilityOfHittingHotSpot(r, 1, 0, spacing, 0, 1, probability, message, success);
  ASSERT_TRUE(success);
  EXPECT_NEAR(probability, closedForm, 1e-6);
  EXPECT_NEAR(closedForm, 0.9094540312, 1e-9);
  EXPECT_EQ(message, "Probability Hot Spot Will Be Hit: 90.95 %");
  EXPECT_TRUE(responder.records().empty());
}

// The design window's case: a round hot spot as large as the grid area G on a triangular
// grid of that area, spacing (4/3 G^2)^(1/4). Each node's hexagonal cell has the inradius
// L/2, and the circle of area G is cut by its six sides: the hit probability is the part of
// the cell the circle covers.
TEST(HotSpotProbability, AHotSpotOfTheGridAreaOnATriangularGrid) {
  const double pi = 4 * std::atan(1.0), g = 1711.1111, r = std::sqrt(g / pi);
  const double spacing = std::pow(4.0 / 3.0 * g * g, 0.25), a = spacing / 2;
  // R: G <- 1; a <- sqrt(G/(2*sqrt(3))); R <- sqrt(G/pi)
  //    (pi*R^2 - 6*(R^2*acos(a/R) - a*sqrt(R^2 - a^2)))/G = 0.9627671227
  const double covered = (pi * r * r - 6 * (r * r * std::acos(a / r) - a * std::sqrt(r * r - a * a))) / g;
  ASSERT_NEAR(covered, 0.9627671227, 1e-9);
  double probability = 0;
  std::string message;
  bool success = false;
  modElipgrid::CalculateProbabilityOfHittingHotSpot(r, 1, 99, spacing, 1, 0, probability, message, success);
  ASSERT_TRUE(success) << "a triangular grid needs no ratio";
  EXPECT_NEAR(probability, covered, 1e-6);
  EXPECT_EQ(message, "Probability Hot Spot Will Be Hit: 96.28 %");
}

TEST(HotSpotProbability, AnglesTheGridDoesNotAllowAreRefused) {
  const char *square =
      "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or between 0 "
      "and 45 degrees.";
  const char *triangular = "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random or "
                           "between 0 and 30 degrees.";
  const char *rectangular = "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random.\r"
                            "Please Try Again.";
  const struct {
    double angle, gridType;
    const char *refusal; // nullptr: allowed
  } cases[] = {
      {45, 0, nullptr},     {0, 0, nullptr},       {99, 0, nullptr}, {45.0001, 0, square},
      {100, 0, square},     {-1, 0, square},       {30, 1, nullptr}, {99, 1, nullptr},
      {31, 1, triangular},  {-0.5, 1, triangular}, {99, 2, nullptr}, {0, 2, rectangular},
      {45, 5, rectangular}, {99, 5, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " on grid type " + std::to_string(c.gridType));
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    double probability = -1;
    std::string message;
    bool success = !c.refusal;
    modElipgrid::CalculateProbabilityOfHittingHotSpot(1, 0.5, c.angle, 3, c.gridType, 1, probability, message,
                                                      success);
    if (c.refusal) {
      EXPECT_FALSE(success);
      EXPECT_EQ(message, c.refusal);
      EXPECT_DOUBLE_EQ(probability, -1);
      EXPECT_EQ(responder.promptTexts(), QStringList{QString(c.refusal)});
    } else {
      EXPECT_TRUE(success);
      EXPECT_GT(probability, 0);
      EXPECT_LE(probability, 1);
    }
  }
}

TEST(HotSpotProbability, ThreeQuartersOfACellIsHitThreeTimesInFour) {
  // A circle of radius R = G sqrt(0.75 / pi) < G / 2 on a square grid of spacing G covers
  // three quarters of a cell: the grid misses it with 0.25 and hits it with 0.75.
  const double pi = 4 * std::atan(1.0), g = 10, r = g * std::sqrt(0.75 / pi);
  double probability = 0;
  std::string message;
  bool success = false;
  modElipgrid::CalculateProbabilityOfHittingHotSpot(r, 1, 0, g, 0, 0, probability, message, success);
  ASSERT_TRUE(success) << "a square grid needs no ratio";
  EXPECT_NEAR(probability, 0.75, 1e-9);
  EXPECT_EQ(message, "Probability Hot Spot Will Be Hit: 75 %");
}

TEST(HotSpotProbability, EveryOtherGridTypeIsTheRectangularGrid) {
  double two = 0, five = 0;
  std::string message;
  bool success = false;
  modElipgrid::CalculateProbabilityOfHittingHotSpot(2, 0.5, 99, 4, 2, 2, two, message, success);
  ASSERT_TRUE(success);
  modElipgrid::CalculateProbabilityOfHittingHotSpot(2, 0.5, 99, 4, 5, 2, five, message, success);
  ASSERT_TRUE(success);
  EXPECT_EQ(two, five);
  EXPECT_GT(two, 0);
  EXPECT_LT(two, 1);
}

// The reciprocal of the ratio used to be taken for every grid, a ratio of 0 dividing by 0.
TEST(HotSpotProbability, ARectangularGridWithoutAPositiveRatioIsAFailure) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  for (double ratio : {0.0, -2.0}) {
    double probability = 0.4;
    std::string message;
    bool success = true;
    modElipgrid::CalculateProbabilityOfHittingHotSpot(2, 0.5, 99, 4, 2, ratio, probability, message, success);
    EXPECT_FALSE(success);
    EXPECT_DOUBLE_EQ(probability, 0.4);
    EXPECT_EQ(message, "Error. The grid ratio of a rectangular grid must be greater than zero.");
  }
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

// A spacing of 0 (a survey area or revised grid area of 0) used to come back as a certain hit.
TEST(HotSpotProbability, AGridWithoutSpacingIsAFailureNotACertainHit) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  for (double spacing : {0.0, -2.0}) {
    double probability = 0.4;
    std::string message;
    bool success = true;
    modElipgrid::CalculateProbabilityOfHittingHotSpot(1, 1, 0, spacing, 0, 1, probability, message, success);
    EXPECT_FALSE(success);
    EXPECT_DOUBLE_EQ(probability, 0.4);
  }
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Error. Elipgrid X length not greater than zero.",
                                                  "Error. Elipgrid X length not greater than zero."}));
}

TEST(HotSpotProbability, AHotSpotTheGeometryCannotSearchIsAFailure) {
  for (const double axis : {0.0, -1.0, std::nan("")}) {
    double probability = 0.4;
    std::string message;
    bool success = true;
    modElipgrid::CalculateProbabilityOfHittingHotSpot(axis, 1, 0, 2, 0, 1, probability, message, success);
    EXPECT_FALSE(success);
    EXPECT_DOUBLE_EQ(probability, 0.4);
  }
}

} // namespace
