#pragma once
// The drawing box of the 3D control. A picture is rendered outside Qt's paint cycle into
// a frame buffer of the box's own, at once when the control asks (so requests raised
// while drawing are answered before the call returns); the window only ever shows a
// finished frame. A repaint with nothing changed just shows the kept frame again, and
// output (copy, save, print) takes the kept frame with the title labels laid over it.
#include <QOpenGLWidget>

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "viewer3d/view/CRenderPath.h"

class QOpenGLFramebufferObject;

namespace oxel {

class CView3D;
class IViewScene;

class CDrawBox : public QOpenGLWidget {
public:
  explicit CDrawBox(QWidget *parent = nullptr);
  ~CDrawBox() override;

  // Neither is owned; the control keeps both for the box's life.
  void setScene(CView3D *view, IViewScene *scene);
  // Makes this box the small overview picture: `view` (given to setScene) is the overview's
  // camera and `mainView` the camera whose viewing volume it shows.
  void setViewOfView(CView3D *mainView) { mMainView = mainView; }
  // Draws the next picture in full whatever the when-moving options say.
  void setRedrawAll(bool value) { mRedrawAll = value; }
  // While the window around the box is being resized, the box shows its last frame
  // stretched instead of drawing a new picture for every step of the drag.
  void setHoldPictures(bool value) { mHoldPictures = value; }
  // While the host is still handing a new scene over (a grid set up, its legend and titles
  // to come), a paint of the window draws no picture: the scene's first picture is the one
  // the host asks for once it has given everything, not one of a half-given scene that
  // would be drawn again at once. The control lifts it.
  void setPictureWaitsForScene(bool value) { mPictureWaitsForScene = value; }
  bool bPictureWaitsForScene() const { return mPictureWaitsForScene; }
  void setRedrawNeeded() { mRedrawNeeded = true; }
  bool bRedrawNeeded() const { return mRedrawNeeded; }
  void setLeftButtonDown(bool down) { mLeftButtonDown = down; }

  // Renders the picture now when something changed (or always with bForce); false when
  // the box cannot draw yet or the drawing failed. A box not shown yet draws when shown.
  bool repaintNow(bool bForce = false);
  bool bRendering() const { return mRendering; }
  // Lets go of the kept frame (a hidden view); the next showing draws a new one. Only with
  // the box's context current, and not in the middle of a picture.
  void releaseFrame();
  // Whether the box keeps a frame it has drawn.
  bool bHoldsFrame() const { return mFrame != nullptr; }
  // Inside a long picture of this box: lets the pending window messages be handled (the
  // windows repaint, a status text shows) while the box's frame is being drawn. Input goes
  // only to `allowInput` (a click on the control's status text cancels the drawing); other
  // input and close requests wait until the picture is finished, so no key or mouse step
  // starts anything in the middle of the frame. The picture's context, frame buffer and
  // viewport are current again afterwards. Nothing outside a picture.
  void letEventsThroughWhileRendering(QObject *allowInput);
  // The last finished frame with the box's visible child widgets (the titles) on it.
  QImage outputPicture();
  // The named thing nearest the eye under a position in the box (logical pixels), with the
  // axes drawn or not, and its depth, within a square of `size` pixels of the frame around
  // the position; blocks are never part of a pick.
  std::optional<modPicking::Hit> pickAt(QPoint position, bool drawAxes = true, double size = kPickSquare);
  // The pick's square around the pointer: a thin line or a small sample symbol is hit without
  // pointing at its very pixel.
  static constexpr double kPickSquare = 10;
  // The line of sight under a position (logical pixels) as the last picture projected it:
  // its points on the near and the far plane, in the scene's coordinates less the local
  // origin. None before a picture.
  std::optional<std::array<std::array<double, 3>, 2>> lineOfSightAt(QPointF position) const;
  // The point of that line at a window depth (0 near, 1 far), likewise.
  std::optional<std::array<double, 3>> scenePointAt(QPointF position, double depth) const;

protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

private:
  bool render();
  QSize pixelSize() const;

  CView3D *mView = nullptr;
  CView3D *mMainView = nullptr;
  IViewScene *mScene = nullptr;
  CRenderPath mRenderPath;
  std::unique_ptr<QOpenGLFramebufferObject> mFrame;
  bool mRedrawNeeded = true;
  bool mLeftButtonDown = false;
  bool mRedrawAll = false;
  bool mRendering = false;
  bool mInPaintGL = false;
  // Input that came while a picture was drawn, handed on after it.
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> mHeldInput;
  bool mHoldPictures = false;
  bool mPictureWaitsForScene = false;
};

} // namespace oxel
