// The length units of the 2D hot-spot design against their definitions: the international
// foot is 0.3048 m and the inch 0.0254 m exactly.
#include "main/core/ElipGridUnits.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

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

TEST(ElipGridUnits, ACodeThatIsNoUnitConvertsToZero) {
  EXPECT_EQ(elipgridunits::ConvertMetersToUnits(10, 7), 0);
  EXPECT_EQ(elipgridunits::ConvertUnitsToMeters(10, -999), 0);
}

} // namespace
