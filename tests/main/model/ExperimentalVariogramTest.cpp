// Experimental variograms through the variography library against gstat's, computed by
// tests/reference/gstat/variogram_reference.R: variogram(v ~ 1, boundaries = c(0, 4 *
// (0:10 + 0.5))) omnidirectional, with alpha = 30, tol.hor = 22.5, and of I(v <= 9).
#include "main/model/ExperimentalVariogram.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

// One row of the reference table: how many pairs a lag holds, their distance, and the gamma value
// the computed result is compared with.
struct ReferenceLag {
  long pairs;
  double distance, gamma;
};

// Opens the CSV again on each call, drops the header line and keeps the rows whose first cell
// equals kind, in file order. That order matters because the caller matches rows to computed lags
// by position. If the file cannot be opened the list comes back empty, and the comparison of
// counts then has nothing to match.
std::vector<ReferenceLag> ReferenceLags(const std::string &kind) {
  std::ifstream in(FixturePath("gstat_variograms.csv"));
  std::string line;
  std::getline(in, line);
  std::vector<ReferenceLag> lags;
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string k, np, dist, gamma;
    std::getline(cells, k, ',');
    std::getline(cells, np, ',');
    std::getline(cells, dist, ',');
    std::getline(cells, gamma, ',');
    // Numbers are converted for matching rows only; std::stol and std::stod throw on a cell that
    // holds no number.
    if (k == kind)
      lags.push_back({std::stol(np), std::stod(dist), std::stod(gamma)});
  }
  return lags;
}

struct VariogramCase {
  const char *kind;
  double angle, tolerance;
  bool indicator;
};

TEST(CalculateSingleVariogramTest, MatchesGstatVariogramsLagByLag) {
  // A tolerance of 90 degrees to either side admits every direction, so the angle of 0 has no
  // effect there. With 30 and 22.5 only pairs heading between 7.5 and 52.5 degrees, or the
  // reverse, count.
  const VariogramCase cases[] = {{"omni", 0, 90, false}, {"dir30", 30, 22.5, false}, {"ind9", 0, 90, true}};
  const auto s = ReferenceSamples();
  for (const auto &c : cases) {
    modGeneralModeling::VariogramDirection d;
    // Lag k is centred on 4k and reaches 2 to either side, so lag 1 spans 2 to 6 and lag 10 spans
    // 38 to 42, the same edges as the reference boundaries.
    d.lagCount = 10;
    d.lagLength = 4;
    d.lagTolerance = 2;
    d.horizontalAngle = c.angle;
    d.horizontalTolerance = c.tolerance;
    std::vector<double> distances, values;
    std::vector<long> pairs;
    long count = 0;
    clsErrorReport errors;
    // The cutoff of 9 is passed in all three cases, but only the case with the indicator flag is
    // compared with the variogram of I(v <= 9).
    modGeneralModeling::CalculateSingleVariogram({s.Count(), s.eastings, s.northings, s.depths, s.values}, d,
                                                 9, c.indicator, distances, values, count, pairs, false,
                                                 false, errors);
    ASSERT_EQ(errors.ErrorID(), 0) << c.kind;
    const auto expected = ReferenceLags(c.kind);
    // This has to stop the test on a mismatch, because the loop below indexes the results by the
    // length of the reference list.
    ASSERT_EQ(count, long(expected.size())) << c.kind;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // The results are filled from index 1 while the reference list starts at 0, hence the shift.
      // Pair counts must agree exactly; distance and gamma may differ by a relative 1e-10, which
      // is 4e-10 at a distance of 4.
      EXPECT_EQ(pairs[i + 1], expected[i].pairs) << c.kind << " lag " << i + 1;
      EXPECT_NEAR(distances[i + 1], expected[i].distance, 1e-10 * expected[i].distance) << c.kind;
      EXPECT_NEAR(values[i + 1], expected[i].gamma, 1e-10 * expected[i].gamma) << c.kind;
    }
  }
}

TEST(CalculateSingleVariogramTest, FewerThanThreeSamplesOrOneLagAreRefused) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const auto two = MakeSamples({{0, 0, 0, 1}, {1, 0, 0, 2}});
  const auto line = MakeSamples({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 4}});
  modGeneralModeling::VariogramDirection d;
  d.lagCount = 2;
  d.lagLength = 1;
  d.lagTolerance = 0.5;
  struct Case {
    const estimation::SampleArrays *samples;
    double lagLength;
    const char *message;
  } cases[] = {{&two, 1, "Not enough data to perform variography. Need a minimum of 3 data points."},
               // Lags of 10: every pair falls in the first lag around distance 0.
               {&line, 10, "No paired points were found for any lag under the given constraints."}};
  for (const auto &c : cases) {
    // Half a lag as tolerance makes neighbouring lags meet. For the lag of 10 the first full lag
    // spans 5 to 15, while the three samples on the line are only 1, 1 and 2 apart.
    d.lagLength = c.lagLength;
    d.lagTolerance = c.lagLength / 2;
    std::vector<double> distances, values;
    std::vector<long> pairs;
    long count = 0;
    clsErrorReport errors;
    modGeneralModeling::CalculateSingleVariogram(
        {c.samples->Count(), c.samples->eastings, c.samples->northings, c.samples->depths, c.samples->values},
        d, 0, false, distances, values, count, pairs, true, true, errors);
    EXPECT_EQ(errors.ErrorID(), -1);
    EXPECT_EQ(errors.ErrorDescription(), c.message);
    // Both refusals come after the sizing: 2 lags + 4, plus the slot at index 0, makes 7.
    EXPECT_EQ(distances.size(), 7u); // resized to nlag + 4
  }
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

// Lags above the limit of 10,000 are refused with a message naming it, before the result
// lists or the library's arrays are sized (10^7 lags asked for about 30 GB); the limit
// itself is computed.
TEST(CalculateSingleVariogramTest, LagsAboveTheLimitAreRefusedBeforeAnythingIsSized) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Four samples pass the minimum of three, and their spacings of 1 and more reach the lags of
  // length 1, so the run at the limit can succeed.
  const auto samples = MakeSamples({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 4}, {3, 1, 0, 3}});
  modGeneralModeling::VariogramDirection d;
  d.lagLength = 1;
  d.lagTolerance = 0.5;
  for (long lags : {10000000L, 10001L, 10000L}) {
    d.lagCount = lags;
    std::vector<double> distances, values;
    std::vector<long> pairs;
    long count = 0;
    clsErrorReport errors;
    modGeneralModeling::CalculateSingleVariogram(
        {samples.Count(), samples.eastings, samples.northings, samples.depths, samples.values}, d, 0, false,
        distances, values, count, pairs, true, true, errors);
    if (lags == 10000) {
      EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
      EXPECT_EQ(distances.size(), 10005u);
      continue;
    }
    EXPECT_EQ(errors.ErrorID(), -1) << lags;
    EXPECT_EQ(errors.ErrorDescription(), "The number of lags (" + std::to_string(lags) +
                                             ") is above the limit of 10000 lags. Enter at most 10000 lags "
                                             "and try again.");
    // Still empty, unlike the refusals for too little data, which leave sized lists behind.
    EXPECT_TRUE(distances.empty()) << lags;
  }
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

} // namespace
