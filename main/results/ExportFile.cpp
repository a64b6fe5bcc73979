/*
 * Builds each data line directly in the output file's buffer: the field methods append to it,
 * EndLine keeps the line or cuts the buffer back to where the line began, and Finish commits the
 * result.
 */
#include "main/results/ExportFile.h"

#include "platform/gridconvert/NumberText.h"

namespace results {

ExportFile::ExportFile(const std::string &path) : mFile(path) {}

void ExportFile::Separate() {
  std::string &buffer = mFile.Buffer();
  // A flag, not the buffer's length, marks the first field, so an empty first field is still
  // followed by a comma.
  if (!mLineStarted) {
    mLineStart = buffer.size();
    mLineStarted = true;
  } else {
    buffer += ',';
  }
}

ExportFile &ExportFile::Number(double value) {
  Separate();
  if (!mLineBroken && !gridconvert::AppendGeneralNumber(mFile.Buffer(), value))
    mLineBroken = true;
  return *this;
}

ExportFile &ExportFile::Whole(long value) {
  Separate();
  mFile.Buffer() += std::to_string(value);
  return *this;
}

ExportFile &ExportFile::Text(std::string_view text) {
  Separate();
  mFile.Buffer() += text;
  return *this;
}

ExportFile &ExportFile::Missing() {
  Separate();
  mLineBroken = true;
  return *this;
}

void ExportFile::EndLine() {
  if (mLineBroken) {
    mFile.Buffer().resize(mLineStart);
    ++mOmitted;
  } else if (mLineStarted) {
    mFile.EndLine();
  }
  mLineStarted = mLineBroken = false;
}

ExportOutcome ExportFile::Finish() {
  ExportOutcome outcome;
  outcome.opened = mFile.IsOpen();
  outcome.omittedLines = mOmitted;
  outcome.written = outcome.opened && mFile.Commit();
  // Read after Commit, so that the reason for a failed commit is included.
  outcome.error = mFile.Error();
  return outcome;
}

} // namespace results
