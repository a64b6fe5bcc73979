/*
 * Turns key presses and mouse drags into changes of the view's rotation, translation, orientation
 * or isosurface level, and asks the host to paint. Arrow keys and zooming run through step(),
 * which holds painting off during the change. Drags are incremental: mouseDown sets an anchor, and
 * each move applies the difference from it and then makes the new position the anchor. The host
 * supplies the projection and the box size that drags need.
 */
#include "viewer3d/view/CNavigation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"

namespace oxel {

namespace {
constexpr int kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

} // namespace

template <class Change> void CNavigation::step(Change change) {
  {
    // The inner scope must end before repaint() is called, since the box does not paint while
    // painting is suspended.
    ScopedFlag suspended(mSuspendPainting); // painting held off while the view changes
    change();
    mSceneIsMoving = true;
  }
  mHost.setRedrawNeeded();
  mHost.repaint();
}

// The order of the tests decides who gets a key: isosurface keys first, then developer keys, then
// the general ones. Upper-casing leaves Enter and the arrow codes unchanged, as they are not
// letters.
void CNavigation::keyDown(int keyCode, int modifiers) {
  const int letter = std::toupper(keyCode);
  const bool developer = mHost.bDeveloperMode();
  if (mView.bDrawIsoSurface()) {
    // Goes on with the keys below.
    if (developer && letter == 'X')
      mHost.invertDrawSurfaceBackToFront();
    // Both letters are used up here while an isosurface is drawn, even when bumpIsoLevel() does
    // nothing because the host is not in single shell mode.
    if (letter == 'U' || letter == 'D') {
      bumpIsoLevel(letter == 'U');
      return;
    }
  }
  if (developer && developerKey(letter))
    return;
  if (letter == 'B') {
    mHost.chooseBackgroundColor();
    return;
  }
  if (keyCode == kEnter) {
    mHost.redrawAll();
    return;
  }
  if (keyCode >= kLeft && keyCode <= kDown)
    arrow(keyCode, modifiers);
  if (developer && letter == 'V')
    mHost.invertViewofViewVisible();
}

// A false result lets keyDown() go on to the keys that remain.
bool CNavigation::developerKey(int letter) {
  switch (letter) {
  case 'H':
    mHost.showHelp();
    return true;
  case 'C':
    // The view's change reloads the option panel; the change shows with the next paint.
    mView.setCullFace(!mView.bCullFace());
    return true;
  case 'L':
    mHost.invertUseLighting();
    return true;
  default:
    return false;
  }
}

void CNavigation::arrow(int keyCode, int modifiers) {
  const bool shift = modifiers & Shift, ctrl = modifiers & Ctrl, alt = modifiers & Alt;
  if (shift && ctrl)
    return;
  // Shift with up or down leaves here, which is why those two cases in the switch below test only
  // Ctrl and Alt.
  if (shift && (keyCode == kUp || keyCode == kDown)) {
    zoomInOrOut(keyCode == kUp);
    return;
  }
  CRotation &rotation = mView.Rotation();
  CTranslation &translation = mView.Translation();
  CRotation &orientation = mView.clsOrientationOfObject();
  step([&] {
    switch (keyCode) {
    case kRight:
      shift  ? rotation.incrementYAngle_Degrees()
      : ctrl ? translation.X().IncrementByDelta()
      : alt  ? orientation.incrementRoll()
             : rotation.incrementZAngle_Degrees();
      break;
    case kLeft:
      shift  ? rotation.decrementYAngle_Degrees()
      : ctrl ? translation.X().DecrementByDelta()
      : alt  ? orientation.decrementHeading()
             : rotation.decrementZAngle_Degrees();
      break;
    case kUp:
      ctrl  ? translation.Y().IncrementByDelta()
      : alt ? orientation.incrementPitch()
            : rotation.decrementXAngle_Degrees();
      break;
    // This is the down arrow: keyDown() passes on only codes 37 to 40.
    default:
      ctrl  ? translation.Y().DecrementByDelta()
      : alt ? orientation.decrementPitch()
            : rotation.incrementXAngle_Degrees();
      break;
    }
  });
}

void CNavigation::zoomInOrOut(bool bIn) {
  step(
      [&] { bIn ? mView.Translation().Z().IncrementByDelta() : mView.Translation().Z().DecrementByDelta(); });
}

void CNavigation::bumpIsoLevel(bool bUp) {
  if (!mHost.bSingleShellMode())
    return;
  const double lowest = mView.MinimumValueAllowedToView(), highest = mView.MaximumValueAllowedToView();
  // One step is a hundredth of the allowed range. For 0 to 50 it is 0.5, so going up from 49.8
  // gives 50.3, which the limits bring back to 50.
  const double stepSize = (highest - lowest) / 100;
  double level = mView.dLevelToHitIfDrawingIsoSurface() + (bUp ? stepSize : -stepSize);
  level = std::max(std::min(level, highest), lowest);
  mView.setdLevelToHitIfDrawingIsoSurface(level);
  mHost.showCurrentIsoLevel(level);
}

void CNavigation::mouseDown(int button, double x, double y) {
  if (button == Left) {
    mLeftButtonDown = true;
    mLeftAnchorX = x;
    mLeftAnchorY = y;
  } else if (button == Right) {
    mRightAnchorX = x;
    mRightAnchorY = y;
  }
}

// The button set is compared as a whole, so holding left and right together (3) moves nothing.
void CNavigation::mouseMove(int buttons, double x, double y) {
  if (buttons == Right) {
    mSceneIsMoving = true;
    // Both ends are unprojected before the translation changes, so they share one projection and
    // their difference is the pure shift. Anchor and pointer are rounded alike: a move from 10.4
    // to 12.6 counts as 10 to 13, and the next one starts at 13 again, so rounding errors do not
    // add up over a drag.
    const cls3dPoint from =
        mHost.unprojectAtNearPlane(std::nearbyint(mRightAnchorX), std::nearbyint(mRightAnchorY));
    const cls3dPoint to = mHost.unprojectAtNearPlane(std::nearbyint(x), std::nearbyint(y));
    const cls3dPoint shift = to.SubtractPointValues(from);
    mHost.announceMessage(shift.strWriteOut());
    mView.Translation().AddTranslation(&shift, false);
    mRightAnchorX = x;
    mRightAnchorY = y;
    mHost.setRedrawNeeded();
    mHost.repaint();
  } else if (buttons == Left) {
    mSceneIsMoving = true;
    // A move event without movement neither turns the scene nor costs a paint.
    if (x == mLeftAnchorX && y == mLeftAnchorY)
      return;
    mView.Rotation().applyTrackballDrag(mLeftAnchorX, mLeftAnchorY, x, y, mHost.boxWidth(),
                                        mHost.boxHeight());
    mLeftAnchorX = x;
    mLeftAnchorY = y;
    mHost.setRedrawNeeded();
    mHost.repaint();
  }
}

void CNavigation::mouseUp(int button) {
  if (button != Left && button != Right)
    return;
  // Cleared before the repaint, so a host that reads bLeftButtonDown() while painting finds the
  // drag over and can draw the full picture.
  if (button == Left)
    mLeftButtonDown = false;
  mHost.setRedrawNeeded();
  mHost.repaint();
}

} // namespace oxel
