#include "platform/gis/DXFCheck.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace gis {

namespace {

constexpr std::string_view kBinaryMark = "AutoCAD Binary DXF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool IsRealGroup(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

bool IsAngle(int code) {
  return (code >= 50 && code <= 59) || (code >= 1050 && code <= 1059);
}

// What is wrong with the value of a real-number group, or empty.
std::string RealProblem(int code, std::string_view text) {
  const std::string quoted = "'" + std::string(text) + "' (group code " + std::to_string(code) + ")";
  std::string_view digits = text.substr(!text.empty() && text.front() == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || end != digits.data() + digits.size() ||
      (error != std::errc() && error != std::errc::result_out_of_range))
    return "the value " + quoted + " is not a number";
  const bool tiny = error == std::errc::result_out_of_range && (digits.find("e-") != std::string_view::npos ||
                                                                digits.find("E-") != std::string_view::npos);
  if (tiny)
    return {};
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    return "the value " + quoted + " is not a finite number";
  if (!IsAngle(code) && std::fabs(value) > kLargestSiteCoordinate)
    return "the value " + quoted + " lies beyond 1E+12 from 0, further than any site";
  return {};
}

// The lines of a drawing's text, each without its line end (see DXFCheck.h).
class Lines {
public:
  explicit Lines(std::string_view text) : mText(text), mEnd(LineEndOf(text)) {}

  // The character that ends this text's lines.
  char End() const { return mEnd; }
  bool Next(std::string_view &line) {
    if (mAt >= mText.size())
      return false;
    const std::size_t end = std::min(mText.find(mEnd, mAt), mText.size());
    line = mText.substr(mAt, end - mAt);
    mAt = end + 1;
    // The carriage return of a CR LF line end, or of a last line that ends in one alone.
    if (mEnd == '\n' && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    return true;
  }

private:
  static char LineEndOf(std::string_view text) {
    const std::size_t first = text.find_first_of("\r\n");
    const bool carriageReturns =
        first != std::string_view::npos && text[first] == '\r' && text.substr(first + 1, 1) != "\n";
    return carriageReturns ? '\r' : '\n';
  }

  std::string_view mText;
  char mEnd;
  std::size_t mAt = 0;
};

// Reads the file's lines in pairs (group code, value), following the sections.
class GroupReader {
public:
  explicit GroupReader(std::string_view text) : mLines(text) {}

  std::string Problem();
  bool NotADrawing() const { return mNotADrawing; }

private:
  bool Next(std::string_view &line) {
    if (!mLines.Next(line))
      return false;
    ++mLineNumber;
    return true;
  }
  std::string AtLine(const std::string &what) const {
    return "line " + std::to_string(mLineNumber) + ": " + what;
  }
  std::string EndedEarly() const;
  std::string SectionProblem(std::string_view value);
  std::string AfterTheEnd();
  // A NUL character or a line end of the other kind within a line has no place in a text
  // drawing: the driver would read other lines than these.
  bool IsDamaged(std::string_view line) const {
    return line.find('\0') != std::string_view::npos ||
           line.find(mLines.End() == '\n' ? '\r' : '\n') != std::string_view::npos;
  }
  std::string Damaged() {
    mNotADrawing = !mSeenSection;
    const std::string other = mLines.End() == '\n' ? "a carriage return" : "a line feed";
    return mSeenSection ? AtLine("a NUL character or " + other + " within the line: the file is damaged")
                        : std::string();
  }

  Lines mLines;
  long mLineNumber = 0;
  bool mSeenSection = false;
  bool mInSection = false;
  bool mNameFollows = false;
  bool mSeenEntities = false;
  std::string mSection;
  bool mCodeWithoutValue = false;
  bool mNotADrawing = false;
};

// Sections follow one another, each ended before the next begins and before the end mark.
std::string GroupReader::SectionProblem(std::string_view value) {
  mNameFollows = value == "SECTION";
  const std::string inside =
      "inside the " + (mSection.empty() ? std::string("unnamed") : mSection) + " section";
  if (value == "SECTION" || value == "EOF") {
    if (mInSection)
      return AtLine((value == "EOF" ? "the end-of-file mark comes " : "a section begins ") + inside +
                    ", whose end (ENDSEC) is missing");
    if (value == "SECTION")
      mSeenSection = mInSection = true, mSection.clear();
    else if (!mSeenEntities) // the driver reads no drawing without one
      return AtLine(
          "the end-of-file mark comes before any ENTITIES section: the drawing holds nothing to draw");
  } else if (value == "ENDSEC") {
    if (!mInSection)
      return AtLine("a section ends (ENDSEC) where none began");
    mInSection = false, mSection.clear();
  }
  return {};
}

// Nothing but blank lines may follow the end mark: the driver does not stop at it.
std::string GroupReader::AfterTheEnd() {
  std::string_view line;
  while (Next(line))
    if (!Trimmed(line).empty())
      return AtLine("text after the end-of-file mark");
  return {};
}

std::string GroupReader::EndedEarly() const {
  const std::string where = mCodeWithoutValue ? "after a group code without its value"
                            : mInSection
                                ? "inside its " + (mSection.empty() ? "unnamed" : mSection) + " section"
                                : "without its end-of-file mark";
  return "the file ends early at line " + std::to_string(mLineNumber) + ", " + where +
         ": it is cut off (a copy or download that did not finish?)";
}

std::string GroupReader::Problem() {
  std::string_view line;
  while (Next(line)) {
    if (IsDamaged(line))
      return Damaged();
    const std::string_view codeText = Trimmed(line);
    int code = 0;
    const auto parsed = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (codeText.empty() || parsed.ec != std::errc() || parsed.ptr != codeText.data() + codeText.size()) {
      mNotADrawing = !mSeenSection;
      return mSeenSection ? AtLine("'" + std::string(codeText) + "' is not a group code") : std::string();
    }
    mCodeWithoutValue = true;
    if (!Next(line)) {
      mNotADrawing = !mSeenSection;
      return mSeenSection ? EndedEarly() : std::string();
    }
    mCodeWithoutValue = false;
    if (IsDamaged(line))
      return Damaged();
    const std::string_view value = Trimmed(line);
    // A drawing opens with a section; only comments (999) may come before it.
    if (!mSeenSection && code != 999 && !(code == 0 && value == "SECTION")) {
      mNotADrawing = true;
      return {};
    }
    if (code == 0) {
      const std::string problem = SectionProblem(value);
      if (!problem.empty() || value == "EOF")
        return problem.empty() ? AfterTheEnd() : problem;
      continue;
    }
    if (code == 2 && mNameFollows) {
      mSection = value;
      mSeenEntities = mSeenEntities || mSection == "ENTITIES";
      mNameFollows = false;
      continue;
    }
    mNameFollows = false;
    if ((mSection == "ENTITIES" || mSection == "BLOCKS") && IsRealGroup(code)) {
      const std::string problem = RealProblem(code, value);
      if (!problem.empty())
        return AtLine(problem);
    }
  }
  mNotADrawing = !mSeenSection;
  return EndedEarly(); // a drawing ends with its end-of-file mark (0 EOF)
}

// The whole text of the file open at `fd`, from its start; false when it cannot be read.
bool ReadAll(int fd, std::string &text) {
  text.clear();
  char block[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, block, sizeof block, at);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return false;
    if (n == 0)
      return true;
    text.append(block, static_cast<std::size_t>(n));
    at += n;
  }
}

// The checked lines as the driver is to read them: no carriage return is left (each one
// still in the text ends a line or belongs to a line end), and the last line is ended too.
std::string DriverLines(std::string text, char lineEnd) {
  if (lineEnd == '\r')
    std::replace(text.begin(), text.end(), '\r', '\n');
  else
    std::erase(text, '\r');
  if (!text.empty() && text.back() != '\n')
    text += '\n';
  return text;
}

} // namespace

DXFTextCheck CheckDXFText(int fd) {
  std::string text;
  if (!ReadAll(fd, text))
    return {true, "the file could not be read (" + std::string(std::strerror(errno)) + ")", {}};
  DXFTextCheck check;
  if (text.starts_with(kBinaryMark)) {
    check.problem = "it is a binary DXF drawing, which is not read (save it as a DXF drawing in text form)";
    return check;
  }
  GroupReader reader(text);
  check.problem = reader.Problem();
  check.isDrawing = !reader.NotADrawing();
  if (check.isDrawing && check.problem.empty()) {
    const char lineEnd = Lines(text).End();
    check.lines = DriverLines(std::move(text), lineEnd);
  }
  return check;
}

} // namespace gis
