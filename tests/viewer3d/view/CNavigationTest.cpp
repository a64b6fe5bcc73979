/*
 * Sends key and mouse input to CNavigation and checks what it does to a CView3D and what it asks
 * of its host. The host is a fake that records calls instead of acting on them. Paint requests
 * reach it from the navigation and from the view's own change events, and those arriving while
 * painting is suspended are counted apart, so the tests can tell one clean repaint from several.
 * The default view is checked first, since the other tests start from its angles, shifts and step
 * sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/viewer3d/support/SiteCube.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/view/CNavigation.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

using namespace oxel;

namespace {
using test::siteCube;

// Answers with fixed values and keeps counts and texts for the tests to read. The box of 200 by
// 100 also enters the trackball calculation, so the expected drag below uses the same size.
class FakeHost : public INavigationHost {
public:
  // Set after construction, because the navigation itself needs the host first. While it is null,
  // a repaint counts as painted.
  const CNavigation *navigation = nullptr;
  int paints = 0, refusedPaints = 0, redrawAlls = 0, backgroundDialogs = 0;
  bool singleShell = true;
  std::vector<std::string> messages;
  std::vector<double> isoLevels;
  // A request during suspension goes to refusedPaints. This exposes change events that the view
  // raises in the middle of a step.
  void repaint() override { (navigation && navigation->bSuspendPainting()) ? ++refusedPaints : ++paints; }
  void setRedrawNeeded() override {}
  void redrawAll() override { ++redrawAlls; }
  void chooseBackgroundColor() override { ++backgroundDialogs; }
  bool bSingleShellMode() const override { return singleShell; }
  void showCurrentIsoLevel(double level) override { isoLevels.push_back(level); }
  void announceMessage(const std::string &text) override { messages.push_back(text); }
  // One pixel is one scene unit at the near plane, y up.
  cls3dPoint unprojectAtNearPlane(double x, double y) override { return cls3dPoint(x, -y, -1); }
  double boxWidth() const override { return 200; }
  double boxHeight() const override { return 100; }
  bool developer = false;
  std::vector<std::string> developerSteps;
  bool bDeveloperMode() const override { return developer; }
  void invertDrawSurfaceBackToFront() override { developerSteps.push_back("back to front"); }
  void showHelp() override { developerSteps.push_back("help"); }
  void invertUseLighting() override { developerSteps.push_back("lighting"); }
  void invertViewofViewVisible() override { developerSteps.push_back("overview"); }
};

struct Navigated {
  CView3D view;
  FakeHost host;
  // Built from view and host, so it must stay declared after both.
  CNavigation navigation{view, host};
  Navigated() {
    host.navigation = &navigation;
    // Painting requested by the view's own change events goes to the host too.
    view.CView3DChanged = [this](CView3D &, CView3D::Code) { host.repaint(); };
    const clsCube cube = siteCube();
    // Must come before the default is applied, which sets the overview's perspective and
    // translation as well.
    view.createViewofView();
    modDefaultView::UpdateViewToDefault(view, &cube);
    // Setting up the view raises change events that count as paints, so the tests start again from
    // zero.
    host.paints = host.refusedPaints = 0;
  }
};
} // namespace

TEST(modDefaultView, WorkedDefaultViewOfASiteCube) {
  CView3D view;
  view.createViewofView();
  const clsCube cube = siteCube();
  modDefaultView::UpdateViewToDefault(view, &cube);
  // Space diagonal sqrt(100^2 + 40^2 + 20^2) = 109.5445; tan(22.5 deg / 1.6) = 0.2504870.
  const double z = -std::sqrt(12000.0) / std::tan(22.5 * M_PI / 180 / 1.6);
  struct Case {
    const char *name;
    double actual, expected;
  };
  // The site is 100 by 40 by 20. The x shift is the horizontal diagonal over 2.5, so 107.703 / 2.5
  // = 43.081 to the left. The overview shares the main view's z but has a far plane ten times as
  // distant.
  const Case cases[] = {
      {"far", view.Perspective().ZFar(), 1000},
      {"near", view.Perspective().ZNear(), 10},
      {"field of view", view.Perspective().FieldofView(), 22.5},
      {"translation z", view.Translation().Z().Value(), z},
      {"translation z step", view.Translation().Z().delta(), 10},
      {"translation x", view.Translation().X().Value(), -std::hypot(100.0, 40.0) / 2.5},
      {"translation x step", view.Translation().X().delta(), 5},
      {"translation y", view.Translation().Y().Value(), -20},
      {"translation y step", view.Translation().Y().delta(), 2},
      {"scaling z", view.Scaling().Z().Value(), 1},
      {"x reading", view.Rotation().getXAngle_Degrees(), 55},
      {"z reading", view.Rotation().getZAngle_Degrees(), -122.5},
      {"overview far", view.ViewofView()->Perspective().ZFar(), 10000},
      {"overview near", view.ViewofView()->Perspective().ZNear(), 10},
      {"overview translation z", view.ViewofView()->Translation().Z().Value(), z},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.name;
  // Plain numbers check the formulas above as well: 109.5445 / 0.2504870 = 437.33.
  EXPECT_NEAR(view.Translation().Z().Value(), -437.33, 0.005);
  EXPECT_NEAR(view.Translation().X().Value(), -43.081, 0.0005);
  const auto &q = view.Rotation().quaternion();
  const double expected[4] = {-0.404827, 0.222096, 0.426642, 0.777666};
  // q and -q are the same rotation, so the comparison leaves out the signs.
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(std::abs(q[i]), std::abs(expected[i]), 1e-6) << i;
}

TEST(modDefaultView, NothingWithoutAGrid) {
  CView3D view;
  view.Translation().Z().setValue(-5);
  // Without a cube there is nothing to size the view by, so the earlier -5 has to survive.
  modDefaultView::UpdateViewToDefault(view, nullptr);
  EXPECT_EQ(view.Translation().Z().Value(), -5);
}

TEST(CNavigation, ArrowKeysByModifier) {
  // read picks the one quantity a key should change, and change is the expected difference, not
  // the final value.
  struct Case {
    const char *name;
    int key, modifiers;
    std::function<double(CView3D &)> read;
    double change;
  };
  const auto xAngle = [](CView3D &v) { return v.Rotation().getXAngle_Degrees(); };
  const auto yAngle = [](CView3D &v) { return v.Rotation().getYAngle_Degrees(); };
  const auto zAngle = [](CView3D &v) { return v.Rotation().getZAngle_Degrees(); };
  const auto tx = [](CView3D &v) { return v.Translation().X().Value(); };
  const auto ty = [](CView3D &v) { return v.Translation().Y().Value(); };
  const auto tz = [](CView3D &v) { return v.Translation().Z().Value(); };
  // Roll, heading and pitch belong to the orientation of the object, which is kept apart from the
  // view's rotation read above.
  const auto roll = [](CView3D &v) { return v.clsOrientationOfObject().getZAngle_Degrees(); };
  const auto heading = [](CView3D &v) { return v.clsOrientationOfObject().getYAngle_Degrees(); };
  const auto pitch = [](CView3D &v) { return v.clsOrientationOfObject().getXAngle_Degrees(); };
  using N = CNavigation;
  // The shifts equal the steps of the default view: 5 in x, 2 in y and 10 in z. Where Alt is added
  // to Shift or Ctrl, the other key decides. Alt alone is not symmetric: Right changes the roll
  // but Left the heading, so one does not undo the other.
  const std::vector<Case> cases = {
      {"Right", 39, 0, zAngle, 2.5},
      {"Left", 37, 0, zAngle, -2.5},
      {"Up", 38, 0, xAngle, -2.5},
      {"Down", 40, 0, xAngle, 2.5},
      {"Shift+Right", 39, N::Shift, yAngle, 2.5},
      {"Shift+Alt+Left", 37, N::Shift | N::Alt, yAngle, -2.5},
      {"Shift+Up zooms in", 38, N::Shift, tz, 10},
      {"Shift+Down zooms out", 40, N::Shift, tz, -10},
      {"Ctrl+Right", 39, N::Ctrl, tx, 5},
      {"Ctrl+Alt+Down", 40, N::Ctrl | N::Alt, ty, -2},
      {"Alt+Right rolls", 39, N::Alt, roll, 2.5},
      {"Alt+Left turns the heading back", 37, N::Alt, heading, -2.5},
      {"Alt+Up pitches", 38, N::Alt, pitch, -2.5},
      {"Alt+Down", 40, N::Alt, pitch, 2.5},
  };
  for (const Case &c : cases) {
    // A fresh view for every case keeps the changes from adding up and starts the paint count at
    // zero.
    Navigated n;
    const double before = c.read(n.view);
    n.navigation.keyDown(c.key, c.modifiers);
    EXPECT_DOUBLE_EQ(c.read(n.view) - before, c.change) << c.name;
    EXPECT_EQ(n.host.paints, 1) << c.name << ": one paint per step";
    // A suspension left on after the step would make later repaints be refused.
    EXPECT_FALSE(n.navigation.bSuspendPainting()) << c.name;
  }
}

TEST(CNavigation, ShiftAndCtrlTogetherDoNothing) {
  Navigated n;
  const auto quaternion = n.view.Rotation().quaternion();
  const double x = n.view.Translation().X().Value(), z = n.view.Translation().Z().Value();
  // Codes 37 to 40 are the four arrows: left, up, right, down.
  for (int key = 37; key <= 40; ++key)
    n.navigation.keyDown(key, CNavigation::Shift | CNavigation::Ctrl);
  EXPECT_EQ(n.view.Rotation().quaternion(), quaternion);
  EXPECT_EQ(n.view.Translation().X().Value(), x);
  EXPECT_EQ(n.view.Translation().Z().Value(), z);
  EXPECT_EQ(n.host.paints, 0);
}

TEST(CNavigation, IsoLevelStepsByAHundredthOfTheRangeAndStopsAtItsEnds) {
  Navigated n;
  // A range of 0 to 50 makes one step 0.5.
  n.view.SetMinandMaxValuetoViewQuietly(0, 50);
  n.view.setbDrawIsoSurface(true);
  n.view.setdLevelToHitIfDrawingIsoSurface(49.8);
  // 49.8 + 0.5 = 50.3 passes the end of the range and is cut to 50.
  n.navigation.keyDown('u', 0);
  EXPECT_DOUBLE_EQ(n.view.dLevelToHitIfDrawingIsoSurface(), 50);
  // At the end the level stays put, yet the host is told again, which is why 50 appears twice in
  // the list below.
  n.navigation.keyDown('U', 0);
  EXPECT_DOUBLE_EQ(n.view.dLevelToHitIfDrawingIsoSurface(), 50);
  n.navigation.keyDown('d', 0);
  EXPECT_DOUBLE_EQ(n.view.dLevelToHitIfDrawingIsoSurface(), 49.5);
  EXPECT_EQ(n.host.isoLevels, (std::vector<double>{50, 50, 49.5}));
  // Two conditions must both hold for a step: the host is in single shell mode and isosurfaces are
  // drawn. Each is switched off in turn, and the level stays at 49.5.
  n.host.singleShell = false;
  n.navigation.keyDown('D', 0);
  EXPECT_DOUBLE_EQ(n.view.dLevelToHitIfDrawingIsoSurface(), 49.5);
  n.view.setbDrawIsoSurface(false);
  n.host.singleShell = true;
  n.navigation.keyDown('D', 0);
  EXPECT_DOUBLE_EQ(n.view.dLevelToHitIfDrawingIsoSurface(), 49.5);
}

TEST(CNavigation, OtherKeys) {
  Navigated n;
  n.navigation.keyDown('b', 0);
  n.navigation.keyDown(13, 0);
  // Q has no action. The two keys before it go to the host's dialog and redrawAll, so no plain
  // repaint is counted.
  n.navigation.keyDown('Q', 0);
  EXPECT_EQ(n.host.backgroundDialogs, 1);
  EXPECT_EQ(n.host.redrawAlls, 1);
  EXPECT_EQ(n.host.paints, 0);
}

TEST(CNavigation, TheDeveloperKeysActOnlyInADeveloperBuild) {
  Navigated n;
  // Culling is a setting of the view and leaves no trace in the host's list, so its old value is
  // kept for comparison.
  const bool cull = n.view.bCullFace();
  for (int key : {'x', 'h', 'c', 'l', 'v'})
    n.navigation.keyDown(key, 0);
  EXPECT_TRUE(n.host.developerSteps.empty());
  EXPECT_EQ(n.view.bCullFace(), cull);

  n.host.developer = true;
  n.navigation.keyDown('h', 0);
  n.navigation.keyDown('L', 0);
  n.navigation.keyDown('c', 0);
  EXPECT_EQ(n.view.bCullFace(), !cull);
  // X only while isosurfaces are drawn; V after any key that reaches the end, arrows too.
  n.navigation.keyDown('x', 0);
  n.navigation.keyDown('v', 0);
  n.view.setbDrawIsoSurface(true);
  n.navigation.keyDown('X', 0);
  // Six keys leave four entries: c acts on the view itself, and the first x came while no
  // isosurface was drawn.
  EXPECT_EQ(n.host.developerSteps,
            (std::vector<std::string>{"help", "lighting", "overview", "back to front"}));
}

TEST(CNavigation, LeftDragTurnsTheViewAndAMoveToTheAnchorDoesNotPaint) {
  Navigated n;
  // Sets the anchor from which the next move is measured.
  n.navigation.mouseDown(CNavigation::Left, 100, 50);
  EXPECT_TRUE(n.navigation.bLeftButtonDown());
  const auto before = n.view.Rotation().quaternion();
  // No distance from the anchor means no turn, so neither the quaternion nor the paint count may
  // change.
  n.navigation.mouseMove(CNavigation::Left, 100, 50);
  EXPECT_EQ(n.host.paints, 0);
  EXPECT_EQ(n.view.Rotation().quaternion(), before);
  n.navigation.mouseMove(CNavigation::Left, 125, 52.5);
  EXPECT_EQ(n.host.paints, 1);
  CRotation expected; // the same orientation, dragged the same way
  // The starting orientation is passed on through the saved quaternion keys, so the expected
  // rotation begins exactly where the view did.
  CViewSaver saver;
  for (int i = 0; i < 4; ++i)
    saver.saveDoubleValue("_ROTATION_Quaternion_" + std::to_string(i), before[static_cast<size_t>(i)]);
  expected.loadProperties(saver);
  expected.applyTrackballDrag(100, 50, 125, 52.5, 200, 100);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(n.view.Rotation().quaternion()[i], expected.quaternion()[i]);
  // The drag changes the quaternion but not the angle reading, which stays at the default 55.
  EXPECT_EQ(n.view.Rotation().getXAngle_Degrees(), 55);
  // With both buttons held the move is ignored, and the count stays at 1.
  n.navigation.mouseMove(CNavigation::Left | CNavigation::Right, 140, 60);
  EXPECT_EQ(n.host.paints, 1);
  // Letting go of the button asks for one more paint, even without further movement.
  n.navigation.mouseUp(CNavigation::Left);
  EXPECT_FALSE(n.navigation.bLeftButtonDown());
  EXPECT_EQ(n.host.paints, 2);
  // Button 4 had no mouseDown here, and its release must not paint.
  n.navigation.mouseUp(4);
  EXPECT_EQ(n.host.paints, 2);
}

TEST(CNavigation, RightDragShiftsTheSceneUnderThePointer) {
  Navigated n;
  const double x = n.view.Translation().X().Value(), y = n.view.Translation().Y().Value();
  n.navigation.mouseDown(CNavigation::Right, 10, 10);
  // The host turns (10, 10) into (10, -10) and (14, 7) into (14, -7), so the shift is 4 in x and 3
  // in y.
  n.navigation.mouseMove(CNavigation::Right, 14, 7);
  EXPECT_DOUBLE_EQ(n.view.Translation().X().Value(), x + 4);
  EXPECT_DOUBLE_EQ(n.view.Translation().Y().Value(), y + 3);
  // The anchor follows the pointer, so repeating the position gives a zero shift. A fixed anchor
  // would add (4, 3) again.
  n.navigation.mouseMove(CNavigation::Right, 14, 7);
  ASSERT_EQ(n.host.messages.size(), 2u);
  EXPECT_EQ(n.host.messages.back(), "(0.00E+0, 0.00E+0, 0.00E+0)");
  // Unlike the left drag, a move without distance still paints here: two moves, two paints.
  EXPECT_EQ(n.host.paints, 2);
  EXPECT_EQ(n.host.refusedPaints, 0) << "the shift raises no change of its own";
}
