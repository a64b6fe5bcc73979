#pragma once
// Moving the 3D scene with the keyboard and the mouse on the drawing box: arrow keys turn,
// shift, zoom and tilt the view by its own steps; a left drag turns it like a trackball, a
// right drag shifts it under the pointer; U and D step the isosurface level. Each step
// changes the view with painting held off and then paints exactly once.
#include <string>

namespace oxel {

class CView3D;
class cls3dPoint;

// What navigation needs of the control around it.
class INavigationHost {
public:
  virtual ~INavigationHost() = default;
  // The drawing box paints at once (it holds off while painting is suspended).
  virtual void repaint() = 0;
  virtual void setRedrawNeeded() = 0;
  virtual void redrawAll() = 0;
  virtual void chooseBackgroundColor() = 0;
  virtual bool bSingleShellMode() const = 0;
  virtual void showCurrentIsoLevel(double level) = 0;
  virtual void announceMessage(const std::string &text) = 0;
  // The eye-coordinate point under a box position (pixels), at depth 0, as the last paint
  // projected.
  virtual cls3dPoint unprojectAtNearPlane(double x, double y) = 0;
  virtual double boxWidth() const = 0;
  virtual double boxHeight() const = 0;

  // The keys of a developer build (never in the analyst's program).
  virtual bool bDeveloperMode() const = 0;
  virtual void invertDrawSurfaceBackToFront() = 0;
  virtual void showHelp() = 0;
  virtual void invertUseLighting() = 0;
  virtual void invertViewofViewVisible() = 0;
};

class CNavigation {
public:
  enum Modifier { Shift = 1, Ctrl = 2, Alt = 4 };
  enum Button { Left = 1, Right = 2 };

  CNavigation(CView3D &view, INavigationHost &host) : mView(view), mHost(host) {}

  bool bSuspendPainting() const { return mSuspendPainting; }
  bool bLeftButtonDown() const { return mLeftButtonDown; }
  bool bSceneIsMoving() const { return mSceneIsMoving; }

  // Key codes as the keyboard gives them (letters in either case, arrows 37 to 40,
  // Enter 13); modifiers as a set of the flags above.
  void keyDown(int keyCode, int modifiers);
  void mouseDown(int button, double x, double y);
  void mouseMove(int buttons, double x, double y);
  void mouseUp(int button);
  void zoomInOrOut(bool bIn);
  void bumpIsoLevel(bool bUp);

private:
  // H, C and L of a developer build; true when the letter was one of them.
  bool developerKey(int letter);
  template <class Change> void step(Change change);
  void arrow(int keyCode, int modifiers);

  CView3D &mView;
  INavigationHost &mHost;
  bool mSuspendPainting = false;
  bool mLeftButtonDown = false;
  bool mSceneIsMoving = true;
  double mLeftAnchorX = 0, mLeftAnchorY = 0, mRightAnchorX = 0, mRightAnchorY = 0;
};

} // namespace oxel
