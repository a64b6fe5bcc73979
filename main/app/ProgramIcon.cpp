#include "main/app/ProgramIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace app {

namespace {

constexpr int kBlocks = 4;

// The shade of block (column, row): from green in the lower left corner to red in the upper
// right one, as a concentration map shades its blocks.
QColor BlockShade(int column, int row) {
  const double share = static_cast<double>(column + (kBlocks - 1 - row)) / (2 * (kBlocks - 1));
  return QColor::fromHsvF(static_cast<float>(0.33 * (1 - share)), 0.85f, 0.9f);
}

QPixmap DrawnAt(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const double margin = size / 16.0;
  const double block = (size - 2 * margin) / kBlocks;
  for (int column = 0; column < kBlocks; ++column)
    for (int row = 0; row < kBlocks; ++row)
      painter.fillRect(QRectF(margin + column * block, margin + row * block, block, block),
                       BlockShade(column, row));
  painter.setPen(QPen(QColor(40, 40, 40), std::max(1.0, size / 32.0)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
  return pixmap;
}

} // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64})
    icon.addPixmap(DrawnAt(size));
  return icon;
}

} // namespace app
