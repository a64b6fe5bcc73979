// The tick labels of an axis: the axis's number format, with the fewest added decimal places
// where the format alone would show two ticks alike.
#include <gtest/gtest.h>

#include "main/plot/modGraphicFunctionsLibrary.h"

namespace {

using Labels = std::vector<std::string>;

// Each case cuts its range into `ticks` equal steps and expects ticks + 1 labels, both ends
// included. In the fourth case, 0 to 0.2 in 4 steps of 0.05, "0.#" alone would round 0.05 to one
// place and collide with a neighbour, so one place is added.
TEST(AxisTickLabels, TellEveryTickApartWithTheFewestAddedDigits) {
  struct Case {
    const char *what;
    double minimum, maximum;
    // The number of steps, not of labels: 6 over 0 to 3 gives steps of 0.5 and seven labels.
    long ticks;
    const char *format;
    Labels labels;
  } cases[] = {
      {"the Beta density's one-digit picture: 1.5 and 2 would both be 2.e0",
       0,
       3,
       6,
       "#.e-##",
       {".0e0", "5.0e-1", "1.0e0", "1.5e0", "2.0e0", "2.5e0", "3.0e0"}},
      {"ticks the picture tells apart keep it", 0, 3, 3, "#.e-##", {".e0", "1.e0", "2.e0", "3.e0"}},
      {"the Beta density's x picture", 0, 1, 5, "0.#", {"0.", "0.2", "0.4", "0.6", "0.8", "1."}},
      {"a fixed picture gets a decimal place", 0, 0.2, 4, "0.#", {"0.0", "0.05", "0.1", "0.15", "0.2"}},
      {"a named format gets the places it needs",
       1000,
       1000.01,
       2,
       "Standard",
       {"1,000.000", "1,000.005", "1,000.010"}},
      {"a picture without a point", 0, 1, 2, "0", {"0.0", "0.5", "1.0"}},
      {"a format with no digits to add falls back to the general form", 0, 1, 2, "\"x\"0", {"0", "0.5", "1"}},
  };
  // Whole vectors are compared, so a missing or extra label fails as well as a wrong digit.
  for (const Case &c : cases)
    EXPECT_EQ(modGraphicFunctionsLibrary::AxisTickLabels(c.minimum, c.maximum, c.ticks, c.format), c.labels)
        << c.what;
}

} // namespace
