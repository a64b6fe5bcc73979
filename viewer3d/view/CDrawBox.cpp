#include "viewer3d/view/CDrawBox.h"

#include <QOpenGLFramebufferObject>
#include <QPainter>

namespace oxel {

CDrawBox::CDrawBox(QWidget *parent) : QOpenGLWidget(parent) {
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

CDrawBox::~CDrawBox() {
  if (mFrame && isValid()) {
    makeCurrent();
    mFrame.reset();
    doneCurrent();
  }
}

void CDrawBox::setScene(CView3D *view, IViewScene *scene) {
  mView = view;
  mScene = scene;
  mRedrawNeeded = true;
}

QSize CDrawBox::pixelSize() const {
  return size() * devicePixelRatioF();
}

void CDrawBox::initializeGL() {
  // A new context (first showing, or a move to another window) has none of the old lists.
  mFrame.reset();
  mRedrawNeeded = true;
}

void CDrawBox::resizeGL(int, int) {
  mRedrawNeeded = true;
}

bool CDrawBox::render() {
  // Window messages let through while a picture is drawn may ask for a picture again; the
  // frame being drawn into stays as it is.
  if (!mView || !mScene || pixelSize().isEmpty() || mRendering)
    return false;
  mRendering = true;
  if (!mFrame || mFrame->size() != pixelSize())
    mFrame = std::make_unique<QOpenGLFramebufferObject>(pixelSize(),
                                                        QOpenGLFramebufferObject::CombinedDepthStencil);
  mFrame->bind();
  bool painted = false;
  if (mMainView) {
    painted = mRenderPath.PaintViewofViewEvent(*mMainView, *mView, *mScene, mFrame->width(), mFrame->height(),
                                               mRedrawAll);
  } else {
    PaintRequest request;
    request.width = mFrame->width();
    request.height = mFrame->height();
    request.leftButtonDown = mLeftButtonDown;
    request.redrawAll = mRedrawAll;
    painted = mRenderPath.PaintMainPictureEvent(*mView, *mScene, request);
  }
  mFrame->release();
  mRendering = false;
  // While the scene is dragged the picture holds the axes only; the full one follows.
  if (painted && !mLeftButtonDown)
    mRedrawNeeded = false;
  return painted;
}

bool CDrawBox::repaintNow(bool bForce) {
  if (bForce)
    mRedrawNeeded = true;
  if (!isValid()) {
    update();
    return false;
  }
  if (!mRedrawNeeded && mFrame)
    return true; // the window shows the kept frame already
  makeCurrent();
  const bool painted = render();
  doneCurrent();
  update();
  return painted;
}

void CDrawBox::paintGL() {
  if ((mRedrawNeeded && !mHoldPictures) || !mFrame)
    render();
  if (mFrame)
    QOpenGLFramebufferObject::blitFramebuffer(nullptr, QRect(QPoint(), pixelSize()), mFrame.get(),
                                              QRect(QPoint(), mFrame->size()));
}

QImage CDrawBox::outputPicture() {
  if (!isValid())
    return {};
  makeCurrent();
  if (mRedrawNeeded || !mFrame)
    render();
  QImage picture = mFrame ? mFrame->toImage() : QImage();
  doneCurrent();
  if (picture.isNull())
    return picture;
  // The window shows the frame's colours as they are, whatever blending left in its alpha
  // channel; read as premultiplied colours, translucent parts over a light background would
  // come out as nonsense.
  picture.reinterpretAsFormat(QImage::Format_RGB32);
  picture.setDevicePixelRatio(devicePixelRatioF());
  QPainter painter(&picture);
  for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisible())
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  return picture;
}

std::optional<std::uint32_t> CDrawBox::pickAt(QPoint position, bool drawAxes) {
  if (!isValid() || !mView || !mScene || !mFrame || mRendering || mMainView)
    return std::nullopt;
  makeCurrent();
  mFrame->bind();
  const double ratio = devicePixelRatioF();
  const auto picked =
      mRenderPath.PickObjectAt(*mView, *mScene, mFrame->width(), mFrame->height(), int(position.x() * ratio),
                               int(position.y() * ratio), 10, drawAxes);
  mFrame->release();
  doneCurrent();
  return picked;
}

std::optional<std::array<std::array<double, 3>, 2>> CDrawBox::lineOfSightAt(QPointF position) const {
  const double ratio = devicePixelRatioF();
  return mRenderPath.lineOfSightAt(position.x() * ratio, position.y() * ratio);
}

} // namespace oxel
