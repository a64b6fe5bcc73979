/*
 * Exercises the exposure and risk calculations of modRiskFunctions against hand-worked numbers,
 * first as plain functions on vectors and then through two fixtures. The first fixture replaces
 * the progress window and the sample retrieval with scripted ones, so that a whole run over a
 * contaminant list can be canceled or made to fail at a chosen point and its log read afterwards.
 * The second builds a small chemical table in a scratch database and checks how a selection
 * becomes table indexes, rows and risk type flags. Index 0 is an unused placeholder in the
 * contaminant, point and index lists, so positions count from 1 there; the block values of
 * CalculateStatisticForValues start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include "main/analysis/modRiskFunctions.h"
#include "main/core/SingleProgress.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/TestHome.h"

namespace {

using modRiskFunctions::kNoValue;
using modStatisticalFunctions::StatisticsArray;

TEST(CollectIncludedContaminantIndexesTest, KeepsTheMediumsRegisteredAndIncludedContaminantsInOrder) {
  // Contaminants 1..5; the medium holds 4, 2, 5 and 1 in this order.
  const std::vector<long> ofMedium{0, 4, 2, 5, 1};
  // Both flag vectors are indexed by contaminant number, not by position in the medium.
  // Contaminant 2 is registered but not included and drops out; 5 stays because registered[5] and
  // included[5] are both set, although position 3, where it stands, is not registered.
  const std::vector<bool> registered{false, true, true, false, true, true};
  const std::vector<bool> included{false, true, false, true, true, true};
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(4, ofMedium, registered, included),
            (std::vector<long>{0, 4, 5, 1}));
  // Only the first `count` positions of the medium count.
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(2, ofMedium, registered, included),
            (std::vector<long>{0, 4}));
  // With nothing registered the included flags alone select nothing, and the result is still the
  // placeholder 0 rather than an empty vector.
  const std::vector<bool> none(6, false);
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(4, ofMedium, none, included),
            (std::vector<long>{0}));
}

TEST(CalculateStatisticForValuesTest, MeanAndMaximumOfTheIncludedEstimatedBlocks) {
  // The excluded 11 would be the maximum if the flags were ignored, and the included kNoValue
  // would distort the mean if it were taken as a number. The mean that remains is 10.5 / 4 =
  // 2.625.
  const std::vector<double> values{2.0, kNoValue, 7.5, -3.0, 11.0, 4.0};
  const std::vector<bool> included{true, true, true, true, false, true};
  // The blocks that count, computed independently: 2, 7.5, -3, 4.
  const std::vector<double> counted{2.0, 7.5, -3.0, 4.0};
  const double mean = std::accumulate(counted.begin(), counted.end(), 0.0) / counted.size();
  struct Case {
    // Code 17 asks for the mean and code 6 for the maximum.
    long code;
    double expected;
  } cases[] = {{17, mean}, {6, 7.5}};
  for (const Case &c : cases) {
    // Starting from 99, which no case expects, shows that the function really wrote its output
    // argument.
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues(values, included, value, c.code);
    EXPECT_DOUBLE_EQ(value, c.expected) << c.code;
  }
}

// Codes 6 and 17 overwrite the output with kNoValue when no included block has an estimate. The
// other codes tried here do not touch it, so a caller sees its own earlier value, even though both
// blocks could be used.
TEST(CalculateStatisticForValuesTest, NoIncludedEstimateGivesNoValueAndOtherCodesLeaveTheValue) {
  const std::vector<double> values{kNoValue, 5.0};
  const std::vector<bool> included{true, false};
  for (long code : {6L, 17L}) {
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues(values, included, value, code);
    EXPECT_EQ(value, kNoValue) << code;
  }
  for (long code : {16L, 18L, 20L, 0L}) {
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues({1.0, 2.0}, {true, true}, value, code);
    EXPECT_EQ(value, 99) << code;
  }
}

// A maximum search that started from 0 would return 0 here, as would a call that left the output
// alone; only a search among the values themselves gives -2.5.
TEST(CalculateStatisticForValuesTest, NegativeBlocksOnlyStillHaveTheirMaximum) {
  double value = 0;
  modRiskFunctions::CalculateStatisticForValues({-4.0, -2.5, -9.0}, {true, true, true}, value, 6);
  EXPECT_EQ(value, -2.5);
}

// A statistics array with the entries the statistic codes read.
StatisticsArray Statistics(double mean, double limit, double largest, double largestDetect, double meanData,
                           double limitData) {
  // The positions match the codes: 6 and 16 to 18 are read under their own number. Entries 1 and 3
  // hold the mean and the limit that codes 17 and 18 take for data that is not lognormal, while 17
  // and 18 hold the same two in data units for lognormal data.
  StatisticsArray s{};
  s.fill(0.0);
  s[1] = mean;
  s[3] = limit;
  s[6] = largest;
  s[16] = largestDetect;
  s[17] = meanData;
  s[18] = limitData;
  return s;
}

// Code 20 gives the smaller of the limit and the largest detect, and 0 as soon as either is
// missing. In the lognormal case it compares 30 with 12 and gives 12; using entry 3 instead would
// give 2.5. A missing mean is the exception to the zero rule: code 17 passes kNoValue on. That
// case leaves 5 in entry 17, so it also shows that entry 1 is the one read.
TEST(SelectExposureStatisticValueTest, EachCodeSelectsItsEntryOrZeroWhenItIsMissing) {
  struct Case {
    const char *what;
    bool lognormal;
    StatisticsArray statistics;
    long code;
    double expected;
  } cases[] = {
      {"largest detect 12, limit 9: the limit", false, Statistics(5, 9, 14, 12, 5, 9), 20, 9},
      {"largest detect 12, limit 15: the detect", false, Statistics(5, 15, 14, 12, 5, 15), 20, 12},
      {"a tie gives the detect", false, Statistics(5, 12, 14, 12, 5, 12), 20, 12},
      {"no detect: 16 is 0", false, Statistics(5, 9, 14, kNoValue, 5, 9), 16, 0},
      {"no detect: 18 is 0", false, Statistics(5, 9, 14, kNoValue, 5, 9), 18, 0},
      {"no detect: 20 is 0", false, Statistics(5, 9, 14, kNoValue, 5, 9), 20, 0},
      {"no detect: 17 is still the mean", false, Statistics(5, 9, 14, kNoValue, 5, 9), 17, 5},
      {"no limit: 18 is 0", false, Statistics(5, kNoValue, 14, 12, 5, kNoValue), 18, 0},
      {"no limit: 20 is 0", false, Statistics(5, kNoValue, 14, 12, 5, kNoValue), 20, 0},
      {"18 is the limit", false, Statistics(5, 9, 14, 12, 5, 9), 18, 9},
      {"6 is the largest value", false, Statistics(5, 9, 14, 12, 5, 9), 6, 14},
      {"6 without values is 0", false, Statistics(5, 9, kNoValue, 12, 5, 9), 6, 0},
      {"16 is the largest detect", false, Statistics(5, 9, 14, 12, 5, 9), 16, 12},
      {"17 without a mean is the missing mean", false, Statistics(kNoValue, 9, 14, 12, 5, 9), 17, kNoValue},
      {"lognormal 17 is the mean in data units", true, Statistics(0.9, 2.5, 14, 12, 5.45, 30), 17, 5.45},
      {"lognormal 18 is the limit in data units", true, Statistics(0.9, 2.5, 14, 12, 5.45, 30), 18, 30},
      {"lognormal 20 takes the limit in data units", true, Statistics(0.9, 2.5, 14, 12, 5.45, 30), 20, 12},
      {"lognormal 6 is the same", true, Statistics(0.9, 2.5, 14, 12, 5.45, 30), 6, 14},
      {"lognormal 16 is the same", true, Statistics(0.9, 2.5, 14, 12, 5.45, 30), 16, 12},
      {"another code is no value", false, Statistics(5, 9, 14, 12, 5, 9), 99, kNoValue},
      {"code 0 is no value", false, Statistics(5, 9, 14, 12, 5, 9), 0, kNoValue},
  };
  for (const Case &c : cases)
    EXPECT_EQ(modRiskFunctions::SelectExposureStatisticValue(c.lognormal, c.statistics, c.code), c.expected)
        << c.what;
}

// The correction starts strictly above 0.01, so 0.01 itself passes unchanged while 0.02 becomes 1
// - exp(-0.02). A missing estimate must come through as kNoValue and not be treated as a risk.
TEST(HighRiskCorrectionTest, RisksAboveOnePercentBecomeOneMinusExpOfMinusR) {
  struct Case {
    double risk, expected;
  } cases[] = {
      {0.01, 0.01},         // not above 0.01
      {0.005, 0.005},       //
      {0.0, 0.0},           //
      {0.02, 0.0198013267}, // R: 1 - exp(-0.02)
      {1.0, 0.6321205588},  // R: 1 - exp(-1)
      {kNoValue, kNoValue}, // no estimate
  };
  // The leading 0.0 fills position 0, so case i - 1 belongs to risks[i] in the loop below.
  std::vector<double> risks{0.0};
  for (const Case &c : cases) {
    EXPECT_NEAR(modRiskFunctions::HighRiskValue(c.risk), c.expected, 1e-10) << c.risk;
    risks.push_back(c.risk);
  }
  modRiskFunctions::ApplyHighRiskCorrection(risks);
  for (size_t i = 1; i < risks.size(); ++i)
    EXPECT_NEAR(risks[i], cases[i - 1].expected, 1e-10) << i;
  // The tolerance used above would accept a slightly altered marker, but code that tests for
  // kNoValue by equality needs the identical value.
  EXPECT_EQ(modRiskFunctions::HighRiskValue(kNoValue), kNoValue) << "exactly";
}

// The progress window of the loop: what it was told, and a cancel the analyst confirms
// before the given check (0: never).
struct ProgressLog {
  std::vector<std::string> texts;
  std::vector<double> maxima;
  // The count is not reset between runs of one test, so cancelAtCheck counts from the first check
  // of the test.
  long checks = 0, cancelAtCheck = 0;
  bool open = false;
};

// Writes to a log owned by the fixture, because the window itself is gone when the run returns and
// the assertions read what it was told.
class ScriptedProgress : public kova::Feedback {
public:
  explicit ScriptedProgress(ProgressLog &log) : mLog(log) { mLog.open = true; }
  ~ScriptedProgress() override { mLog.open = false; }
  void SetText(const std::string &text) override { mLog.texts.push_back(text); }
  void SetMaximum(double maximum) override { mLog.maxima.push_back(maximum); }
  // True at exactly one check. The count is raised before the comparison, so it is at least 1 and
  // a cancelAtCheck of 0 never matches. The method can be const because the log is held by
  // reference.
  bool IsCanceled() const override { return ++mLog.checks == mLog.cancelAtCheck; }

private:
  ProgressLog &mLog;
};

// Samples per contaminant as the project would give them under the data query.
struct Sample {
  // Easting, northing and depth, which have to equal a location's coordinates exactly for the
  // sample to count.
  double e, n, d, value;
  bool detect;
};

class RepresentativeConcentrationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::SetSingleProgressFactory([this](const std::string &, bool) {
      // The loop's own window comes first; a retrieval would open its own.
      return std::make_unique<ScriptedProgress>(progress);
    });
  }
  // The factory captures this fixture, so it is removed before the fixture is destroyed; otherwise
  // a later window would write into a dead log.
  void TearDown() override { kova::SetSingleProgressFactory({}); }

  // Stands in for the project's retrieval. It appends the samples of a contaminant wherever they
  // lie and marks those that match one of the locations handed in, so the caller decides by its
  // location list which samples count. A contaminant without an entry in the map simply yields no
  // samples.
  analysis::RetrieveSamplesAtLocations Retrieval() {
    return [this](long c, const std::string &text, const std::vector<double> &e, const std::vector<double> &n,
                  const std::vector<double> &d, analysis::LocatedSamples &located, bool &canceled) {
      retrievalTexts.push_back(text);
      if (c == raisingContaminant)
        vbrt::Raise(3078, "The table 'Selected Data' cannot be found.");
      // A canceled retrieval still delivers its samples, so the caller has to look at this flag
      // and not at an empty result.
      canceled = c == cancelingContaminant;
      for (const Sample &s : samples[c]) {
        located.eastings.push_back(s.e);
        located.northings.push_back(s.n);
        located.depths.push_back(s.d);
        located.values.push_back(s.value);
        located.detected.push_back(s.detect);
        // Locations are searched from position 1, which keeps the placeholder point from matching
        // a sample at (0, 0, 0). Equality is exact, without a tolerance.
        bool at = false;
        for (size_t l = 1; l < e.size(); ++l)
          at = at || (e[l] == s.e && n[l] == s.n && d[l] == s.d);
        located.atLocation.push_back(at);
        ++located.count;
      }
    };
  }

  // Runs the calculation over the fixture's points; the count passed is one less than the vector
  // size because of the placeholder. A lognormal list that is short or left out is filled with
  // false to the length of the contaminant list.
  modRiskFunctions::RepresentativeConcentrations Run(const std::vector<long> &contaminants, long code,
                                                     const std::vector<bool> &lognormal = {}) {
    std::vector<bool> logs = lognormal;
    logs.resize(contaminants.size(), false);
    return modRiskFunctions::CalculateRepresentativeConcentrations(
        static_cast<long>(pointE.size()) - 1, pointIncluded, pointE, pointN, pointD, 9, true, contaminants,
        logs, code, names, Retrieval());
  }

  // The picture's points: (0,0), (10,10) and (20,0) included, (30,30) not.
  std::vector<double> pointE{0, 0, 10, 20, 30}, pointN{0, 0, 10, 0, 30}, pointD{0, 0, 0, 0, 0};
  // One flag per point, with the placeholder's flag false.
  std::vector<bool> pointIncluded{false, true, true, true, false};
  std::vector<std::string> names{"", "Arsenic", "Lead", "Copper", "Zinc", "Nickel", "", "", "", ""};
  std::map<long, std::vector<Sample>> samples;
  std::vector<std::string> retrievalTexts;
  long cancelingContaminant = 0, raisingContaminant = 0;
  ProgressLog progress;
};

// The sample at nextafter(20.0, 21.0) is one representable step away from an included point; any
// tolerance would count it and turn the maximum of 10 into 80. For code 20 the limits 12.65 and
// 11.31 lie above the largest detects, so 10 and 6 result.
TEST_F(RepresentativeConcentrationsTest, TakeTheSamplesAtExactlyTheIncludedPointsByTheStatisticCode) {
  // Arsenic 1, 2 and 10 at the three included points; 50 at the excluded point and 80 a
  // hair's breadth beside an included one do not count.
  samples[1] = {{0, 0, 0, 1, true},
                {10, 10, 0, 2, true},
                {20, 0, 0, 10, true},
                {30, 30, 0, 50, true},
                {std::nextafter(20.0, 21.0), 0, 0, 80, true}};
  // Lead: 4 (not detected) and 6 (detected) at included points.
  samples[2] = {{0, 0, 0, 4, false}, {10, 10, 0, 6, true}};
  // Copper only at the excluded point.
  samples[3] = {{30, 30, 0, 9, true}};
  struct Case {
    long code;
    double arsenic, lead, copper;
  } cases[] = {
      {6, 10, 6, 0},
      {16, 10, 6, 0},
      {17, 13.0 / 3, 5, 0},
      // R: x <- c(1, 2, 10); mean(x) + qt(0.95, 2) * sd(x) / sqrt(3) = 12.6494559116;
      // lead: y <- c(4, 6); mean(y) + qt(0.95, 1) * sd(y) / sqrt(2) = 11.3137515147; detect 6.
      {18, 12.6494559116, 11.3137515147, 0},
      {20, 10, 6, 0},
      {99, kNoValue, kNoValue, kNoValue},
  };
  for (const Case &c : cases) {
    const auto result = Run({0, 1, 2, 3}, c.code);
    ASSERT_TRUE(result.ok) << c.code;
    ASSERT_EQ(result.concentrations.size(), 4u);
    EXPECT_NEAR(result.concentrations[1], c.arsenic, 1e-8) << c.code;
    EXPECT_NEAR(result.concentrations[2], c.lead, 1e-8) << c.code;
    // Without a counted sample the concentration is 0 even for code 17, unlike a missing mean
    // passed to SelectExposureStatisticValue, which stays kNoValue. An unknown code gives kNoValue
    // with or without samples.
    EXPECT_EQ(result.concentrations[3], c.copper) << c.code;
    EXPECT_EQ(result.sampleCounts, (std::vector<long>{0, 3, 2, 0}));
  }
  EXPECT_FALSE(progress.open) << "the window closes";
}

// The same three samples give 5.45 or 13/3 for code 17, depending only on the lognormal flag, so
// the flag has to reach the statistics for the right contaminant.
TEST_F(RepresentativeConcentrationsTest, LognormalContaminantsTakeTheMomentsInTheUnitsOfTheData) {
  samples[1] = {{0, 0, 0, 1, true}, {10, 10, 0, 2, true}, {20, 0, 0, 10, true}};
  // R: l <- log(c(1, 2, 10)); exp(mean(l) + var(l) / 2) = 5.4537178535
  EXPECT_NEAR(Run({0, 1}, 17, {false, true}).concentrations[1], 5.4537178535, 1e-9);
  EXPECT_NEAR(Run({0, 1}, 17, {false, false}).concentrations[1], 13.0 / 3, 1e-12);
  EXPECT_EQ(Run({0, 1}, 6, {false, true}).concentrations[1], 10) << "the largest value stays raw";
}

// The list is deliberately out of order: Lead, contaminant 2, comes first and is called 1 of 2.
// The numbering follows the position in the list, while the name follows the contaminant number.
// The maximum of 2 leaves out the placeholder.
TEST_F(RepresentativeConcentrationsTest, ShowTheProgressPerContaminantAndNameEachRetrieval) {
  samples[2] = {{0, 0, 0, 4, true}};
  Run({0, 2, 1}, 6);
  EXPECT_EQ(progress.maxima.front(), 2);
  EXPECT_EQ(progress.texts,
            (std::vector<std::string>{"Processing contaminants ...", "Processing contaminants 1 of 2",
                                      "Processing contaminants 2 of 2"}));
  EXPECT_EQ(retrievalTexts, (std::vector<std::string>{"Lead(1 of 2)", "Arsenic(2 of 2)"}));
}

// The fourth check falls after the third retrieval and before the fourth, so the third result of
// 30 is kept. The contaminants that were not reached hold 0, which looks the same as a contaminant
// without samples; ok has to be consulted to tell them apart.
TEST_F(RepresentativeConcentrationsTest, ACancelDuringTheThirdOfFiveTakesEffectBeforeTheFourth) {
  for (long c = 1; c <= 5; ++c)
    samples[c] = {{0, 0, 0, 10.0 * c, true}};
  progress.cancelAtCheck = 4; // confirmed while the third was retrieved
  const auto result = Run({0, 1, 2, 3, 4, 5}, 6);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.failure.empty()) << "a cancel is no failure";
  EXPECT_EQ(result.concentrations, (std::vector<double>{0, 10, 20, 30, 0, 0}));
  EXPECT_EQ(retrievalTexts.size(), 3u);
  EXPECT_FALSE(progress.open);
}

// Both ways of stopping give ok as false, and only the failure text separates them: it is empty
// after a cancel and carries the raised message after an error. The error does not leave the
// function as an exception.
TEST_F(RepresentativeConcentrationsTest, ACancelledRetrievalOrAFailureStopsTheLoop) {
  for (long c = 1; c <= 3; ++c)
    samples[c] = {{0, 0, 0, 10.0 * c, true}};
  cancelingContaminant = 2;
  auto result = Run({0, 1, 2, 3}, 6);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.failure.empty());
  EXPECT_EQ(retrievalTexts.size(), 2u);
  // Has to be cleared, or the second run would stop at contaminant 2 again and never reach the one
  // that raises.
  cancelingContaminant = 0;
  raisingContaminant = 3;
  result = Run({0, 1, 2, 3}, 6);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failure, "The table 'Selected Data' cannot be found.");
  EXPECT_EQ(result.concentrations[2], 20) << "what was worked out stays";
  EXPECT_FALSE(progress.open);
}

// The sample at (0, 0) exists, but with no included point there is no location for it to match.
// That is a successful run with 0 samples and a concentration of 0, not an error.
TEST_F(RepresentativeConcentrationsTest, NoIncludedPointLeavesEveryContaminantWithoutSamples) {
  samples[1] = {{0, 0, 0, 5, true}};
  pointIncluded.assign(pointIncluded.size(), false);
  const auto result = Run({0, 1}, 20);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.concentrations[1], 0);
  EXPECT_EQ(result.sampleCounts[1], 0);
  EXPECT_TRUE(Run({0}, 20).ok) << "an empty list has nothing to do";
}

} // namespace

namespace {

// "Chemical Parameters" rows 4, 7 and 9 of the set-up wizard, of differing risk types.
class ToxicologicalProfilesTest : public ::testing::Test {
protected:
  // The last number of each row is its TableIndexer, by which the tests select it. Lead has no
  // volatility text at all, and Antimony has "both" in lower case, to cover the edge cases of the
  // classification.
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("profiles") + "/p.kvd");
    using Row = kova::test::ChemicalRow;
    kova::test::MakeChemicalParameters(
        *db, {Row{"Cesium-137", "10045-97-3", "Radionuclides", "No", "Both", {}, 4},
              Row{"Benzene", "71-43-2", "Organics", "Yes", "Carcinogen", {}, 7},
              Row{"Antimony", "7440-36-0", "Inorganics", "No", "both", {}, 9},
              Row{"Lead", "7439-92-1", "Inorganics", std::nullopt, "Noncarcinogen", {}, 11}});
  }

  // A pooled entry (number 5) of a medium holding contaminants 1, 2 and 3.
  static modRiskFunctions::ContaminantSelection Pool(std::vector<long> indexes, std::vector<bool> registered,
                                                     std::vector<bool> included) {
    // The three vectors passed in are indexed by contaminant number; matchIndices turns that
    // number into the index of a table row.
    modRiskFunctions::ContaminantSelection s;
    s.chemicalId = 5;
    s.numberOfContaminants = 3;
    s.mediaContaminantCount = 3;
    s.contaminantsOfMedium = {0, 1, 2, 3};
    s.matchIndices = std::move(indexes);
    s.registered = std::move(registered);
    s.included = std::move(included);
    return s;
  }

  // Reads back which rows the query delivers and in which order. The loop condition tests the
  // recordset first because an empty selection returns a null pointer.
  std::vector<long> IndexersOf(const std::vector<long> &indexes) {
    std::vector<long> indexers;
    const auto rows = modRiskFunctions::OpenToxicologicalProfiles(*db, indexes);
    for (; rows && !rows->Eof(); rows->MoveNext())
      indexers.push_back(static_cast<long>((*rows)("TableIndexer").AsDouble()));
    return indexers;
  }

  std::shared_ptr<dao::Database> db;
};

// Selection happens in two steps: contaminants 1 and 3 pass both flags, then matchIndices maps
// them to 4 and 9. After the indexes are swapped the same contaminants map to 9 and 4, yet the
// rows still arrive as 4, 9, so a caller must not pair rows with list entries by position.
TEST_F(ToxicologicalProfilesTest, APoolTakesItsRegisteredAndIncludedContaminantsInTheirOrder) {
  // The first (index 4) and the third (index 9) are registered and included; the second is
  // registered but not included.
  auto pool = Pool({0, 4, 7, 9}, {false, true, true, true}, {false, true, false, true});
  EXPECT_EQ(modRiskFunctions::SelectedContaminants(pool), (std::vector<long>{0, 1, 3}));
  EXPECT_EQ(modRiskFunctions::SelectedAnalysisIndexes(pool), (std::vector<long>{0, 4, 9}));
  EXPECT_EQ(IndexersOf({0, 4, 9}), (std::vector<long>{4, 9}));
  // The list keeps the medium's order, the rows come ordered by TableIndexer.
  pool.matchIndices = {0, 9, 7, 4};
  EXPECT_EQ(modRiskFunctions::SelectedAnalysisIndexes(pool), (std::vector<long>{0, 9, 4}));
  EXPECT_EQ(IndexersOf({0, 9, 4}), (std::vector<long>{4, 9}));
}

// For a single entry chemicalId is the contaminant number itself. Number 2 maps to index 7
// although its included flag is off, whereas number 3 is rejected for lack of registration despite
// being included.
TEST_F(ToxicologicalProfilesTest, ASingleContaminantNeedsOnlyItsRegistration) {
  auto single = Pool({0, 4, 7, 9}, {false, true, true, false}, {false, true, false, true});
  single.chemicalId = 2; // registered, not included
  EXPECT_EQ(modRiskFunctions::SelectedAnalysisIndexes(single), (std::vector<long>{0, 7}));
  EXPECT_EQ(IndexersOf({0, 7}), (std::vector<long>{7}));
  single.chemicalId = 3; // included, not registered
  EXPECT_EQ(modRiskFunctions::SelectedAnalysisIndexes(single), (std::vector<long>{0}));
}

// A list holding only the placeholder and a wholly empty one are treated alike: both give a null
// recordset, which callers must test before reading.
TEST_F(ToxicologicalProfilesTest, AnEmptySelectionOpensNoQuery) {
  const auto pool = Pool({0, 4, 7, 9}, {false, true, true, true}, {false, false, false, false});
  EXPECT_EQ(modRiskFunctions::SelectedAnalysisIndexes(pool), (std::vector<long>{0}));
  EXPECT_EQ(modRiskFunctions::OpenToxicologicalProfiles(*db, {0}), nullptr);
  EXPECT_EQ(modRiskFunctions::OpenToxicologicalProfiles(*db, {}), nullptr);
}

TEST_F(ToxicologicalProfilesTest, RiskTypesComeFromTheExactTextsOfTheRows) {
  modRiskFunctions::RiskTypes types;
  // The flags follow the positions of this list, not the row indexes: position 1 is Antimony, 2
  // Cesium, 3 Benzene and 4 Lead. Each result has as many entries as the list, and index 30, which
  // finds no row, stays false throughout.
  modRiskFunctions::ClassifyContaminantsByRiskType({0, 9, 4, 7, 11, 30}, *db, types);
  using B = std::vector<bool>;
  // Antimony "both" (lower case) is neither; cesium "Both" is both; 30 has no row.
  EXPECT_EQ(types.radionuclide, (B{false, false, true, false, false, false}));
  EXPECT_EQ(types.carcinogen, (B{false, false, true, true, false, false}));
  EXPECT_EQ(types.noncarcinogen, (B{false, false, true, false, true, false}));
  EXPECT_EQ(types.volatileOrganic, (B{false, false, false, true, false, false}));
  // Lead counts as inorganic even though its volatility text is missing, and Cesium, a
  // radionuclide, does not.
  EXPECT_EQ(types.inorganic, (B{false, true, false, false, true, false}));
}

// With nothing to classify the flag vectors are neither cleared nor resized, so a reused RiskTypes
// keeps the flags of its earlier contents.
TEST_F(ToxicologicalProfilesTest, ClassifyingNoIndexLeavesTheFlagsAsTheyWere) {
  modRiskFunctions::RiskTypes types;
  types.carcinogen = {true, true};
  modRiskFunctions::ClassifyContaminantsByRiskType({0}, *db, types);
  EXPECT_EQ(types.carcinogen, (std::vector<bool>{true, true}));
  EXPECT_TRUE(types.radionuclide.empty());
}

} // namespace
