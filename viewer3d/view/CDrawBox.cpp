#include "viewer3d/view/CDrawBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <QPointer>
#include <array>
#include <cmath>

namespace oxel {

namespace {
// Holds back input and close requests while a picture is drawn, but for one widget; what it
// holds back is handed on once the picture is finished.
class InputHold : public QObject {
public:
  using Held = std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>>;
  InputHold(QObject *allowed, Held &held) : mAllowed(allowed), mHeld(held) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (allowed(watched, event))
        return false;
      return hold(watched, event);
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return hold(watched, event);
    default:
      return false;
    }
  }

private:
  // Input from the system reaches a widget through its window, where it stops here.
  bool hold(QObject *watched, QEvent *event) {
    mHeld.emplace_back(watched, event->clone());
    return true;
  }
  // The allowed widget itself, or the window below it when the click lands on it.
  bool allowed(QObject *watched, QEvent *event) const {
    if (!mAllowed)
      return false;
    if (watched == mAllowed)
      return true;
    if (!watched->isWindowType())
      return false;
    const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    return QApplication::widgetAt(at) == mAllowed;
  }
  QObject *mAllowed;
  Held &mHeld;
};
} // namespace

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

void CDrawBox::releaseFrame() {
  if (mRendering)
    return;
  mFrame.reset();
  mRedrawNeeded = true;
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
  // What the analyst did while the picture was drawn follows it.
  for (auto &[receiver, event] : mHeldInput)
    if (receiver)
      QCoreApplication::postEvent(receiver, event.release());
  mHeldInput.clear();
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

void CDrawBox::letEventsThroughWhileRendering(QObject *allowInput) {
  // Not inside Qt's own paint of the box, which must not meet another paint event.
  if (!mRendering || !mFrame || mInPaintGL)
    return;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  {
    InputHold hold(allowInput, mHeldInput);
    qApp->installEventFilter(&hold);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&hold);
  }
  if (QOpenGLContext::currentContext() != context())
    makeCurrent();
  mFrame->bind();
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void CDrawBox::paintGL() {
  // The frame being drawn is not shown half done: the window keeps the last one.
  if (mRendering || mPictureWaitsForScene)
    return;
  if ((mRedrawNeeded && !mHoldPictures) || !mFrame) {
    mInPaintGL = true;
    render();
    mInPaintGL = false;
  }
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

std::optional<modPicking::Hit> CDrawBox::pickAt(QPoint position, bool drawAxes, double size) {
  if (!isValid() || !mView || !mScene || !mFrame || mRendering || mMainView)
    return std::nullopt;
  makeCurrent();
  mFrame->bind();
  const double ratio = devicePixelRatioF();
  // Centred on the frame's pixel under the position, so that a small square reaches alike to
  // every side of it.
  const auto picked = mRenderPath.PickObjectAt(*mView, *mScene, mFrame->width(), mFrame->height(),
                                               std::floor(position.x() * ratio) + 0.5,
                                               std::floor(position.y() * ratio) + 0.5, size, drawAxes);
  mFrame->release();
  doneCurrent();
  return picked;
}

std::optional<std::array<std::array<double, 3>, 2>> CDrawBox::lineOfSightAt(QPointF position) const {
  const double ratio = devicePixelRatioF();
  return mRenderPath.lineOfSightAt(position.x() * ratio, position.y() * ratio);
}

std::optional<std::array<double, 3>> CDrawBox::scenePointAt(QPointF position, double depth) const {
  const double ratio = devicePixelRatioF();
  return mRenderPath.scenePointAt(position.x() * ratio, position.y() * ratio, depth);
}

} // namespace oxel
