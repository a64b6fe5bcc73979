/*
 * Runs contents 0 to 62 through two predicates and expects true for just 2, 4 and 6 (histograms)
 * and 43 and 44 (cumulative distributions).
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(modGraphicFunctionsLibrary, HistogramsAndCumulativeDistributionsByContent) {
  for (long content = 0; content <= 62; ++content) {
    const bool histogram = content == 2 || content == 4 || content == 6;
    const bool cdf = content == 43 || content == 44;
    EXPECT_EQ(modGraphicFunctionsLibrary::PictureContentIsAHistogram(content), histogram) << content;
    EXPECT_EQ(modGraphicFunctionsLibrary::PictureContentIsACDF(content), cdf) << content;
  }
}

} // namespace
