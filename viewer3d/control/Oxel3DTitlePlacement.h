#pragma once
// Where the main title and the subtitle lie over the drawing box. The box's scale spans
// the whole control (also where the box is narrower), so positions are worked out in that
// scale and only then turned into the box's pixels: the main title is centred on the
// scale and lowered by 5 % of the scale's width; the subtitle is centred under it, 1.2
// title heights lower. A title box is its text's size plus 5 pixels each way.
#include <QRectF>
#include <QSize>

namespace oxel {

// A box's user scale: x_px = (X - left) * pixelWidth / width, likewise for y.
struct UserScale {
  double left = 0, top = 0, width = 1, height = 1;
  QSize pixels;
  double toPixelsX(double x) const { return (x - left) * pixels.width() / width; }
  double toPixelsY(double y) const { return (y - top) * pixels.height() / height; }
  double fromPixelsWidth(double w) const { return w * width / pixels.width(); }
  double fromPixelsHeight(double h) const { return h * height / pixels.height(); }
};

namespace Oxel3DTitlePlacement {

inline constexpr int kTitleMargin = 5;

// The title box's size in the scale, from its text's size in pixels.
QSizeF sizeToText(const UserScale &scale, QSize textPixels);
// Both rectangles are in the scale.
QRectF centreMainTitle(const UserScale &scale, QSizeF titleSize);
QRectF placeSubTitle(const QRectF &mainTitle, QSizeF subtitleSize);
// A rectangle of the scale in the box's pixels.
QRectF toPixels(const UserScale &scale, const QRectF &rect);

} // namespace Oxel3DTitlePlacement
} // namespace oxel
