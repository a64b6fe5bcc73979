// The layer design editor's headless work: the merge sort by top depth with its tie rule,
// the design check and the depth line's segments.
#include "main/site/LayerDesignEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "main/core/clsLayerDesign.h"
#include "tests/main/site/LayerDesignFixtures.h"

namespace {

using namespace layerfixtures;

// Layers numbered in the order given, each tagged by a level named after its number (so
// equal layers can be told apart) and active on even numbers.
std::shared_ptr<clsLayerDesign> TaggedDesignOf(const Bounds &bounds, const std::string &name = "D") {
  auto design = DesignOf(bounds, name);
  for (const auto &layer : *design->Layers()) {
    auto tag = std::make_shared<clsPolygonLevel>();
    tag->setName("layer " + std::to_string(layer->ZOrder()));
    layer->setPolygonLevel(tag);
    layer->setInterpolate(layer->ZOrder() % 2 == 0);
  }
  return design;
}

std::vector<std::string> TagsOf(const clsLayerDesign &design) {
  std::vector<std::string> tags;
  for (const auto &layer : *design.Layers())
    tags.push_back(layer->PolygonLevel()->Name());
  return tags;
}

// Orders worked by hand from the merge rule: at equal tops a zero-thickness layer of the first
// run goes first, otherwise the second run's layer does.
TEST(LayerDesignSort, EqualTopsFollowTheMergeRule) {
  struct Case {
    Bounds given;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{{10, 20}, {0, 10}}, {"layer 2", "layer 1"}},
      {{{5, 10}, {5, 5}}, {"layer 2", "layer 1"}},  // a thick first-run layer yields
      {{{5, 5}, {5, 10}}, {"layer 1", "layer 2"}},  // zero thickness of the first run first
      {{{0, 10}, {0, 20}}, {"layer 2", "layer 1"}}, // equal thick tops: second run first
      {{{0, 1}, {0, 2}, {0, 3}}, {"layer 3", "layer 2", "layer 1"}},
      {{{0, 5}, {5, 5}, {5, 10}}, {"layer 1", "layer 2", "layer 3"}},
      {{{30, 40}, {10, 20}, {20, 30}, {0, 10}}, {"layer 4", "layer 2", "layer 3", "layer 1"}},
      {{{5, 10}, {5, 5}, {5, 7}, {5, 5}}, {"layer 2", "layer 4", "layer 3", "layer 1"}},
  };
  for (const Case &c : cases) {
    const auto design = TaggedDesignOf(c.given);
    const auto sorted = site::SortAUnsortedLayerDesign(*design);
    EXPECT_EQ(TagsOf(*sorted), c.expected);
    EXPECT_EQ(BoundsOf(*design), c.given) << "the argument is kept";
  }
}

TEST(LayerDesignSort, SortedCopiesCarryLevelAndFlagAndAreNumberedFromOne) {
  const auto design = TaggedDesignOf({{10, 20}, {0, 10}}, "Clay");
  design->Layers()->Item(1L)->setLayerInterpolationOption(0);
  const auto sorted = site::SortAUnsortedLayerDesign(*design);
  EXPECT_EQ(sorted->Name(), "Clay");
  ASSERT_EQ(sorted->Layers()->Count(), 2);
  const auto &first = sorted->Layers()->Item("1");
  const auto &second = sorted->Layers()->Item("2");
  EXPECT_EQ(first->ZOrder(), 1);
  EXPECT_EQ(second->ZOrder(), 2);
  EXPECT_EQ(first->PolygonLevel(), design->Layers()->Item(2L)->PolygonLevel());
  EXPECT_TRUE(first->Interpolate());
  EXPECT_FALSE(second->Interpolate());
  EXPECT_EQ(second->LayerInterpolationOption(), clslayer().LayerInterpolationOption()) << "a new layer's";
  EXPECT_NE(first.get(), design->Layers()->Item(2L).get()) << "copies, not the layers themselves";
}

// Random stacks: the result is a permutation of the layers in ascending order of their tops.
TEST(LayerDesignSort, AnyStackComesOutAscendingAndComplete) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> depth(0, 6), count(1, 17);
  for (int trial = 0; trial < 300; ++trial) {
    Bounds given;
    for (int i = count(random); i > 0; --i) {
      const double top = depth(random);
      given.emplace_back(top, top + depth(random) % 3);
    }
    const auto sorted = site::SortAUnsortedLayerDesign(*TaggedDesignOf(given));
    Bounds result = BoundsOf(*sorted);
    EXPECT_TRUE(std::is_sorted(result.begin(), result.end(),
                               [](const auto &a, const auto &b) { return a.first < b.first; }));
    // The tie rule stated whole: at equal tops the layers of no thickness in their given
    // order, then the thick ones in reverse order.
    const auto tags = TagsOf(*sorted);
    for (size_t k = 1; k < tags.size(); ++k) {
      if (result[k - 1].first != result[k].first)
        continue;
      const long before = std::stol(tags[k - 1].substr(6)), after = std::stol(tags[k].substr(6));
      const bool thinBefore = result[k - 1].first == result[k - 1].second;
      const bool thinAfter = result[k].first == result[k].second;
      EXPECT_TRUE(thinBefore || !thinAfter) << "no thick layer before a thin one at one top";
      if (thinBefore == thinAfter)
        EXPECT_EQ(before < after, thinBefore) << "trial " << trial << " position " << k;
    }
    std::sort(given.begin(), given.end());
    std::sort(result.begin(), result.end());
    EXPECT_EQ(result, given);
  }
}

TEST(LayerDesignCheck, GapsOverlapsAndInversionsMarkTheirCells) {
  struct Case {
    Bounds layers;
    bool passed;
    std::vector<bool> from, to;
  };
  const std::vector<Case> cases = {
      {{{0, 10}, {10, 20}}, true, {false, false}, {false, false}},
      {{{0, 5}, {5, 5}, {5, 10}}, true, {false, false, false}, {false, false, false}},
      {{{0, 10}, {12, 20}}, false, {false, true}, {true, false}},
      {{{0, 10}, {5, 20}}, false, {false, true}, {true, false}},
      {{{10, 0}}, false, {true}, {true}},
      {{{0, 20}, {0, 10}}, false, {false, true}, {true, false}},
  };
  for (const Case &c : cases) {
    const auto check = site::CheckLayerSequence(*DesignOf(c.layers));
    EXPECT_EQ(check.passed, c.passed);
    EXPECT_EQ(check.markFrom, c.from);
    EXPECT_EQ(check.markTo, c.to);
  }
}

TEST(LayerDepthLine, SegmentsFollowThicknessWithAFloorOfOnePointFivePercent) {
  const double left = 360, top = 1440, width = 5415, height = 1215;
  const auto halves = site::DepthLineElements(*DesignOf({{0, 10}, {10, 20}}), left, top, width, height);
  ASSERT_EQ(halves.size(), 3u);
  EXPECT_DOUBLE_EQ(halves[0].X1, 6045.75);
  EXPECT_DOUBLE_EQ(halves[0].Y2, top);
  EXPECT_DOUBLE_EQ(halves[1].Y1, top);
  EXPECT_DOUBLE_EQ(halves[1].Y2, top + 607.5);
  EXPECT_DOUBLE_EQ(halves[2].Y1, top + 607.5);
  EXPECT_DOUBLE_EQ(halves[2].Y2, top + height);
  EXPECT_EQ(halves[1].Color, site::kDepthRed);
  EXPECT_EQ(halves[2].Color, site::kDepthBlue);
  EXPECT_DOUBLE_EQ(halves[2].X1, halves[2].X2);

  const auto thin = site::DepthLineElements(*DesignOf({{0, 5}, {5, 5}, {5, 10}}), left, top, width, height);
  EXPECT_NEAR(thin[2].Y2 - thin[2].Y1, 0.015 * height, 1e-9);
  EXPECT_EQ(thin[3].Color, site::kDepthRed);
  const auto single = site::DepthLineElements(*DesignOf({{5, 5}}), left, top, width, height);
  EXPECT_NEAR(single[1].Y2 - single[1].Y1, 0.015 * height, 1e-9) << "a range of 0 counts as 1";
  EXPECT_EQ(site::DepthLineElements(clsLayerDesign{}, left, top, width, height).size(), 1u);
}

} // namespace
