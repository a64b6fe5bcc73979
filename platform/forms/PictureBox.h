#pragma once
// The picture box the program draws its maps and graphs on: a widget whose drawing is
// kept in an image of its own (it survives covering and repainting), with the user
// scale of the drawing surface (origin and unit size survive a resize) and mouse events
// in user units. A double click gives DblClick and MouseUp, never a second MouseDown.
#include "platform/forms/Canvas.h"

#include <QImage>
#include <QWidget>

namespace forms {

class PictureBox : public QWidget, public Canvas {
  Q_OBJECT
public:
  explicit PictureBox(QWidget *parent = nullptr);
  ~PictureBox() override;

  // Kept for the windows that set it; the drawing always persists here.
  bool AutoRedraw = true;

  // The persistent drawing.
  const QImage &Image();
  // A background picture: Cls clears to it.
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return mPicture; }
  void Cls() override;

  QSize DeviceSize() const override;
  double DeviceDpi() const override { return 96.0; }

  // Mouse buttons (1 left, 2 right, 4 middle) and shift state (1 shift, 2 ctrl, 4 alt).
  static int ButtonCode(Qt::MouseButtons buttons);
  static int ShiftCode(Qt::KeyboardModifiers modifiers);

signals:
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void Click();
  void DblClick();
  // After a resize (the drawing may want to be redone for the new size).
  void Resize();

protected:
  QPaintDevice *PaintDevice() override;
  QImage *BackingImage() override;
  void Changed() override;

  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  // The image follows the widget's size (also while the widget is hidden and gets no
  // resize events); the drawing is kept at the top-left.
  void syncImageSize() const;
  mutable QImage mImage;
  QImage mPicture;
  bool mAfterDoubleClick = false;
};

} // namespace forms
