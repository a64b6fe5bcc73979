#include "main/model/modGeneralModeling.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(modGeneralModeling, WholeNumbersHaveNoFractionalPart) {
  const struct {
    double value;
    bool whole;
  } cases[] = {
      {0, true},        {7, true},      {-3, true},    {2147483647.0, true},
      {0.5, false},     {-2.25, false}, {1e-9, false}, {std::numeric_limits<double>::quiet_NaN(), false},
      {INFINITY, false}};
  for (const auto &c : cases)
    EXPECT_EQ(modGeneralModeling::ValueIsWholeNumber(c.value), c.whole) << c.value;
}

TEST(modGeneralModeling, IncludedPointsAreCopiedWithTheirCoordinates) {
  const std::vector<double> values{0, 1.5, 2.5, 3.5}, eastings{0, 10, 20, 30}, northings{0, 11, 21, 31},
      depths{0, 1, 2, 3};
  const std::vector<bool> included{false, true, false, true};
  std::vector<double> v, e, n, d;
  long count = -1;
  modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(values, eastings, northings, depths,
                                                                          included, v, e, n, d, true, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(v, (std::vector<double>{0, 1.5, 3.5}));
  EXPECT_EQ(e, (std::vector<double>{0, 10, 30}));
  EXPECT_EQ(n, (std::vector<double>{0, 11, 31}));
  EXPECT_EQ(d, (std::vector<double>{0, 1, 3}));

  // Without the restriction every point is copied; 2D data without depths give depth 0.
  modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(values, eastings, northings, {0},
                                                                          included, v, e, n, d, false, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(v, values);
  EXPECT_EQ(d, (std::vector<double>{0, 0, 0, 0}));
}

} // namespace
