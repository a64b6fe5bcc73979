#include "risklib/common/HTMLOutput.h"

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cerrno>

namespace {
const char *const kSource = "HTMLOutput";
}

std::string HTMLOutput::EscapeText(const std::string &text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '&':
      escaped += "&amp;";
      break;
    case '<':
      escaped += "&lt;";
      break;
    case '>':
      escaped += "&gt;";
      break;
    case '"':
      escaped += "&quot;";
      break;
    case '\'':
      escaped += "&#39;";
      break;
    default:
      escaped += c;
    }
  }
  return escaped;
}

long HTMLOutput::TableWidth(long columns) {
  return std::min(900L, 100 * columns);
}

void HTMLOutput::Line(const std::string &text) {
  mFile << text << "\r\n";
}

void HTMLOutput::OpenFor(const std::string &fileName, std::ios::openmode mode) {
  Close();
  errno = 0;
  mFile.open(fileName, std::ios::binary | mode);
  if (!mFile.is_open())
    vbrt::RaiseFileError(errno, fileName, kSource);
  mFileName = fileName;
}

void HTMLOutput::Finish() {
  if (!mFile)
    vbrt::Raise(61, {}, kSource);
  Close();
}

void HTMLOutput::AddLineOfText(const std::string &fileName, const std::string &lineOfText, long size,
                               bool lineBreak, bool paragraph, bool bold, bool italic) {
  if (mFileName != fileName || !mFile.is_open())
    OpenFor(fileName, std::ios::app);
  if (lineBreak)
    Line("<br>");
  if (paragraph)
    Line("<p>");
  if (bold)
    Line("<b>");
  if (italic)
    Line("<i>");
  if (size != 0)
    Line("<font size = \"" + std::to_string(size) + "\">");
  Line(lineOfText);
  if (size != 0)
    Line("</font>");
  if (italic)
    Line("</i>");
  if (bold)
    Line("</b>");
  if (paragraph)
    Line("</p>");
  if (!mFile)
    vbrt::Raise(61, {}, kSource);
}

void HTMLOutput::Close() {
  if (!mFile.is_open())
    return;
  mFile.close();
  const bool failed = mFile.fail();
  mFile.clear();
  mFileName.clear();
  if (failed)
    vbrt::Raise(61, {}, kSource);
}

void HTMLOutput::StartPage(const std::string &fileName, const std::string &documentTitle) {
  OpenFor(fileName, std::ios::trunc);
  Line("<html>");
  Line("<head>");
  Line("<title>" + EscapeText(documentTitle) + "</title>");
  Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  Line("</head>");
  Line("<body bgcolor=\"#FFFFFF\">");
  Finish();
}

void HTMLOutput::EndPage(const std::string &fileName) {
  OpenFor(fileName, std::ios::app);
  Line("</body>");
  Line("</html>");
  Finish();
}

void HTMLOutput::TableStart(const std::string &tableTitle, long columns) {
  Line("<br><b>" + EscapeText(tableTitle) + "</b>");
  Line("<table width=" + std::to_string(TableWidth(columns)) + " border=1>");
}

// A cell's line ends (a window's conclusion ends its sentences with carriage returns) are
// breaks in the report too, not whitespace that a reader may drop.
void HTMLOutput::Cell(const std::string &text) {
  if (text.empty()) {
    Line("<td>&nbsp;</td>");
    return;
  }
  std::string cell = "<td>";
  const std::string escaped = EscapeText(text);
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\r' || escaped[i] == '\n') {
      cell += "<br>";
      if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n')
        ++i;
    } else {
      cell += escaped[i];
    }
  }
  Line(cell + "</td>");
}

void HTMLOutput::MakeTableFromArray(const std::string &fileName, const std::string &tableTitle,
                                    const std::vector<std::vector<std::string>> &rows) {
  OpenFor(fileName, std::ios::app);
  TableStart(tableTitle, rows.empty() ? 0 : static_cast<long>(rows.front().size()));
  for (const auto &row : rows) {
    Line("<tr>");
    for (const std::string &text : row)
      Cell(text);
    Line("</tr>");
  }
  Line("</table>");
  Finish();
}

void HTMLOutput::MakeTableFromDoubleArray(const std::string &fileName, const std::string &tableTitle,
                                          const std::vector<std::vector<double>> &rows,
                                          const std::vector<std::string> &columnHeaders,
                                          double dontShowValue) {
  OpenFor(fileName, std::ios::app);
  TableStart(tableTitle, static_cast<long>(columnHeaders.size()));
  Line("<tr>");
  for (const std::string &header : columnHeaders)
    Line("<td>" + EscapeText(header) + "</td>");
  Line("</tr>");
  for (const auto &row : rows) {
    Line("<tr>");
    for (double value : row)
      Cell(value == dontShowValue ? std::string() : vbrt::GeneralNumber(value));
    Line("</tr>");
  }
  Line("</table>");
  Finish();
}

void HTMLOutput::MakeTableFromGrid(const std::string &fileName, const std::string &tableTitle, long rows,
                                   long columns, const std::function<std::string(long, long)> &cellText) {
  OpenFor(fileName, std::ios::app);
  TableStart(tableTitle, columns);
  for (long r = 0; r < rows; ++r) {
    Line("<tr>");
    for (long c = 0; c < columns; ++c)
      Cell(cellText(r, c));
    Line("</tr>");
  }
  Line("</table>");
  Finish();
}

void HTMLOutput::AddPicture(const std::string &fileName, const std::string &jpegFileName) {
  AddLineOfText(fileName, "<img src = \"" + EscapeText(jpegFileName) + "\">", 0, false, true, false, false);
  Close();
}

HTMLOutput::~HTMLOutput() {
  if (mFile.is_open())
    mFile.close();
}
