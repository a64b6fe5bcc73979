#include "main/results/sections/modHTMLOutput.h"

#include "risklib/common/HTMLOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include <QImage>
#include <QString>
#include <QVariant>

#include "main/core/AnalystPrompts.h"
#include "main/core/GridOutputSource.h"
#include "main/core/clsHTMLReport.h"
#include "platform/forms/JpegWriter.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modHTMLOutput {

namespace {

constexpr const char *kLineEnd = "\r\n";

// Appends the lines to the file (Output empties it first) and closes it; every failure on
// the way raises the runtime's file error.
void Append(const std::string &filePath, const std::vector<std::string> &lines, bool startAnew = false) {
  std::FILE *file = std::fopen(filePath.c_str(), startAnew ? "wb" : "ab");
  if (!file)
    vbrt::RaiseFileError(errno, filePath);
  std::string text;
  for (const auto &line : lines)
    text += line + kLineEnd;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed)
    vbrt::RaiseFileError(written ? errno : writeError, filePath);
}

std::string Quoted(const std::string &text) {
  return "\"" + text + "\"";
}

// A BGR colour number as the #RRGGBB form every browser reads.
std::string HtmlColor(long bgr) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(bgr & 0xFF),
                static_cast<unsigned>((bgr >> 8) & 0xFF), static_cast<unsigned>((bgr >> 16) & 0xFF));
  return text;
}

std::filesystem::path InReportFolder(const clsHTMLReport &report, const std::string &fileName) {
  return std::filesystem::path(report.ReportDirectory()) / fileName;
}

std::string ImageLine(const std::string &fileName) {
  return "<img src = " + Quoted(HtmlText(fileName)) + ">";
}

long TableWidth(long numberOfColumns) {
  return std::min(900L, 100 * numberOfColumns);
}

std::string TableOpening(long numberOfColumns) {
  return "<table width= " + vbrt::CStr(TableWidth(numberOfColumns)) + " border= 1 > ";
}

// What a grid cell shows: numbers in the general number form, so a report reads the same
// whatever the grid's own display of a double.
std::string ShownText(const QVariant &value) {
  switch (value.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float:
    return vbrt::CStr(value.toDouble());
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong:
    return vbrt::CStr(value.toLongLong());
  default:
    return value.toString().toStdString();
  }
}

void GridRow(std::vector<std::string> &lines, long columns, const auto &cellText) {
  lines.emplace_back("<tr>");
  for (long c = 0; c < columns; ++c) {
    const std::string text = cellText(c);
    lines.push_back(text.empty() ? std::string("<td>&nbsp;</td>") : "     <td>" + HtmlText(text) + "</td>");
  }
  lines.emplace_back("</tr>");
}

} // namespace

std::string HtmlText(const std::string &text) {
  return HTMLOutput::EscapeText(text);
}

void BeginHTMLPage(const std::string &filePath, const std::string &title) {
  Append(filePath,
         {"<!DOCTYPE html>", "<html>", "<head>", "<title>" + HtmlText(title) + "</title>",
          "<meta charset=\"utf-8\">", "</head>", "<body bgcolor=" + Quoted("#FFFFFF") + ">"},
         true);
}

void WriteText(const std::string &filePath, const std::string &text, long fontSize, bool lineBreak,
               bool paragraph, bool bold, bool italic, bool listItem, long color) {
  std::string line;
  std::string closing;
  const auto open = [&](bool set, const char *opening, const char *closingTag) {
    if (!set)
      return;
    line += opening;
    closing = closingTag + closing;
  };
  open(lineBreak, "<br>", "");
  open(listItem, " <li>", " </li>");
  open(paragraph, " <p>", " </p>");
  open(bold, " <b>", " </b>");
  open(italic, " <i>", " </i>");
  if (fontSize != 0) {
    line += " <font size = " + Quoted(vbrt::CStr(fontSize)) + ">";
    closing = " </font>" + closing;
  }
  if (color > 0) {
    line += "<font color = " + Quoted(HtmlColor(color)) + ">";
    closing = " </font>" + closing;
  }
  Append(filePath, {line + " " + text + closing});
}

void BeginTable(const std::string &filePath, long numberOfColumns, const std::string &caption) {
  Append(filePath, {"<br><b>" + HtmlText(caption) + "</b>", TableOpening(numberOfColumns)});
}

void WriteTableRow(const std::string &filePath, const std::vector<std::string> &cells, long count) {
  WriteTableRows(filePath, {cells}, count);
}

void WriteTableRows(const std::string &filePath, const std::vector<std::vector<std::string>> &rows,
                    long count) {
  std::vector<std::string> lines;
  for (const auto &cells : rows) {
    if (count < 0 || static_cast<std::size_t>(count) > cells.size())
      vbrt::Raise(9);
    lines.emplace_back("<tr>");
    for (long i = 0; i < count; ++i)
      lines.push_back("     <td> &nbsp; " + HtmlText(cells[static_cast<std::size_t>(i)]) + "</td>");
    lines.emplace_back("</tr>");
  }
  Append(filePath, lines);
}

void EndTable(const std::string &filePath) {
  Append(filePath, {"</table> "});
}

bool WriteHorizontalRule(const clsHTMLReport &report) {
  try {
    Append(report.WorkingReportName(), {"<br><hr><br>"});
    return true;
  } catch (const vbrt::RtError &) {
    kova::Prompts().Tell("Error Writing Horizontal Line.");
    return false;
  }
}

bool InsertBitmapFile(const clsHTMLReport &report, const std::string &sourceFolder,
                      const std::string &baseName, const std::string &caption) {
  const std::string fileName = baseName + ".bmp";
  try {
    std::error_code error;
    std::filesystem::copy_file(std::filesystem::path(sourceFolder) / fileName,
                               InReportFolder(report, fileName),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
      vbrt::Raise(53, error.message());
    WriteText(report.WorkingReportName(), HtmlText(caption), 0, true, false, true, false, false, 0);
    WriteText(report.WorkingReportName(), ImageLine(fileName), 0, false, true, false, false, false, 0);
    return true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error during insert of BMP file. Error: " + e.Description());
    return false;
  }
}

bool MakeTableFromGrid(const clsHTMLReport &report, const std::string &title, const GridOutputSource &grid) {
  try {
    const long columns = std::max(0L, grid.DataColCount());
    std::vector<std::string> lines{"<br><b>" + HtmlText(title) + "</b>", TableOpening(columns)};
    GridRow(lines, columns, [&](long c) { return grid.ColumnCaption(c + 1); });
    for (long r = 0; r < grid.DataRowCount(); ++r)
      if (!grid.IsEmptyRow(r))
        GridRow(lines, columns, [&](long c) { return ShownText(grid.CellValue(r, c)); });
    lines.emplace_back("</table>");
    Append(report.WorkingReportName(), lines);
    return true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error Creating an HTML Table from a Bee Grid Table. Error: " + e.Description());
    return false;
  }
}

std::string PictureFileName(long number) {
  return "KOVAPic" + vbrt::CStr(number) + ".jpg";
}

long NextPictureNumber(const clsHTMLReport &report) {
  long number = std::max(0L, report.NumberOfJPG());
  std::error_code error;
  while (std::filesystem::exists(InReportFolder(report, PictureFileName(number)), error))
    ++number;
  return number;
}

bool InsertPictureBox(const QImage &picture, const clsHTMLReport &report) {
  try {
    if (picture.isNull())
      vbrt::Raise(481, "There is no picture to save.");
    const std::string fileName = PictureFileName(NextPictureNumber(report));
    forms::JpegWriter::Save(picture, QString::fromStdString(InReportFolder(report, fileName).string()));
    WriteText(report.WorkingReportName(), ImageLine(fileName), 0, false, true, false, false, false, 0);
    return true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error during the import of a picbox to an HTML file.  Err: " + e.Description());
    return false;
  }
}

} // namespace modHTMLOutput
