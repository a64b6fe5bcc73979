// The rose producers: the rose of the measured samples against gstat's directional
// variograms resampled as the rose does, which samples and values take part (selected
// data, logarithms, strict indicators, soft data of a prior), the status texts, and the
// failures that report exactly and leave the previous rose in place.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/clsSampleData.h"
#include "main/model/producers/RoseDiagrams.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/FeedbackRecorder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;
using modRoseDiagram::RoseInput;
using modRoseDiagram::RoseTable;

namespace {

// What the chooser answers by default. The finished rose has one row more, 13 rows numbered 0 to
// 12. It is a double because the chooser returns one.
constexpr double kIncrements = 12;

// Lags of 4 (tolerance 2), ten of them, 22.5 degrees either side, no band limit.
void RoseDirection(clsVariographyDirection &d) {
  d.Parameterized = true;
  d.LagNumber = 10;
  d.LagLength = 4;
  d.LagTolerance = 2;
  // The tests compare this angle after a run, so a producer that turns the direction while it
  // computes must put it back.
  d.HorizontalAngle = 33;
  d.HorizontalAngleTolerance = 22.5;
  d.HorizontalBandwidth = 1e20;
}

// Two rows of two entries, a shape that no computed rose of 13 rows has, so any overwriting shows
// in a plain comparison. The flags below serve the same end with just three entries.
const RoseTable kEarlierRose{{0, 7}, {0, 7}};
const std::vector<bool> kEarlierFlags{false, true, false};

// Holds the settings, the recorders and the outputs of the producers; the outputs start as an
// earlier picture so that a failure can be seen to leave them alone. The members are public
// because the failure cases change them through a reference to this class, which protected access
// would not allow from the derived test.
class RoseDiagrams : public ::testing::Test {
public:
  // Sets the direction and the cutoff only. The answer, the outputs and UseOnlySelectedData keep
  // what they hold, which matters where a test calls this again between cases.
  void SetUp() override {
    RoseDirection(cutoff.Major);
    cutoff.DirectionIndex = 0;
    cutoff.Cutoff = 0;
    rose.workFolder = folder.path().toStdString();
    // Takes the place of the dialog: checks the proposed 72, keeps a copy of the input and returns
    // the answer at once. The copies in asked are how the tests see which samples and values
    // reached the calculation.
    rose.chooser = [this](double initial, const RoseInput &input, clsVariographyDirection &) {
      EXPECT_EQ(initial, 72);
      asked.push_back(input);
      return answer;
    };
  }
  // Adds the fixture's recorder to the inputs, so that status texts of successive runs gather in
  // one list until a test clears it.
  producers::PictureInputs Inputs(PictureFixture &f) {
    producers::PictureInputs inputs = f.Inputs();
    inputs.status = &status;
    return inputs;
  }
  // Writes into the fixture's outputs without resetting them first; what a failing run leaves
  // there is therefore what stood before it.
  void Measured(PictureFixture &f) {
    ok = modGeneralModeling::DevelopRoseDiagram(Inputs(f), cutoff, rose, roseValues, flags, f.errors);
  }

  // Must be declared before the scope, which is built from a reference to it and is destroyed
  // first.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  QTemporaryDir folder;
  clsVariographyCutoff cutoff;
  modGeneralModeling::RoseSettings rose;
  RoseTable roseValues = kEarlierRose;
  std::vector<bool> flags = kEarlierFlags;
  bool ok = false;
  // A test sets this to -1 to act as a cancelled dialog.
  double answer = kIncrements;
  std::vector<RoseInput> asked;
  FeedbackRecorder status;
};

// The rounding of the rose table: six significant digits below 1, four decimals below
// 1000, two above.
double RoundingAllowance(double value) {
  // Half a unit of the last decimal kept: 0.005 for two decimals, 0.00005 for four. Values below 1
  // are rounded more finely still, at most 0.0000005 off, so the second bound covers them too.
  return std::abs(value) >= 1000 ? 5e-3 : 5e-5;
}

// Each reference row names an indicator kind, an azimuth row, a column and the expected value. The
// file holds both kinds, so each pass picks its own rows and compares them cell by cell with the
// produced table.
TEST_F(RoseDiagrams, RoseOfTheSamplesIsGstatsDirectionalVariogramsResampled) {
  const auto indicator = ReferenceColumn("gstat_rose.csv", "indicator");
  const auto azimuth = ReferenceColumn("gstat_rose.csv", "azimuth");
  const auto column = ReferenceColumn("gstat_rose.csv", "column");
  const auto value = ReferenceColumn("gstat_rose.csv", "value");
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind ? "indicator rose of v <= 9" : "rose of the values");
    PictureFixture f(3);
    cutoff.setIndicatorVariogram(kind == 1);
    cutoff.Cutoff = kind ? 9 : 0;
    Measured(f);
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    ASSERT_TRUE(ok);
    ASSERT_EQ(roseValues.size(), std::size_t(kIncrements) + 1);
    long compared = 0, beyond = 0;
    for (std::size_t r = 0; r < value.size(); ++r) {
      if (indicator[r] != kind)
        continue;
      const auto &row = roseValues.at(std::size_t(azimuth[r]));
      // 75 lag columns and the unused entry 0.
      ASSERT_EQ(row.size(), 76u);
      EXPECT_EQ(row[0], 0);
      const double actual = row.at(std::size_t(column[r]));
      // -1 marks a column beyond the last lag that the azimuth reaches. It is a marker and no
      // measurement, so it is compared exactly rather than within the rounding allowance.
      if (value[r] == -1) {
        ++beyond;
        EXPECT_EQ(actual, -1) << azimuth[r] << "," << column[r];
      } else {
        EXPECT_NEAR(actual, value[r], RoundingAllowance(value[r])) << azimuth[r] << "," << column[r];
      }
      ++compared;
    }
    // 13 azimuth rows of 75 columns are 975 cells. Without this count a short or empty reference
    // file would let the loop pass with little or nothing compared.
    EXPECT_EQ(compared, 13 * 75);
    // Makes sure that the branch for the marker was really taken.
    EXPECT_GT(beyond, 0) << "some azimuths end before the largest lag";
    EXPECT_EQ(cutoff.Major.HorizontalAngle, 33) << "the direction keeps its angle";
    ASSERT_EQ(flags.size(), f.samples.values.size());
    for (long i = 1; i <= f.samples.Count(); ++i) {
      const double e = f.samples.eastings[std::size_t(i)], n = f.samples.northings[std::size_t(i)];
      // A sample on the boundary itself counts as inside, on all four edges.
      EXPECT_EQ(flags[std::size_t(i)], e >= 0 && e <= kNx && n >= 0 && n <= kNy) << "inside the site: " << i;
    }
    EXPECT_TRUE(std::filesystem::exists(rose.workFolder / "Major.out"));
    EXPECT_TRUE(std::filesystem::exists(rose.workFolder / "Data.out"));
  }
  // The list is not cleared between the passes, so both runs show, each with its start and its
  // end.
  EXPECT_EQ(status.texts, (std::vector<std::string>{"Calculating . . .", "Ready . . .", "Calculating . . .",
                                                    "Ready . . ."}));
}

TEST_F(RoseDiagrams, OnlySelectedDataLeaveTheSamplesOutsideTheSiteOut) {
  PictureFixture whole(3);
  Measured(whole);
  ASSERT_TRUE(ok);
  const RoseTable allSamples = roseValues;
  PictureFixture west(3);
  // Moves the east edge inwards, so that some samples fall outside while the samples themselves
  // stay the same as in the first fixture.
  west.layers->SiteBoundary()->setEastingMaximum(30);
  long inside = 0;
  for (long i = 1; i <= west.samples.Count(); ++i)
    inside += west.samples.eastings[std::size_t(i)] <= 30;
  // Conditions of the test itself: more than 3 samples must remain, as variography needs at least
  // 3, and at least one must drop out, or the selection would change nothing.
  ASSERT_GT(inside, 3);
  ASSERT_LT(inside, west.samples.Count());

  Measured(west);
  ASSERT_TRUE(ok);
  EXPECT_EQ(asked.back().count, west.samples.Count());
  EXPECT_EQ(roseValues, allSamples) << "all samples enter the rose";
  // Starts at entry 1, since entry 0 belongs to no sample.
  EXPECT_EQ(std::count(flags.begin() + 1, flags.end(), true), inside) << "the include flags still tell";

  cutoff.Major.UseOnlySelectedData = true;
  Measured(west);
  ASSERT_TRUE(ok);
  EXPECT_EQ(asked.back().count, inside);
  EXPECT_NE(roseValues, allSamples);
}

// LogNormal stays on through all three runs; only the kind of rose changes, so a difference in the
// values comes from that alone.
TEST_F(RoseDiagrams, LogarithmsOnlyForTheDataCutoffOfMeasuredData) {
  PictureFixture f(3);
  cutoff.LogNormal = true;
  Measured(f);
  ASSERT_TRUE(ok) << f.errors.ErrorDescription();
  for (long i = 1; i <= f.samples.Count(); ++i)
    EXPECT_DOUBLE_EQ(asked.back().values[std::size_t(i)], std::log(f.samples.values[std::size_t(i)]));

  cutoff.setIndicatorVariogram(true);
  cutoff.Cutoff = 9;
  Measured(f);
  ASSERT_TRUE(ok);
  // The whole arrays are equal: the chooser gets the measured values neither logged nor yet turned
  // into 0 and 1.
  EXPECT_EQ(asked.back().values, f.samples.values);

  cutoff.setIndicatorVariogram(false);
  modGeneralModeling::SupportingSamples supporting{f.samples, false};
  estimation::SampleArrays current;
  std::vector<bool> supportingFlags;
  ok = modGeneralModeling::DevelopBayesianRoseDiagram(Inputs(f), supporting, 9, cutoff, rose, roseValues,
                                                      current, supportingFlags, f.errors);
  ASSERT_TRUE(ok) << f.errors.ErrorDescription();
  // A set shows which distinct values occur. Logged indicators would give minus infinity and 0
  // instead of 0 and 1.
  const std::set<double> indicators(asked.back().values.begin() + 1, asked.back().values.end());
  EXPECT_EQ(indicators, (std::set<double>{0, 1})) << "indicators are not logged";
}

TEST_F(RoseDiagrams, FailuresReportExactlyAndKeepThePreviousRose) {
  struct Case {
    const char *what;
    std::function<void(PictureFixture &, RoseDiagrams &)> arrange;
    long errorId;
    std::string description, location, lastStatus;
  } cases[] = {
      {"no included sample",
       [](PictureFixture &f, RoseDiagrams &t) {
         // An east edge of -1 leaves no sample inside; together with UseOnlySelectedData nothing
         // remains to compute from.
         f.layers->SiteBoundary()->setEastingMaximum(-1);
         t.cutoff.Major.UseOnlySelectedData = true;
       },
       -1, "No data are available for completing the map.", "\\Home\\DevelopRoseDiagram", "Ready . . ."},
      {"cancelled dialog", [](PictureFixture &, RoseDiagrams &t) { t.answer = -1; }, -1,
       "Process was interuppted", "\\Home\\DevelopRoseDiagram\\CalculateRoseCovarianceValues",
       "Calculating . . ."},
      {"too few data",
       [](PictureFixture &f, RoseDiagrams &) {
         // Two samples, one fewer than the minimum. The failure arises in the innermost routine,
         // so the expected location spells out the whole chain of calls.
         f.samples = estimationtest::MakeSamples({{1, 1, 0, 2}, {5, 5, 0, 3}});
       },
       -1, "Not enough data to perform variography. Need a minimum of 3 data points.",
       "\\Home\\DevelopRoseDiagram\\CalculateRoseCovarianceValues\\CalculateSingleRoseDirection\\"
       "CalculateSingleVariogram",
       "Calculating . . ."},
      {"no direction selected", [](PictureFixture &, RoseDiagrams &t) { t.cutoff.DirectionIndex = 3; }, 22,
       "Neither Variogram Direction was selected",
       "\\Home\\DevelopRoseDiagram\\CalculateRoseCovarianceValues", "Calculating . . ."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The framework runs this once per test, not per case, so it is called by hand to bring back
    // the direction index and the cutoff.
    SetUp();
    // SetUp leaves this flag alone, and the first case turns it on.
    cutoff.Major.UseOnlySelectedData = false;
    // Undoes the cancelled case; with -1 still in place, the case of too few data would end as a
    // cancel.
    answer = kIncrements;
    roseValues = kEarlierRose;
    flags = kEarlierFlags;
    status.texts.clear();
    PictureFixture f(3);
    // A known start of the location, to which the producer's routines add their names.
    f.errors.setErrorLocation("\\Home");
    // Comes after all the resets, or they would wipe out what the case arranges.
    c.arrange(f, *this);
    // Set to true beforehand, so that the false expected below has to come from the producer.
    ok = true;
    Measured(f);
    EXPECT_EQ(f.errors.ErrorID(), c.errorId);
    EXPECT_EQ(f.errors.ErrorDescription(), c.description);
    EXPECT_EQ(f.errors.ErrorLocation(), c.location);
    EXPECT_FALSE(ok);
    EXPECT_EQ(roseValues, kEarlierRose);
    EXPECT_EQ(flags, kEarlierFlags);
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(status.texts.empty());
    // Only the case that fails before CalculateRoseCovarianceValues ends on "Ready"; the others
    // stop while "Calculating" stands.
    EXPECT_EQ(status.texts.back(), c.lastStatus);
    EXPECT_EQ(cutoff.Major.HorizontalAngle, 33);
  }
}

TEST_F(RoseDiagrams, WithoutADirectionNothingIsComputedNorReported) {
  struct Case {
    const char *what;
    bool parameterized;
    long directionIndex;
  } cases[] = {{"neither direction in use", false, 0}, {"direction index below 0", true, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PictureFixture f(3);
    cutoff.Major.Parameterized = c.parameterized;
    cutoff.DirectionIndex = c.directionIndex;
    Measured(f);
    EXPECT_EQ(f.errors.ErrorID(), 0);
    EXPECT_FALSE(ok);
    // The list is never cleared here, so an empty one after the second case speaks for both: the
    // chooser was not even asked.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(roseValues, kEarlierRose) << "the previous rose is drawn again";
  }
}

TEST_F(RoseDiagrams, BayesianRoseTakesStrictIndicatorsOfTheIncludedSupportingSamples) {
  PictureFixture f(3);
  f.layers->SiteBoundary()->setEastingMaximum(40);
  cutoff.Major.UseOnlySelectedData = true;
  // Taken from the samples themselves, so at least one value equals the threshold and tells a
  // strict comparison from one that includes equality.
  const double threshold = f.samples.values[5];
  modGeneralModeling::SupportingSamples supporting{f.samples, false};
  // One unrelated sample, so that its replacement by the supporting samples can be seen.
  estimation::SampleArrays current = estimationtest::MakeSamples({{0, 0, 0, 1}});
  std::vector<bool> supportingFlags;
  ok = modGeneralModeling::DevelopBayesianRoseDiagram(Inputs(f), supporting, threshold, cutoff, rose,
                                                      roseValues, current, supportingFlags, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_TRUE(ok);
  estimation::SampleArrays inside = estimationtest::MakeSamples({});
  std::vector<double> indicators{0.0};
  for (long i = 1; i <= f.samples.Count(); ++i)
    if (f.samples.eastings[std::size_t(i)] <= 40) {
      // Builds the expected arrays in the order of the samples, since the comparisons below go
      // entry by entry. Testing the east edge is enough here, as it is the only one that was
      // moved.
      inside.eastings.push_back(f.samples.eastings[std::size_t(i)]);
      inside.northings.push_back(f.samples.northings[std::size_t(i)]);
      inside.depths.push_back(0);
      inside.values.push_back(f.samples.values[std::size_t(i)]);
      indicators.push_back(f.samples.values[std::size_t(i)] > threshold ? 1.0 : 0.0);
    }
  EXPECT_EQ(asked.back().values, indicators) << "equal to the threshold gives 0";
  EXPECT_FALSE(asked.back().is3D);
  EXPECT_EQ(current.values, inside.values) << "the current samples are the included supporting samples";
  EXPECT_EQ(current.eastings, inside.eastings);
  std::vector<bool> allInside(inside.values.size(), true);
  // Entry 0 stands for no sample and is never marked as included.
  allInside[0] = false;
  EXPECT_EQ(supportingFlags, allInside);
  EXPECT_EQ(roseValues.size(), std::size_t(kIncrements) + 1);

  // No supporting sample inside the site: the report, and the samples stay.
  f.layers->SiteBoundary()->setEastingMaximum(-1);
  f.errors.Reset();
  f.errors.setErrorLocation("\\Home");
  // This time the rose to be kept is the one computed above, not the constant of the fixture.
  const RoseTable before = roseValues;
  ok = modGeneralModeling::DevelopBayesianRoseDiagram(Inputs(f), supporting, threshold, cutoff, rose,
                                                      roseValues, current, supportingFlags, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "No data are available for completing the map.");
  EXPECT_EQ(f.errors.ErrorLocation(), "\\Home\\DevelopBayesianCorrelationPlot");
  EXPECT_FALSE(ok);
  EXPECT_EQ(current.values, inside.values);
  EXPECT_EQ(roseValues, before);
}

// A prior grid of unit blocks; every seventh block has no stored probability.
std::vector<double> PriorProbabilities(long blocks, bool any = true) {
  std::vector<double> p{0.0};
  // Block 6 gets 0.6, block 7 gets -1e20 and block 10 gets 0, a real probability that must not be
  // taken for a missing one. With any false, every block gets the marker.
  for (long b = 1; b <= blocks; ++b)
    p.push_back(!any || b % 7 == 0 ? -1e20 : double(b % 10) / 10);
  return p;
}

// The 4 x 4 grid has 16 blocks, of which 7 and 14 lack a probability, so all 14 others are used.
// The 30 x 30 grid has 900 blocks, 128 of them without one; from the remaining 772 the rose takes
// 200.
TEST_F(RoseDiagrams, SoftRoseTakesThePriorsProbabilitiesAtQualifyingBlocks) {
  struct Case {
    const char *what;
    long side;
    bool stored, anyProbability;
    long nodes;
    long errorId;
    std::string description;
  } cases[] = {
      {"200 of a 30 x 30 grid", 30, true, true, 200, 0, ""},
      {"all 14 of a 4 x 4 grid", 4, true, true, 14, 0, ""},
      {"no stored probabilities", 30, false, true, 0, -1,
       "The stored probabilities of Prior do not cover the blocks of its grid. Check the prior's layer "
       "design."},
      {"no block with a probability", 4, true, false, 0, -1,
       "No data are available for completing the calculation."},
  };
  int file = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Lets the check below for exactly one request speak of this case alone.
    asked.clear();
    roseValues = kEarlierRose;
    PictureFixture f(3, c.side, c.side);
    f.media.setMediaId(8);
    f.errors.setErrorLocation("\\Home");
    // A numbered database for each case, since they all use the prior name "Prior" and the case
    // without stored probabilities must not find those of another.
    auto db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/soft" +
                                             std::to_string(++file) + ".kvd");
    const long blocks = c.side * c.side;
    const auto probabilities = PriorProbabilities(blocks, c.anyProbability);
    if (c.stored) {
      bool saved = false;
      // Both lists hold one entry more than there are blocks, because entry 0 is unused.
      modDatabaseOperations::SavePriorStorage(*db, "Prior", saved, probabilities,
                                              std::vector<double>(std::size_t(blocks) + 1, 0.01),
                                              {c.side, c.side, 1});
      ASSERT_TRUE(saved);
    }
    // A negative argument seeds the generator, so the same blocks are drawn on every run.
    vbrt::Rnd(-5.0f);
    ok = modGeneralModeling::DevelopSoftDataRoseDiagram(*db, "Prior", Inputs(f), cutoff, rose, roseValues,
                                                        f.errors);
    EXPECT_EQ(f.errors.ErrorID(), c.errorId);
    EXPECT_EQ(f.errors.ErrorDescription(), c.description);
    EXPECT_EQ(ok, c.errorId == 0);
    if (c.errorId != 0) {
      EXPECT_EQ(f.errors.ErrorLocation(), "\\Home\\DevelopSoftDataCorrelationPlot");
      EXPECT_EQ(roseValues, kEarlierRose);
      // A failed case has no request to look at, and the checks below would stop the test.
      continue;
    }
    ASSERT_EQ(asked.size(), 1u);
    const RoseInput &input = asked.back();
    EXPECT_EQ(input.count, c.nodes);
    EXPECT_FALSE(input.is3D) << "one layer: every node at the same depth";
    // Collects the positions without duplicates; a block drawn twice would make the set smaller
    // than the number of nodes.
    std::set<std::pair<double, double>> places;
    for (long i = 1; i <= input.count; ++i) {
      const std::size_t at = std::size_t(i);
      places.insert({input.eastings[at], input.northings[at]});
      // Gets the block number back from the centre of a unit block, counting eastwards first and
      // then northwards. On the 4 x 4 grid, easting 1.5 and northing 1.5 give 1 * 4 + 1 + 1 = 6,
      // whose probability is 0.6.
      const long block = long(input.northings[at] - 0.5) * c.side + long(input.eastings[at] - 0.5) + 1;
      EXPECT_EQ(input.values[at], probabilities[std::size_t(block)]) << "a block's probability, not logged";
    }
    EXPECT_EQ(places.size(), std::size_t(c.nodes)) << "distinct blocks";
    EXPECT_EQ(roseValues.size(), std::size_t(kIncrements) + 1);
  }
}

TEST(RoseSampleData, ArraysAreCopiedUpToTheEastingsCount) {
  // In order: values, eastings, northings and depths, each with the unused entry 0. The three
  // eastings entries make two samples, while the depths stop after the first.
  const estimation::SampleArrays arrays{{0, 5, 6}, {0, 1, 2}, {0, 3, 4}, {0, 7}};
  const clsSampleData data = modGeneralModeling::CreateSampleDataFromArrays(arrays);
  EXPECT_EQ(data.NumberOfSamples(), 2);
  EXPECT_EQ(data.Easting(2), 2);
  EXPECT_EQ(data.Northing(2), 4);
  EXPECT_EQ(data.Value(2), 6);
  EXPECT_EQ(data.Depth(1), 7);
  EXPECT_EQ(data.Depth(2), 0) << "a shorter array leaves the item 0";
}

} // namespace
