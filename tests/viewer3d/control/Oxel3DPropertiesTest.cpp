// The control's colour legend (its default, the host's, the legend box and its editor) and
// its map layers read from DXF files.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/PictureBox.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestPaths.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/control/oxel3DfrmLegendManager.h"
#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// The levels 0, 1, 2, 3 bound the three layers of blocks. The last one, 3, is the top of the grid,
// which the map layer test expects as the layer's Z.
const std::vector<double> kLevels{0, 0, 1, 2, 3};

// A shown control with a grid of 10 x 10 x 3 blocks, values 0 to 10 to view, whose legend
// box is laid out (as the layout does beside the basic options frame) at 150 x 400 pixels.
struct ShownControl {
  Oxel3D control;
  // The grid comes before the legend box is laid out, because the legend settings take their data
  // range (0 to 10 here) from the values to view.
  ShownControl() {
    control.resize(900, 700);
    control.show();
    control.setupGrid(11, 11, 0, 0, 1, 1, kLevels, 0, 10, false);
    layOutLegendBox();
  }
  // The order matters: the settings are worked out from the box's scale, and the drawing from the
  // settings. The scale is as large as the box in pixels but runs upward, so y is 0 at the top
  // edge and -400 at the bottom. Call this again after a change that should show in the settings.
  void layOutLegendBox() {
    box().setGeometry(700, 100, 150, 400);
    box().show();
    box().Scale(0, 0, 150, -400);
    control.fillLegendSettings();
    control.redrawLegendBox();
  }
  forms::PictureBox &box() { return *dynamic_cast<forms::PictureBox *>(control.pbxLegend()); }
  // The colour in the middle of the legend bar at a fraction of its height from the top.
  QColor barAt(double fraction) {
    // LegendHeight is negative on the upward scale, so a growing fraction moves down the bar. With
    // the bar's top at -40 and its height at -320, fraction 0.5 gives -40 - 160 = -200, which
    // ToDevice turns into the pixel row 200 below the box's top.
    const clsMapStructureOxel3D &map = control.plotSettings();
    const QPointF p =
        box().ToDevice(map.LegendLeft + map.LegendWidth / 2, map.LegendTop + fraction * map.LegendHeight);
    return box().Image().pixelColor(p.toPoint());
  }
};

std::string sitePlan() {
  return kova::test::FixturesDir() + "/dxf/site-plan.dxf";
}

// The second comparison is of pointers: the control must use the very legend that stands first in
// the shared collection, not a copy of it, so that an edit made there reaches the control.
TEST(Oxel3DProperties, AControlColoursWithDefaultContinuousOfFreshDefaultLegends) {
  Oxel3D control;
  ASSERT_NE(control.cLegend(), nullptr);
  EXPECT_EQ(control.cLegend()->get_key(), "Default Continuous");
  EXPECT_EQ(control.cLegend(), Module1::gcolLegends()->Item(1L));
}

TEST(Oxel3DProperties, TheDefaultsComeBackWithoutTheEditsAndAHiddenEditorIsReplaced) {
  Oxel3D control;
  // Holding the edited legend keeps it alive after the defaults are made anew, so the pointer
  // comparison below cannot meet a new legend at the same address.
  const auto edited = Module1::gcolLegends()->Item(1L);
  edited->let_NumberOfCategories(3);
  // This pointer serves for comparison alone; it must not be dereferenced once the editor has been
  // replaced.
  oxel3DfrmLegendManager *before = control.legendEditor();
  control.setLegendTypeToDefault();
  EXPECT_NE(control.cLegend(), edited);
  EXPECT_EQ(control.cLegend()->get_NumberOfCategories(), 2);
  EXPECT_EQ(control.cLegend(), Module1::gcolLegends()->Item(1L));
  EXPECT_NE(control.legendEditor(), before);
  EXPECT_EQ(control.legendEditor()->myOxel3D, &control);
}

TEST(Oxel3DProperties, TheLayoutPlacesTheLegendBarInTheLegendBox) {
  ShownControl shown;
  shown.control.setbLetUserEditLegend(false);
  shown.layOutLegendBox();
  const clsMapStructureOxel3D &map = shown.control.plotSettings();
  const forms::PictureBox &box = shown.box();
  ASSERT_GT(box.height(), 0);
  EXPECT_EQ(map.ColorLegendPictureBox, &box);
  EXPECT_EQ(box.ScaleHeight(), -box.height()) << "the box's scale runs upward";
  // For the 150 x 400 box the bar starts at 0 + 0.1 x -400 = -40, is 0.8 x -400 = -320 high and
  // 0.5 x 150 = 75 wide. That leaves a tenth of the box free above and below the bar.
  EXPECT_DOUBLE_EQ(map.LegendTop, box.ScaleTop() + 0.1 * box.ScaleHeight());
  EXPECT_DOUBLE_EQ(map.LegendHeight, 0.8 * box.ScaleHeight());
  EXPECT_DOUBLE_EQ(map.LegendWidth, 0.5 * box.ScaleWidth());
  EXPECT_EQ(map.LegendFontSize, 8) << "8.25 points to the nearest whole size";
  EXPECT_EQ(map.LegendFontType, "0.00E+0");
  EXPECT_EQ(map.LegendHeightFactor, 0.8);
  EXPECT_EQ(map.DataPlotMinimum(), 0);
  EXPECT_EQ(map.DataPlotMaximum(), 10);
}

TEST(Oxel3DProperties, ANewLegendIsDrawnInTheLegendBox) {
  ShownControl shown;
  // One hundredth down the bar, about three pixels, lies inside the top colour and clear of the
  // bar's edge.
  EXPECT_EQ(shown.barAt(0.01), QColor(255, 0, 0)) << "Default Continuous: red at the top";
  shown.control.setcLegend(Module1::gcolLegends()->Item(std::string("Default Categorical")));
  // On 1.9 (bottom) to 4.1 (top): black, blue, green, red from the bottom.
  EXPECT_EQ(shown.barAt(0.3), QColor(0, 255, 0));
  // Seven tenths down is 4.1 - 0.7 x 2.2 = 2.56, in the blue; the three tenths above were 4.1 -
  // 0.66 = 3.44, in the green.
  EXPECT_EQ(shown.barAt(0.7), QColor(0, 0, 255));
  EXPECT_EQ(shown.control.plotSettings().Legend, shown.control.cLegend());
}

TEST(Oxel3DProperties, AHostLegendOfAKindTheViewerDoesNotKnowKeepsTheHostsDrawing) {
  ShownControl shown;
  forms::PictureBox &box = shown.box();
  box.Cls();
  // The host's drawing is a grey fill of the whole box, made before the legend is set. Had the
  // control cleared the box or drawn a bar of its own, the middle would no longer be 128, 128,
  // 128.
  box.Line(box.ScaleLeft(), box.ScaleTop(), box.ScaleLeft() + box.ScaleWidth(),
           box.ScaleTop() + box.ScaleHeight(), 0x808080, forms::Canvas::BoxStyle::BoxFilled);
  auto grey = std::make_shared<ColorLegendOxel3D>();
  grey->let_Style(3); // the host's grey-level legends
  shown.control.setcLegend(grey);
  EXPECT_EQ(shown.barAt(0.5), QColor(128, 128, 128));
  EXPECT_EQ(shown.control.cLegend(), grey);
}

TEST(Oxel3DProperties, AClickOnTheLegendShowsTheEditorOnlyWhileEditingIsAllowed) {
  ShownControl shown;
  // The signal is emitted directly, so the test covers the control's answer to a click and not the
  // mouse handling of the box.
  emit shown.box().Click();
  ASSERT_NE(shown.control.legendEditor(), nullptr);
  EXPECT_TRUE(shown.control.legendEditor()->isVisible());
  // Taking the permission away has two effects, checked in turn: the open editor is hidden at
  // once, and a later click no longer brings it up.
  shown.control.setbLetUserEditLegend(false);
  EXPECT_FALSE(shown.control.legendEditor()->isVisible());
  emit shown.box().Click();
  EXPECT_FALSE(shown.control.legendEditor()->isVisible());
}

TEST(Oxel3DProperties, AMapLayerIsReadLaidOnTheGridsTopAndKeptUnderItsOwnKey) {
  ShownControl shown;
  const std::shared_ptr<IMapLayer> layer = shown.control.addMapLayer(sitePlan(), MAPFILE_TYPE_DXF);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Z(), 3) << "the top of the grid";
  // The file's own extent is kept: 320 lies far beyond the grid, whose 11 nodes at a spacing of 1
  // end at x = 10.
  EXPECT_EQ(layer->MaxX(), 320);
  EXPECT_EQ(layer->IDName().front(), '_');
  EXPECT_EQ(shown.control.getMapLayer(layer->IDName()), layer);
  EXPECT_EQ(shown.control.mapLayers().Count(), 1);
  // It starts in a colour that shows on the view's background: white on the new view's black.
  EXPECT_EQ(shown.control.view().BackgroundColor(), 0);
  EXPECT_EQ(layer->LayerColor(), 0xFFFFFF);
  shown.control.RemoveMapLayerIfThere(layer->IDName());
  EXPECT_EQ(shown.control.getMapLayer(layer->IDName()), nullptr);
  // Removing an unknown key must pass quietly; an exception here would fail the test.
  shown.control.RemoveMapLayerIfThere("no such key");
}

TEST(Oxel3DProperties, AMapLayerThatCannotBeReadIsRefusedWithTheTranslateError) {
  Oxel3D control;
  try {
    control.addMapLayer("/no/such/site.dxf", MAPFILE_TYPE_DXF);
    // Reached when addMapLayer returns normally; without it the test would pass although no error
    // was raised.
    ADD_FAILURE() << "a missing file was taken";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), ERR_CANNOT_TRANSLATE_DXF_FILE);
    EXPECT_EQ(error.Description(), "Error translating DXF file;File '/no/such/site.dxf' does not exist");
  }
  // The refused layer must leave no entry behind in the collection.
  EXPECT_EQ(control.mapLayers().Count(), 0);
}

} // namespace
