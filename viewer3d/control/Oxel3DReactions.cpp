/*
 * Turns a change code and a snapshot of the control's flags into a set of reaction flags, without
 * touching the view or the grid. toViewChange drops or passes on the code, byCode picks the case,
 * and guarded, withZBoxes and shells settle the repaint flag for most cases. recentreScaledScene
 * stands apart: it writes the camera translation straight into the view, worked out from the
 * cube's scaled bounding sphere.
 */
#include "viewer3d/control/Oxel3DReactions.h"

#include <cmath>

#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CView3D.h"

namespace oxel::Oxel3DReactions {

namespace {

using Code = enmPropertiesChangedThatCanBePassed;

Oxel3DReaction guarded(Oxel3DReaction reaction, const Oxel3DReactionState &state) {
  reaction.repaint = !state.bSuspendPainting;
  return reaction;
}

Oxel3DReaction withZBoxes(Oxel3DReaction reaction, const Oxel3DReactionState &state) {
  reaction.zBoxes = true;
  return guarded(reaction, state);
}

// The shell codes: the marks always, a repaint only for a drawn isosurface.
Oxel3DReaction shells(Oxel3DReaction reaction, const Oxel3DReactionState &state) {
  reaction.repaint = state.bDrawIsoSurface && !state.bSuspendPainting;
  return reaction;
}

Oxel3DReaction byCode(Code code, Oxel3DReaction r, const Oxel3DReactionState &state) {
  switch (code) {
  case Code::bDrawGISMapWhenMoving:
  case Code::bDrawCubesWhenMoving:
    // The repaint follows bSceneIsMoving alone, so with the scene at rest only the option panel is
    // reloaded.
    r.repaint = state.bSceneIsMoving;
    return r;
  case Code::Alpha_for_Transparency:
    return state.bTransparencyDependsonValue ? r : guarded(r, state);
  case Code::Scaling_ValuesChanged:
    r.recentre = true;
    return guarded(r, state);
  case Code::bDrawIsoSurface:
    // Switching the isosurface off leaves this false, and the change then comes down to a guarded
    // repaint.
    r.applyShellMode = state.bDrawIsoSurface;
    return guarded(r, state);
  case Code::bCullFace:
  case Code::WhichPlaneToPasteTextureOn:
    return r;
  case Code::dLevelToHitIfDrawingIsoSurface:
    r.isoLevelBox = true;
    r.shellsNeedUpdate = true;
    // Same condition as the repaint in shells. While painting is suspended only shellsNeedUpdate
    // and the level box are left set.
    r.isosurfaceNeedsUpdate = state.bDrawIsoSurface && !state.bSuspendPainting;
    return shells(r, state);
  case Code::shellModeChange:
    r.shellsNeedUpdate = true;
    return shells(r, state);
  case Code::ShellOptions_BorderShellLevels:
    r.shellsNeedUpdate = true;
    // New border levels band the chair cut's faces anew.
    r.chairCutNeedsUpdate = true;
    return shells(r, state);
  case Code::ShellOptions_MultipleShells:
    r.markShellsForUpdate = true;
    return shells(r, state);
  case Code::ShellOptions_SingleIsosurfaceBoundary:
    r.shellsNeedUpdate = true;
    r.boundaryNeedsUpdate = true;
    return shells(r, state);
  case Code::bBackgroundColorChange:
    r.titleColours = true;
    return guarded(r, state);
  case Code::LightingProperty:
  case Code::PointRange:
    return guarded(r, state);
  default:
    return withZBoxes(r, state);
  }
}

} // namespace

Oxel3DReaction toViewChange(int code, const Oxel3DReactionState &state) {
  Oxel3DReaction reaction;
  if (!state.bPaintedOnce || !state.bRespondToViewChanges)
    return reaction;
  // Set before the range check, so even a code outside the enum reloads the panel.
  reaction.reloadOptionPanel = true;
  // PointRange serves as the upper bound: an enumerator added after it would be dropped here and
  // never reach byCode.
  if (code < 0 || code > static_cast<int>(Code::PointRange))
    return reaction;
  return byCode(static_cast<Code>(code), reaction, state);
}

void recentreScaledScene(CView3D &view, const clsCube &cube) {
  constexpr double kPi = 3.14159265358979;
  const double sx = view.Scaling().X().Value();
  const double sy = view.Scaling().Y().Value();
  const double sz = view.Scaling().Z().Value();
  const double radius = cube.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(sx, sy, sz);
  // Dividing by 1.6 instead of 2 gives an angle wider than half the field of view. With 45
  // degrees, t = tan(28.125°), about 0.534, so a radius of 10 puts the camera 20 / 0.534, about
  // 37.4, from the scaled midpoint.
  const double t = std::tan(view.Perspective().FieldofView() * (kPi / 180) / 1.6);
  CTranslation &translation = view.Translation();
  translation.Z().setValueReportChange(-sz * cube.zMidPoint() - 2 * radius / t);
  translation.X().setValueReportChange(-sx * cube.xMidPoint());
  translation.Y().setValueReportChange(-sy * cube.yMidPoint());
}

} // namespace oxel::Oxel3DReactions
