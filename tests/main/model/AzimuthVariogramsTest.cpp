// The variograms of one direction at several azimuths from one pass over the pairs: each
// azimuth's lags against the single-direction routine turned to that azimuth, and the
// routine's refusals.
#include "main/model/AzimuthVariograms.h"
#include "main/core/clsErrorReport.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using modGeneralModeling::AzimuthVariograms;
using modGeneralModeling::VariogramDirection;

namespace {

// Holds the output of one variogram. The count starts at -1 so that a routine that never sets it
// cannot pass for one that found no lags.
struct Result {
  std::vector<double> distances, values;
  std::vector<long> pairs;
  long count = -1;
  long errorId = 0;
  std::string description;
};

// The direction used by all tests here, with azimuth left for the caller. A tolerance of half the
// lag length makes neighbouring lags meet: 12 + 6 = 18 = 24 - 6. The bandwidth dwarfs the 200-wide
// sample area, so only the angle limits pairs horizontally.
VariogramDirection Direction() {
  VariogramDirection d;
  d.lagCount = 8;
  d.lagLength = 12;
  d.lagTolerance = 6;
  d.horizontalTolerance = 15;
  d.horizontalBandwidth = 1e10;
  return d;
}

estimation::SampleArrays RandomSamples(int n) {
  // The fixed seed repeats the same samples on each run. Other standard libraries may draw other
  // numbers, which does no harm because both routines under comparison get the same samples.
  std::mt19937 rng(41);
  std::uniform_real_distribution<double> u(0.0, 200.0);
  std::vector<std::vector<double>> rows;
  for (int i = 0; i < n; ++i) {
    const double x = u(rng), y = u(rng);
    // Zero values in one corner, so that some lags may hold a value of 0.
    rows.push_back({x, y, 0, x < 30 && y < 30 ? 0.0 : std::sin(x / 20) + y / 90});
  }
  return estimationtest::MakeSamples(rows);
}

// The rose's pass over 73 azimuths refuses lags above the limit before it sizes its
// arrays for all of them.
TEST(AzimuthVariogramsTest, LagsAboveTheLimitAreRefusedForEveryAzimuth) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const auto s = estimationtest::MakeSamples({{0, 0, 0, 1}, {0, 12, 0, 3}, {0, 24, 0, 2}, {0, 36, 0, 5}});
  std::vector<double> angles;
  // Steps of 2.5 from 0 to 180 inclusive, which makes 73 angles.
  for (int k = 0; k <= 72; ++k)
    angles.push_back(2.5 * k);
  auto d = Direction();
  // One above the largest count accepted.
  d.lagCount = 10001;
  clsErrorReport errors;
  AzimuthVariograms pass;
  EXPECT_FALSE(
      pass.Compute(s.Count(), s.eastings, s.northings, s.depths, s.values, d, angles, 0, false, errors));
  EXPECT_FALSE(pass.Computed());
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(
      errors.ErrorDescription(),
      "The number of lags (10001) is above the limit of 10000 lags. Enter at most 10000 lags and try again.");
  // One prompt for the whole pass, not one for each of the 73 azimuths.
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

} // namespace

TEST(AzimuthVariogramsTest, EveryAzimuthKeepsTheLagsOfTheSingleDirectionRoutine) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const auto s = RandomSamples(700);
  // The angles lie 15 apart while the tolerance is 15 to either side, so one pair can belong to
  // several azimuths and the pass has to credit it to each. The last two reach the end of the half
  // circle and go beyond it.
  const std::vector<double> angles{0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180, 200};
  struct Case {
    // The four rows take each combination of the two keep flags once, two of them with the
    // indicator on and two with it off.
    bool keepEmpty, keepZero, indicator;
  } cases[] = {{true, true, false}, {false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.keepEmpty << c.keepZero << c.indicator);
    AzimuthVariograms pass;
    clsErrorReport errors;
    // The 0.5 and the indicator flag must equal those given to the single-direction routine below,
    // or the two results could not be compared.
    ASSERT_TRUE(pass.Compute(s.Count(), s.eastings, s.northings, s.depths, s.values, Direction(), angles, 0.5,
                             c.indicator, errors));
    EXPECT_EQ(pass.AngleCount(), angles.size());
    for (std::size_t k = 0; k < angles.size(); ++k) {
      Result mine, single;
      // The keep flags enter here and not in Compute, and one computed pass answers for each
      // azimuth by its index in the angle list.
      pass.KeepLags(k, mine.distances, mine.values, mine.count, mine.pairs, c.keepEmpty, c.keepZero, errors);
      VariogramDirection turned = Direction();
      turned.horizontalAngle = angles[k];
      // A separate report keeps a failure of the reference routine apart from one of the pass.
      clsErrorReport alone;
      modGeneralModeling::CalculateSingleVariogram(
          {s.Count(), s.eastings, s.northings, s.depths, s.values}, turned, 0.5, c.indicator,
          single.distances, single.values, single.count, single.pairs, c.keepEmpty, c.keepZero, alone);
      ASSERT_EQ(alone.ErrorID(), 0) << k;
      // Guards against an empty agreement: two results without lags would also be equal.
      EXPECT_GE(mine.count, 2) << k;
      EXPECT_EQ(mine.count, single.count) << k;
      // These vectors are compared exactly, without tolerance. A change to the order in which
      // either routine adds up its pairs can alter the last digits and fail here.
      EXPECT_EQ(mine.distances, single.distances) << k;
      EXPECT_EQ(mine.values, single.values) << k;
      EXPECT_EQ(mine.pairs, single.pairs) << k;
    }
    EXPECT_EQ(errors.ErrorID(), 0);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(AzimuthVariogramsTest, RefusalsNameTheVariogramRoutine) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Samples on a north-south line: pairs along azimuth 0, none across it at 90.
  const auto line = estimationtest::MakeSamples({{0, 0, 0, 1}, {0, 12, 0, 3}, {0, 24, 0, 2}, {0, 36, 0, 5}});
  const auto two = estimationtest::MakeSamples({{0, 0, 0, 1}, {0, 12, 0, 3}});
  const std::string tooFew = "Not enough data to perform variography. Need a minimum of 3 data points.";
  const std::string noPairs = "No paired points were found for any lag under the given constraints.";
  struct Case {
    const char *what;
    const estimation::SampleArrays *samples;
    // Passed apart from the arrays, so a row can claim more samples than there are: 5 for a line
    // of 4.
    long sampleCount;
    bool computed;
    // Index into the azimuths {0, 90} given to Compute, not an angle.
    std::size_t angle;
    std::string description;
  } cases[] = {{"two samples", &two, 2, false, 0, tooFew},
               {"count beyond the arrays", &line, 5, false, 0, tooFew},
               {"along the line", &line, 4, true, 0, ""},
               {"across the line", &line, 4, true, 1, noPairs}};
  // The refusals come from two stages. Too few samples, or a count beyond the arrays, stop Compute
  // itself; an azimuth without pairs passes Compute and is refused only when KeepLags asks for it.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The responder outlives the rows, so its prompts are cleared to make the count below belong
    // to one row.
    responder.clear();
    clsErrorReport errors;
    // A known starting location shows both outcomes: a refusal appends the routine's name to it,
    // and a success leaves it as it was.
    errors.setErrorLocation("\\Home");
    AzimuthVariograms pass;
    const bool computed =
        pass.Compute(c.sampleCount, c.samples->eastings, c.samples->northings, c.samples->depths,
                     c.samples->values, Direction(), {0, 90}, 0, false, errors);
    EXPECT_EQ(computed, c.computed);
    EXPECT_EQ(pass.Computed(), c.computed);
    Result r;
    if (computed)
      pass.KeepLags(c.angle, r.distances, r.values, r.count, r.pairs, false, false, errors);
    EXPECT_EQ(errors.ErrorDescription(), c.description);
    EXPECT_EQ(errors.ErrorID(), c.description.empty() ? 0 : -1);
    EXPECT_EQ(errors.ErrorLocation(), c.description.empty() ? "\\Home" : "\\Home\\CalculateSingleVariogram");
    EXPECT_EQ(responder.promptTexts().size(), c.description.empty() ? 0 : 1);
    // Four samples 12 apart give distances 12, 24 and 36, so three of the eight lags hold pairs
    // and the empty ones are dropped.
    if (c.description.empty()) {
      EXPECT_EQ(r.count, 3);
    }
  }
}
