// Output of a spreadsheet grid: clipboard text, comma-delimited file, printed pages and a
// workbook opened with the desktop's program for it.
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>

#include "main/core/GridOutputSource.h"
#include "main/core/modCommonDatabase.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/forms/AppPaths.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/vbrt/RtError.h"

namespace modMiscellaneousCode {

namespace {

std::function<bool(const std::string &)> &DocumentOpener() {
  static std::function<bool(const std::string &)> opener = [](const std::string &path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  };
  return opener;
}

// A value in quotation marks with its inner quotation marks doubled.
std::string Quoted(const std::string &value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"')
      out += '"';
    out += c;
  }
  return out + "\"";
}

bool NeedsQuotes(const std::string &value) {
  return value.find_first_of(",\"\r\n") != std::string::npos;
}

std::string CsvField(const std::string &value) {
  return NeedsQuotes(value) ? Quoted(value) : value;
}

constexpr long kRowsPerPage = 25;

// The runtime's numbers of a refused file and of a printer that fails.
constexpr long kFileAccessError = 75;
constexpr long kPrinterError = 482;

} // namespace

void SetDocumentOpener(std::function<bool(const std::string &)> opener) {
  DocumentOpener() = std::move(opener);
}

std::string GridClipboardText(const GridOutputSource &grid) {
  std::string text;
  for (long r = 0; r < grid.DataRowCount(); ++r) {
    for (long c = 0; c < grid.DataColCount(); ++c) {
      if (c > 0)
        text += '\t';
      text += grid.CellText(r, c);
    }
    text += '\r';
  }
  return text;
}

void CopyGridToClipboard(const GridOutputSource &grid) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(GridClipboardText(grid)));
}

void WriteGridToCSVStream(const GridOutputSource &grid, const std::string &path) {
  QFile file(QString::fromStdString(path));
  auto fail = [&] {
    file.close();
    vbrt::Raise(
        kFileAccessError,
        "Error writing to the output file.  Make sure the file is not in use by another application.");
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    fail();
  auto writeLine = [&](const std::string &line) {
    const std::string withEnd = line + "\r\n";
    return file.write(withEnd.data(), static_cast<qint64>(withEnd.size())) ==
           static_cast<qint64>(withEnd.size());
  };
  std::string header;
  for (long k = 1; k <= grid.DataColCount(); ++k) {
    if (k > 1)
      header += ',';
    header += CsvField(grid.ColumnCaption(k));
  }
  if (!writeLine(header))
    fail();
  for (long r = 0; r < grid.DataRowCount(); ++r) {
    std::string line = grid.DataColCount() > 0 ? Quoted(grid.CellText(r, 0)) : std::string();
    for (long c = 1; c < grid.DataColCount(); ++c)
      line += "," + CsvField(grid.CellText(r, c));
    if (!writeLine(line))
      fail();
  }
  file.close();
}

void WriteGridToCSVFile(const GridOutputSource &grid) {
  std::string path;
  bool ok = false;
  modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
  if (!ok)
    return;
  // A failed write has told the analyst; nothing else depends on the file.
  (void)WriteGridToCSVStream(grid, path);
}

std::string FitTextToWidth(const std::string &text, double availableWidth,
                           const std::function<double(const std::string &)> &measure) {
  std::string fitted = text;
  bool fromEnd = true;
  while (measure(fitted) > availableWidth) {
    if (fitted.size() <= 2)
      return {};
    if (fromEnd)
      fitted.pop_back();
    else
      fitted.erase(0, 1);
    fromEnd = !fromEnd;
  }
  return fitted;
}

namespace {

// Draws on one printed page in the grid's own units: x from -0.1 W over 1.2 W, y from
// -0.1 H over 1.2 H. Texts keep the printer font's size; only positions are scaled.
class GridPage {
public:
  GridPage(QPainter &painter, const QRectF &pageRect, double width, double height)
      : mPainter(painter), mPage(pageRect), mWidth(width), mHeight(height) {}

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
    const QFontMetricsF metrics(mPainter.font(), mPainter.device());
    auto widthOf = [&](const std::string &t) {
      return metrics.horizontalAdvance(QString::fromStdString(t)) * UnitsPerDeviceX();
    };
    const double box = right - left;
    const std::string fitted = FitTextToWidth(text, box - 0.05 * box, widthOf);
    if (fitted.empty())
      return;
    const double textWidth = widthOf(fitted);
    const double textHeight = metrics.height() * UnitsPerDeviceY();
    const QPointF at = Map((left + right) / 2 - textWidth / 2, (top + bottom) / 2 - textHeight / 2);
    mPainter.setPen(Qt::black);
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
  height += h0 * static_cast<double>(kRowsPerPage - (lastRow - firstRow + 1));
  if (width <= 0 || height <= 0)
    return;
  GridPage page(painter, pageRect, width, height);

  std::vector<double> edges(static_cast<size_t>(columns) + 1);
  edges[0] = grid.ColumnWidth(0);
  for (long k = 1; k <= columns; ++k)
    edges[static_cast<size_t>(k)] = edges[static_cast<size_t>(k - 1)] + grid.ColumnWidth(k);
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
  for (long r = firstRow; r <= lastRow; ++r)
    bottom += grid.RowHeight(r);
  for (double x : edges)
    page.Line(x, h0, x, bottom, Qt::black);
  page.Line(edges.front(), h0, edges.back(), h0, foreColor);
  double top = h0;
  for (long r = firstRow; r <= lastRow; ++r) {
    const double rowBottom = top + grid.RowHeight(r);
    page.Line(edges.front(), rowBottom, edges.back(), rowBottom, foreColor);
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
  QPainter painter;
  if (!painter.begin(printer))
    vbrt::Raise(kPrinterError,
                "An error (the printer cannot be started) occurred while printing.  Terminating print job.");
  const QRectF pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
  const QRectF area(0, 0, pageRect.width(), pageRect.height());
  long pages = 0;
  for (long first = 0; first < rows; first += kRowsPerPage) {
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

std::string ExportGridToExcel(const GridOutputSource &grid, long firstRow, long lastRow, long firstColumn,
                              long lastColumn) {
  QTemporaryFile reserve(forms::AppPaths::programFolder() + "/GridExport-XXXXXX.xlsx");
  reserve.setAutoRemove(false);
  if (!reserve.open())
    vbrt::Raise(kFileAccessError, "An error occured exporting to excel.The workbook file cannot be created.");
  const std::string path = reserve.fileName().toStdString();
  reserve.close();
  spreadsheet::Workbook book(path);
  bool ok = book.Error().empty();
  for (long c = firstColumn; ok && c <= lastColumn; ++c)
    ok = book.SetText(1, c - firstColumn + 1, grid.ColumnCaption(c + 1));
  for (long r = firstRow; ok && r <= lastRow; ++r) {
    for (long c = firstColumn; ok && c <= lastColumn; ++c) {
      const QVariant value = grid.CellValue(r, c);
      const long row = r - firstRow + 2, column = c - firstColumn + 1;
      const bool numeric = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                           value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float ||
                           value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::ULongLong;
      ok = numeric ? book.SetNumber(row, column, value.toDouble())
                   : book.SetText(row, column, value.toString().toStdString());
    }
  }
  if (ok)
    ok = book.Close();
  if (!ok) {
    QFile::remove(QString::fromStdString(path));
    vbrt::Raise(kFileAccessError, "An error occured exporting to excel." + book.Error());
  }
  DocumentOpener()(path);
  return path;
}

} // namespace modMiscellaneousCode
