// Output of a spreadsheet grid: clipboard text, comma-delimited file and a workbook opened with the desktop's
// program for it.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>

#include "main/core/AnalystPrompts.h"
#include "main/core/GridOutputSource.h"
#include "main/core/modCommonDatabase.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/forms/OpenUrl.h"
#include "platform/gridconvert/ReplacingTextFile.h"
#include "platform/spreadsheet/WorkbookExport.h"
#include "platform/vbrt/RtError.h"

namespace modMiscellaneousCode {

namespace {

std::function<bool(const std::string &)> &DocumentOpener() {
  static std::function<bool(const std::string &)> opener = [](const std::string &path) {
    return forms::OpenDocument(QString::fromStdString(path));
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

// The runtime's number of a refused file.
constexpr long kFileAccessError = 75;
// The runtime's number of a full disk.
constexpr long kDiskFull = 61;

} // namespace

void SetDocumentOpener(std::function<bool(const std::string &)> opener) {
  DocumentOpener() = std::move(opener);
}

// Each row ends with a carriage return and a line feed: a bare carriage return is no line end
// to this desktop's clipboard readers, which would paste every row into one. The grid's line
// for a new row is no data, as in the files made from the grid.
std::string GridClipboardText(const GridOutputSource &grid) {
  std::string text;
  for (long r = 0; r < grid.DataRowCount(); ++r) {
    if (grid.IsEmptyRow(r))
      continue;
    for (long c = 0; c < grid.DataColCount(); ++c) {
      if (c > 0)
        text += '\t';
      text += grid.CellText(r, c);
    }
    text += "\r\n";
  }
  return text;
}

void CopyGridToClipboard(const GridOutputSource &grid) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(GridClipboardText(grid)));
}

void WriteGridToCSVStream(const GridOutputSource &grid, const std::string &path) {
  // The lines go to a new file beside the destination, which takes its place only when every
  // line, the flush and the close went through: a failure leaves the file that was there.
  gridconvert::ReplacingTextFile file(path);
  std::string header;
  for (long k = 1; k <= grid.DataColCount(); ++k) {
    if (k > 1)
      header += ',';
    header += CsvField(grid.ColumnCaption(k));
  }
  file.AppendLine(header);
  for (long r = 0; r < grid.DataRowCount(); ++r) {
    if (grid.IsEmptyRow(r))
      continue;
    std::string &line = file.Buffer();
    line += grid.DataColCount() > 0 ? Quoted(grid.CellText(r, 0)) : std::string();
    for (long c = 1; c < grid.DataColCount(); ++c)
      line += "," + CsvField(grid.CellText(r, c));
    file.EndLine();
  }
  std::string reason;
  if (file.Commit(reason))
    return;
  if (vbrt::FileErrorNumber(file.ErrorNumber(), path) == kDiskFull)
    vbrt::Raise(kDiskFull,
                "The file " + path +
                    " could not be written: the disk is full.  Free some space, or write the file on "
                    "another disk. (" +
                    path + ": " + reason + ")");
  vbrt::Raise(kFileAccessError, "Error writing to the output file.  Make sure the file is not in use by "
                                "another application. (" +
                                    path + ": " + reason + ")");
}

void WriteGridToCSVFile(const GridOutputSource &grid) {
  std::string path;
  bool ok = false;
  modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
  if (!ok)
    return;
  WriteGridToCSVStream(grid, path);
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

bool IsNumber(const QVariant &value) {
  switch (value.typeId()) {
  case QMetaType::Double:
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::Float:
  case QMetaType::UInt:
  case QMetaType::ULongLong:
    return true;
  default:
    return false;
  }
}

// The chosen rows and columns into the workbook: captions in row 1, then the data rows (a row
// without any value, the grid's new-row line, is no data), numbers as numbers.
bool FillWorkbook(spreadsheet::Workbook &book, const GridOutputSource &grid, long firstRow, long lastRow,
                  long firstColumn, long lastColumn) {
  for (long c = firstColumn; c <= lastColumn; ++c)
    if (!book.SetText(1, c - firstColumn + 1, grid.ColumnCaption(c + 1)))
      return false;
  long row = 2;
  for (long r = firstRow; r <= lastRow; ++r) {
    if (grid.IsEmptyRow(r))
      continue;
    for (long c = firstColumn; c <= lastColumn; ++c) {
      const QVariant value = grid.CellValue(r, c);
      const long column = c - firstColumn + 1;
      if (!(IsNumber(value) ? book.SetNumber(row, column, value.toDouble())
                            : book.SetText(row, column, value.toString().toStdString())))
        return false;
    }
    ++row;
  }
  return true;
}

} // namespace

std::string ExportGridToExcel(const GridOutputSource &grid, long firstRow, long lastRow, long firstColumn,
                              long lastColumn) {
  spreadsheet::WorkbookExportSteps steps;
  steps.choosePath = [] {
    std::string path;
    bool ok = false;
    modCommonDatabase::ChooseOutputFile("*.xlsx", "Excel Workbook(*.xlsx)|*.xlsx|All Files(*.*)|*.*", path,
                                        ok);
    return ok ? path : std::string();
  };
  steps.open = [](const std::string &path) { return DocumentOpener()(path); };
  steps.tell = [](const std::string &message) { kova::Prompts().Tell(message); };
  return spreadsheet::ExportWorkbook(steps, [&](spreadsheet::Workbook &book) {
    return FillWorkbook(book, grid, firstRow, lastRow, firstColumn, lastColumn);
  });
}

} // namespace modMiscellaneousCode
