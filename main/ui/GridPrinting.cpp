// Printed pages of a spreadsheet grid.
#include "main/ui/GridPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "main/core/GridOutputSource.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/vbrt/RtError.h"

namespace ui {

using modMiscellaneousCode::FitTextToWidth;

namespace {

constexpr long kRowsPerPage = 25;
// The runtime's number of a printer that fails.
constexpr long kPrinterError = 482;

} // namespace

namespace {

// Draws on one printed page in the grid's own units: x from -0.1 W over 1.2 W, y from
// -0.1 H over 1.2 H. Texts keep the printer font's size; only positions are scaled.
class GridPage {
public:
  GridPage(QPainter &painter, const QRectF &pageRect, double width, double height)
      : mPainter(painter), mPage(pageRect), mWidth(width), mHeight(height) {}

  // With W = 100, x = 0 lands 10/120 of the page width in from the left, and x = 110 on the right
  // edge. Width and height must be above zero, as both divide here.
  QPointF Map(double x, double y) const {
    return {mPage.left() + (x + 0.1 * mWidth) / (1.2 * mWidth) * mPage.width(),
            mPage.top() + (y + 0.1 * mHeight) / (1.2 * mHeight) * mPage.height()};
  }
  double UnitsPerDeviceX() const { return 1.2 * mWidth / mPage.width(); }
  double UnitsPerDeviceY() const { return 1.2 * mHeight / mPage.height(); }

  void Line(double x1, double y1, double x2, double y2, const QColor &color) {
    mPainter.setPen(QPen(color, 0, Qt::SolidLine));
    mPainter.drawLine(Map(x1, y1), Map(x2, y2));
  }

  void FittedText(const std::string &text, double left, double right, double top, double bottom) {
    if (text.empty())
      return;
    // Measured for the printer's device, since screen metrics would give widths for another
    // resolution.
    const QFontMetricsF metrics(mPainter.font(), mPainter.device());
    auto widthOf = [&](const std::string &t) {
      return metrics.horizontalAdvance(QString::fromStdString(t)) * UnitsPerDeviceX();
    };
    const double box = right - left;
    // A twentieth of the cell is kept free: a cell 40 units wide takes text up to 38.
    const std::string fitted = FitTextToWidth(text, box - 0.05 * box, widthOf);
    if (fitted.empty())
      return;
    const double textWidth = widthOf(fitted);
    const double textHeight = metrics.height() * UnitsPerDeviceY();
    const QPointF at = Map((left + right) / 2 - textWidth / 2, (top + bottom) / 2 - textHeight / 2);
    mPainter.setPen(Qt::black);
    // drawText places the baseline, so the ascent is added to the top of the centred text.
    mPainter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), QString::fromStdString(fitted));
  }

private:
  QPainter &mPainter;
  QRectF mPage;
  double mWidth;
  double mHeight;
};

void DrawGridPage(QPainter &painter, const QRectF &pageRect, const GridOutputSource &grid, long firstRow,
                  long lastRow) {
  const long columns = grid.DataColCount();
  const double h0 = grid.HeaderRowHeight();
  double width = 0;
  for (long k = 1; k <= columns; ++k)
    width += grid.ColumnWidth(k);
  double height = h0;
  for (long r = firstRow; r <= lastRow; ++r)
    height += grid.RowHeight(r);
  // A short page counts its absent rows at header height: with 3 rows, 22 header heights are
  // added, which keeps the last page near the scale of the others.
  height += h0 * static_cast<double>(kRowsPerPage - (lastRow - firstRow + 1));
  if (width <= 0 || height <= 0)
    return;
  GridPage page(painter, pageRect, width, height);

  std::vector<double> edges(static_cast<size_t>(columns) + 1);
  // Entry k is the right edge of column k; column 0 has no line drawn on its left.
  edges[0] = grid.ColumnWidth(0);
  for (long k = 1; k <= columns; ++k)
    edges[static_cast<size_t>(k)] = edges[static_cast<size_t>(k - 1)] + grid.ColumnWidth(k);
  // Read before the first Line or FittedText, both of which replace the pen.
  const QColor foreColor = painter.pen().color();
  auto spanLeft = [&](long k) { return k == 0 ? 0.0 : edges[static_cast<size_t>(k - 1)]; };

  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  for (double x : edges)
    page.Line(x, 0, x, h0, Qt::black);
  page.Line(edges.front(), 0, edges.back(), 0, foreColor);
  for (long k = 0; k <= columns; ++k)
    page.FittedText(grid.ColumnCaption(k), spanLeft(k), edges[static_cast<size_t>(k)], 0, h0);

  font.setBold(false);
  painter.setFont(font);
  double bottom = h0;
  // The true end of the rows, without the padding, so that the vertical lines stop at the last
  // row.
  for (long r = firstRow; r <= lastRow; ++r)
    bottom += grid.RowHeight(r);
  for (double x : edges)
    page.Line(x, h0, x, bottom, Qt::black);
  page.Line(edges.front(), h0, edges.back(), h0, foreColor);
  double top = h0;
  for (long r = firstRow; r <= lastRow; ++r) {
    const double rowBottom = top + grid.RowHeight(r);
    page.Line(edges.front(), rowBottom, edges.back(), rowBottom, foreColor);
    // Cell column c counts from 0 and lies between edges c and c + 1, under caption c + 1; column
    // 0 of the captions gets no cell text.
    for (long c = 0; c < columns; ++c)
      page.FittedText(grid.CellText(r, c), edges[static_cast<size_t>(c)], edges[static_cast<size_t>(c + 1)],
                      top, rowBottom);
    top = rowBottom;
  }
}

} // namespace

long PrintGrid(const GridOutputSource &grid, QPrinter *printer) {
  const long rows = grid.DataRowCount();
  if (rows <= 0)
    return 0;
  std::unique_ptr<QPrinter> ownPrinter;
  if (!printer) {
    ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer = ownPrinter.get();
  }
  // Declared after ownPrinter so that it is destroyed first, as a painter must not outlive its
  // device.
  QPainter painter;
  if (!painter.begin(printer))
    vbrt::Raise(kPrinterError,
                "An error (the printer cannot be started) occurred while printing.  Terminating print job.");
  const QRectF pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
  // The painter's origin is already the corner of the printable area, so the rectangle starts at
  // 0, 0 and the margins are not added twice.
  const QRectF area(0, 0, pageRect.width(), pageRect.height());
  long pages = 0;
  // 60 rows give the ranges 0 to 24, 25 to 49 and 50 to 59, three pages.
  for (long first = 0; first < rows; first += kRowsPerPage) {
    // begin has already opened the first page, so asking for one there would print a blank sheet.
    if (pages > 0 && !printer->newPage()) {
      painter.end();
      vbrt::Raise(kPrinterError,
                  "An error (a new page cannot be started) occurred while printing.  Terminating print job.");
    }
    DrawGridPage(painter, area, grid, first, std::min(rows, first + kRowsPerPage) - 1);
    ++pages;
  }
  painter.end();
  return pages;
}

} // namespace ui
