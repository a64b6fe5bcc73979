#pragma once
// One comma-delimited export file being written: a header, then data lines of fields joined
// by ",". A line that cannot be formed (a value missing from its array, a number without
// text) is left out and counted, so the analyst can be told the file is incomplete. The
// destination is replaced only when the whole file was written.
#include <string>
#include <string_view>

#include "platform/gridconvert/ReplacingTextFile.h"

namespace results {

// What became of an export: not opened (error says why), written, or failed while writing
// (error says why, the destination as it was before); how many data lines were left out.
struct ExportOutcome {
  bool opened = false;
  bool written = false;
  std::string error;
  long omittedLines = 0;
};

class ExportFile {
public:
  explicit ExportFile(const std::string &path);
  bool IsOpen() const { return mFile.IsOpen(); }

  void Header(std::string_view line) { mFile.AppendLine(line); }
  ExportFile &Number(double value);
  ExportFile &Whole(long value);
  ExportFile &Text(std::string_view text);
  ExportFile &Empty() { return Text({}); }
  // The value of this field is missing: the line is left out.
  ExportFile &Missing();
  // Ends the data line: written when every field could be formed, otherwise left out.
  void EndLine();

  // Commits the file (or gives the opening failure).
  ExportOutcome Finish();

private:
  void Separate();

  gridconvert::ReplacingTextFile mFile;
  std::size_t mLineStart = 0;
  bool mLineStarted = false;
  bool mLineBroken = false;
  long mOmitted = 0;
};

} // namespace results
