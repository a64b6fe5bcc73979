#include "platform/forms/PictureBox.h"

#include "platform/forms/ImageCanvas.h"
#include "platform/forms/VbColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace forms {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), mImage(MakeCanvasImage(1, 1, 0xFFFFFF)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

PictureBox::~PictureBox() {
  EndPainter();
}

const QImage &PictureBox::Image() {
  EndPainter();
  syncImageSize();
  return mImage;
}

QSize PictureBox::DeviceSize() const {
  syncImageSize();
  return mImage.size();
}

QPaintDevice *PictureBox::PaintDevice() {
  syncImageSize();
  return &mImage;
}

QImage *PictureBox::BackingImage() {
  syncImageSize();
  return &mImage;
}

void PictureBox::syncImageSize() const {
  const QSize wanted(std::max(1, width()), std::max(1, height()));
  if (mImage.size() == wanted)
    return;
  auto *self = const_cast<PictureBox *>(this);
  self->EndPainter();
  QImage next = MakeCanvasImage(wanted.width(), wanted.height(), BackColor);
  QPainter p(&next);
  if (!mPicture.isNull())
    p.drawImage(0, 0, mPicture);
  p.drawImage(0, 0, mImage);
  p.end();
  mImage = next;
  self->DeviceResized();
}

void PictureBox::SetPicture(const QImage &picture) {
  mPicture = picture;
  Cls();
}

void PictureBox::Cls() {
  Canvas::Cls();
  if (!mPicture.isNull()) {
    if (QPainter *p = Painter()) {
      p->save();
      p->setClipping(false);
      p->drawImage(0, 0, mPicture);
      p->restore();
    }
  }
  Changed();
}

PictureBoxOverlay *PictureBox::AddOverlay(int kind, const QString &name) {
  auto *item = new PictureBoxOverlay(this);
  item->SetKind(kind);
  item->setObjectName(name);
  connect(item, &PictureBoxOverlay::changed, this, qOverload<>(&QWidget::update));
  connect(item, &QObject::destroyed, this, qOverload<>(&QWidget::update));
  mOverlays.emplace_back(item);
  update();
  return item;
}

std::vector<PictureBoxOverlay *> PictureBox::Overlays() const {
  std::vector<PictureBoxOverlay *> out;
  for (const auto &item : mOverlays)
    if (!item.isNull())
      out.push_back(item);
  return out;
}

void PictureBox::Changed() {
  update();
}

void PictureBox::drawOverlay(QPainter &p, const PictureBoxOverlay &item) const {
  if (!item.Visible())
    return;
  QPen pen(ToQColor(long(item.BorderColor())), std::max(1, item.BorderWidth()));
  switch (item.BorderStyle()) {
  case 0:
    pen = Qt::NoPen;
    break;
  case 2:
    pen.setStyle(Qt::DashLine);
    break;
  case 3:
    pen.setStyle(Qt::DotLine);
    break;
  case 4:
    pen.setStyle(Qt::DashDotLine);
    break;
  case 5:
    pen.setStyle(Qt::DashDotDotLine);
    break;
  default:
    break;
  }
  p.setPen(pen);
  if (item.Kind() == PictureBoxOverlay::LineKind) {
    p.drawLine(ToDevice(item.X1(), item.Y1()), ToDevice(item.X2(), item.Y2()));
    return;
  }
  // Left and Top are the upper-left corner on the screen (the northern edge of a map);
  // width and height are lengths, whatever the sign of the scale.
  const QPointF corner = ToDevice(item.Left(), item.Top());
  const double upx = std::abs(UnitsPerPixelX()), upy = std::abs(UnitsPerPixelY());
  QRectF box(corner.x(), corner.y(), upx > 0 ? std::abs(item.Width()) / upx : 0,
             upy > 0 ? std::abs(item.Height()) / upy : 0);
  if (item.Kind() == PictureBoxOverlay::LabelKind) {
    if (item.BackStyle() == 1)
      p.fillRect(box, ToQColor(long(item.BackColor())));
    p.setPen(ToQColor(long(item.ForeColor())));
    p.setFont(Font());
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.Caption());
    return;
  }
  // Squares and circles take the smaller side, centred in the box.
  if (item.Kind() == PictureBoxOverlay::Square || item.Kind() == PictureBoxOverlay::Circle ||
      item.Kind() == PictureBoxOverlay::RoundedSquare) {
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  if (item.BackStyle() == 1) {
    p.setBrush(ToQColor(long(item.BackColor())));
  } else {
    p.setBrush(Qt::NoBrush);
  }
  auto drawShape = [&](QPainter &painter) {
    switch (item.Kind()) {
    case PictureBoxOverlay::Oval:
    case PictureBoxOverlay::Circle:
      painter.drawEllipse(box);
      break;
    case PictureBoxOverlay::RoundedRectangle:
    case PictureBoxOverlay::RoundedSquare:
      painter.drawRoundedRect(box, 15, 15, Qt::RelativeSize);
      break;
    default:
      painter.drawRect(box);
    }
  };
  drawShape(p);
  if (item.FillStyle() != vbFSTransparent) {
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    const int s = item.FillStyle() >= 0 && item.FillStyle() <= 7 ? item.FillStyle() : 1;
    p.setBrush(QBrush(ToQColor(long(item.FillColor())), styles[s]));
    drawShape(p);
  }
}

void PictureBox::paintEvent(QPaintEvent *) {
  EndPainter();
  syncImageSize();
  QPainter p(this);
  p.drawImage(0, 0, mImage);
  for (const auto &item : mOverlays)
    if (!item.isNull())
      drawOverlay(p, *item);
}

void PictureBox::resizeEvent(QResizeEvent *) {
  syncImageSize();
  emit Resize();
}

int PictureBox::ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton)
    code |= 1;
  if (buttons & Qt::RightButton)
    code |= 2;
  if (buttons & Qt::MiddleButton)
    code |= 4;
  return code;
}

int PictureBox::ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier)
    code |= 1;
  if (modifiers & Qt::ControlModifier)
    code |= 2;
  if (modifiers & Qt::AltModifier)
    code |= 4;
  return code;
}

void PictureBox::mousePressEvent(QMouseEvent *event) {
  mAfterDoubleClick = false;
  const QPointF at = FromDevice(event->position());
  emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
  const QPointF at = FromDevice(event->position());
  emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
  const QPointF at = FromDevice(event->position());
  emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
  if (!mAfterDoubleClick && rect().contains(event->position().toPoint()))
    emit Click();
  mAfterDoubleClick = false;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *) {
  // Qt would deliver the second press as a press as well; the program expects only
  // the double click here.
  mAfterDoubleClick = true;
  emit DblClick();
}

} // namespace forms
