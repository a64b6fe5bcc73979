/*
 * Checks which grid nodes modGeneralModeling leaves open for sampling and that the count agrees
 * with the flags. Settings builds the site, Initialise makes the first pass and returns its flags,
 * count and errors in a Qualify, and later passes change those same flags and count in place.
 * Entry 0 of the arrays is unused; nodes 1 to 3 are layer 1 and nodes 4 to 6 layer 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/modGeneralModeling.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;

// A 3 x 1 grid of 10-unit blocks (centres 5, 15, 25 at northing 5) over the layers.
clsGeospatialParameters Settings(const std::vector<shapes::LayerSpec> &layers) {
  clsGeospatialParameters settings;
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(3);
  grid->setNumberOfY(1);
  grid->setXbegin(0);
  grid->setYbegin(0);
  grid->setXSize(10);
  grid->setYSize(10);
  settings.setGridDefinition(grid);
  settings.setLayers(shapes::Layers(layers));
  return settings;
}

// Entry 0 is no node and is skipped, so flags needs at least one entry.
long Count(const Flags &flags) {
  return static_cast<long>(std::count(flags.begin() + 1, flags.end(), true));
}

struct Qualify {
  Flags flags;
  long count = 0;
  clsErrorReport errors;
};

Qualify Initialise(const clsGeospatialParameters &settings, const Flags &eligible, bool separation,
                   double distance, const Doubles &e, const Doubles &n, const Doubles &z,
                   bool includedOnly = false, const Flags &dataIncluded = {}) {
  Qualify q;
  // Three eastings are two data, since entry 0 is padding; an empty list gives 0, not -1.
  const long data = e.empty() ? 0 : static_cast<long>(e.size()) - 1;
  // The true before the distance makes this call start the flags and the count afresh.
  modGeneralModeling::IdentifyQualifyingSampleNodes(settings, eligible, q.count, q.flags, separation,
                                                    {data, includedOnly, e, n, z, dataIncluded}, true,
                                                    distance, q.errors);
  return q;
}

TEST(SampleNodes, NodesOfLayersNotInterpolatedAndIneligibleNodesAreWithdrawn) {
  const auto settings = Settings({{0, 1, true}, {1, 2, false}});
  // Without data the separation withdraws nothing: node 2 goes as ineligible, nodes 4 to 6 with
  // their layer.
  const Qualify q = Initialise(settings, {false, true, false, true, true, true, true}, true, 10, {}, {}, {});
  EXPECT_EQ(q.flags, (Flags{false, true, false, true, false, false, false}));
  EXPECT_EQ(q.count, 2);
  EXPECT_EQ(q.count, Count(q.flags));
  EXPECT_EQ(q.errors.ErrorLocation(), "");
}

TEST(SampleNodes, WithoutSeparationOnlyADatumAtTheCentreWithdrawsANodeInEveryLayer) {
  const auto settings = Settings({{0, 1, true}, {1, 2, true}});
  // The datum at (15, 5) lies in layer 1 by depth yet withdraws nodes 2 and 5; the one at 25.001
  // misses the centre by 0.001 and spares 3 and 6.
  const Qualify q = Initialise(settings, Flags(7, true), false, 0, {0, 15, 25.001}, {0, 5, 5}, {0, 0.5, 0.5});
  EXPECT_EQ(q.flags, (Flags{false, true, false, true, true, false, true}));
  EXPECT_EQ(q.count, 4);
}

TEST(SampleNodes, SeparationWithdrawsNodesNearerThanTheDistanceInTheDatumsLayer) {
  const auto settings = Settings({{0, 1, true}, {1, 2, true}});
  // Only a distance strictly below the separation withdraws: easting 35 is exactly 10 from node 3
  // and spares it. A layer holds its top but not its bottom, so depth 1 belongs to layer 2 and
  // depth 2 to none.
  struct Case {
    const char *what;
    double e, z, distance;
    Flags expected;
  } cases[] = {
      {"9.99 away in layer 1", 5 + 9.99, 0.5, 10, {false, false, false, true, true, true, true}},
      {"exactly 10 from the nearest node", 35, 0.5, 10, {false, true, true, true, true, true, true}},
      {"5 away but in layer 2", 20, 1.5, 10, {false, true, true, true, true, false, false}},
      {"at the top of layer 2", 15, 1, 1, {false, true, true, true, true, false, true}},
      {"at the layer's bottom: in no layer", 15, 2, 1, {false, true, true, true, true, true, true}},
      {"distance 0 withdraws nothing", 15, 0.5, 0, {false, true, true, true, true, true, true}},
  };
  for (const auto &c : cases) {
    const Qualify q = Initialise(settings, Flags(7, true), true, c.distance, {0, c.e}, {0, 5}, {0, c.z});
    EXPECT_EQ(q.flags, c.expected) << c.what;
    EXPECT_EQ(q.count, Count(q.flags)) << c.what;
  }
}

TEST(SampleNodes, SeparationFromIncludedDataOnly) {
  const auto settings = Settings({{0, 1, true}});
  // Datum 1 sits on node 1 but is not included, so only datum 2 withdraws a node, node 3.
  const Qualify q = Initialise(settings, Flags(4, true), true, 3, {0, 5, 25}, {0, 5, 5}, {0, 0, 0}, true,
                               {false, false, true});
  EXPECT_EQ(q.flags, (Flags{false, true, true, false}));
}

TEST(SampleNodes, NewPointsWithdrawNodesOfTheirOwnLayerOnceEach) {
  const auto settings = Settings({{0, 1, true}, {1, 2, true}});
  Qualify q = Initialise(settings, Flags(7, true), true, 10, {}, {}, {});
  // The later counts are taken down from this 6: node 1 is near two points but is subtracted once,
  // giving 5, and node 6 then gives 4.
  ASSERT_EQ(q.count, 6);
  // Two points of layer 1 both near node 1, one of layer 2 exactly at node 6's centre
  // with separation 0 (the exact hit counts whatever the separation).
  modGeneralModeling::IdentifyNewlyDisqualifiedNodes(settings, q.flags, {0, 6, 4}, {0, 5, 5}, {0, 0.5, 0.5},
                                                     true, 3, q.count, q.errors);
  EXPECT_EQ(q.flags, (Flags{false, false, true, true, true, true, true}));
  EXPECT_EQ(q.count, 5);
  modGeneralModeling::IdentifyNewlyDisqualifiedNodes(settings, q.flags, {0, 25}, {0, 5}, {0, 1.5}, true, 0,
                                                     q.count, q.errors);
  EXPECT_EQ(q.flags, (Flags{false, false, true, true, true, true, false}));
  EXPECT_EQ(q.count, 4);
  EXPECT_EQ(q.errors.ErrorID(), 0);
}

TEST(SampleNodes, LaterCallsWithoutInitialisingKeepEarlierWithdrawals) {
  const auto settings = Settings({{0, 1, true}});
  Qualify q = Initialise(settings, {false, false, true, true}, false, 0, {}, {}, {});
  ASSERT_EQ(q.count, 2);
  // Node 1 is eligible here but stays withdrawn from the first pass; the datum at (15, 5) takes
  // node 2, so the count goes from 2 to 1.
  modGeneralModeling::IdentifyQualifyingSampleNodes(settings, {false, true, true, true}, q.count, q.flags,
                                                    false, {1, false, {0, 15}, {0, 5}, {0, 0}, {}}, false, 0,
                                                    q.errors);
  EXPECT_EQ(q.flags, (Flags{false, false, false, true}));
  EXPECT_EQ(q.count, 1);
}

TEST(SampleNodes, TooShortAFlagArrayIsAnErrorInTheRecord) {
  const auto settings = Settings({{0, 1, true}, {1, 2, true}});
  // Two layers of three nodes need 7 entries with entry 0; only 4 are given.
  const Qualify q = Initialise(settings, Flags(4, true), true, 1, {}, {}, {});
  EXPECT_EQ(q.errors.ErrorID(), 9);
  EXPECT_EQ(q.errors.ErrorLocation(), "\\IdentifyQualifyingSampleNodes");
}

} // namespace
