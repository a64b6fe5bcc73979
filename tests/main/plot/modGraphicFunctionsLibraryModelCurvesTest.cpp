/*
 * Checks CalculateCorrelationModelCurves against values worked by hand. A cutoff holds a nugget
 * and two structures, and the function samples their sum at evenly spaced distances from 0 to a
 * given maximum. Distances and curve values count from 1, with curve 1 using the major range and
 * curve 2 the minor one. One test also ties the help page to the drawn curve, so the page and the
 * code have to change together.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "main/core/clsVariographyCutoff.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestPaths.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Structure id 1 is spherical, 2 exponential and 3 Gaussian, while -999 marks a structure that is
// not used.
clsCorrelationStructure Structure(double id, double contribution, double major, double minor) {
  clsCorrelationStructure s;
  s.StructureID = id;
  s.Contribution = contribution;
  s.MajorRange = major;
  s.MinorRange = minor;
  return s;
}

// The worked model of the correlation step's help page is the curve the step draws: a nugget
// of 0.05 and an exponential of 0.2 whose range 100 is the scale of exp(-h/a), worked by hand:
// 0.05 + 0.2 (1 - e^-1) = 0.176424 at 100 and 0.05 + 0.2 (1 - e^-3) = 0.240043 at 300.
TEST(CorrelationModelCurves, TheHelpsWorkedExponentialIsTheCurveDrawn) {
  clsVariographyCutoff cutoff;
  cutoff.Nugget = 0.05;
  cutoff.CorrelationFirst = Structure(2, 0.2, 100, 100);
  cutoff.CorrelationSecond.StructureID = -999;
  std::vector<std::vector<double>> values;
  std::vector<double> distances;
  // Four points over 300 lie 300 / 3 = 100 apart, so point 2 is at 100 and point 4 at 300.
  lib::CalculateCorrelationModelCurves(cutoff, 300, 4, values, distances, 1);
  ASSERT_DOUBLE_EQ(distances[2], 100);
  ASSERT_DOUBLE_EQ(distances[4], 300);
  EXPECT_NEAR(values[1][2], 0.176424, 1e-6);
  EXPECT_NEAR(values[1][4], 0.240043, 1e-6);
  // Reads the page from the source tree. If it cannot be opened the text stays empty, and each
  // phrase below is reported as not found.
  std::ifstream page(kova::test::SourceDir() + "/data/help/step-correlation.html");
  std::stringstream text;
  text << page.rdbuf();
  for (const char *worked :
       {"exp(&minus;h/a)", "nugget of 0.05", "contribution 0.2 and range 100", "= 0.1764", "= 0.2400"})
    EXPECT_NE(text.str().find(worked), std::string::npos) << worked;
}

TEST(CorrelationModelCurves, NestedStructuresAgainstHandWorkedValues) {
  clsVariographyCutoff cutoff;
  cutoff.Nugget = 0.5;
  cutoff.CorrelationFirst = Structure(1, 2, 40, 20);  // spherical
  cutoff.CorrelationSecond = Structure(2, 1, 10, 10); // exponential
  std::vector<std::vector<double>> values;
  std::vector<double> distances;
  lib::CalculateCorrelationModelCurves(cutoff, 50, 21, values, distances, 2);
  // There are 21 points plus the unused index 0. The step is 50 / 20 = 2.5, so point 5 lies at 4 x
  // 2.5 = 10.
  ASSERT_EQ(distances.size(), 22u);
  EXPECT_DOUBLE_EQ(distances[1], 0);
  EXPECT_DOUBLE_EQ(distances[21], 50);
  EXPECT_DOUBLE_EQ(values[1][1], 0.5) << "the nugget at distance 0";
  EXPECT_DOUBLE_EQ(values[2][1], 0.5);
  // Point 5 lies at 10: spherical 2 (1.5 x 0.25 - 0.5 x 0.25^3) = 0.734375, exponential
  // 1 - e^-1 = 0.6321205588.
  EXPECT_NEAR(values[1][5], 0.5 + 0.734375 + 0.6321205588285577, 1e-12);
  // On the minor curve the spherical range is 20: 2 (0.75 - 0.0625) = 1.375.
  EXPECT_NEAR(values[2][5], 0.5 + 1.375 + 0.6321205588285577, 1e-12);
  // Beyond the spherical range it adds exactly its contribution.
  EXPECT_NEAR(values[1][21], 0.5 + 2 + (1 - std::exp(-5.0)), 1e-12);
}

TEST(CorrelationModelCurves, GaussianAndUnusedStructures) {
  clsVariographyCutoff cutoff;
  cutoff.CorrelationFirst = Structure(3, 4, 10, 10);
  // The contribution of 100 would swamp the curve if the id -999 were not skipped.
  cutoff.CorrelationSecond = Structure(-999, 100, 1, 1);
  std::vector<std::vector<double>> values;
  std::vector<double> distances;
  lib::CalculateCorrelationModelCurves(cutoff, 20, 3, values, distances, 1);
  EXPECT_NEAR(values[1][2], 4 * (1 - std::exp(-1.0)), 1e-12) << "h = 10: 4 (1 - e^-1)";
  // Point 3 lies at 20, twice the range. The Gaussian squares the ratio, so the exponent is -4 and
  // not -2.
  EXPECT_NEAR(values[1][3], 4 * (1 - std::exp(-4.0)), 1e-12);
}

TEST(CorrelationModelCurves, ZeroExponentialRangeRaises) {
  clsVariographyCutoff cutoff;
  // The exponential divides the distance by its range, so a range of 0 must raise an error and not
  // put invalid numbers into the curve.
  cutoff.CorrelationFirst = Structure(2, 1, 0, 0);
  cutoff.CorrelationSecond = Structure(-999, 0, 0, 0);
  std::vector<std::vector<double>> values;
  std::vector<double> distances;
  EXPECT_THROW(lib::CalculateCorrelationModelCurves(cutoff, 10, 21, values, distances, 1), vbrt::RtError);
}

} // namespace
