/*
 * Draws a legend as a vertical colour band and turns mouse input and the Delete key into signals.
 * Painting goes in layers: a white ground, the categories for style 2 or the palette otherwise,
 * the stop lines, and a black frame on top. Positions are fractions from the top edge, while
 * palette and category numbers grow upward, so the painting code flips between the two. The legend
 * is shared, and a change made to it elsewhere shows only at the next repaint.
 */
#include "main/ui/plot/LegendBand.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "main/core/clsLegend.h"
#include "main/plot/LegendBandEditing.h"
#include "platform/forms/VbColor.h"

namespace {

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
  case Qt::LeftButton:
    return 1;
  case Qt::RightButton:
    return 2;
  case Qt::MiddleButton:
    return 4;
  default:
    return 0;
  }
}

} // namespace

LegendBand::LegendBand(QWidget *parent) : QWidget(parent) {
  // Key events go to the focused widget, so a click has to give the band focus before Delete can
  // reach it.
  setFocusPolicy(Qt::ClickFocus);
  // Promises Qt that every pixel gets painted, which is why paintEvent fills the whole rectangle
  // even when there is no legend.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LegendBand::setLegend(std::shared_ptr<clsLegend> legend) {
  mLegend = std::move(legend);
  update();
}

void LegendBand::setLinesShown(bool shown) {
  mLinesShown = shown;
  update();
}

void LegendBand::setWhiteLine(long line) {
  mWhiteLine = line;
  update();
}

double LegendBand::FractionAt(int y) const {
  // A drag can leave the band with the button held, so y may lie outside it. At height 200, y 50
  // gives 0.25 and y 230 gives 1.
  return height() > 0 ? std::clamp(static_cast<double>(y) / height(), 0.0, 1.0) : 0.0;
}

void LegendBand::PaintPalette(QPainter &painter) {
  const long entries = std::max(2L, mLegend->PaletteSize());
  for (int y = 0; y < height(); ++y) {
    // Taken at the pixel's centre and flipped, so the last entry is at the top. With height 100
    // and 11 entries, y 0 gives 0.995 and entry 11, and y 99 gives 0.005 and entry 1.
    const double position = 1.0 - (y + 0.5) / height();
    const long index = std::clamp(static_cast<long>(std::lround(1 + position * (entries - 1))), 1L, entries);
    const double entry = mLegend->ColorPalette(index);
    // In style 3 an entry is a grey level used for all three channels; otherwise it is itself a
    // colour number.
    const long colour =
        mLegend->Style == 3
            ? forms::RGBColor(int(std::lround(entry)), int(std::lround(entry)), int(std::lround(entry)))
            : static_cast<long>(entry);
    painter.setPen(forms::ToQColor(colour));
    painter.drawLine(0, y, width(), y);
  }
}

void LegendBand::PaintCategories(QPainter &painter) {
  const long n = mLegend->NumberOfCategories();
  // Boundary 1 is pinned to the bottom edge and boundary n to the top, so the bands fill the full
  // height wherever the inner labels lie.
  auto place = [&](long i) {
    if (i <= 1)
      return 1.0;
    if (i >= n)
      return 0.0;
    return std::clamp(LegendBandEditing::LabelFraction(*mLegend, i), 0.0, 1.0);
  };
  // n boundaries enclose n - 1 bands: with n = 4, band 1 runs from the bottom up to boundary 2 and
  // band 3 from boundary 3 to the top. Neighbours round the same boundary, so no gap opens between
  // them.
  for (long k = 1; k <= n - 1; ++k) {
    const int top = static_cast<int>(std::lround(place(k + 1) * height()));
    const int bottom = static_cast<int>(std::lround(place(k) * height()));
    painter.fillRect(0, top, width(), bottom - top,
                     forms::ToQColor(static_cast<long>(mLegend->CategoryColor(k))));
  }
}

void LegendBand::PaintLines(QPainter &painter) {
  const long n = mLegend->NumberOfCategories();
  // The first and last stops get no line, so a legend with two categories shows none.
  for (long i = 2; i <= n - 1; ++i) {
    const int y = static_cast<int>(std::lround(LegendBandEditing::LineFraction(*mLegend, i) * height()));
    painter.setPen(i == mWhiteLine ? Qt::white : Qt::black);
    painter.drawLine(0, y, width(), y);
  }
}

void LegendBand::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!mLegend || mLegend->NumberOfCategories() < 2)
    return;
  if (mLegend->Style == 2)
    PaintCategories(painter);
  else
    PaintPalette(painter);
  if (mLinesShown)
    PaintLines(painter);
  painter.setPen(Qt::black);
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
  // to keep the right and bottom edges visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LegendBand::mousePressEvent(QMouseEvent *event) {
  emit Pressed(ButtonCode(event->button()), FractionAt(event->position().toPoint().y()));
}

void LegendBand::mouseMoveEvent(QMouseEvent *event) {
  emit Moved(FractionAt(event->position().toPoint().y()));
}

void LegendBand::mouseReleaseEvent(QMouseEvent *event) {
  emit Released(FractionAt(event->position().toPoint().y()));
}

void LegendBand::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Delete)
    emit DeletePressed();
  else
    QWidget::keyPressEvent(event);
}
