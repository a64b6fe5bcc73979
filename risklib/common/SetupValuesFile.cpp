/*
 * Splits comma-delimited text into records and holds column names to the naming rules.
 * CountHeaderColumns scans the first line byte by byte, so a caller can turn away too many columns
 * before any names are built. DelimitedLines then gives one record per Next call, the names first,
 * with ReadLine beneath it counting lines, dropping the byte-order mark and converting to UTF-8.
 * CheckColumnNames needs no file: it works on a list of names and trims it in place.
 */
#include "risklib/common/SetupValuesFile.h"

#include <cctype>

#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/TextFileEncoding.h"

namespace SetupValuesFile {

namespace {

// A line longer than this is no line of a set-up file.
constexpr std::size_t kMostLineBytes = 1u << 24;

using Blanks = DelimitedLines::Blanks;

bool IsBlank(char c, Blanks blanks = Blanks::kSpacesAndTabs) {
  return c == ' ' || (c == '\t' && blanks == Blanks::kSpacesAndTabs);
}

std::string Trimmed(const std::string &text, Blanks blanks = Blanks::kSpacesAndTabs) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first], blanks))
    ++first;
  while (last > first && IsBlank(text[last - 1], blanks))
    --last;
  return text.substr(first, last - first);
}

std::string Number(long n) {
  return std::to_string(n);
}

} // namespace

// A first line of a,"b,c",d gives 3, since the comma between the quotes is not counted, and an
// empty file gives 1. A line longer than kMostLineBytes returns one more than kMostColumns, so it
// counts as too many columns and is not read to its end.
long CountHeaderColumns(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return -1;
  long columns = 1;
  bool inside = false;
  std::size_t read = 0;
  for (char c; in.get(c) && c != '\n' && c != '\r'; ++read) {
    if (read > kMostLineBytes)
      return kMostColumns + 1;
    if (c == '"')
      inside = !inside;
    else if (c == ',' && !inside)
      ++columns;
  }
  return in.bad() ? -1 : columns;
}

// The encoding is settled once, before the first line is read, so every line of the file is
// converted alike.
DelimitedLines::DelimitedLines(const std::string &path)
    : mIn(path, std::ios::binary), mEncoding(vbrt::EncodingOfTextFile(path)) {}

bool DelimitedLines::ReadLine(std::string &text) {
  if (!std::getline(mIn, text))
    return false;
  // A spreadsheet's "CSV UTF-8" starts with a byte-order mark, which is no part of the first name.
  if (++mLine == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0)
    text.erase(0, 3);
  if (!text.empty() && text.back() == '\r')
    text.pop_back();
  text = vbrt::TextAsUtf8(std::move(text), mEncoding);
  return true;
}

bool DelimitedLines::Next(std::vector<std::string> &values, long &line, Blanks blanks) {
  values.clear();
  std::string text;
  do {
    if (!ReadLine(text))
      return false;
  } while (Trimmed(text).empty());
  // Blank lines passed over are counted in mLine too, and the number is taken before a quoted
  // value can pull in further lines, so it points at the record's first line.
  line = mLine;
  size_t at = 0;
  for (;;) {
    while (at < text.size() && IsBlank(text[at], blanks))
      ++at;
    std::string value;
    if (at < text.size() && text[at] == '"') {
      size_t close = text.find('"', at + 1);
      // A quoted value may hold line ends: it takes the next lines until its quote.
      std::string more;
      // The size test keeps a quote that is never closed from drawing a huge file into memory; the
      // value then takes the text gathered so far.
      while (close == std::string::npos && text.size() < kMostLineBytes && ReadLine(more)) {
        text += '\n' + more;
        close = text.find('"', at + 1);
      }
      if (close == std::string::npos)
        close = text.size();
      value = text.substr(at + 1, close - at - 1);
      // Text between the closing quote and the next comma is dropped. Without a closing quote this
      // leaves at one past the end, which the test for the end below also covers.
      at = close + 1;
      while (at < text.size() && text[at] != ',')
        ++at;
    } else {
      const size_t comma = std::min(text.find(',', at), text.size());
      value = Trimmed(text.substr(at, comma - at), blanks);
      at = comma;
    }
    values.push_back(std::move(value));
    // A comma that ends the line leads to one more pass, which adds an empty value: a,b, gives
    // three values.
    if (at >= text.size())
      return true;
    ++at; // the comma
  }
}

bool CheckColumnNames(std::vector<std::string> &names, bool controlFieldsAllowed, bool fortyCharacterNames,
                      std::string &message) {
  for (size_t k = 0; k < names.size(); ++k) {
    const long column = static_cast<long>(k) + 1;
    std::string &name = names[k];
    // The trimmed name is stored back, so the duplicate test below compares names without their
    // outer spaces and the caller receives them that way.
    name = Trimmed(name, Blanks::kSpacesOnly);
    if (vbrt::CharacterCount(name) > 64) {
      message =
          "Header names must be less than 65 characters long.  This violation occurred with the field " +
          name + ".";
      return false;
    }
    if (name == "TableIndexer" && !controlFieldsAllowed) {
      message =
          "You may not include the field TableIndexer as input. This is a KOVA control field.  Note that "
          "kovaCasNumbers is also not a valid field name.";
      return false;
    }
    if (name == "kovaCasNumbers" && !controlFieldsAllowed) {
      message = "You may not include the field kovaCasNumbers as input. This is a KOVA control field.  Note "
                "that TableIndexer is also not a valid field name.";
      return false;
    }
    if (fortyCharacterNames && vbrt::CharacterCount(name) > 40) {
      message = "Field names may not exceed 64 characters.  Error was in column number " + Number(column) +
                " named " + name + ".";
      return false;
    }
    if (name.empty()) {
      message = "Field Names cannot be null.  Error in column number " + Number(column) + " named " + name +
                ".  Note check that no quotation marks are in any of the column headers.";
      return false;
    }
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
      message = "The first element of a field cannot be a number.  Error was in column number " +
                Number(column) + " named " + name + ".";
      return false;
    }
    // Bytes are compared unsigned: the bytes of a non-ASCII letter in UTF-8 are 128 or more and
    // must not fall under the control character test.
    for (unsigned char c : name)
      if (c == '"' || c == '[' || c == ']' || c == '`' || c == '!' || c == '*' || c == '.' || c < 32) {
        message = "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation "
                  "marks (\" and accent grave (`) or brackets ([]). This occurred in field " +
                  name + ".";
        return false;
      }
    for (size_t earlier = 0; earlier < k; ++earlier)
      if (names[earlier] == name) {
        message = "Field names must be unique.  Columns " + Number(column) + " and " +
                  Number(static_cast<long>(earlier) + 1) + " both have the name " + name;
        return false;
      }
  }
  return true;
}

} // namespace SetupValuesFile
