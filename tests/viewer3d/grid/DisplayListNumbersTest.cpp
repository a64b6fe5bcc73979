// Display-list numbers are process-wide and contexts may share lists: a new control
// starting the counter again must not hand out a number an object still draws under.
#include "viewer3d/grid/UnitBlockLists.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace oxel {
namespace {

// Drawables of a control whose list numbers show: the grid's unit block and the axes.
struct DrawablesOfOneControl {
  UnitBlockLists blocks;
  clsAxesForCube axes;
  std::set<std::int32_t> numbers() const {
    return {blocks.solidList(), blocks.outlineList(), std::int32_t(axes.OpenGLDisplayMapID())};
  }
};

TEST(DisplayListNumbers, ASecondControlsResetNeverReusesTheNumbersOfLiveLists) {
  modOpenGLUtilities::resetCounters();
  auto first = std::make_unique<DrawablesOfOneControl>();
  const std::set<std::int32_t> live = first->numbers();
  ASSERT_EQ(live.size(), 3u);
  // The second control's creation starts the counters again.
  modOpenGLUtilities::resetCounters();
  DrawablesOfOneControl second;
  for (std::int32_t number : second.numbers())
    EXPECT_EQ(live.count(number), 0u) << number << " is still the first control's";
  EXPECT_GT(modOpenGLUtilities::getNewDisplayListIDs(1000), *live.rbegin());
}

TEST(DisplayListNumbers, WithNoListsHeldTheCounterStartsAgainAtOne) {
  { DrawablesOfOneControl gone; }
  modOpenGLUtilities::resetCounters();
  EXPECT_EQ(modOpenGLUtilities::getNewDisplayListIDs(1), 1);
}

} // namespace
} // namespace oxel
