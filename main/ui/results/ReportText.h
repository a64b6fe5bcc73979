#pragma once
// How the viewer reads and writes a report's HTML text: UTF-8 (reports made elsewhere that
// are not valid UTF-8 are read as Windows text), and CR LF line ends on writing, the line
// end every report writer uses, so applying the text changes no line it did not edit.
#include <QString>
#include <string>

namespace reporttext {

// The file's text; false when it cannot be read.
bool ReadReportText(const std::string &path, QString &text);
// Writes the text with CR LF line ends, replacing the file only by the whole text (the one
// replacement writer); raises a run-time error when it cannot, and the file is as it was.
void WriteReportText(const std::string &path, const QString &text);

} // namespace reporttext
