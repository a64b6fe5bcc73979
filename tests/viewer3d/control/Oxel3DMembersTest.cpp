// The control's members for sample points, flat grids, map layers, the options dialog's
// offers, the remediation colour and the blocks-and-isosurface switch, as a host calls them.
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/IPointGroup.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// The tests that need a grid share this one. The last test calls it twice on the same control to
// tell the first set-up from a later one.
void setUpGrid(Oxel3D &control) {
  control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
}

// The bounds run from 1 to 3, not from 0, and the arrays passed together to the control must have
// matching bounds.
VariantArray oneToThree(double a, double b, double c) {
  VariantArray array(1, 3);
  array(1) = a;
  array(2) = b;
  array(3) = c;
  return array;
}

// An empty subclass, so that a layer is handed over through a pointer to a derived type and must
// come back as the same object.
class Road : public clsGISStructurePrintOxel3D {};

} // namespace

// The point lists keep an element 0 that is not a point, so a group of three points has size 4 and
// an empty group has size 1.
TEST(Oxel3DMembers, PointArraysGoToTheirGroupAndANewGroupReplacesAnOldOne) {
  Oxel3D control;
  setUpGrid(control);
  // No group is named here, so the points go to the group Default.
  control.addPoints(oneToThree(1, 2, 3), oneToThree(4, 5, 6), oneToThree(1, 5, 9), oneToThree(7, 8, 9), true);
  ASSERT_TRUE(control.getPointGroup("default")) << "the group Default, found in any case";
  // The points come from element 1 on.
  EXPECT_EQ(control.getPointGroup("Default")->getAllPoints().size(), 1u + 3);
  // Index 2 is the second point, whose z was given as 5; the last argument of true turns it into
  // -5.
  EXPECT_DOUBLE_EQ(control.getPointGroup("Default")->getAllPoints()[2]->Z(), -5) << "z taken as a depth";
  VariantArrayOf<bool> include(1, 3);
  include(1) = true;
  // The second point is left out, so two of the three reach the group Wells and its size is 1 + 2
  // = 3.
  include(2) = false;
  include(3) = true;
  control.addPointsSpecifyInclude(oneToThree(1, 2, 3), oneToThree(4, 5, 6), oneToThree(1, 5, 9),
                                  oneToThree(7, 8, 9), false, include, "Wells");
  EXPECT_EQ(control.getPointGroup("Wells")->getAllPoints().size(), 1u + 2);
  // Arrays of other bounds are refused.
  EXPECT_THROW(control.addPoints(oneToThree(1, 2, 3), VariantArray(0, 2), oneToThree(1, 5, 9),
                                 oneToThree(7, 8, 9), true),
               vbrt::RtError);
  // Creating a group under a name in use discards the old group with its points; the lookup below
  // returns the new, empty one.
  const auto fresh = control.createPointGroup("Wells");
  EXPECT_EQ(fresh->getAllPoints().size(), 1u);
  EXPECT_EQ(control.getPointGroup("Wells"), fresh);
  EXPECT_EQ(control.getPointGroup("None"), nullptr);
  control.deletePointGroup("Wells");
  EXPECT_EQ(control.getPointGroup("Wells"), nullptr);
}

TEST(Oxel3DMembers, FlatGridsAreAddedReplacedAndDeletedByName) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  Oxel3D control;
  setUpGrid(control);
  // Two rows of two values, matching the count of 2 passed for each direction below.
  VariantArray elevations({{1, 2}, {1, 2}});
  const auto grid =
      control.addReplaceElevationGrid("Surface", 2, 0, 10, 2, 0, 10, elevations, 0x00FF00, false);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(control.ElevationGrids().Count(), 1);
  // The replacement matches the name in any case but takes the new spelling, so the grid is now
  // called "surface".
  EXPECT_EQ(control.addReplaceElevationGrid("surface", 2, 0, 5, 2, 0, 5, elevations, 0, false)->gridName(),
            "surface");
  EXPECT_EQ(control.ElevationGrids().Count(), 1) << "the same name, in another case, replaces it";
  VariantArray values({{1, 2}, {1, 2}});
  // The count of 0 does not fit the 2 by 2 array, and the call throws before the grid enters the
  // list. The same call with 2 succeeds below.
  EXPECT_THROW(control.addReplaceValueGrid2D("Plan", 0, 0, 10, 2, 0, 10, values, 3, false), vbrt::RtError);
  EXPECT_EQ(control.ValueGrid2Ds().Count(), 0) << "a refused grid is not kept";
  control.addReplaceValueGrid2D("Plan", 2, 0, 10, 2, 0, 10, values, 3, false);
  EXPECT_EQ(control.ValueGrid2Ds().Count(), 1);
  // Deleting also ignores case, so "PLAN" removes the grid added as "Plan". A name that is not
  // there is passed over without an error.
  control.deleteValue2DGrid("PLAN", false);
  control.deleteElevationGrid("Surface", false);
  control.deleteElevationGrid("not there", false);
  EXPECT_EQ(control.ValueGrid2Ds().Count(), 0);
  EXPECT_EQ(control.ElevationGrids().Count(), 0);
}

TEST(Oxel3DMembers, MapLayersAreFoundAndRemovedByTheirKey) {
  // No grid is set up here: map layers can be added, found and removed without one.
  Oxel3D control;
  const auto road = std::make_shared<Road>();
  EXPECT_EQ(control.AddGISLayer(road, "roads", false), road);
  EXPECT_EQ(control.getMapLayer("roads"), road);
  EXPECT_EQ(control.getMapLayer("rivers"), nullptr);
  // An unknown key is ignored, so the road is still there for the next call to remove.
  control.RemoveMapLayerIfThere("rivers");
  control.RemoveMapLayerIfThere("roads");
  EXPECT_EQ(control.getMapLayer("roads"), nullptr);
  EXPECT_FALSE(control.bBoundingRectangleforGISHasBeenDefined());
}

TEST(Oxel3DMembers, ItsOffersAreTheOptionsDialogsBothWays) {
  Oxel3D control;
  // Each setter is paired with its own getter through member pointers, so a new offer needs only
  // one more row here.
  const std::vector<std::pair<void (Oxel3D::*)(bool), bool (Oxel3D::*)() const>> offers = {
      {&Oxel3D::setbShowLabelsTab, &Oxel3D::bShowLabelsTab},
      {&Oxel3D::setbShowPerspectiveTab, &Oxel3D::bShowPerspectiveTab},
      {&Oxel3D::setbShowScalingTab, &Oxel3D::bShowScalingTab},
      {&Oxel3D::setbShowViewsTab, &Oxel3D::bShowViewsTab},
      {&Oxel3D::setbShowMirrorTab, &Oxel3D::bShowMirrorTab},
      {&Oxel3D::setbShowTranslationTab, &Oxel3D::bShowTranslationTab},
      {&Oxel3D::setbShowSlicingTab, &Oxel3D::bShowSlicingTab},
      {&Oxel3D::setbShowElevationGridTab, &Oxel3D::bShowElevationGridTab},
      {&Oxel3D::setbShow2DValueGridTab, &Oxel3D::bShow2DValueGridTab},
      {&Oxel3D::setbAllowBorderShells, &Oxel3D::bAllowBorderShells},
      {&Oxel3D::setbAllowMultipleIsosurfaceShells, &Oxel3D::bAllowMultipleIsosurfaceShells},
      {&Oxel3D::setbAllowSettingNumberMirrorReflections, &Oxel3D::bAllowSettingNumberMirrorReflections},
  };
  // Setting false and then true makes each flag change at least once, whatever its starting value.
  for (const auto &[set, get] : offers) {
    (control.*set)(false);
    EXPECT_FALSE((control.*get)());
    (control.*set)(true);
    EXPECT_TRUE((control.*get)());
  }
}

TEST(Oxel3DMembers, TheRemediationColourIsTheGridsAndTheSwitchReachesThePanel) {
  Oxel3D control;
  setUpGrid(control);
  // The colour has 100 in each of its three bytes: 100 + 25600 + 6553600 = 6579300. The control
  // and its grid must give back the same number.
  control.setRemediationColor(100 + 100 * 256 + 100 * 65536);
  EXPECT_EQ(control.RemediationColor(), 100 + 100 * 256 + 100 * 65536);
  EXPECT_EQ(control.grid().RemediationColor(), control.RemediationColor());
  // The button is found by its object name, so renaming it in the panel makes this null, and the
  // assertion stops the test before the pointer is used.
  auto *blocks = control.panels()->basicControls().findChild<QWidget *>("optBlocks");
  ASSERT_NE(blocks, nullptr);
  EXPECT_TRUE(blocks->isEnabled());
  control.setBlocksAndIsosurfaceEnabled(false, false);
  EXPECT_FALSE(blocks->isEnabled());
  EXPECT_FALSE(control.blocksAndIsosurfaceEnabled());
  control.setBlocksAndIsosurfaceEnabled(true, false);
  EXPECT_TRUE(blocks->isEnabled());
}

TEST(Oxel3DMembers, TheFirstShowingDrawsTheBlocksLitOnBlack) {
  Oxel3D control;
  // The isosurface is switched on before any grid exists, so that finding it off afterwards proves
  // the first set-up changed it.
  control.view().setbDrawIsoSurface(true);
  setUpGrid(control);
  EXPECT_TRUE(control.panels()->bShownFirstTime());
  EXPECT_FALSE(control.view().bDrawIsoSurface());
  EXPECT_TRUE(control.view().bDrawCubesWhenMoving());
  EXPECT_TRUE(control.bUseLighting());
  EXPECT_EQ(control.view().BackgroundColor(), 0);
  // A second grid leaves what the analyst chose since.
  control.setModeDrawIsosurface(true);
  // Only the first set-up applies the starting look. If the second did so too, the isosurface
  // chosen just above would be switched off again.
  setUpGrid(control);
  EXPECT_TRUE(control.view().bDrawIsoSurface());
}
