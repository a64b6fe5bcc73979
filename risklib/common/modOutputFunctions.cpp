#include "risklib/common/modOutputFunctions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <algorithm>

#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookExport.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modOutputFunctions {

namespace {

// The run-time error number of a disk without room (vbrt::FileErrorNumber).
constexpr long kDiskFullError = 61;

std::string Quoted(const std::string &text) {
  std::string quoted = "\"";
  for (char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A spreadsheet opening the file would take a text that starts like a formula ("=cmd|...",
// "+1+2", "@SUM(...)") for one and run it: such a text that is no number is written after
// an apostrophe, which shows it as the text it is.
std::string NoFormula(const std::string &text) {
  const bool formulaLike = !text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos;
  return formulaLike && !vbrt::IsNumeric(text) ? "'" + text : text;
}

std::string CsvField(const std::string &cell, bool alwaysQuoted) {
  const std::string text = NoFormula(cell);
  const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string::npos;
  return alwaysQuoted || needsQuotes ? Quoted(text) : text;
}

// A cell as a spreadsheet's clipboard text holds it: a text with a tab or a line break, or
// one that starts with a quotation mark, in quotation marks (inner ones doubled), its line
// breaks as line feeds, so that only a row's end is a carriage return and line feed.
std::string ClipboardCell(const std::string &text) {
  if (text.find_first_of("\t\r\n") == std::string::npos && (text.empty() || text.front() != '"'))
    return text;
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    lines += text[i] == '\r' ? '\n' : text[i];
    i += crlf ? 1 : 0;
  }
  return Quoted(lines);
}

void CopyTextToClipboard(const std::string &text) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
}

} // namespace

std::string GridClipboardText(const GridCells &grid, long row1, long row2, long column1, long column2) {
  std::string text;
  for (long r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (long c = std::min(column1, column2); c <= std::max(column1, column2); ++c) {
      if (c != std::min(column1, column2))
        text += '\t';
      text += ClipboardCell(grid.text(r, c));
    }
    text += "\r\n";
  }
  return text;
}

std::string GridsClipboardText(const std::vector<GridCells> &grids) {
  std::string text;
  for (const GridCells &grid : grids) {
    if (grid.rows < 1 || grid.columns < 1)
      continue;
    if (!text.empty())
      text += "\r\n";
    text += GridClipboardText(grid, 0, grid.rows - 1, 0, grid.columns - 1);
  }
  return text;
}

void CopyGridsToClipboard(const std::vector<GridCells> &grids) {
  CopyTextToClipboard(GridsClipboardText(grids));
}

void CopyGridToClipboard(const GridCells &grid, long row1, long row2, long column1, long column2) {
  CopyTextToClipboard(GridClipboardText(grid, row1, row2, column1, column2));
}

bool WriteGridToCsv(const GridCells &grid, const std::string &path, std::string &error, bool *diskFull) {
  // Replaced only by a complete file, through a link to its target, keeping a hard link
  // and the file's mode.
  vbrt::FileReplacement file(path);
  for (long r = 0; r < grid.rows && file.IsOpen(); ++r) {
    std::string line;
    for (long c = 0; c < grid.columns; ++c)
      line += (c == 0 ? "" : ",") + CsvField(grid.text(r, c), c == 0);
    line += "\r\n";
    if (!file.Write(line))
      break;
  }
  if (!file.Commit()) {
    error = file.Error().empty() ? "the file could not be written" : file.Error();
    if (diskFull)
      *diskFull = vbrt::FileErrorNumber(file.ErrorNumber(), path) == kDiskFullError;
    return false;
  }
  return true;
}

std::string CsvNotWrittenWords(const std::string &path, const std::string &error, bool diskFull) {
  if (diskFull)
    return "The file " + path +
           " could not be written: the disk is full.  Free some space, or write the file on another disk.";
  return "Error writing to the output file.  Make sure the file is not in use by another application. (" +
         path + ": " + error + ")";
}

bool FillWorkbook(spreadsheet::Workbook &workbook, const GridCells &grid) {
  for (long r = 0; r < grid.rows; ++r)
    for (long c = 0; c < grid.columns; ++c) {
      const std::string text = grid.text(r, c);
      if (!(vbrt::IsNumeric(text) ? workbook.SetNumber(r + 1, c + 1, vbrt::CDbl(text))
                                  : workbook.SetText(r + 1, c + 1, text)))
        return false;
    }
  return true;
}

bool ExportGridToWorkbook(const GridCells &grid, const std::string &path, std::string &error) {
  return spreadsheet::WriteWorkbookFile(
      path, [&](spreadsheet::Workbook &workbook) { return FillWorkbook(workbook, grid); }, error);
}

void AddIdToList(std::vector<long> &modifiedReports, long reportId) {
  if (std::find(modifiedReports.begin(), modifiedReports.end(), reportId) == modifiedReports.end())
    modifiedReports.push_back(reportId);
}

} // namespace modOutputFunctions
