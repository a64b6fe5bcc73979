// Point groups: naming, replacement, array adds and their checks, look-ups, picking, the
// collection and saved keys.
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace oxel {
namespace {

// The upper bound follows from the number of values: three values from 0 give bounds 0 to 2.
VariantArray array(long lower, std::vector<double> values) {
  VariantArray a(lower, lower + static_cast<long>(values.size()) - 1);
  a.Items() = std::move(values);
  return a;
}

// Lists the names in the order the group keeps its points, which is how the tests below see
// replacement and reordering. Null entries are passed over.
std::vector<std::string> names(PointGroup &group) {
  std::vector<std::string> result;
  for (const auto &p : group.getAllPoints())
    if (p)
      result.push_back(p->pointName());
  return result;
}

class PointGroupTest : public ::testing::Test {
protected:
  // The counter behind the selection numbers is shared by all groups, so without this reset the
  // numbers expected below would depend on the tests run before.
  void SetUp() override { modOpenGLUtilities::resetPointNameCounter(); }
  PointGroups groups;
};

TEST_F(PointGroupTest, UnnamedPointsTakeTheirSelectionNumbers) {
  for (int i = 0; i < 3; ++i)
    groups.addPoint(i, 0, 0, 1, "Default");
  // The first number after a reset is 2, and an unnamed point takes its number as its name.
  EXPECT_EQ(names(*groups.getPointGroup("default")), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(PointGroupTest, EveryUnnamedPointIsKeptBeyondTheSelectionNames) {
  for (int i = 0; i < 30000; ++i)
    groups.addPoint(i, 0, 0, 1, "Default");
  auto group = groups.getPointGroup("Default");
  // A point replaces another of the same name, so if the points past the last number shared one
  // name, the count would fall short of 30000.
  EXPECT_EQ(group->pointCount(), 30000u);
  const auto all = group->getAllPoints();
  EXPECT_EQ(all.back()->X(), 29999);
  // Points past the names cannot be told apart by number, so no pick answers for them.
  EXPECT_EQ(groups.getDataPointByOpenGLName(modOpenGLUtilities::kPointNameLimit), nullptr);
  // Numbering starts at 2, so point i has number i + 2 and 27999 belongs to the point with x =
  // 27997.
  EXPECT_EQ(groups.getDataPointByOpenGLName(27999)->X(), 27997);
}

TEST_F(PointGroupTest, ANamedPointIsReplacedAndMovesToTheEnd) {
  groups.addPoint(1, 1, 1, 1, "G", "A");
  groups.addPoint(2, 2, 2, 2, "G", "B");
  groups.addPoint(3, 3, 3, 3, "g", "a");
  auto group = groups.getPointGroup("G");
  EXPECT_EQ(names(*group), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(group->getCDataPoint("A")->X(), 3);
  // The replacement takes a fresh number instead of inheriting one: A had 2, B has 3, and the new
  // a gets 4.
  EXPECT_EQ(group->getCDataPoint("A")->record().gluIntForSelection, 4);
}

TEST_F(PointGroupTest, ArrayAddsNameByIndexNegateDepthsAndHonourIncludeFlags) {
  auto group = groups.getOrCreatePointGroup("Default");
  // The flag before the group name asks for depths to be negated, so 1 and 5 are stored as z = -1
  // and -5.
  group->addPoints(array(1, {1, 2}), array(1, {3, 4}), array(1, {1, 5}), array(1, {7, 8}), true);
  EXPECT_EQ(names(*group), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(group->getCDataPoint("1")->Z(), -1);
  EXPECT_EQ(group->getCDataPoint("2")->Z(), -5);

  PointGroups fresh;
  VariantArrayOf<bool> include(1, 3);
  include.Items() = {true, false, true};
  fresh.addPointsSpecifyInclude(array(1, {1, 2, 3}), array(1, {1, 2, 3}), array(1, {1, 2, 3}),
                                array(1, {1, 2, 3}), false, include);
  // A point left out keeps its index, so the names have a gap and are not renumbered. With no
  // group given the points go to Default.
  EXPECT_EQ(names(*fresh.getPointGroup("Default")), (std::vector<std::string>{"1", "3"}));

  PointGroups zeroBased;
  zeroBased.addPoints(array(0, {1, 2, 3}), array(0, {1, 2, 3}), array(0, {1, 2, 3}), array(0, {1, 2, 3}),
                      false, "Z");
  // Arrays may start at 0, but points are taken from index 1 on: three elements give two points.
  EXPECT_EQ(names(*zeroBased.getPointGroup("Z")), (std::vector<std::string>{"1", "2"}));
}

TEST_F(PointGroupTest, MismatchedBoundsRaiseBeforeAnyPointIsAdded) {
  struct Case {
    VariantArray x, y;
    std::string text;
  };
  const Case cases[] = {
      {array(1, {1, 2}), array(0, {1, 2, 3}), ";x,y,z and value arrays do not all have the same lower bound"},
      {array(1, {1, 2}), array(1, {1, 2, 3}), ";x,y,z and value arrays do not all have the same upper bound"},
      {array(2, {1, 2}), array(2, {1, 2}), ";x,y,z and value arrays must start at index 0 or 1"},
  };
  for (const Case &c : cases) {
    PointGroups g;
    try {
      // Only y can differ, as x also stands in for z and the values. In the first case the bounds
      // are 1 to 2 against 0 to 2, so just the lower ones disagree; in the second just the upper
      // ones do.
      g.addPoints(c.x, c.y, c.x, c.x, false, "G");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), ERR_INCONSISTENT_ARRAY_DIMENSIONS);
      EXPECT_EQ(e.Source(), "PointGroup");
      EXPECT_NE(e.Description().find(c.text), std::string::npos) << e.Description();
    }
    // The group itself exists after the error, but it is empty.
    EXPECT_EQ(g.getPointGroup("G")->pointCount(), 0u);
  }
}

TEST_F(PointGroupTest, DataPointsFindByNameAndRenameWithoutLeavingACopy) {
  groups.addPoint(1, 2, -3, 4.5, "Default", "Well 1");
  auto group = groups.getPointGroup("Default");
  auto point = group->getCDataPoint("WELL 1");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->getString(), "Name:Well 1\r\nGroup: Default\r\n (x,y,z): (1,2,-3)\r\n Value: 4.5");
  point->setPointName("Well 2");
  // The rename moves the point to its new name within the group, and the same handle goes on
  // writing to it, as the new value below shows.
  EXPECT_EQ(names(*group), (std::vector<std::string>{"Well 2"}));
  point->setDValue(6);
  EXPECT_EQ(group->getCDataPoint("Well 2")->dValue(), 6);
  EXPECT_EQ(group->pointCount(), 1u);
  CDataPoint own;
  own.setX(5);
  // A point that belongs to no group has no group line in its text.
  EXPECT_EQ(own.getString(), "Name:\r\n (x,y,z): (5,0,0)\r\n Value: 0");
}

// A host that hands over depths gives each point the opposite of its depth as z; written as
// the depth axis shows it, the point tells the depth of the data again.
TEST_F(PointGroupTest, APointTellsItsDepthAsTheDepthAxisShowsIt) {
  struct Case {
    double z;
    bool asDepth;
    const char *coordinates;
  };
  // Only the text changes sign, not the stored z. Negating a depth of 0 gives -0.0, which must be
  // shown as 0.
  const Case cases[] = {
      {-2, true, "(1,2,2)"}, {-2, false, "(1,2,-2)"}, {3.5, true, "(1,2,-3.5)"}, {-0.0, true, "(1,2,0)"}};
  for (const Case &c : cases) {
    // Adding under the same name replaces the point of the case before, so the look-up finds this
    // case's z.
    groups.addPoint(1, 2, c.z, 4.5, "Default", "Well 1");
    const auto point = groups.getPointGroup("Default")->getCDataPoint("Well 1");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getString(c.asDepth),
              std::string("Name:Well 1\r\nGroup: Default\r\n (x,y,z): ") + c.coordinates + "\r\n Value: 4.5")
        << c.z;
  }
}

TEST_F(PointGroupTest, TheCollectionKeepsNamesInOrderOfFirstCreation) {
  EXPECT_EQ(groups.getGroupNames(), (std::vector<std::string>{""}));
  EXPECT_EQ(groups.extraPrefixForNextSaveLoad(), "");
  groups.addPoint(0, 0, 0, 0, "A");
  groups.addPoint(0, 0, 0, 0, "B");
  groups.createPointGroup("a");
  // Creating a group under an existing name, whatever its case, empties it but keeps its place and
  // first spelling. Points differ: a replaced point moves to the end.
  EXPECT_EQ(groups.getGroupNames(), (std::vector<std::string>{"", "A", "B"}));
  EXPECT_EQ(groups.getPointGroup("A")->pointCount(), 0u);
  groups.deleteGroup("nothing");
  groups.deleteGroup("b");
  EXPECT_EQ(groups.getGroupNames(), (std::vector<std::string>{"", "A"}));
  EXPECT_FALSE(groups.groupExists("B"));
}

TEST_F(PointGroupTest, SavedKeysReplaceBlanksInTheGroupName) {
  groups.addPoint(0, 0, 0, 0, "My Wells");
  groups.setExtraPrefixForNextSaveLoad("P");
  auto group = groups.getPointGroup("My Wells");
  group->setPointsizePixels(9);
  CViewSaver saver;
  groups.saveProperties(saver);
  ASSERT_GE(saver.keys().size(), 5u);
  EXPECT_EQ(saver.keys()[0], "P_PointGroup_My_Wells_Display");
  EXPECT_EQ(saver.keys()[1], "P_PointGroup_My_Wells_PointSize_Pixels");
  EXPECT_EQ(saver.keys()[5], "P_PointGroup_My_Wells_Point_Range_CurrentPointRangeOption");
  // Changed after saving, so that the 9 checked below can only come from the saved keys.
  group->setPointsizePixels(3);
  groups.loadProperties(saver);
  EXPECT_EQ(group->pointsizePixels(), 9);
  EXPECT_FALSE(group->displayListCurrent());
}

TEST_F(PointGroupTest, APickOverAPointReturnsItsNumberFirst) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  groups.addPoint(10, 10, 0, 1, "Default");
  groups.addPoint(-30, -30, 0, 1, "Default");
  testing::TwoBandLegend legend;
  CPointRange all;
  GLuint buffer[64] = {};
  gl.reset();
  glSelectBuffer(64, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  // OpenGL lets a name be replaced only when the stack already holds one, so a placeholder is
  // pushed before drawing.
  glPushName(0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(5, 15, 5, 15, -10, 10); // a pick box around the first point only
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  groups.spitOutOpenGL(all, &legend, 0, 2, 0, {0, 0, 0});
  const GLint hits = glRenderMode(GL_RENDER);
  ASSERT_EQ(hits, 1);
  // A hit record holds the number of names, the nearest and farthest depth, then the names from
  // the bottom of the stack up. Each point is drawn under two names, and the first, at index 3, is
  // its selection number.
  EXPECT_EQ(buffer[0], 2u);
  EXPECT_EQ(buffer[3], 2u);
  EXPECT_EQ(groups.getDataPointByOpenGLName(static_cast<std::int32_t>(buffer[3]))->X(), 10);
}

TEST_F(PointGroupTest, TheRangeHidesPointsBelowItsBound) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  groups.addPoint(-5, 0, 0, 9.99, "Default");
  groups.addPoint(5, 0, 0, 10, "Default");
  groups.getPointGroup("Default")->setPointsizePixels(9);
  testing::TwoBandLegend legend;
  CPointRange atLeast;
  // The bound itself is inside the range: 10 is drawn and 9.99 is not.
  atLeast.setPointRangeAtLeast_ReturnsTrueIfChanged(10);
  gl.reset();
  gl.orthographic(-10, 10, -10, 10);
  groups.spitOutOpenGL(atLeast, &legend, 0, 10, 0, {0, 0, 0});
  glFinish();
  // The view maps x = 5 to pixel 75 and x = -5 to pixel 25. The value 10 is at the top of the
  // legend's range and so red, while the hidden point leaves the black background.
  EXPECT_TRUE(gl.pixelNear(75, 50, {255, 0, 0}, 40));
  EXPECT_TRUE(gl.pixelNear(25, 50, {0, 0, 0}));
  EXPECT_TRUE(groups.getPointGroup("Default")->displayListCurrent());
  EXPECT_EQ(gl.error(), 0u);
}

} // namespace
} // namespace oxel
