/*
 * Checks the beta density curve against R's values and against a point worked by hand. Reference
 * rows are read from a file and compared by index k, which stands for x = k / 99. Shapes below
 * zero must give a density of 0 at the points checked.
 */
#include "main/model/modGeneralModeling.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Reference {
  double alpha, beta;
  long k;
  double density;
};

// R's dbeta at x = k/99 (tests/fixtures/model/r_dbeta_curves.csv).
std::vector<Reference> RDensities() {
  std::ifstream in(kova::test::SourceDir() + "/tests/fixtures/model/r_dbeta_curves.csv");
  std::vector<Reference> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream row(line);
    Reference r{};
    char comma;
    row >> r.alpha >> comma >> r.beta >> comma >> r.k >> comma >> r.density;
    rows.push_back(r);
  }
  return rows;
}

TEST(BetaDistributionCurve, MatchesRsDensityIncludingLargeShapes) {
  const std::vector<Reference> rows = RDensities();
  // Guards against a missing or shortened file, with which the loop below would pass without
  // comparing anything.
  ASSERT_EQ(rows.size(), 5u * 98u);
  std::vector<double> x, density;
  double alpha = -1, beta = -1;
  for (const Reference &r : rows) {
    // The curve is calculated anew only when the shapes change, starting from a pair no row should
    // have, so rows of one pair should stand together.
    if (r.alpha != alpha || r.beta != beta) {
      alpha = r.alpha;
      beta = r.beta;
      modGeneralModeling::CalculateBetaDistributionCurve(x, density, alpha, beta);
      ASSERT_EQ(x.size(), 99u);
    }
    EXPECT_DOUBLE_EQ(x[static_cast<size_t>(r.k)], static_cast<double>(r.k) / 99.0);
    // Absolute up to a density of 1 and relative above it, as large shapes give high peaks.
    EXPECT_NEAR(density[static_cast<size_t>(r.k)], r.density, 1e-12 * std::max(1.0, r.density))
        << "alpha " << alpha << " beta " << beta << " k " << r.k;
  }
}

TEST(BetaDistributionCurve, HandWorkedPointAndNegativeShapes) {
  std::vector<double> x, density;
  modGeneralModeling::CalculateBetaDistributionCurve(x, density, 2, 3);
  // 12 x (1 - x)^2 at x = 1/3: 12 / 3 x 4 / 9 = 16 / 9.
  EXPECT_NEAR(density[33], 16.0 / 9.0, 1e-12);
  for (const auto &[a, b] : {std::pair{-1.0, 2.0}, std::pair{2.0, -0.5}}) {
    modGeneralModeling::CalculateBetaDistributionCurve(x, density, a, b);
    for (long k = 1; k <= 98; ++k)
      EXPECT_EQ(density[static_cast<size_t>(k)], 0.0) << a << " " << b << " k " << k;
  }
}

} // namespace
