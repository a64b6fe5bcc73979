#include "main/results/sections/modHTMLOutput.h"

#include "risklib/common/HTMLOutput.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <QImage>
#include <QString>
#include <QVariant>

#include "main/core/AnalystPrompts.h"
#include "main/core/GridOutputSource.h"
#include "main/core/clsHTMLReport.h"
#include "platform/forms/JpegWriter.h"
#include "platform/gridconvert/ReplacingTextFile.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modHTMLOutput {

namespace {

constexpr const char *kLineEnd = "\r\n";

// The sections being written, innermost first: a failed write puts each of them back.
thread_local PageSection *gInnermostSection = nullptr;

void NoteFailedWrite() {
  for (PageSection *section = gInnermostSection; section; section = section->Outer())
    section->NoteFailure();
}

// The page file opened for reading and writing, closed on every way out.
class PageFile {
public:
  PageFile(const std::string &path, bool create) : mPath(path) {
    mFd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (mFd < 0)
      vbrt::RaiseFileError(errno, path);
  }
  ~PageFile() {
    if (mFd >= 0)
      ::close(mFd);
  }
  PageFile(const PageFile &) = delete;
  PageFile &operator=(const PageFile &) = delete;

  int Fd() const { return mFd; }
  // Closes the file; a failed close raises the runtime's file error.
  void Close() {
    const int fd = std::exchange(mFd, -1);
    if (::close(fd) != 0)
      vbrt::RaiseFileError(errno, mPath);
  }

private:
  std::string mPath;
  int mFd = -1;
};

off_t SizeOf(int fd, const std::string &path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    vbrt::RaiseFileError(errno, path);
  return st.st_size;
}

// Puts the file back to `size` bytes ending in `tail`. It writes only where the file had bytes
// before, so it needs no room on a full disk; false (errno set) when it could not.
bool PutBack(int fd, off_t size, const std::string &tail) {
  const bool tailWritten = tail.empty() || vbrt::WriteAllAt(fd, tail, size - static_cast<off_t>(tail.size()));
  const int error = errno;
  if (::ftruncate(fd, size) != 0)
    return false;
  errno = error;
  return tailWritten;
}

const char *const kNotPutBack =
    "; the page could not be put back as it was and may keep part of what was written";

// A write to the page failed (`error`) and the page was put back, or not: raises the runtime's
// file error, saying so when the page could not be put back. A write inside a section leaves
// that to the section, which puts the page back further.
[[noreturn]] void RaiseWriteFailure(int error, const std::string &path, bool putBack) {
  if (putBack || gInnermostSection)
    vbrt::RaiseFileError(error, path);
  vbrt::Raise(vbrt::FileErrorNumber(error, path),
              vbrt::StandardDescription(vbrt::FileErrorNumber(error, path)) + kNotPutBack);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsWithTag(std::string_view text, std::size_t &end, std::string_view tag) {
  while (end > 0 && IsBlank(text[end - 1]))
    --end;
  if (end < tag.size())
    return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[end - tag.size() + i])) != tag[i])
      return false;
  end -= tag.size();
  return true;
}

// The page's closing tags as they stand at its end ("</body>", then "</html>", with blanks
// between and after), empty when the page is not closed.
std::string ClosingOf(int fd, off_t size, const std::string &path) {
  std::string last(static_cast<std::size_t>(std::min<off_t>(size, 256)), '\0');
  const off_t from = size - static_cast<off_t>(last.size());
  if (!last.empty() && ::pread(fd, last.data(), last.size(), from) != static_cast<ssize_t>(last.size()))
    vbrt::RaiseFileError(errno != 0 ? errno : EIO, path);
  std::size_t end = last.size();
  if (!EndsWithTag(last, end, "</html>") || !EndsWithTag(last, end, "</body>"))
    return {};
  return last.substr(end);
}

// Adds the lines to the page: before its closing tags when it is closed, at its end when not.
// A failed write puts the file back as it was and raises the runtime's file error.
void Append(const std::string &filePath, const std::vector<std::string> &lines) {
  PageFile file(filePath, true);
  const off_t size = SizeOf(file.Fd(), filePath);
  const std::string closing = ClosingOf(file.Fd(), size, filePath);
  std::string text;
  for (const auto &line : lines)
    text += line + kLineEnd;
  text += closing;
  if (!vbrt::WriteAllAt(file.Fd(), text, size - static_cast<off_t>(closing.size()))) {
    const int error = errno;
    const bool putBack = PutBack(file.Fd(), size, closing);
    NoteFailedWrite();
    RaiseWriteFailure(error, filePath, putBack);
  }
  try {
    file.Close();
  } catch (const vbrt::RtError &) {
    NoteFailedWrite();
    throw;
  }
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
  // A complete page from the start, written beside its place and moved there once whole.
  gridconvert::ReplacingTextFile file(filePath);
  for (const std::string &line :
       {std::string("<!DOCTYPE html>"), std::string("<html>"), std::string("<head>"),
        "<title>" + HtmlText(title) + "</title>", std::string("<meta charset=\"utf-8\">"),
        std::string("</head>"), "<body bgcolor=" + Quoted("#FFFFFF") + ">"})
    file.AppendLine(line);
  file.Buffer() += kPageEnd;
  std::string reason;
  if (!file.Commit(reason))
    vbrt::Raise(75, reason + " (" + filePath + ")");
}

bool PageIsClosed(const std::string &filePath) {
  PageFile file(filePath, false);
  return !ClosingOf(file.Fd(), SizeOf(file.Fd(), filePath), filePath).empty();
}

void ClosePage(const std::string &filePath) {
  if (PageIsClosed(filePath))
    return;
  PageFile file(filePath, false);
  const off_t size = SizeOf(file.Fd(), filePath);
  if (!vbrt::WriteAllAt(file.Fd(), kPageEnd, size)) {
    const int error = errno;
    RaiseWriteFailure(error, filePath, PutBack(file.Fd(), size, {}));
  }
  file.Close();
}

void OpenPageForAppending(const std::string &filePath) {
  PageFile file(filePath, false);
  const off_t size = SizeOf(file.Fd(), filePath);
  const std::string closing = ClosingOf(file.Fd(), size, filePath);
  if (!closing.empty() && ::ftruncate(file.Fd(), size - static_cast<off_t>(closing.size())) != 0)
    vbrt::RaiseFileError(errno, filePath);
  file.Close();
}

PageSection::PageSection(std::string filePath) : mPath(std::move(filePath)), mOuter(gInnermostSection) {
  gInnermostSection = this;
  try {
    PageFile file(mPath, false);
    mSize = SizeOf(file.Fd(), mPath);
    mClosing = ClosingOf(file.Fd(), mSize, mPath);
  } catch (const vbrt::RtError &) {
    mSize = -1; // a page that cannot be read now has nothing to put back
  }
}

PageSection::~PageSection() {
  std::string failure;
  if (!mKept)
    failure = PutPageBack();
  if (!failure.empty())
    mNotPutBack = failure;
  gInnermostSection = mOuter;
  if (mNotPutBack.empty())
    return;
  // An outer section that will put the page back further covers what this one could not.
  if (mOuter && mOuter->mFailed && mOuter->mSize >= 0 && mOuter->mSize <= mSize) {
    mOuter->mNotPutBack = mNotPutBack;
    return;
  }
  try {
    kova::Prompts().Tell("The report page " + mPath +
                         " could not be put back as it was before a failed section (" + mNotPutBack +
                         "): it may keep part of that section.");
  } catch (...) {
    // Nothing may leave a destructor; the page itself is as the failure left it.
  }
}

bool PageSection::Keep(bool sectionSucceeded) {
  if (!sectionSucceeded || mFailed)
    return false;
  mKept = true;
  return true;
}

std::string PageSection::PutPageBack() {
  if (mSize < 0)
    return {};
  const int fd = ::open(mPath.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0)
    return std::error_code(errno, std::generic_category()).message();
  struct stat st {};
  std::string failure;
  if (::fstat(fd, &st) != 0 || (st.st_size != mSize && !PutBack(fd, mSize, mClosing)))
    failure = std::error_code(errno, std::generic_category()).message();
  if (::close(fd) != 0 && failure.empty())
    failure = std::error_code(errno, std::generic_category()).message();
  return failure;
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
    // An earlier copy in the report folder is replaced only by a whole one.
    std::string error;
    if (!vbrt::ReplaceWithCopy((std::filesystem::path(sourceFolder) / fileName).string(),
                               InReportFolder(report, fileName).string(), error))
      vbrt::Raise(53, error);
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
    kova::Prompts().Tell("Error while adding the table \"" + title +
                         "\" to the report.  Error: " + e.Description());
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
