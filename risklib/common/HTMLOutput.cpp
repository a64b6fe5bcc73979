#include "risklib/common/HTMLOutput.h"

#include "platform/vbrt/RtError.h"

#include <cerrno>

void HTMLOutput::Line(const std::string &text) { mFile << text << "\r\n"; }

void HTMLOutput::AddLineOfText(const std::string &fileName, const std::string &lineOfText, long size, bool lineBreak,
                               bool paragraph, bool bold, bool italic) {
  if (mFileName != fileName || !mFile.is_open()) {
    Close();
    errno = 0;
    mFile.open(fileName, std::ios::binary | std::ios::app);
    if (!mFile.is_open())
      vbrt::RaiseFileError(errno, fileName, "HTMLOutput.AddLineOfText");
    mFileName = fileName;
  }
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
    vbrt::Raise(61, {}, "HTMLOutput.AddLineOfText");
}

void HTMLOutput::Close() {
  if (!mFile.is_open())
    return;
  mFile.close();
  const bool failed = mFile.fail();
  mFile.clear();
  mFileName.clear();
  if (failed)
    vbrt::Raise(61, {}, "HTMLOutput.AddLineOfText");
}

HTMLOutput::~HTMLOutput() {
  if (mFile.is_open())
    mFile.close();
}
