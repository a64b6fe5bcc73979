// The length units of the 2D hot-spot design against their definitions: the international
// foot is 0.3048 m and the inch 0.0254 m exactly.
#include "main/core/ElipGridUnits.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using elipgridunits::Dimension;

TEST(ElipGridUnits, LengthsConvertByTheDefinitionsOfTheFootAndTheInch) {
  struct Case {
    double meters;
    double code;
    double inUnit;
  } cases[] = {{10, 0, 10}, {10, 1, 10 / 0.3048}, {2.54, 2, 100}, {1, 2, 1 / 0.0254}, {-3, 1, -3 / 0.3048}};
  for (const Case &c : cases) {
    EXPECT_NEAR(elipgridunits::ConvertMetersToUnits(c.meters, c.code), c.inUnit, 1e-12 * std::abs(c.inUnit))
        << c.meters << " " << c.code;
    EXPECT_NEAR(elipgridunits::ConvertUnitsToMeters(c.inUnit, c.code), c.meters, 1e-12 * std::abs(c.meters))
        << c.inUnit << " " << c.code;
  }
  EXPECT_EQ(elipgridunits::ConvertMetersToUnits(10, 1), 32.8083989501312);
}

TEST(ElipGridUnits, ACodeThatIsNoUnitConvertsToZeroButShowsTheHeldNumber) {
  EXPECT_EQ(elipgridunits::ConvertMetersToUnits(10, 7), 0);
  EXPECT_EQ(elipgridunits::ConvertUnitsToMeters(10, -999), 0);
  for (long code : {-999L, 3L, 7L}) {
    EXPECT_EQ(elipgridunits::Shown(10, Dimension::Length, code), 10) << code;
    EXPECT_EQ(elipgridunits::Held(10, Dimension::Area, code), 10) << code;
  }
}

TEST(ElipGridUnits, AreasScaleWithTheSquareOfTheLengthAndOtherNumbersNotAtAll) {
  // One square metre is 1 / 0.3048^2 square feet.
  EXPECT_NEAR(elipgridunits::Shown(1, Dimension::Area, 1), 1 / (0.3048 * 0.3048), 1e-12);
  EXPECT_NEAR(elipgridunits::Held(10000, Dimension::Area, 2), 10000 * 0.0254 * 0.0254, 1e-12);
  EXPECT_EQ(elipgridunits::Shown(0.5, Dimension::None, 1), 0.5);
  for (long code : {0L, 1L, 2L})
    for (Dimension d : {Dimension::Length, Dimension::Area})
      EXPECT_NEAR(elipgridunits::Held(elipgridunits::Shown(7.25, d, code), d, code), 7.25, 1e-12) << code;
}

} // namespace
