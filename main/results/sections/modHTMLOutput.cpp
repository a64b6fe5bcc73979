#include "main/results/sections/modHTMLOutput.h"

#include <QImage>

#include "main/core/AnalystPrompts.h"
#include "main/core/clsHTMLReport.h"
#include "platform/vbrt/RtError.h"

namespace modHTMLOutput {

namespace {
[[noreturn]] void NotWritten() {
  vbrt::Raise(5, "Writing HTML reports is not available yet.");
}
} // namespace

std::string HtmlText(const std::string &text) {
  return text;
}

void BeginHTMLPage(const std::string &, const std::string &) {
  NotWritten();
}

void WriteText(const std::string &, const std::string &, long, bool, bool, bool, bool, bool, long) {
  NotWritten();
}

void BeginTable(const std::string &, long, const std::string &) {
  NotWritten();
}

void WriteTableRow(const std::string &, const std::vector<std::string> &, long) {
  NotWritten();
}

void EndTable(const std::string &) {
  NotWritten();
}

bool WriteHorizontalRule(const clsHTMLReport &) {
  kova::Prompts().Tell("Writing HTML reports is not available yet.");
  return false;
}

bool InsertBitmapFile(const clsHTMLReport &, const std::string &, const std::string &, const std::string &) {
  kova::Prompts().Tell("Writing HTML reports is not available yet.");
  return false;
}

bool InsertPictureBox(const QImage &, const clsHTMLReport &) {
  kova::Prompts().Tell("Writing HTML reports is not available yet.");
  return false;
}

} // namespace modHTMLOutput
