#pragma once
// A drawing surface over an image of its own (96 dpi), for pictures drawn off screen and
// for copies of a picture box's drawing.
#include "platform/forms/Canvas.h"

namespace forms {

class ImageCanvas : public Canvas {
public:
  ImageCanvas(int widthPixels, int heightPixels, long backColor = 0xFFFFFF);
  ~ImageCanvas() override;

  // The drawing so far.
  const QImage &Image();
  // A new size; the drawing is kept at the top-left, the new area gets BackColor.
  void Resize(int widthPixels, int heightPixels);

  QSize DeviceSize() const override { return mImage.size(); }
  double DeviceDpi() const override { return 96.0; }

protected:
  QPaintDevice *PaintDevice() override { return &mImage; }
  QImage *BackingImage() override { return &mImage; }

private:
  QImage mImage;
};

// A blank 96 dpi image of the program's pixel format.
QImage MakeCanvasImage(int widthPixels, int heightPixels, long backColor);

} // namespace forms
