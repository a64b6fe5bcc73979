#pragma once
// Sequential reader of the comma-delimited sample files. Fields are read one after
// another regardless of the line structure, the way the import has always read them:
// leading blanks are skipped, a field opened by a double quote runs to the next double
// quote (what follows it up to the next comma or line end is dropped), any other field
// runs to the next comma or line end with trailing blanks dropped, and a line end ends
// a field like a comma. CR LF, a lone LF and a lone CR all count as one line end.
// Reading past the end raises run-time error 62.
#include <cstdint>
#include <string>
#include <vector>

namespace modDatabaseOperations {

class DelimitedTextReader {
public:
  // Opens the file for reading; a missing or unreadable file raises error 53. With a
  // limit only the file's first bytes are read (enough for its header).
  explicit DelimitedTextReader(const std::string &path, std::size_t maxBytes = std::string::npos);

  // Reads the rest of the current line whole (without its line end).
  std::string ReadLine();
  // Reads one field with the comma-delimited field reader.
  std::string ReadField();
  // Passes over lines that hold nothing but blanks and tabs (the rest of the current line
  // included), so that a row starts on a line with text: a blank line is no row of data.
  void SkipBlankLines();
  // True when nothing but line ends is left, so a new row cannot start.
  bool AtEndOfData() const;
  // 1-based byte position of the next read.
  std::int64_t Position() const { return static_cast<std::int64_t>(mPos) + 1; }
  std::int64_t Length() const { return static_cast<std::int64_t>(mText.size()); }
  // 1-based line of the file at the next read, so a faulty row can be named by its line.
  long Line() const { return mLine; }

private:
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string mText;
  std::size_t mPos = 0;
  long mLine = 1;
};

// Number of columns of a header line: commas outside double quotes plus one.
long CountDelimitedColumns(const std::string &line);

} // namespace modDatabaseOperations
