#include "main/plot/PictureContentTests.h"

#include <gtest/gtest.h>

#include "main/plot/PictureContentTestsStandIn.h"
#include "tests/main/plot/PictureContentTestsFake.h"

namespace {

// No content of any kind, medium or project flag is known to have a property while the
// plot set-up is not built, so nothing that depends on one is offered.
TEST(PictureContentTests, StandInKnowsNoPropertyOfAnyContent) {
  const plot::PictureContentTests &tests = plot::CurrentPictureContentTests();
  ASSERT_NE(dynamic_cast<const plot::PictureContentTestsStandIn *>(&tests), nullptr);
  for (long content = 0; content <= 62; ++content)
    for (long kind : {0L, 1L, 7L, 13L, 30L})
      for (long medium : {2L, 8L, 10L}) {
        EXPECT_FALSE(tests.PictureContentContainsEstimatedValues(content, medium, kind)) << content;
        EXPECT_FALSE(tests.PictureContentIsBasedOnAGridDefinition(content, kind, medium)) << content;
        EXPECT_FALSE(tests.PictureContentUsesTheInterpolant(content, medium, kind)) << content;
        EXPECT_FALSE(tests.PictureContentIsDataPlot(content, kind)) << content;
        EXPECT_FALSE(tests.PictureContentColorsDataByValue(content, kind, medium, true, true)) << content;
        EXPECT_FALSE(tests.PictureContentHasNoColorLegend(content)) << content;
      }
}

TEST(PictureContentTests, InstalledAnswersServeUntilTheDefaultIsRestored) {
  {
    PictureContentTestsFake fake;
    EXPECT_EQ(&plot::CurrentPictureContentTests(), &fake);
    EXPECT_TRUE(plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(8, 2, 0));
  }
  EXPECT_NE(dynamic_cast<plot::PictureContentTestsStandIn *>(&plot::CurrentPictureContentTests()), nullptr);
  EXPECT_FALSE(plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(8, 2, 0));
}

} // namespace
