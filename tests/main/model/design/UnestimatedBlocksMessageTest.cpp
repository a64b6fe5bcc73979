// A design that re-estimates the map after each new sample tells the analyst about blocks
// the search cannot reach once, from its first estimate, not again after every placement.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsGeospatialParameters.h"
#include "main/model/design/RankDesigns.h"
#include "tests/main/model/design/DesignTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace designtest;

namespace {

using UnestimatedBlocksMessage = RowOfBlocks<8>;

long UnestimatedMessages(const kova::test::FakeAnalystPrompts &prompts) {
  return long(std::count_if(prompts.told.begin(), prompts.told.end(), [](const std::string &text) {
    return text.find("unestimated point(s)") != std::string::npos;
  }));
}

TEST_F(UnestimatedBlocksMessage, IsToldOnceForADesignThatPlacesSeveralSamples) {
  // Inverse distance with a search of 1.2 blocks leaves the middle blocks of the row
  // without an estimate.
  constexpr long kInverseDistance = 2;
  f.settings.setChosenInterpolationScheme(kInverseDistance);
  f.settings.setSearchRadiusAlongMajorAxis(1.2);
  f.settings.setSearchRadiusAlongMinorAxis(1.2);
  kova::test::FakeAnalystPrompts prompts;
  options.requested = 3;
  design::CalculateEstimateRankSampleLocations(f.Inputs(), options, results, identified, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  ASSERT_GE(identified, 2) << "the design must re-estimate at least once for the check to mean anything";
  EXPECT_EQ(UnestimatedMessages(prompts), 1);
}

} // namespace
