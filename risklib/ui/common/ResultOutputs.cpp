/*
 * Carries a result grid to the printer, a csv file, a workbook, the clipboard or an HTML report.
 * Both kinds of grid are first turned by CellsOf into a row count, a column count and a text
 * reader, and the outputs work on that form alone. The reader refers to the source grid, which
 * must outlive it. The tool bar functions choose an output by key: RunGridToolBarKey handles
 * printing and the report itself and leaves the other keys to RunGridOutput.
 */
#include "risklib/ui/common/ResultOutputs.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/modOutputChoice.h"
#include "risklib/ui/common/modOutputPrinting.h"

namespace plova {

namespace {

// Limits in twips for the measured column widths: short columns stay readable and one long text
// cannot take over the page.
constexpr double kNarrowestColumn = 680;
constexpr double kWidestColumn = 9000;
// A long grid's widths are measured on this many rows spread over it.
constexpr long kMeasuredRows = 2000;

} // namespace

modOutputFunctions::GridCells CellsOf(const forms::FlexGrid &grid) {
  return {grid.Rows(), grid.Cols(),
          [&grid](long row, long column) { return grid.TextMatrix(int(row), int(column)).toStdString(); }};
}

modOutputFunctions::GridLayout PrintLayoutOf(const forms::FlexGrid &grid) {
  modOutputFunctions::GridLayout layout;
  layout.fixedRows = grid.FixedRows();
  // One width per column, in column order, taken as the window shows it and not measured from the
  // texts.
  for (int column = 0; column < grid.Cols(); ++column)
    layout.columnWidths.push_back(grid.ColWidth(column));
  return layout;
}

modOutputFunctions::GridCells CellsOf(const TextGrid &grid) {
  modOutputFunctions::GridCells cells;
  cells.rows = static_cast<long>(grid.size());
  // The first row sets the number of columns. A shorter row reads as empty texts past its end, and
  // cells of a longer row beyond that count are not output.
  cells.columns = grid.empty() ? 0 : static_cast<long>(grid.front().size());
  cells.text = [&grid](long row, long column) {
    const auto &cellsOfRow = grid.at(static_cast<size_t>(row));
    return static_cast<size_t>(column) < cellsOfRow.size() ? cellsOfRow[static_cast<size_t>(column)]
                                                           : std::string();
  };
  return cells;
}

namespace {

// The lines of a text of at most `widest` characters, broken at blanks where it can be.
std::vector<std::string> WrappedLines(const std::string &text, size_t widest) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  // The end is included so that an empty text still passes once as an empty word; after the last
  // word, start is set past the end to stop the loop.
  while (start <= text.size()) {
    const size_t blank = text.find(' ', start);
    std::string word = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    start = blank == std::string::npos ? text.size() + 1 : blank + 1;
    // A word is tried until it is placed: on the current line, then on a fresh one, then cut into
    // pieces. With a limit of 5, "ab cdefghi" gives "ab", "cdefg" and "hi". The limit must be at
    // least 1, as a cut of 0 characters would never shorten the word.
    for (;;) {
      const size_t needed = line.empty() ? word.size() : line.size() + 1 + word.size();
      if (needed <= widest) {
        line += (line.empty() ? "" : " ") + word;
        break;
      }
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
        continue;
      }
      lines.push_back(word.substr(0, widest));
      word.erase(0, widest);
    }
  }
  // The last line is still open here; adding it also means that an empty text gives one empty line
  // and not none.
  lines.push_back(line);
  return lines;
}

} // namespace

TextGrid WrappedForPrinting(const TextGrid &grid, size_t widest) {
  TextGrid wrapped;
  for (const auto &row : grid) {
    std::vector<std::vector<std::string>> cells;
    // The tallest cell decides how many printed rows the row becomes: cells of 1 and 3 lines give
    // 3 rows, the first cell empty in the last two. Starting at 1 keeps a row without cells as one
    // row.
    size_t height = 1;
    for (const std::string &text : row) {
      // A limit of 0 is raised to 1, which WrappedLines needs in order to end.
      cells.push_back(WrappedLines(text, std::max<size_t>(widest, 1)));
      height = std::max(height, cells.back().size());
    }
    for (size_t line = 0; line < height; ++line) {
      std::vector<std::string> printed;
      for (const auto &lines : cells)
        printed.push_back(line < lines.size() ? lines[line] : std::string());
      wrapped.push_back(std::move(printed));
    }
  }
  return wrapped;
}

modOutputFunctions::GridLayout PrintLayoutOf(const modOutputFunctions::GridCells &grid, long fixedRows) {
  modOutputFunctions::GridLayout layout;
  // An empty grid gets no fixed rows, even with the default of 1.
  layout.fixedRows = std::min(fixedRows, grid.rows);
  const QFontMetrics metrics(QApplication::font());
  for (long c = 0; c < grid.columns; ++c) {
    // Each text counts with a fifth added to its width, then the limits apply: 1000 twips give
    // 1200, 100 give 680 and 8000 give 9000.
    double widest = kNarrowestColumn;
    // A grid of 10000 rows is measured at every 5th row; below 4000 rows the division gives at
    // most 1, so every row is read.
    const long stride = std::max(1L, grid.rows / kMeasuredRows);
    // The header rows are all measured whatever the stride, so a heading is not passed over. The
    // font is the application's, not that of any one window.
    for (long r = 0; r < grid.rows; r += r < layout.fixedRows ? 1 : stride)
      widest = std::max(widest, 1.2 * forms::Twips::FromPixels(metrics.horizontalAdvance(
                                          QString::fromStdString(grid.text(r, c)))));
    layout.columnWidths.push_back(std::min(widest, kWidestColumn));
  }
  return layout;
}

bool PrintResultGrid(const modOutputFunctions::GridCells &grid,
                     const modOutputFunctions::GridLayout &layout) {
  try {
    // A result of 0 counts as not printed and shows no message here; only a runtime error does.
    return modOutputFunctions::PrintGrid(grid, layout, forms::PrinterCanvas::Instance()) > 0;
  } catch (const vbrt::RtError &) {
    Inform("An error occurred while printing.");
    return false;
  }
}

bool WriteResultGrid(const modOutputFunctions::GridCells &grid, const std::string &path) {
  std::string error;
  bool diskFull = false;
  if (modOutputFunctions::WriteGridToCsv(grid, path, error, &diskFull))
    return true;
  Inform(modOutputFunctions::CsvNotWrittenWords(path, error, diskFull));
  return false;
}

bool SaveResultGridAs(const modOutputFunctions::GridCells &grid, const std::string &defaultFileName) {
  const std::string path = modOutputFunctions::ChooseOutputFile(defaultFileName, "csv");
  // An empty path means that no file was chosen, so nothing is written and no failure is shown.
  return !path.empty() && WriteResultGrid(grid, path);
}

bool ExportResultGridToExcel(const modOutputFunctions::GridCells &grid) {
  // An empty answer from the export means that no workbook was made.
  return !modOutputFunctions::ExportGridToExcel(grid).empty();
}

void CopyResultGrid(const modOutputFunctions::GridCells &grid) {
  CopyResultGrids({grid});
}

void CopyResultGrids(const std::vector<modOutputFunctions::GridCells> &grids) {
  modOutputFunctions::CopyGridsToClipboard(grids);
}

bool AddResultGridToReport(const std::string &reportName, const std::string &title,
                           const modOutputFunctions::GridCells &grid, const std::string &note) {
  // The table and the note share one try block: a note that fails after the table was added also
  // gives the message and false.
  try {
    HTMLOutput writer;
    writer.MakeTableFromGrid(reportName, title, grid.rows, grid.columns, grid.text);
    if (!note.empty()) {
      // The note is escaped so that characters such as "<" show as text and are not read as HTML.
      writer.AddLineOfText(reportName, HTMLOutput::EscapeText(note), 0, false, true, false, false);
      writer.Close();
    }
    return true;
  } catch (const vbrt::RtError &failure) {
    Inform("An error (" + failure.Description() +
           ") occurred while saving the result to the report.  The result may have not been successfully "
           "placed in the report.");
    return false;
  }
}

// The answer tells whether the key was known, not whether the output succeeded: a cancelled save
// still gives true. "AddToReport" gives false, as it needs a report name and title.
bool RunGridOutput(const std::string &key, const modOutputFunctions::GridCells &grid, long fixedRows,
                   const std::string &defaultFileName) {
  if (key == "PrintTool")
    PrintResultGrid(grid, PrintLayoutOf(grid, fixedRows));
  else if (key == "CopyToFloppyTool")
    SaveResultGridAs(grid, defaultFileName);
  else if (key == "excel")
    ExportResultGridToExcel(grid);
  else if (key == "copy")
    CopyResultGrid(grid);
  else
    return false;
  return true;
}

void SayReportUpdated() {
  Inform("Autodocumentation file updated.");
}

void RunGridToolBarKey(const std::string &key, const forms::FlexGrid &grid,
                       const std::string &defaultFileName, const std::string &reportName,
                       const std::string &reportTitle, const std::string &note) {
  const modOutputFunctions::GridCells cells = CellsOf(grid);
  // Printing is taken here and not left to RunGridOutput, which would measure the texts and ignore
  // the widths the analyst sees in the window.
  if (key == "PrintTool")
    PrintResultGrid(cells, PrintLayoutOf(grid));
  else if (key == "AddToReport") {
    if (AddResultGridToReport(reportName, reportTitle, cells, note))
      SayReportUpdated();
  } else
    RunGridOutput(key, cells, grid.FixedRows(), defaultFileName);
}

} // namespace plova
