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
  for (long c = from; c <= to; ++c)
    s.insert(c);
  return s;
}

const Set kNoLegend = Spread({2, 3, 4, 5, 12, 38, 40}, 43, 61);
const Set kDataPlot = Spread({1, 11, 18, 19, 20, 32, 36, 42}, 45, 61);
const Set kGrid = Spread({6, 7, 8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 39}, 45, 61);
const Set kEstimates = Spread({8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 39}, 45, 61);
const Set kInterpolant = Spread({8, 10, 17, 33}, 45, 61);
const Set kPointQuery = Spread({1, 8, 9, 10, 11, 14, 17, 18, 19, 20, 32, 33, 36, 42}, 45, 61);
const Set kByValue = {1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 23, 24, 25, 26, 32, 33, 36, 37, 42};

const Set kKindDataPlot = {6, 7, 8, 9, 10, 11, 12, 18, 19, 26};
const Set kKindGrid = {1, 2, 3, 4, 5, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30};
const Set kKindEstimates = {1, 2, 3, 4, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 27, 28};
const Set kKindInterpolant = {1, 3, 14, 20};
const Set kKindPointQuery = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 26};
const Set kKindByFlags = {6, 7, 8, 10, 11, 12, 13, 18, 19, 26, 27, 28, 29, 30};
const Set kPriorKeepsGridAnswer = {2, 5, 12, 34, 40};

bool In(const Set &s, long v) {
  return s.count(v) > 0;
}

// Every content from -1 to 62 against every design kind from -1 to 31, both media and
// every flag combination.
TEST(PictureContentTests, ExhaustiveTruthTable) {
  const plot::PictureContentTests &tests = plot::CurrentPictureContentTests();
  for (long c = -1; c <= 62; ++c) {
    EXPECT_EQ(tests.PictureContentHasNoColorLegend(c), In(kNoLegend, c)) << c;
    EXPECT_EQ(lib::PictureContentIsAHistogram(c), c == 2 || c == 4 || c == 6) << c;
    EXPECT_EQ(lib::PictureContentIsACDF(c), c == 43 || c == 44) << c;
    for (long k = -1; k <= 31; ++k) {
      const bool is13 = c == 13;
      EXPECT_EQ(tests.PictureContentIsDataPlot(c, k), is13 ? In(kKindDataPlot, k) : In(kDataPlot, c))
          << c << "/" << k;
      EXPECT_EQ(tests.PictureContentUsesTheInterpolant(c, 3, k),
                is13 ? In(kKindInterpolant, k) : In(kInterpolant, c))
          << c << "/" << k;
      for (long m : {1L, 8L}) {
        const bool grid = is13 ? In(kKindGrid, k) : In(kGrid, c);
        EXPECT_EQ(tests.PictureContentIsBasedOnAGridDefinition(c, k, m),
                  (m == 8 && !In(kPriorKeepsGridAnswer, c)) || grid)
            << c << "/" << k << "/" << m;
        EXPECT_EQ(tests.PictureContentContainsEstimatedValues(c, m, k),
                  is13 ? (In(kKindEstimates, k) || m == 8) : In(kEstimates, c))
            << c << "/" << k << "/" << m;
        for (bool hard : {false, true})
          for (bool prior : {false, true}) {
            bool expected = In(kByValue, c);
            if (c == 30)
              expected = prior;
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

struct Spot {
  const char *what;
  bool actual;
  bool expected;
};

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

TEST(PictureContentTests, TheLibraryAnswersUnlessOtherAnswersAreInstalled) {
  EXPECT_NE(dynamic_cast<plot::PictureContentTestsLibrary *>(&plot::CurrentPictureContentTests()), nullptr);
  {
    PictureContentTestsFake fake;
    EXPECT_EQ(&plot::CurrentPictureContentTests(), &fake);
  }
  EXPECT_NE(dynamic_cast<plot::PictureContentTestsLibrary *>(&plot::CurrentPictureContentTests()), nullptr);
}

} // namespace
