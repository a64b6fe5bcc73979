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

TEST(HotSpotProbability, AnglesTheGridDoesNotAllowAreRefused) {
  const struct {
    double angle, gridType;
    const char *refusal; // nullptr: allowed
  } cases[] = {
      {45, 0, nullptr},
      {99, 0, nullptr},
      {46, 0,
       "Error: For a Square Grid, the Hot Spot Degree Angle must be either Random or between 0 and 45 "
       "degrees."},
      {30, 1, nullptr},
      {31, 1,
       "Error: For a Triangular Grid, the Hot Spot Degree Angle must be either Random or between 0 and 30 "
       "degrees."},
      {99, 2, nullptr},
      {0, 2, "Error: For a Rectangular Grid, the Hot Spot Degree Angle must be Random."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.angle);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    double probability = -1;
    std::string message;
    bool success = !c.refusal;
    modElipgrid::CalculateProbabilityOfHittingHotSpot(1, 0.5, c.angle, 3, c.gridType, 1, probability, message,
                                                      success);
    if (c.refusal) {
      EXPECT_FALSE(success);
      EXPECT_EQ(message, std::string(c.refusal) + "\rPlease Try Again.");
      EXPECT_DOUBLE_EQ(probability, -1);
      ASSERT_EQ(responder.promptTexts().size(), 1);
    } else {
      EXPECT_TRUE(success);
      EXPECT_GT(probability, 0);
      EXPECT_LE(probability, 1);
    }
  }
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
