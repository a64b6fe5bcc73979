/*
 * Drawing goes into mImage, and painting the widget copies that image to the screen. Each access
 * first brings the image to the widget's size, which ends an open painter if the size changed.
 * Mouse events leave as signals with button and shift codes and positions in user units.
 */
#include "platform/forms/PictureBox.h"

#include "platform/forms/ImageCanvas.h"
#include "platform/forms/VbColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace forms {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), mImage(MakeCanvasImage(1, 1, 0xFFFFFF)) {
  // Qt then does not erase the background before painting; paintEvent covers the whole widget
  // because the image has its size.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves would arrive only while a button is held.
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
  // At an unchanged size an open painter stays open, so drawing can go on across calls.
  if (mImage.size() == wanted)
    return;
  auto *self = const_cast<PictureBox *>(this);
  // The painter works on mImage and must end before that image is replaced.
  self->EndPainter();
  QImage next = MakeCanvasImage(wanted.width(), wanted.height(), BackColor);
  QPainter p(&next);
  // The picture goes in first and the old drawing over it: growing from 100 to 150 pixels wide
  // shows the picture only in columns 100 to 149.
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
      // The picture fills its full area whatever clipping is set; restore brings the clipping back
      // for later drawing.
      p->setClipping(false);
      p->drawImage(0, 0, mPicture);
      p->restore();
    }
  }
  Changed();
}

void PictureBox::Changed() {
  update();
}

void PictureBox::paintEvent(QPaintEvent *) {
  // Ends pending drawing so that the image is complete before it is copied.
  EndPainter();
  syncImageSize();
  QPainter p(this);
  p.drawImage(0, 0, mImage);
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
  // A move reports all buttons held, so left and right together give 3; a press or release reports
  // the one that changed.
  emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
  const QPointF at = FromDevice(event->position());
  emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
  // A release outside the box gives MouseUp without Click. A double click gives MouseDown,
  // MouseUp, Click, DblClick, MouseUp, with no second Click.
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
