/*
 * Checks how a numbered view change and the state of the control are turned into a set of reaction
 * flags, and how the scaled scene is centred again. The flags are written as a short string of
 * letters, so that a whole reaction is compared at once with a table entry. One table covers the
 * 28 codes for a still, painted scene; a second changes the state and shows which letters come or
 * go. The last test works on a real view and counts the change events it raises.
 */
#include <gtest/gtest.h>

#include "tests/viewer3d/support/SiteCube.h"
#include "viewer3d/control/Oxel3DReactions.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

using namespace oxel;

namespace {

// The starting point of nearly all cases: a state left at its defaults, not yet painted, gives no
// reaction whatever the other flags would ask for.
Oxel3DReactionState painted() {
  Oxel3DReactionState state;
  state.bPaintedOnce = true;
  return state;
}

// R: reload panel, Z: z boxes, P: repaint, C: re-centre, S: shells need update, M: mark
// shells, B: boundary, I: isosurface, T: title colours, A: apply shell mode, L: iso box.
std::string letters(const Oxel3DReaction &r) {
  std::string s;
  // The order of this table fixes the order of the letters in the expected strings: re-centring
  // with a repaint reads "RCP", never "RPC". The chair cut's flag has no letter, so a change of it
  // does not show here and has its own test below.
  const std::pair<bool, char> flags[] = {{r.reloadOptionPanel, 'R'},
                                         {r.zBoxes, 'Z'},
                                         {r.recentre, 'C'},
                                         {r.applyShellMode, 'A'},
                                         {r.isoLevelBox, 'L'},
                                         {r.shellsNeedUpdate, 'S'},
                                         {r.markShellsForUpdate, 'M'},
                                         {r.boundaryNeedsUpdate, 'B'},
                                         {r.isosurfaceNeedsUpdate, 'I'},
                                         {r.titleColours, 'T'},
                                         {r.repaint, 'P'}};
  for (const auto &[on, letter] : flags)
    if (on)
      s += letter;
  return s;
}

} // namespace

TEST(Oxel3DReactions, EachCodeHasItsReactionForAStillSceneWithBlocks) {
  // The index is the code: entry 9, "RCP", is the one that re-centres.
  const char *expected[28] = {"RZP", "R",   "R",   "RP", "RZP", "RZP", "RZP", "RZP", "RZP", "RCP",
                              "RZP", "RZP", "RP",  "R",  "RLS", "RS",  "RM",  "RS",  "RSB", "RTP",
                              "RP",  "RZP", "RZP", "R",  "RZP", "RZP", "RZP", "RP"};
  for (int code = 0; code < 28; ++code)
    EXPECT_EQ(letters(Oxel3DReactions::toViewChange(code, painted())), expected[code]) << "code " << code;
  EXPECT_EQ(letters(Oxel3DReactions::toViewChange(99, painted())), "R") << "unknown codes only reload";
}

TEST(Oxel3DReactions, TheStateDecidesWhatIsRepainted) {
  struct Case {
    int code;
    Oxel3DReactionState state;
    const char *letters;
  };
  // These states differ from the painted one by the flags set below, except `fresh`, which keeps
  // its defaults and so has not been painted.
  Oxel3DReactionState moving = painted(), suspended = painted(), iso = painted(), transparent = painted(),
                      isoSuspended = painted(), fresh, resetting = painted();
  moving.bSceneIsMoving = true;
  suspended.bSuspendPainting = true;
  iso.bDrawIsoSurface = true;
  transparent.bTransparencyDependsonValue = true;
  isoSuspended.bDrawIsoSurface = true;
  isoSuspended.bSuspendPainting = true;
  resetting.bRespondToViewChanges = false;
  const Case cases[] = {
      {1, moving, "RP"},         {2, moving, "RP"}, {3, transparent, "R"},
      {8, suspended, "RZ"},      {12, iso, "RAP"},  {14, iso, "RLSIP"},
      {14, isoSuspended, "RLS"}, {15, iso, "RSP"},  {16, iso, "RMP"},
      {18, iso, "RSBP"},         {0, fresh, ""},    {8, resetting, ""},
      {1, moving, "RP"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(letters(Oxel3DReactions::toViewChange(c.code, c.state)), c.letters) << "code " << c.code;
  // Codes 1 and 2 repaint a moving scene even while painting is suspended.
  Oxel3DReactionState movingSuspended = moving;
  movingSuspended.bSuspendPainting = true;
  EXPECT_EQ(letters(Oxel3DReactions::toViewChange(2, movingSuspended)), "RP");
}

TEST(Oxel3DReactions, NewBorderLevelsMarkTheChairCutForRebuilding) {
  for (int code = 0; code < 28; ++code)
    EXPECT_EQ(Oxel3DReactions::toViewChange(code, painted()).chairCutNeedsUpdate,
              code == static_cast<int>(enmPropertiesChangedThatCanBePassed::ShellOptions_BorderShellLevels))
        << "code " << code;
}

TEST(Oxel3DReactions, ReCentringPutsTheScaledCubeInFullViewWithoutATranslationEvent) {
  // Cube x 0-100, y 0-40, z 0-20: R = sqrt(100^2 + 40^2 + 20^2) / 2, t = tan(22.5 deg / 1.6).
  // Z = -10 - 2R / t = -447.3262041959 (python: math.sqrt(12000)/math.tan(22.5*pi/180/1.6)),
  // X = -50, Y = -20.
  const clsCube cube = test::siteCube();
  CView3D view;
  view.Perspective().setFieldofView(22.5);
  modDefaultView::UpdateViewToDefault(view, &cube);
  // The default view stands 2R / t away; re-centring goes 10 further, half the cube's height of
  // 20.
  EXPECT_NEAR(view.Translation().Z().Value(), -437.3262041959, 1e-9);
  int translationEvents = 0;
  // Attached after the default view is made, so that its own changes are not counted.
  view.CView3DChanged = [&](CView3D &, CView3D::Code code) {
    translationEvents += code == CView3D::Code::Translation_ValuesChanged;
  };
  // The second pass must land on the same numbers: a shift added to the current position would
  // give about -457.3 in Z.
  for (int twice = 0; twice < 2; ++twice) {
    Oxel3DReactions::recentreScaledScene(view, cube);
    EXPECT_NEAR(view.Translation().Z().Value(), -447.3262041959, 1e-9);
    EXPECT_NEAR(view.Translation().X().Value(), -50, 1e-12);
    EXPECT_NEAR(view.Translation().Y().Value(), -20, 1e-12);
  }
  EXPECT_EQ(translationEvents, 0);
}
