#include "main/model/WorkFileText.h"

#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <charconv>
#include <cmath>

namespace estimation {

namespace {
// Appends one number in the work-file number form to the text, in one piece.
void AppendWorkFileNumber(std::string &text, double value) {
  // The general form: plain decimals for ordinary magnitudes, exponent form for very
  // large and very small ones; always the shortest digits that read back to the value.
  const double magnitude = std::abs(value);
  char buffer[400];
  char *const first = buffer + (value < 0 ? 0 : 1);
  buffer[0] = ' ';
  const auto format = (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15))
                          ? std::chars_format::fixed
                          : std::chars_format::scientific;
  const auto [end, ec] = std::to_chars(first, buffer + sizeof buffer - 1, value == 0 ? 0.0 : value, format);
  if (ec != std::errc()) {
    text.append(buffer, first);
    gislib::AppendNumber(text, value);
    text += ' ';
    return;
  }
  *end = ' ';
  text.append(buffer, end + 1);
}
} // namespace

std::string WorkFileNumber(double value) {
  std::string text;
  AppendWorkFileNumber(text, value);
  return text;
}

WorkFileText &WorkFileText::Number(double value) {
  AppendWorkFileNumber(mContent, value);
  return *this;
}

WorkFileText &WorkFileText::Text(const std::string &text) {
  mContent += text;
  return *this;
}

WorkFileText &WorkFileText::EndLine() {
  mContent += "\r\n";
  return *this;
}

WorkFileText &WorkFileText::Line(std::initializer_list<double> values) {
  for (double value : values)
    Number(value);
  return EndLine();
}

void WorkFileText::Save(const std::filesystem::path &file) const {
  try {
    gislib::WriteFileAtomically(file, mContent);
  } catch (const std::exception &) {
    throw vbrt::RtError(75, "Path/File access error: " + file.filename().string() + " cannot be written.");
  }
}

} // namespace estimation
