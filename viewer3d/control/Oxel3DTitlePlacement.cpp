/*
 * Works out title boxes in the user scale and changes them to pixels last. The results chain: a
 * text's size gives the box's size, and the placed main title gives the subtitle's place. No state
 * is kept.
 */
#include "viewer3d/control/Oxel3DTitlePlacement.h"

namespace oxel::Oxel3DTitlePlacement {

QSizeF sizeToText(const UserScale &scale, QSize textPixels) {
  return {scale.fromPixelsWidth(textPixels.width() + kTitleMargin),
          scale.fromPixelsHeight(textPixels.height() + kTitleMargin)};
}

QRectF centreMainTitle(const UserScale &scale, QSizeF titleSize) {
  // The top margin follows the width, so wide pictures keep their title further down.
  return {QPointF(scale.left + scale.width / 2 - titleSize.width() / 2, scale.top + scale.width * 0.05),
          titleSize};
}

QRectF placeSubTitle(const QRectF &mainTitle, QSizeF subtitleSize) {
  return {QPointF(mainTitle.left() + mainTitle.width() / 2 - subtitleSize.width() / 2,
                  mainTitle.top() + mainTitle.height() * 1.2),
          subtitleSize};
}

QRectF toPixels(const UserScale &scale, const QRectF &rect) {
  const double left = scale.toPixelsX(rect.left());
  const double top = scale.toPixelsY(rect.top());
  // Subtracting converted edges cancels the scale's offset: with left 10 and width 100 over 200
  // pixels, x from 20 to 45 gives left 20 and width 70 - 20 = 50.
  return {left, top, scale.toPixelsX(rect.right()) - left, scale.toPixelsY(rect.bottom()) - top};
}

} // namespace oxel::Oxel3DTitlePlacement
