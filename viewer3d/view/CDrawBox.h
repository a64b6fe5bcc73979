#pragma once
// The drawing box of the 3D control. A picture is rendered outside Qt's paint cycle into
// a frame buffer of the box's own, at once when the control asks (so requests raised
// while drawing are answered before the call returns); the window only ever shows a
// finished frame. A repaint with nothing changed just shows the kept frame again, and
// output (copy, save, print) takes the kept frame with the title labels laid over it.
#include <QOpenGLWidget>

#include <cstdint>
#include <memory>
#include <optional>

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
  void setRedrawNeeded() { mRedrawNeeded = true; }
  bool bRedrawNeeded() const { return mRedrawNeeded; }
  void setLeftButtonDown(bool down) { mLeftButtonDown = down; }

  // Renders the picture now when something changed (or always with bForce); false when
  // the box cannot draw yet or the drawing failed. A box not shown yet draws when shown.
  bool repaintNow(bool bForce = false);
  // The last finished frame with the box's visible child widgets (the titles) on it.
  QImage outputPicture();
  // The named thing nearest the eye under a position in the box (logical pixels).
  std::optional<std::uint32_t> pickAt(QPoint position);

protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

private:
  bool render();
  QSize pixelSize() const;

  CView3D *mView = nullptr;
  IViewScene *mScene = nullptr;
  CRenderPath mRenderPath;
  std::unique_ptr<QOpenGLFramebufferObject> mFrame;
  bool mRedrawNeeded = true;
  bool mLeftButtonDown = false;
};

} // namespace oxel
