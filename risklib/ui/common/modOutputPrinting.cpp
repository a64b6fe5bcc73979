// Printing of the library's result grids: the grid's own coordinates (twips) are drawn
// on a printer scale that spreads the grid over the page, header rows on every page.
#include <QString>

#include <algorithm>

#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/modOutputPrinting.h"

namespace modOutputFunctions {

namespace {

// Used both for splitting the rows into pages and for the height of the printer scale, which
// therefore change together.
constexpr long kRowsPerPage = 30;

// Edges in the grid's own coordinates, with y growing downwards from the top of the first header
// row.
struct Cell {
  double left, right, top, bottom;
};

// Draws one page at a time. It keeps references to the grid, the layout and the printer, so these
// must outlive it.
class GridPrinter {
public:
  GridPrinter(const GridCells &grid, const GridLayout &layout, forms::PrinterCanvas &printer)
      : mGrid(grid), mLayout(layout), mPrinter(printer) {
    // Running sums of the widths: 100, 200 and 50 give 0, 100, 300 and 350. There is one entry
    // more than there are columns, and the last is the grid's right edge.
    mLefts.push_back(0);
    for (double width : layout.columnWidths)
      mLefts.push_back(mLefts.back() + width);
  }

  // The scale comes first because all drawing after it uses grid coordinates. Both row numbers are
  // inclusive and count from the top of the grid, header rows included.
  void Page(long firstRow, long lastRow) {
    SetScale();
    Header();
    Rows(firstRow, lastRow);
  }
  bool FontFitsARow() { return mPrinter.TextHeight(QStringLiteral("Ag")) <= mLayout.rowHeight; }

private:
  double Width() const { return mLefts.back(); }
  double RowTop(long row) const { return mLayout.rowHeight * static_cast<double>(row); }
  long Columns() const { return static_cast<long>(mLayout.columnWidths.size()); }

  void SetScale() {
    // Room for 30 data rows and two header rows. The height does not depend on how many rows a
    // page has, so a short last page keeps the same row size.
    const double width = Width(), height = mLayout.rowHeight * (kRowsPerPage + 2);
    // The origin lies a tenth inside the page: a grid 1000 wide gets a scale from -100 to 1100,
    // which leaves 100 on each side.
    mPrinter.SetScaleLeft(-width / 10);
    mPrinter.SetScaleTop(-height / 10);
    mPrinter.SetScaleWidth(width * 1.2);
    mPrinter.SetScaleHeight(height * 1.2);
    mPrinter.DrawStyle = forms::vbSolid;
  }

  void Text(const std::string &text, const Cell &cell, bool centred) {
    // A twentieth of the cell's width: a cell 1000 wide gives its text 950, starting 50 from the
    // left edge or, when centred, with at least 25 free on each side.
    const double margin = (cell.right - cell.left) / 20;
    const TextMeasure measure = [&](const std::string &t) {
      return mPrinter.TextWidth(QString::fromStdString(t));
    };
    const std::string fitted = centred ? FitTextCentered(text, cell.right - cell.left - margin, measure)
                                       : FitTextLeft(text, cell.right - cell.left - margin, measure);
    // The position is worked out from the shortened text, not the full one, so that a cut text is
    // still centred.
    const QString shown = QString::fromStdString(fitted);
    mPrinter.CurrentY = (cell.top + cell.bottom) / 2 - mPrinter.TextHeight(shown) / 2;
    mPrinter.CurrentX =
        centred ? (cell.left + cell.right) / 2 - mPrinter.TextWidth(shown) / 2 : cell.left + margin;
    mPrinter.Print(shown, false);
  }

  // A left-aligned cell of the first header row reaches over the empty cells after it.
  double SpannedRight(long row, long column, bool leftAligned) const {
    double right = mLefts[static_cast<size_t>(column) + 1];
    if (row != 0 || !leftAligned)
      return right;
    // Stops at the first cell with text: a title in column 0 with columns 1 and 2 empty reaches to
    // the left edge of column 3.
    for (long next = column + 1; next < Columns() && mGrid.text(0, next).empty(); ++next)
      right = mLefts[static_cast<size_t>(next) + 1];
    return right;
  }

  void Header() {
    mPrinter.FontBold = true;
    const long fixed = mLayout.fixedRows;
    for (long i = 0; i < fixed; ++i) {
      for (long j = 0; j < Columns(); ++j) {
        const std::string text = mGrid.text(i, j);
        // Empty cells get no left border either, so no line runs through a title that reaches over
        // them.
        if (text.empty())
          continue;
        // The first column is left-aligned in all header rows; with three or more header rows the
        // whole first one is, as its texts may span columns.
        const bool left = j == 0 || (i == 0 && fixed > 2);
        const Cell cell{mLefts[static_cast<size_t>(j)], SpannedRight(i, j, left), RowTop(i), RowTop(i + 1)};
        Text(text, cell, !left);
        mPrinter.Line(cell.left, cell.top, cell.left, cell.bottom, 0);
      }
      mPrinter.Line(0, RowTop(i + 1), Width(), RowTop(i + 1), 0);
    }
    mPrinter.Line(0, 0, Width(), 0, 0);
    mPrinter.Line(0, 0, 0, RowTop(fixed), 0);
    mPrinter.Line(Width(), 0, Width(), RowTop(fixed), 0);
  }

  void Rows(long firstRow, long lastRow) {
    const long fixed = mLayout.fixedRows, n = lastRow - firstRow + 1;
    mPrinter.FontBold = false;
    // The stored left edges include the right edge of the last column, so this closes the grid on
    // both sides.
    for (double left : mLefts)
      mPrinter.Line(left, RowTop(fixed), left, RowTop(fixed + n), 0);
    for (long k = 0; k <= n; ++k)
      mPrinter.Line(0, RowTop(fixed + k), Width(), RowTop(fixed + k), 0);
    for (long r = firstRow; r <= lastRow; ++r) {
      // Turns a grid row into a place on the page: with two header rows, row 33 on a page starting
      // at row 32 goes to place 3.
      const long place = fixed + r - firstRow;
      for (long j = 0; j < Columns(); ++j) {
        const std::string text = mGrid.text(r, j);
        if (text.empty())
          continue;
        // Set before Text, which measures the string in the current font; bold text is usually
        // wider and may have to be cut shorter.
        mPrinter.FontBold = j == 0;
        Text(text,
             {mLefts[static_cast<size_t>(j)], mLefts[static_cast<size_t>(j) + 1], RowTop(place),
              RowTop(place + 1)},
             j != 0);
      }
    }
    mPrinter.FontBold = false;
  }

  const GridCells &mGrid;
  const GridLayout &mLayout;
  forms::PrinterCanvas &mPrinter;
  std::vector<double> mLefts;
};

} // namespace

// Gives an empty string when not even the first character fits.
std::string FitTextLeft(const std::string &text, double width, const TextMeasure &measure) {
  std::string fitted = text;
  while (!fitted.empty() && measure(fitted) > width)
    fitted.pop_back();
  return fitted;
}

// The first cut is at the end: "abcdef" with room for three characters loses f, a and e and
// becomes "bcd".
std::string FitTextCentered(const std::string &text, double width, const TextMeasure &measure) {
  std::string fitted = text;
  for (bool atEnd = true; !fitted.empty() && measure(fitted) > width; atEnd = !atEnd)
    fitted.erase(atEnd ? fitted.size() - 1 : 0, 1);
  return fitted;
}

long PrintGrid(const GridCells &grid, const GridLayout &layout, forms::PrinterCanvas &printer) {
  // The pages hold the rows after all header rows, 30 a page.
  const long first = layout.fixedRows, dataRows = grid.rows - layout.fixedRows;
  if (dataRows <= 0 || layout.columnWidths.empty())
    return 0;
  GridPrinter pages(grid, layout, printer);
  long printed = 0;
  try {
    if (!pages.FontFitsARow()) {
      plova::Inform("Illegal FontSize! try another one");
      return 0;
    }
    // With two header rows and 70 data rows the pages start at rows 2, 32 and 62, and the last one
    // ends at row 71.
    for (long start = first; start < grid.rows; start += kRowsPerPage) {
      // A new page is asked for only between pages, so no blank page follows the last one.
      if (printed > 0)
        printer.NewPage();
      pages.Page(start, std::min(start + kRowsPerPage - 1, grid.rows - 1));
      ++printed;
    }
    printer.EndDoc();
    return printed;
  } catch (const vbrt::RtError &error) {
    // The result is 0 even when some pages had been drawn, because the whole job is given up.
    vbrt::IgnoreErrors([&] { printer.KillDoc(); });
    plova::Inform("An error (" + error.Description() + ") occurred while printing.  Terminating print job.");
    return 0;
  }
}

} // namespace modOutputFunctions
