/*
 * Turns a CViewSaver into the text form of a view and back. Both exports go through textOf, which
 * stamps the saver before listing its settings, so exporting also changes the saver. Both readers
 * end in parseViewLines, which adds to or overwrites what the saver already holds. Text is UTF-8
 * in memory and code page 1252 in view files, converted in writeViewFile and loadFromFile.
 */
#include "viewer3d/view/modViewText.h"

#include <algorithm>
#include <cctype>

#include "platform/vbrt/Collection.h"
#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modFileUtilities.h"
#include "viewer3d/view/modReplaceFile.h"

namespace oxel::modViewText {

namespace {
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kLineBreakMarker = "_VB_CR_LF_";

// A setting must stay on one line, so each break becomes one marker. CR LF counts as a single
// break: "a", CR LF, "b" gives "a_VB_CR_LF_b", while LF CR gives two markers.
std::string escapeLineBreaks(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += kLineBreakMarker;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Matches the marker in any letter case. The subtraction needs at <= text.size(), or the unsigned
// result would wrap round.
bool markerAt(const std::string &text, size_t at) {
  if (text.size() - at < kLineBreakMarker.size())
    return false;
  for (size_t i = 0; i < kLineBreakMarker.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[at + i])) != kLineBreakMarker[i])
      return false;
  return true;
}

// Strips spaces only; tabs stay. A line of nothing but spaces comes back empty.
std::string trimBlanks(const std::string &line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Stamps the saver and gives the header and the settings, in their order.
std::string textOf(CViewSaver &saver, const std::string &when, bool bSkipVersion) {
  // The old stamp is removed first so that the new one is added at the end instead of staying at
  // its earlier place.
  saver.deleteIfThere(kWhenSavedKey);
  saver.saveStringValue(kWhenSavedKey, when);
  std::string lines;
  long count = 0;
  for (const std::string &key : saver.keys()) {
    // Keys are compared folded, so the version is skipped however its letters are cased. A skipped
    // key is left out of the counts in the header too.
    if (bSkipVersion && vbrt::FoldKey(key) == vbrt::FoldKey(kSaveVersionKey))
      continue;
    lines += kLineBreak;
    lines += key + "=" + saver.getStringValue(key, {});
    ++count;
  }
  return "# View Exported " + when + std::string(kLineBreak) + "# Number keys: " + std::to_string(count) +
         std::string(kLineBreak) + "# Number values: " + std::to_string(count) + lines;
}
} // namespace

void setComment(CViewSaver &saver, const std::string &comment) {
  const std::string stored = escapeLineBreaks(comment);
  // An unchanged comment keeps its place among the settings.
  if (stored == saver.getStringValue(kCommentKey, {}))
    return;
  saver.deleteIfThere(kCommentKey);
  saver.saveStringValue(kCommentKey, stored);
}

std::string getComment(const CViewSaver &saver) {
  const std::string stored = saver.getStringValue(kCommentKey, {});
  std::string out;
  for (size_t i = 0; i < stored.size();) {
    if (markerAt(stored, i)) {
      out += kLineBreak;
      i += kLineBreakMarker.size();
    } else {
      out += stored[i++];
    }
  }
  return out;
}

std::string whenSaved(const CViewSaver &saver) {
  return saver.getStringValue(kWhenSavedKey, {});
}

std::string getViewText(CViewSaver &saver, const std::string &when) {
  return textOf(saver, when, false);
}

std::string getViewText(CViewSaver &saver) {
  return getViewText(saver, vbrt::GeneralDateText(vbrt::Now()));
}

std::string getFileText(CViewSaver &saver, const std::string &when) {
  return textOf(saver, when, true) + std::string(kLineBreak) + kSaveVersionKey + "=V1";
}

bool writeViewFile(CViewSaver &saver, const std::string &path, std::string &message) {
  const std::string bytes = vbrt::Utf8ToCp1252(getFileText(saver, vbrt::GeneralDateText(vbrt::Now())));
  return modReplaceFile::ReplaceFileContent(path, bytes, message);
}

void parseViewLines(CViewSaver &saver, const vbrt::Array<std::string> &lines) {
  if (!lines.IsAllocated())
    return;
  // Starts one past the lower bound, so a setting placed in the first element would not be read.
  for (long i = lines.LBound() + 1; i <= lines.UBound(); ++i) {
    const std::string line = trimBlanks(lines(i));
    if (line.empty() || line.front() == '#')
      continue;
    // Only the first "=" splits the line: "A=b=c" stores "b=c" under "A". A line without one
    // becomes a key with an empty value.
    const size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    saver.deleteIfThere(key);
    saver.saveStringValue(key, equals == std::string::npos ? std::string() : line.substr(equals + 1));
  }
}

void parseViewText(CViewSaver &saver, const std::string &text) {
  vbrt::Array<std::string> lines;
  long count = 0;
  size_t start = 0;
  for (size_t end; (end = text.find(kLineBreak, start)) != std::string::npos; start = end + kLineBreak.size())
    lines.At(count++) = text.substr(start, end - start);
  // The rest after the last CR LF is a line as well, since the exported text has no final line
  // end. A text without any CR LF is a lone header and yields no settings.
  lines.At(count) = text.substr(start);
  parseViewLines(saver, lines);
}

CViewSaver loadFromFile(const std::string &path) {
  bool bError = false;
  std::string message;
  vbrt::Array<std::string> lines;
  modFileUtilities::ReadFileLines(path, bError, message, lines);
  if (bError)
    vbrt::Raise(modFileUtilities::bFileExists(path) ? 75 : 53);
  for (long i = lines.LBound(); i <= lines.UBound(); ++i)
    lines.At(i) = vbrt::Cp1252ToUtf8(lines.At(i));
  CViewSaver saver;
  parseViewLines(saver, lines);
  return saver;
}

} // namespace oxel::modViewText
