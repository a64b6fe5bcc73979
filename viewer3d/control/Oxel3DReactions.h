#pragma once
// What the control does when its view reports a change, per change code: reload its own
// option panel, show the z boxes again, re-centre the scaled scene, mark grid structures
// for rebuilding, recolour the titles, and whether it repaints. Nothing happens before
// the first finished picture or while the view is being reset to its default (the reset
// repaints once at its end). A "guarded" repaint is skipped, redraw flag included, while
// painting is suspended for a change of several steps.
#include "viewer3d/view/enmPropertiesChangedThatCanBePassed.h"

namespace oxel {

class CView3D;
class clsCube;

struct Oxel3DReactionState {
  bool bPaintedOnce = false;
  bool bRespondToViewChanges = true;
  bool bSuspendPainting = false;
  bool bSceneIsMoving = false;
  bool bTransparencyDependsonValue = false;
  bool bDrawIsoSurface = false;
};

struct Oxel3DReaction {
  bool reloadOptionPanel = false;
  bool zBoxes = false;
  bool recentre = false;
  bool applyShellMode = false;
  bool isoLevelBox = false;
  bool shellsNeedUpdate = false;
  bool markShellsForUpdate = false;
  bool boundaryNeedsUpdate = false;
  bool isosurfaceNeedsUpdate = false;
  // The box chair cut is banded at the border shell levels.
  bool chairCutNeedsUpdate = false;
  bool titleColours = false;
  // Set the redraw flag and run the paint routine.
  bool repaint = false;
  bool operator==(const Oxel3DReaction &) const = default;
};

namespace Oxel3DReactions {

Oxel3DReaction toViewChange(int code, const Oxel3DReactionState &state);

// Puts the camera where the scaled cube is in full view again (translation Z, then X,
// then Y), without raising a translation change.
void recentreScaledScene(CView3D &view, const clsCube &cube);

} // namespace Oxel3DReactions
} // namespace oxel
