/*
 * Keeps a drawing in an image of its own and ends any open painter before that image is handed
 * out, replaced or destroyed.
 */
#include "platform/forms/ImageCanvas.h"

#include "platform/forms/VbColor.h"

#include <QPainter>

namespace forms {

QImage MakeCanvasImage(int widthPixels, int heightPixels, long backColor) {
  // A QImage with a zero side is null and cannot be painted on, so sizes below 1 become 1.
  QImage image(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32);
  image.setDotsPerMeterX(3780); // 96 dpi
  image.setDotsPerMeterY(3780);
  image.fill(ToQColor(backColor));
  return image;
}

ImageCanvas::ImageCanvas(int widthPixels, int heightPixels, long backColor)
    : mImage(MakeCanvasImage(widthPixels, heightPixels, backColor)) {
  BackColor = backColor;
}

ImageCanvas::~ImageCanvas() {
  EndPainter();
}

const QImage &ImageCanvas::Image() {
  EndPainter();
  return mImage;
}

void ImageCanvas::Resize(int widthPixels, int heightPixels) {
  EndPainter();
  QImage next = MakeCanvasImage(widthPixels, heightPixels, BackColor);
  QPainter p(&next);
  // The copy is not scaled, so a smaller size cuts off the right and bottom.
  p.drawImage(0, 0, mImage);
  p.end();
  mImage = next;
  DeviceResized();
}

} // namespace forms
