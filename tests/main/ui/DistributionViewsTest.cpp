#include "main/ui/DistributionViews.h"

#include <gtest/gtest.h>

namespace {

using statisticsmenu::DistributionView;

enum class Toggle { Histogram, CDF };
// A check afterwards: on, off, or left as it was.
enum class Check { On, Off, Kept };

Check CheckOf(const std::optional<bool> &check) {
  return !check ? Check::Kept : *check ? Check::On : Check::Off;
}

// The Statistics menu's table: per toggle and current picture, the picture drawn, the
// picture remembered, and the two checks afterwards. Picture 20 is a data plot, 8 is not.
TEST(DistributionViews, EachToggleFollowsTheMenusTable) {
  struct Case {
    Toggle toggle;
    long content, remembered;
    bool dataPicture;
    long expectedContent, expectedRemembered;
    Check histogram, cdf;
  } cases[] = {
      // Neither a histogram nor a CDF: the current picture is remembered.
      {Toggle::Histogram, 20, 0, true, 2, 20, Check::On, Check::Off},
      {Toggle::Histogram, 7, 0, false, 2, 7, Check::On, Check::Off},
      {Toggle::Histogram, 8, 3, false, 6, 8, Check::On, Check::Off},
      {Toggle::CDF, 20, 0, true, 43, 20, Check::Off, Check::On},
      {Toggle::CDF, 7, 0, false, 43, 7, Check::Off, Check::On},
      {Toggle::CDF, 8, 3, false, 44, 8, Check::Off, Check::On},
      // From a CDF to its histogram and from a histogram to its CDF: the remembered
      // picture stays the one from before the first view.
      {Toggle::Histogram, 43, 20, false, 2, 20, Check::On, Check::Off},
      {Toggle::Histogram, 44, 8, false, 6, 8, Check::On, Check::Off},
      {Toggle::CDF, 2, 20, false, 43, 20, Check::Off, Check::On},
      {Toggle::CDF, 6, 8, false, 44, 8, Check::Off, Check::On},
      // The same toggle again: back to the remembered picture.
      {Toggle::Histogram, 2, 20, false, 20, 20, Check::Off, Check::Kept},
      {Toggle::Histogram, 4, 9, false, 9, 9, Check::Off, Check::Kept},
      {Toggle::Histogram, 6, 8, false, 8, 8, Check::Off, Check::Kept},
      {Toggle::CDF, 43, 20, false, 20, 20, Check::Kept, Check::Off},
      {Toggle::CDF, 44, 8, false, 8, 8, Check::Kept, Check::Off},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.toggle == Toggle::Histogram ? "histogram" : "CDF") << " on "
                                    << c.content);
    const DistributionView view = c.toggle == Toggle::Histogram
                                      ? statisticsmenu::ShowHistogram(c.content, c.remembered, c.dataPicture)
                                      : statisticsmenu::ShowCDF(c.content, c.remembered, c.dataPicture);
    EXPECT_TRUE(view.changes);
    EXPECT_EQ(view.content, c.expectedContent);
    EXPECT_EQ(view.pictureBeforeDistribution, c.expectedRemembered);
    EXPECT_EQ(CheckOf(view.histogramChecked), c.histogram);
    EXPECT_EQ(CheckOf(view.cdfChecked), c.cdf);
  }
}

TEST(DistributionViews, PressingTheSameToggleTwiceReturnsToThePicture) {
  for (const long picture : {1L, 7L, 8L, 13L}) {
    SCOPED_TRACE(picture);
    const DistributionView histogram = statisticsmenu::ShowHistogram(picture, 0, picture == 1);
    EXPECT_EQ(
        statisticsmenu::ShowHistogram(histogram.content, histogram.pictureBeforeDistribution, false).content,
        picture);
    const DistributionView cdf = statisticsmenu::ShowCDF(picture, 0, picture == 1);
    EXPECT_EQ(statisticsmenu::ShowCDF(cdf.content, cdf.pictureBeforeDistribution, false).content, picture);
  }
}

// The histogram of content 4 has no cumulative distribution: Show CDF must neither tick
// itself nor leave the picture in a state its checks do not tell.
TEST(DistributionViews, ShowCDFOnTheHistogramWithoutADistributionChangesNothing) {
  const DistributionView view = statisticsmenu::ShowCDF(4, 9, false);
  EXPECT_FALSE(view.changes);
  EXPECT_EQ(view.content, 4);
  EXPECT_EQ(view.pictureBeforeDistribution, 9);
  EXPECT_FALSE(view.histogramChecked.has_value());
  EXPECT_FALSE(view.cdfChecked.has_value());
}

} // namespace
