// The spatial-statistic designs on five by five unit blocks with six samples: the ranking
// of a statistic grid (smallest, or largest for Geary's c, exact ties, -1e20 never and -999
// a candidate), the Ripley's K grid file, and whole runs of every design, whose first new
// sample must lie at the extreme of the statistic grid the run leaves, checked by a plain
// scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/design/RankedPlacement.h"
#include "main/model/design/SpatialStatisticDesign.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "platform/vbrt/Format.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Marks a block for which no statistic could be worked out. It has to be sorted out by an exact
// comparison before ranking, because as a plain number it would win whenever the smallest value is
// sought.
constexpr double kNone = -1e20;

// Each case gives a grid, the nodes allowed to compete and the tied winners in ascending order.
// Slot 0 is unused: in the first case it holds 0 with its flag set, smaller than every other
// value, yet the winners are nodes 2 and 4. Ties are exact, so 1 + 1e-15, which a double can tell
// from 1, loses to nodes 1 and 3. When no allowed node has a statistic the answer is an empty
// list.
TEST(ExtremeStatisticNodes, TakesTheExactExtremeAmongQualifyingNodesWithAStatistic) {
  struct Case {
    const char *what;
    std::vector<double> statistic;
    std::vector<bool> qualifying;
    bool largest;
    std::vector<long> tied;
  };
  // Slot 0 is set to true as well, so these cases also show that ranking starts at 1 by index and
  // not by the flag.
  const std::vector<bool> all(6, true);
  const Case cases[] = {
      {"smallest", {0, 3, 1, 2, 1, 5}, all, false, {2, 4}},
      {"largest", {0, 3, 1, 2, 1, 5}, all, true, {5}},
      {"no statistic never ranks", {0, kNone, 4, kNone, 4, 6}, all, false, {2, 4}},
      {"-999 is a value", {0, 3, -999, 2, 1, 5}, all, false, {2}},
      {"only qualifying nodes", {0, 3, 1, 2, 1, 5}, {false, true, false, true, false, true}, false, {3}},
      {"nearly equal is not a tie", {0, 1, 1 + 1e-15, 1, 2, 2}, all, false, {1, 3}},
      {"nothing to rank",
       {0, kNone, kNone, 3, kNone, kNone},
       {false, true, true, false, true, true},
       true,
       {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(design::ExtremeStatisticNodes(c.statistic, c.qualifying, c.largest), c.tied) << c.what;
}

// Reads the bytes unchanged: binary mode keeps the carriage returns that the expected texts spell
// out. A file that cannot be opened gives an empty string, which then fails the comparison.
std::string FileText(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Five values give four lines, as slot 0 is left out and the index in the file is the block
// number. A block without a statistic is still written, as -1E+20, so the line number and the
// block number stay in step.
TEST(RipleysKFile, OneLinePerBlockWithItsIndexAndValue) {
  const auto file = estimation::EstimationWorkFolder() / "ripley.out";
  design::WriteRipleysKFile(file, {0.0, 0.5, kNone, 12, -0.125});
  EXPECT_EQ(FileText(file), "1,0.5\r\n2,-1E+20\r\n3,12\r\n4,-0.125\r\n");
}

// Every test starts from the same 25 unit blocks with a sample in six of them, asks for one new
// sample unless it changes the options, and reads the outcome from the results, the count, the
// errors and the prompts.
class SpatialStatisticDesign : public ::testing::Test {
protected:
  // The six samples lie exactly on block centres, at depth 1 in the middle of the layer [0, 2], so
  // 25 - 6 = 19 blocks stay free. The model choice is set to 3 so that later checks can tell
  // whether a design left its own choice behind.
  SpatialStatisticDesign() : f({{0, 2, true}}, 5, 5, 1, 5) {
    f.EstimateByNearestNeighbour();
    f.settings.setLISASearchRadius(2.5);
    f.settings.setLISAModelChoice(3);
    // At least one entry has to spell out std::tuple, because the element type of the list cannot
    // be deduced from bare braces; the other entries are converted to that type.
    for (const auto &[x, y, v] : {std::tuple{0.5, 0.5, 1.0},
                                  {4.5, 0.5, 8.0},
                                  {2.5, 2.5, 3.0},
                                  {0.5, 4.5, 9.0},
                                  std::tuple{4.5, 4.5, 2.0},
                                  {1.5, 3.5, 6.0}})
      f.Sample(x, y, 1, v);
    options.requested = 1;
    options.tieBreaker = 4;
  }
  // Clears the errors and prompts of an earlier run but leaves the results and the count alone, so
  // a test can put an earlier picture in place first and see whether the design overwrites it.
  void Run(long type) {
    f.errors.Reset();
    responder.clear();
    design::CalculateSpatialStatisticSampleLocations(type, f.Inputs(), options, results, identified,
                                                     f.errors);
  }
  // The block centres of the extreme qualifying statistic: a node qualifies here when it is
  // included and holds no sample.
  std::vector<Point> ExpectedFirstPoints(bool largest) const {
    // This is the grid the run left behind. It is the one that decided the first sample only while
    // a single sample is requested; after more placements it belongs to the last of them.
    const auto &s = results.blockValues;
    std::vector<Point> tied;
    double best = 0;
    for (long b = 1; b <= 25; ++b) {
      const double v = s[std::size_t(b)];
      // Blocks are numbered from 1, west to east and then row by row from the south. Block 7 gives
      // 6 % 5 = 1 and 6 / 5 = 1, so its centre is (1.5, 1.5). The division must stay an integer
      // one.
      const Point centre{double((b - 1) % 5) + 0.5, double((b - 1) / 5) + 0.5, 1};
      bool sampled = false;
      // Sample arrays also begin at slot 1. Exact equality is sound here because every coordinate
      // is a whole number and a half, which a double holds exactly.
      for (std::size_t i = 1; i < f.samples.eastings.size(); ++i)
        sampled = sampled || (f.samples.eastings[i] == centre.x && f.samples.northings[i] == centre.y);
      if (sampled || v == kNone || !results.blockIncluded[std::size_t(b)])
        continue;
      // The empty list stands for "no best yet", so the starting 0 in best is never compared with
      // a statistic. A strictly better value throws away the earlier ties, and an equal one joins
      // them.
      if (tied.empty() || (largest ? v > best : v < best)) {
        best = v;
        tied.assign(1, centre);
      } else if (v == best) {
        tied.push_back(centre);
      }
    }
    return tied;
  }
  DesignFixture f;
  design::RankedSearchOptions options;
  producers::PictureResults results;
  // Starts at a value that is no count, so a run that never reports its number is noticed.
  long identified = -1;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is built later and destroyed earlier;
  // swapping the two would leave it with a reference to an object that is not alive.
  forms::ScopedResponder scope{responder};
};

// Code 23 is the one ranked by its largest value. The new point may be any of the tied centres, so
// the check does not depend on the tie rule in force. The grid has 26 entries, slot 0 and 25
// blocks, and the size assertions stop a failed run before an element is read.
TEST_F(SpatialStatisticDesign, EveryDesignPlacesItsFirstSampleAtTheExtremeOfItsStatistic) {
  for (long type : {21, 22, 23, 24, 25}) {
    Run(type);
    ASSERT_EQ(f.errors.ErrorID(), 0) << type << ": " << f.errors.ErrorDescription();
    ASSERT_EQ(results.blockValues.size(), 26u) << type;
    const auto points = NewPoints(results);
    ASSERT_EQ(points.size(), 1u) << type;
    const auto expected = ExpectedFirstPoints(type == 23);
    EXPECT_NE(std::find(expected.begin(), expected.end(), points[0]), expected.end()) << "design " << type;
    EXPECT_EQ(identified, 1);
    EXPECT_EQ(f.settings.LISAModelChoice(), 3) << "the analyst's choice stays, design " << type;
  }
}

// Three placements are made, and round2.out must match the grid still held in the results, line by
// line in the format of WriteRipleysKFile: 25 lines, no line for slot 0, carriage return and line
// feed at each end.
TEST_F(SpatialStatisticDesign, RipleysKLeavesTheLastPlacementsGridInItsFile) {
  options.requested = 3;
  Run(21);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(identified, 3);
  std::string expected;
  for (std::size_t b = 1; b <= 25; ++b)
    expected += std::to_string(b) + "," + vbrt::GeneralNumber(results.blockValues[b]) + "\r\n";
  EXPECT_EQ(FileText(estimation::EstimationWorkFolder() / "round2.out"), expected);
}

// Asking for more samples than there are free blocks is no error: the error number stays 0 and the
// count reports what was placed.
TEST_F(SpatialStatisticDesign, RunningOutOfNodesKeepsThePointsPlaced) {
  // 19 blocks hold no sample; each placement takes one.
  options.requested = 25;
  Run(22);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results).size(), 19u);
  EXPECT_EQ(identified, 19);
  // The statistic tells of the points it could not reach; the design's own word comes last.
  ASSERT_FALSE(responder.promptTexts().empty());
  EXPECT_EQ(responder.promptTexts().back().toStdString(), design::NoMoreQualifyingNodesText(19));
}

TEST_F(SpatialStatisticDesign, WithoutDataTheEarlierPictureStaysAndTheChoiceIsKept) {
  // One entry per array is slot 0 alone, which means no samples at all. The values 42 and 7 below
  // are marks that must survive the refused run.
  f.samples = {{0.0}, {0.0}, {0.0}, {0.0}};
  results.newSampleEastings = {0.0, 42.0};
  results.blockValues = {0.0, 7.0};
  Run(24);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), producers::kNoDataText);
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
  EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0}));
  EXPECT_EQ(f.settings.LISAModelChoice(), 3);
}

// The second run starts with the first design still in the results and must not be swayed by it.
// The points are copied before that run replaces them, and the final count of 4 keeps two empty
// designs from passing as equal.
TEST_F(SpatialStatisticDesign, SameTieSeedGivesTheSameDesign) {
  options.requested = 4;
  options.tieBreaker = 2;
  options.tieBreakerSeed = 17;
  Run(21);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  const auto first = NewPoints(results);
  Run(21);
  EXPECT_EQ(NewPoints(results), first);
  EXPECT_EQ(first.size(), 4u);
}

} // namespace

namespace {

// The design record belongs to the session and is shared with other tests, so it is set aside and
// put back in the last line. The checks are EXPECT throughout, since a failed ASSERT would return
// before that line.
TEST_F(SpatialStatisticDesign, TheProgramRunsEveryCodeFromItsDesignRecord) {
  const auto kept = kova::CurrentSession().Records().sampleDesignParameters;
  kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
  kova::CurrentSession().Records().sampleDesignParameters->setTieBreaker(4);
  for (long type : {21, 22, 23, 24, 25}) {
    results.requiredNumberOfSamples = 2;
    std::optional<long> returned;
    f.errors.Reset();
    // The return value is true for the refused request further down as well, so success has to be
    // read from the error number. The number of samples comes from the results here, not from the
    // options of the fixture.
    EXPECT_TRUE(design::RunDesignEngine(type, f.Inputs(), results, returned, f.errors)) << type;
    EXPECT_EQ(f.errors.ErrorID(), 0) << type << ": " << f.errors.ErrorDescription();
    EXPECT_EQ(NewPoints(results).size(), 2u) << type;
  }
  results.requiredNumberOfSamples = 1000000000;
  std::optional<long> returned;
  results.newSampleEastings = {0.0, 42.0};
  EXPECT_TRUE(design::RunDesignEngine(22, f.Inputs(), results, returned, f.errors));
  EXPECT_EQ(f.errors.ErrorID(), -1) << "10^9 samples are refused";
  EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
  kova::CurrentSession().Records().sampleDesignParameters = kept;
}

} // namespace

namespace {

// A reach of 1.2 takes in the block next to a sample, at distance 1, but not the diagonal one at
// about 1.41. At least two samples must be placed, because a single round could not repeat the
// message. Prompts are cleared by each run, so the count is per design, and no message at all is
// accepted too.
TEST_F(SpatialStatisticDesign, BlocksOutOfReachOfTheStatisticAreToldOnceForTheWholeDesign) {
  // A LISA search of 1.2 blocks leaves the blocks without a sample beside them unestimated.
  f.settings.setLISASearchRadius(1.2);
  options.requested = 3;
  for (long type : {22, 24}) {
    Run(type);
    ASSERT_EQ(f.errors.ErrorID(), 0) << type << ": " << f.errors.ErrorDescription();
    ASSERT_GE(identified, 2) << "the statistic must be worked out again for the check to mean anything";
    long told = 0;
    for (const QString &text : responder.promptTexts())
      told += text.contains("unestimated point(s)") ? 1 : 0;
    EXPECT_LE(told, 1) << "design " << type;
  }
}

} // namespace

namespace {

// Block centres are at least 1 apart, far beyond 0.01. Finding nothing counts as a normal end: the
// error number is 0, the count is 0 and the last prompt tells the analyst.
TEST_F(SpatialStatisticDesign, AStatisticWithoutAnyQualifyingValueEndsWithTheNumberFound) {
  // A search too small to reach any sample leaves every qualifying block without a statistic.
  f.settings.setLISASearchRadius(0.01);
  options.requested = 3;
  Run(22);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(identified, 0);
  ASSERT_FALSE(responder.promptTexts().empty());
  EXPECT_EQ(responder.promptTexts().back().toStdString(),
            "Found 0 new samples. Could not locate any more samples.");
}

} // namespace
