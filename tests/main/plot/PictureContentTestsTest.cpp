/*
 * Checks the answers about picture contents against number tables written out by hand, so that a
 * slip in a range of the code is not repeated in the expectation. One test walks through contents,
 * kinds, media and flags to just past both ends, a second names single cases, a third pins what
 * the blocks of a picture hold, and the last follows the installing and removing of a fake. The
 * first two ask whatever CurrentPictureContentTests returns, so they depend on no other answers
 * being left installed.
 */
#include "main/plot/PictureContentTests.h"

#include <gtest/gtest.h>

#include <set>

#include "main/plot/PictureContentTestsLibrary.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "tests/main/plot/PictureContentTestsFake.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;
using Set = std::set<long>;

// The content lists written out one number at a time, apart from the ranges of the code.
Set Spread(std::initializer_list<long> singles, long from = 0, long to = -1) {
  Set s(singles);
  // With the defaults 0 and -1 the loop does not run and the singles stand alone; Spread({8, 10},
  // 45, 47) gives 8, 10, 45, 46 and 47.
  for (long c = from; c <= to; ++c)
    s.insert(c);
  return s;
}

// These sets are looked up by content. Content 13 is in none of them, because its answer depends
// on the kind or, for the legend, is simply no.
const Set kNoLegend = Spread({2, 3, 4, 5, 12, 38, 40}, 43, 61);
const Set kDataPlot = Spread({1, 11, 18, 19, 20, 32, 36, 42}, 45, 61);
const Set kGrid = Spread({6, 7, 8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 39}, 45, 61);
const Set kEstimates = Spread({8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 39}, 45, 61);
const Set kInterpolant = Spread({8, 10, 17, 33}, 45, 61);
const Set kPointQuery = Spread({1, 8, 9, 10, 11, 14, 17, 18, 19, 20, 32, 33, 36, 42}, 45, 61);
// Content 30 is left out as well: its answer is the prior flag, which the truth table puts in
// separately.
const Set kByValue = {1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 23, 24, 25, 26, 32, 33, 36, 37, 42};

// The kKind sets are looked up by design kind and count for content 13 only.
const Set kKindDataPlot = {6, 7, 8, 9, 10, 11, 12, 18, 19, 26};
const Set kKindGrid = {1, 2, 3, 4, 5, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30};
const Set kKindEstimates = {1, 2, 3, 4, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 27, 28};
const Set kKindInterpolant = {1, 3, 14, 20};
const Set kKindPointQuery = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 26};
// Kinds whose colouring follows a flag: the prior flag on medium 8, the hard data flag elsewhere.
// The other kinds from 1 to 30 colour by value without one.
const Set kKindByFlags = {6, 7, 8, 10, 11, 12, 13, 18, 19, 26, 27, 28, 29, 30};
// Medium 8 makes the other contents grid pictures; these five keep the answer of kGrid, which is
// no for each of them.
const Set kPriorKeepsGridAnswer = {2, 5, 12, 34, 40};

bool In(const Set &s, long v) {
  return s.count(v) > 0;
}

// Every content from -1 to 62 against every design kind from -1 to 31, both media and
// every flag combination.
TEST(PictureContentTests, ExhaustiveTruthTable) {
  const plot::PictureContentTests &tests = plot::CurrentPictureContentTests();
  // The tables use contents 1 to 61 and kinds 1 to 30, so -1, 0, 62 and kind 31 check that numbers
  // outside them match no table.
  for (long c = -1; c <= 62; ++c) {
    EXPECT_EQ(tests.PictureContentHasNoColorLegend(c), In(kNoLegend, c)) << c;
    EXPECT_EQ(lib::PictureContentIsAHistogram(c), c == 2 || c == 4 || c == 6) << c;
    EXPECT_EQ(lib::PictureContentIsACDF(c), c == 43 || c == 44) << c;
    for (long k = -1; k <= 31; ++k) {
      const bool is13 = c == 13;
      EXPECT_EQ(tests.PictureContentIsDataPlot(c, k), is13 ? In(kKindDataPlot, k) : In(kDataPlot, c))
          << c << "/" << k;
      // The second argument is held at 3; content and kind are what vary here.
      EXPECT_EQ(tests.PictureContentUsesTheInterpolant(c, 3, k),
                is13 ? In(kKindInterpolant, k) : In(kInterpolant, c))
          << c << "/" << k;
      // Medium 8 is the one with rules of its own, and 1 stands in for the others.
      for (long m : {1L, 8L}) {
        const bool grid = is13 ? In(kKindGrid, k) : In(kGrid, c);
        // Content 0 shows the medium at work: true on 8, false on 1. Content 34 is false on both,
        // and content 13 is true on 8 whatever the kind.
        EXPECT_EQ(tests.PictureContentIsBasedOnAGridDefinition(c, k, m),
                  (m == 8 && !In(kPriorKeepsGridAnswer, c)) || grid)
            << c << "/" << k << "/" << m;
        // The argument order changes to medium, then kind. Medium 8 adds a yes for content 13
        // alone: content 1 stays without estimates on it.
        EXPECT_EQ(tests.PictureContentContainsEstimatedValues(c, m, k),
                  is13 ? (In(kKindEstimates, k) || m == 8) : In(kEstimates, c))
            << c << "/" << k << "/" << m;
        for (bool hard : {false, true})
          for (bool prior : {false, true}) {
            bool expected = In(kByValue, c);
            if (c == 30)
              expected = prior;
            // Kind 26 on medium 8 gives prior and on medium 1 gives hard; kind 9 is true with both
            // flags off; kinds 0 and 31 are false with both on.
            if (is13)
              expected = In(kKindByFlags, k) ? (m == 8 ? prior : hard) : (k >= 1 && k <= 30);
            EXPECT_EQ(tests.PictureContentColorsDataByValue(c, k, m, hard, prior), expected)
                << c << "/" << k << "/" << m << hard << prior;
          }
      }
      for (bool hard : {false, true})
        EXPECT_EQ(tests.PictureContentAllowsPointQuery(c, hard, k),
                  is13 ? hard && In(kKindPointQuery, k) : In(kPointQuery, c))
            << c << "/" << k << hard;
    }
  }
}

// The answer is computed while the array is built and compared later in one shared loop, so the
// text in what is the only sign of which row failed.
struct Spot {
  const char *what;
  bool actual;
  bool expected;
};

// These cases lie within the exhaustive table too, but here each has its expected value written as
// a literal and a name that a failure prints.
TEST(PictureContentTests, EdgeCasesOfTheContentTables) {
  const plot::PictureContentTests &t = plot::CurrentPictureContentTests();
  const Spot spots[] = {
      {"3D hot spot design allows no point query", t.PictureContentAllowsPointQuery(13, true, 13), false},
      {"design 1 point query follows hard data", t.PictureContentAllowsPointQuery(13, true, 1), true},
      {"design 1 point query without hard data", t.PictureContentAllowsPointQuery(13, false, 1), false},
      {"design 9 colours by value without flags", t.PictureContentColorsDataByValue(13, 9, 1, false, false),
       true},
      {"design 26 prior medium follows prior flag", t.PictureContentColorsDataByValue(13, 26, 8, false, true),
       true},
      {"design 26 prior medium ignores hard data", t.PictureContentColorsDataByValue(13, 26, 8, true, false),
       false},
      {"design 30 other medium follows hard data", t.PictureContentColorsDataByValue(13, 30, 1, true, false),
       true},
      {"design 30 other medium ignores prior flag", t.PictureContentColorsDataByValue(13, 30, 1, false, true),
       false},
      {"design 0 never colours", t.PictureContentColorsDataByValue(13, 0, 1, true, true), false},
      {"design 31 never colours", t.PictureContentColorsDataByValue(13, 31, 8, true, true), false},
      {"content 30 gives the prior flag", t.PictureContentColorsDataByValue(30, 0, 1, false, true), true},
      {"content 30 without prior support", t.PictureContentColorsDataByValue(30, 0, 1, true, false), false},
      {"judgemental estimates only for prior data", t.PictureContentContainsEstimatedValues(13, 1, 6), false},
      {"judgemental estimates for prior data", t.PictureContentContainsEstimatedValues(13, 8, 6), true},
      {"content 0 on the prior grid", t.PictureContentIsBasedOnAGridDefinition(0, 0, 8), true},
      {"content 0 on other grids", t.PictureContentIsBasedOnAGridDefinition(0, 0, 1), false},
      {"content 34 keeps its answer for prior data", t.PictureContentIsBasedOnAGridDefinition(34, 0, 8),
       false},
      {"content 3 has no colour legend", t.PictureContentHasNoColorLegend(3), true},
      {"content 50 is a data plot", t.PictureContentIsDataPlot(50, 0), true},
      {"content 50 uses the interpolant", t.PictureContentUsesTheInterpolant(50, 0, 0), true},
  };
  for (const Spot &s : spots)
    EXPECT_EQ(s.actual, s.expected) << s.what;
}

// What the blocks of each picture hold: the statistics, screens and dose windows read them by it.
TEST(PictureContentTests, EachPictureSaysWhatItsBlocksHold) {
  using lib::BlockValues;
  // Kind stays 0 in the rows whose content is not 13. The pooled flag turns the high value design
  // from Concentrations into Risks, while contents 10 and 17 give the same values with and without
  // it.
  struct Case {
    const char *what;
    long content, medium, kind;
    bool pooled;
    BlockValues expected;
  } cases[] = {
      {"estimates", 8, 2, 0, false, BlockValues::Concentrations},
      {"estimates of a prior", 8, 8, 0, false, BlockValues::Probabilities},
      {"probability", 9, 2, 0, false, BlockValues::Probabilities},
      {"area of concern", 10, 2, 0, false, BlockValues::Flags},
      {"pooled area of concern", 10, 2, 0, true, BlockValues::Flags},
      {"variance", 14, 2, 0, false, BlockValues::Variances},
      {"contoured risk", 17, 2, 0, false, BlockValues::Risks},
      {"pooled contoured risk", 17, 2, 0, true, BlockValues::Risks},
      {"Geobayesian probability", 23, 8, 0, false, BlockValues::Probabilities},
      {"Geobayesian variance", 24, 8, 0, false, BlockValues::Variances},
      {"interim map no picture draws", 27, 8, 0, false, BlockValues::None},
      {"prior", 30, 8, 0, false, BlockValues::Probabilities},
      {"prior sigma", 31, 8, 0, false, BlockValues::Variances},
      {"contoured dose", 33, 2, 0, false, BlockValues::Doses},
      {"LISA", 37, 2, 0, false, BlockValues::SpatialStatistics},
      {"soft-data area of concern", 39, 8, 0, false, BlockValues::Flags},
      {"reserved number", 45, 2, 0, false, BlockValues::None},
      {"data plot", 1, 2, 0, false, BlockValues::None},
      {"point risk", 18, 2, 0, false, BlockValues::None},
      {"grid", 7, 2, 0, false, BlockValues::None},
      {"high value design", 13, 2, 1, false, BlockValues::Concentrations},
      {"unsimulated high value design", 13, 2, 14, false, BlockValues::Concentrations},
      {"pooled high value design", 13, 2, 1, true, BlockValues::Risks},
      {"high value design on a prior", 13, 8, 14, false, BlockValues::Probabilities},
      {"boundary design", 13, 2, 3, false, BlockValues::Flags},
      {"unsimulated boundary design", 13, 2, 15, false, BlockValues::Flags},
      {"area of concern design", 13, 2, 20, false, BlockValues::Flags},
      {"Moran's I design", 13, 2, 22, false, BlockValues::SpatialStatistics},
      {"highest prior values design", 13, 8, 27, false, BlockValues::Probabilities},
      {"prior boundary design", 13, 8, 28, false, BlockValues::Flags},
      {"design without an engine", 13, 2, 2, false, BlockValues::None},
      {"judgmental design on a prior", 13, 8, 6, false, BlockValues::None},
      {"simple random design", 13, 2, 7, false, BlockValues::None},
  };
  for (const Case &c : cases)
    EXPECT_EQ(lib::PictureContentBlockValues(c.content, c.medium, c.kind, c.pooled), c.expected) << c.what;
  // A picture whose blocks carry no estimated values has none of its own to describe.
  for (long c = -1; c <= 62; ++c)
    for (long k = -1; k <= 31; ++k)
      for (long m : {2L, 8L})
        if (!lib::PictureContentContainsEstimatedValues(c, m, k))
          EXPECT_EQ(lib::PictureContentBlockValues(c, m, k, false), BlockValues::None)
              << c << "/" << k << "/" << m;
  EXPECT_EQ(lib::BlockValuesName(BlockValues::Concentrations), "block estimates");
  EXPECT_EQ(lib::BlockValuesName(BlockValues::Risks), "block risks");
  EXPECT_EQ(lib::BlockValuesName(BlockValues::Doses), "block doses");
  // An empty name is the answer both for flags and for no values, so the name alone does not tell
  // the two apart.
  EXPECT_EQ(lib::BlockValuesName(BlockValues::Flags), "") << "flags are no values a statistic describes";
  EXPECT_EQ(lib::BlockValuesName(BlockValues::None), "");
}

TEST(PictureContentTests, TheLibraryAnswersUnlessOtherAnswersAreInstalled) {
  // The cast is done on a pointer, so another type gives null and a failed expectation instead of
  // an exception.
  EXPECT_NE(dynamic_cast<plot::PictureContentTestsLibrary *>(&plot::CurrentPictureContentTests()), nullptr);
  {
    // The inner braces end the fake's life before the last check, which expects its destructor to
    // have brought the library's answers back.
    PictureContentTestsFake fake;
    EXPECT_EQ(&plot::CurrentPictureContentTests(), &fake);
  }
  EXPECT_NE(dynamic_cast<plot::PictureContentTestsLibrary *>(&plot::CurrentPictureContentTests()), nullptr);
}

} // namespace
