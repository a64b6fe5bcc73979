// The correlation plot producers: which directions and which column of the results they
// fill, the indicator and log choices, the supporting samples of a prior data set, and a
// failure that leaves the variograms and the cutoff as they were. The omnidirectional
// variogram is checked against a direct sum over all pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/producers/VariogramPlots.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace producertest;

namespace {

// Results hold kLags + 1 lags, nine here, because the lag centred at zero separation is kept too.
constexpr long kLags = 8;
constexpr double kLagLength = 4;

// Every azimuth (tolerance 90), lags of 4 with tolerance 2.
void Omnidirectional(clsVariographyDirection &d) {
  // A direction is in use once this is set. A test that calls this helper for neither direction
  // leaves nothing to compute.
  d.Parameterized = true;
  d.LagNumber = kLags;
  d.LagLength = kLagLength;
  d.LagTolerance = kLagLength / 2;
  d.HorizontalAngle = 0;
  // 90 degrees either side of azimuth 0 spans half the circle. A pair can be read from either end,
  // so this admits pairs of every bearing, and the huge bandwidths set no practical limit.
  d.HorizontalAngleTolerance = 90;
  d.HorizontalBandwidth = 1e20;
  d.ZAngleTolerance = 90;
  d.ZBandwidth = 1e20;
}

// The fields first gather sums over the pairs of one lag. The last loop of DirectVariogram turns
// distance and gamma into averages.
struct Lag {
  double distance = 0, gamma = 0;
  long pairs = 0;
};

// The semivariogram of every pair of distinct places within each lag's tolerance, summed
// directly; lag k (0..8) is centred at k times the lag length.
std::vector<Lag> DirectVariogram(const estimation::SampleArrays &s, const std::vector<double> &values) {
  std::vector<Lag> lags(kLags + 1);
  // Sample arrays count from 1 and element 0 is a placeholder. Starting j after i takes each pair
  // once; a full double loop would double the pair counts.
  for (long i = 1; i <= s.Count(); ++i)
    for (long j = i + 1; j <= s.Count(); ++j) {
      const double h = std::hypot(s.eastings[std::size_t(i)] - s.eastings[std::size_t(j)],
                                  s.northings[std::size_t(i)] - s.northings[std::size_t(j)]);
      const double d = values[std::size_t(i)] - values[std::size_t(j)];
      // Places that coincide (h = 0) are left out, even of lag 0. Both ends of the tolerance are
      // included and the loop does not stop at the first match, so a pair exactly 6 apart counts
      // in lag 1 (|6 - 4| = 2) and in lag 2 (|6 - 8| = 2).
      for (long k = 0; k <= kLags; ++k)
        if (h > 0 && std::abs(h - double(k) * kLagLength) <= kLagLength / 2) {
          lags[std::size_t(k)].distance += h;
          // Half the squared difference: values 3 and 7 add 16 / 2 = 8.
          lags[std::size_t(k)].gamma += d * d / 2;
          ++lags[std::size_t(k)].pairs;
        }
    }
  // A lag without pairs keeps its zeros, which avoids a division by zero and makes ExpectColumn
  // demand zeros there.
  for (auto &lag : lags)
    if (lag.pairs > 0) {
      lag.distance /= double(lag.pairs);
      lag.gamma /= double(lag.pairs);
    }
  return lags;
}

// The kept lags 1..9 are the lags centred at 0, 4, ..., 32.
void ExpectColumn(const modGeneralModeling::VariogramResults &r, long c, long d,
                  const std::vector<Lag> &expected) {
  // c is the cutoff number and d the direction, 1 for major and 2 for minor. A failed ASSERT
  // leaves only this helper, so the calling test goes on.
  ASSERT_EQ(r.counts.at(std::size_t(c)).at(std::size_t(d)), kLags + 1);
  for (long k = 0; k <= kLags; ++k) {
    const auto &lag = expected[std::size_t(k)];
    const auto at = [&](const auto &array) {
      // The direct lags count from 0 and the stored ones from 1, hence k + 1.
      return array.at(std::size_t(c)).at(std::size_t(d)).at(std::size_t(k + 1));
    };
    EXPECT_EQ(at(r.numberOfPairs), lag.pairs) << "lag " << k;
    EXPECT_NEAR(at(r.lagDistances), lag.distance, 1e-9 * lag.distance) << "lag " << k;
    // The 1 added to gamma keeps some absolute tolerance when gamma is 0, as in a lag whose pairs
    // all have equal indicators.
    EXPECT_NEAR(at(r.variogramValues), lag.gamma, 1e-9 * (1 + lag.gamma)) << "lag " << k;
  }
}

class VariogramPlots : public ::testing::Test {
protected:
  void SetUp() override {
    cutoff.Cutoff = 0;
    variograms.Size(kLags);
    // 77 is a marker no computed count here equals (a filled column has 9), so a test can tell an
    // untouched column from a filled one.
    variograms.counts[3][1] = 77;
    variograms.counts[0][1] = 77;
    // Starts from a filled picture so that ExpectUnchanged can show that a call left it alone.
    results = EarlierPicture();
  }
  void Plot(PictureFixture &f, long cutoffNumber) {
    success = modGeneralModeling::DevelopCorrelationPlot(f.Inputs(), cutoffNumber, cutoff, options,
                                                         variograms, results, f.errors);
  }

  clsVariographyCutoff cutoff;
  modGeneralModeling::VariogramPlotOptions options;
  modGeneralModeling::VariogramResults variograms;
  producers::PictureResults results;
  bool success = false;
  forms::ScriptedResponder responder;
  // Declared after responder because members are initialised in declaration order and this one is
  // built from it.
  forms::ScopedResponder scope{responder};
};

TEST_F(VariogramPlots, OnlyTheMinorDirectionOfTheCutoffColumnIsFilledWithIndicators) {
  PictureFixture f(3);
  // Only the minor direction is set up, so column 3 may change at direction 2 but not at direction
  // 1, where the marker stands.
  Omnidirectional(cutoff.Minor);
  cutoff.setIndicatorVariogram(true);
  cutoff.Cutoff = 9;
  f.logNormal = true; // never applied to an indicator cutoff
  Plot(f, 3);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(variograms.counts[3][1], 77) << "the major direction keeps its count";
  std::vector<double> indicators(f.samples.values.size(), 0.0);
  // The indicator is 1 at or below the cutoff, so a value of exactly 9 gives 1. The Bayesian plot
  // below uses the opposite sense, 1 strictly above its threshold.
  for (std::size_t i = 1; i < indicators.size(); ++i)
    indicators[i] = f.samples.values[i] <= 9 ? 1.0 : 0.0;
  ExpectColumn(variograms, 3, 2, DirectVariogram(f.samples, indicators));
  EXPECT_EQ(cutoff.Minor.NumOfLags(), kLags + 1);
  EXPECT_EQ(results.dataIncluded.size(), f.samples.values.size());
}

TEST_F(VariogramPlots, DataCutoffIsLoggedUnderTheLogNormalChoice) {
  PictureFixture f(3);
  Omnidirectional(cutoff.Major);
  f.logNormal = true;
  Plot(f, 0);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  std::vector<double> logs(f.samples.values.size(), 0.0);
  // Natural logarithms, starting at 1 because the placeholder 0 has no finite logarithm.
  for (std::size_t i = 1; i < logs.size(); ++i)
    logs[i] = std::log(f.samples.values[i]);
  ExpectColumn(variograms, 0, 1, DirectVariogram(f.samples, logs));
}

TEST_F(VariogramPlots, NoDirectionInUseComputesNothing) {
  PictureFixture f(3);
  const auto before = variograms.counts;
  Plot(f, 0);
  EXPECT_EQ(f.errors.ErrorID(), 0);
  // Having nothing to compute counts as success, with no error reported.
  EXPECT_TRUE(success);
  EXPECT_EQ(variograms.counts, before);
  ExpectUnchanged(results);
}

TEST_F(VariogramPlots, TooFewDataKeepTheVariogramsAndTheCutoff) {
  PictureFixture f(3);
  // Two samples, one fewer than the minimum of 3 for variography.
  f.samples = estimationtest::MakeSamples({{1, 1, 0, 2}, {5, 5, 0, 3}});
  Omnidirectional(cutoff.Major);
  cutoff.Nugget = 0.7;
  // With a fit requested, an unchanged nugget shows that the failure came before any fit was
  // stored.
  options.autofitRequested = true;
  const auto before = variograms.counts;
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  Plot(f, 0);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  // Each level appends its name to the location it was given, so the path reads from the caller
  // down to the step that failed.
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick\\DevelopCorrelationPlot\\VariogramModel");
  EXPECT_FALSE(success);
  EXPECT_EQ(variograms.counts, before);
  EXPECT_EQ(cutoff.Nugget, 0.7);
  EXPECT_EQ(cutoff.Major.NumOfLags(), 0);
  ExpectUnchanged(results);
}

// A refusal of the variography reaches the analyst once, where it arises; the producer and
// the second direction add nothing to it.
TEST_F(VariogramPlots, ARefusalOfTheVariographyIsToldOnce) {
  struct Case {
    const char *name;
    std::function<void(PictureFixture &)> change;
    std::string told;
  };
  const Case cases[] = {
      {"too few data",
       [](PictureFixture &f) {
         f.samples = estimationtest::MakeSamples({{1, 1, 0, 2}, {5, 5, 0, 3}});
       },
       "Not enough data to perform variography. Need a minimum of 3 data points."},
      {"too many lags", [this](PictureFixture &) { cutoff.Major.LagNumber = cutoff.Minor.LagNumber = 10001; },
       "The number of lags (10001) is above the limit of 10000 lags. Enter at most 10000 lags and try "
       "again."},
  };
  for (const Case &c : cases) {
    // A new recorder for each case, so that told holds the messages of this case alone.
    kova::test::FakeAnalystPrompts prompts;
    PictureFixture f(3);
    Omnidirectional(cutoff.Major);
    Omnidirectional(cutoff.Minor);
    options.autofitRequested = true;
    // Must follow the Omnidirectional calls, which set LagNumber to 8 and would overwrite the
    // 10001 of the second case. They also restore the shared cutoff between cases.
    c.change(f);
    Plot(f, 0);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_FALSE(success) << c.name;
    // Comparing the whole list checks the count as well as the text: both directions are in use,
    // yet one message is expected.
    EXPECT_EQ(prompts.told, std::vector<std::string>{c.told}) << c.name;
  }
}

// The fit takes the choices the plot was given: with no model allowed the variography
// library fits nothing and the cutoff stays as it was; with the exponential model allowed
// the cutoff gets a fitted structure of that model.
TEST_F(VariogramPlots, TheFitFollowsTheChoicesItIsGiven) {
  for (const bool exponentialAllowed : {false, true}) {
    kova::test::FakeAnalystPrompts prompts;
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    PictureFixture f(3);
    // Each pass has its own cutoff, so a structure fitted in one pass cannot show up in the other.
    clsVariographyCutoff fitted;
    fitted.Cutoff = 0;
    Omnidirectional(fitted.Major);
    fitted.Nugget = 0.7;
    modGeneralModeling::VariogramPlotOptions fit = options;
    fit.autofitRequested = true;
    // The flag at index 2 allows the exponential model, and the fitted StructureID expected below
    // is 2 as well.
    fit.autofit.ModelFlags = {false, false, exponentialAllowed, false};
    success =
        modGeneralModeling::DevelopCorrelationPlot(f.Inputs(), 0, fitted, fit, variograms, results, f.errors);
    EXPECT_EQ(success, exponentialAllowed) << exponentialAllowed << " " << f.errors.ErrorDescription();
    if (exponentialAllowed) {
      EXPECT_EQ(fitted.CorrelationFirst.StructureID, 2);
    } else {
      EXPECT_EQ(f.errors.ErrorDescription(), "Invalid Output from variofit.dll");
      EXPECT_EQ(fitted.Nugget, 0.7);
    }
  }
}

TEST_F(VariogramPlots, NoIncludedSampleGivesTheNoDataReport) {
  PictureFixture f(3);
  Omnidirectional(cutoff.Major);
  cutoff.Major.UseOnlySelectedData = true;
  // Together with UseOnlySelectedData, an eastern limit of -1 leaves no sample included.
  f.layers->SiteBoundary()->setEastingMaximum(-1);
  Plot(f, 0);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.");
}

TEST_F(VariogramPlots, BayesianPlotUsesStrictIndicatorsOfTheSupportingSamples) {
  PictureFixture f(3);
  f.layers->SiteBoundary()->setEastingMaximum(40);
  modGeneralModeling::SupportingSamples supporting{f.samples, false};
  // Taking the threshold from a sample puts a value exactly on it, where > and >= would differ.
  const double threshold = f.samples.values[5];
  Omnidirectional(cutoff.Major);
  cutoff.Major.UseOnlySelectedData = true;
  // Starts with an unrelated sample, so the comparison below shows that the call replaces the
  // current samples instead of adding to them.
  estimation::SampleArrays current = estimationtest::MakeSamples({{0, 0, 0, 1}});
  std::vector<bool> flags;
  success = modGeneralModeling::DevelopBayesianCorrelationPlot(f.Inputs(), supporting, threshold, cutoff,
                                                               options, variograms, current, flags, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // The current samples are the included supporting samples, all flagged.
  estimation::SampleArrays inside = estimationtest::MakeSamples({});
  // Repeats the selection by hand: the limit of 40 is inclusive and sample order is kept, since
  // the values are compared element by element.
  for (long i = 1; i <= f.samples.Count(); ++i)
    if (f.samples.eastings[std::size_t(i)] <= 40) {
      inside.eastings.push_back(f.samples.eastings[std::size_t(i)]);
      inside.northings.push_back(f.samples.northings[std::size_t(i)]);
      inside.depths.push_back(0);
      inside.values.push_back(f.samples.values[std::size_t(i)]);
    }
  EXPECT_EQ(current.values, inside.values);
  // The flags have the length of the values, and the placeholder element 0 is flagged too.
  EXPECT_EQ(flags, std::vector<bool>(inside.values.size(), true));
  std::vector<double> indicators(inside.values.size(), 0.0);
  for (std::size_t i = 1; i < indicators.size(); ++i)
    indicators[i] = inside.values[i] > threshold ? 1.0 : 0.0;
  // A value equal to the threshold gives 0 and one above it gives 1; the leading 0 is the
  // placeholder.
  EXPECT_EQ(modGeneralModeling::IndicatorsAbove({0, threshold, threshold + 1}, threshold),
            (std::vector<double>{0, 0, 1}));
  ExpectColumn(variograms, 0, 1, DirectVariogram(inside, indicators));
}

} // namespace

namespace {

// A prior grid of 30 x 30 unit blocks; every seventh block has no stored probability.
std::vector<double> PriorProbabilities(long blocks) {
  // Element 0 is the placeholder. Block 13 gets 0.3 and block 10 gets 0, while block 14 gets
  // -1e20, the mark for no value.
  std::vector<double> p{0.0};
  for (long b = 1; b <= blocks; ++b)
    p.push_back(b % 7 == 0 ? -1e20 : double(b % 10) / 10);
  return p;
}

TEST(RandomEstimatedNodes, DrawsDistinctQualifyingBlocksOrTakesAllWhenTooFew) {
  PictureFixture f(3, 30, 30);
  const auto values = PriorProbabilities(900);
  std::vector<bool> qualifying(901, true);
  // Block 1 has a value (0.1), so only this flag can keep it from being picked. That leaves 900 -
  // 128 - 1 = 771 candidates for 200 draws.
  qualifying[1] = false;
  estimation::SampleArrays nodes;
  // A negative argument seeds the generator, which makes the draws repeatable.
  vbrt::Rnd(-5.0f);
  modGeneralModeling::PickRandomEstimatedNodes(200, values, qualifying, *f.settings, nodes);
  ASSERT_EQ(nodes.Count(), 200);
  std::set<std::pair<double, double>> places;
  for (long i = 1; i <= nodes.Count(); ++i) {
    const std::size_t at = std::size_t(i);
    places.insert({nodes.eastings[at], nodes.northings[at]});
    // Turns a block centre back into its number, eastings running fastest: (12.5, 2.5) gives 2 *
    // 30 + 12 + 1 = 73.
    const long block = long(nodes.northings[at] - 0.5) * 30 + long(nodes.eastings[at] - 0.5) + 1;
    EXPECT_NE(block, 1) << "not qualifying";
    EXPECT_NE(values[std::size_t(block)], -1e20);
    EXPECT_EQ(nodes.values[at], values[std::size_t(block)]);
    EXPECT_FALSE(qualifying[std::size_t(block)]) << "a picked block stops qualifying";
  }
  // The set merges equal places, so a block drawn twice would bring its size below 200.
  EXPECT_EQ(places.size(), 200u) << "distinct blocks";

  // 4 x 4 blocks: 14 with a value; all are taken, in block order.
  PictureFixture small(3, 4, 4);
  std::vector<bool> all(17, true);
  modGeneralModeling::PickRandomEstimatedNodes(200, PriorProbabilities(16), all, *small.settings, nodes);
  // Of the 16 blocks, 7 and 14 have no value. The nodes of the earlier call are replaced, not
  // added to.
  ASSERT_EQ(nodes.Count(), 14);
  EXPECT_EQ(nodes.eastings[1], 0.5);
  EXPECT_EQ(nodes.eastings[7], 3.5) << "block 8, after block 7 without a value";
}

TEST(SoftDataCorrelationPlot, VariogramOfThePriorsNodesOrTheReportWithoutStorage) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  PictureFixture f(3, 30, 30);
  f.layers->SiteBoundary()->setEastingMaximum(30);
  f.layers->SiteBoundary()->setNorthingMaximum(30);
  auto db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/soft.kvd");
  clsVariographyCutoff cutoff;
  Omnidirectional(cutoff.Major);
  // Left unsized on purpose of the check below: counts must still be empty after the refused call,
  // and the successful one has to size the arrays itself.
  modGeneralModeling::VariogramResults variograms;
  modGeneralModeling::VariogramPlotOptions options;
  bool success = false;
  success = modGeneralModeling::DevelopSoftDataCorrelationPlot(*db, "Prior", f.Inputs(), cutoff, options,
                                                               variograms, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1) << "no stored probabilities";
  EXPECT_TRUE(variograms.counts.empty());

  const auto probabilities = PriorProbabilities(900);
  bool ok = false;
  modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, probabilities, std::vector<double>(901, 0.01),
                                          {30, 30, 1});
  ASSERT_TRUE(ok);
  // Clears the error of the first call, so that the check for 0 below speaks of the second call
  // alone.
  f.errors.Reset();
  success = modGeneralModeling::DevelopSoftDataCorrelationPlot(*db, "Prior", f.Inputs(), cutoff, options,
                                                               variograms, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  // Column 0 holds the variogram of probabilities between 0 and 0.9.
  ASSERT_GT(variograms.counts[0][1], 0);
  // The ASSERT above matters here, because with no lags this loop would pass without checking
  // anything.
  for (long k = 1; k <= variograms.counts[0][1]; ++k) {
    EXPECT_GT(variograms.numberOfPairs[0][1][std::size_t(k)], 0) << k;
    // Two probabilities differ by at most 0.9, so no lag average can exceed half its square,
    // 0.405.
    EXPECT_LE(variograms.variogramValues[0][1][std::size_t(k)], 0.5 * 0.9 * 0.9) << k;
  }
}

} // namespace
