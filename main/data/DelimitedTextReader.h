#pragma once
// Reader of the comma-delimited sample files, record by record as RFC 4180 writes them: a
// record is one line, fields are separated by commas, and a field enclosed in double quotes
// may hold commas, line breaks and double quotes (written twice). As the import has always
// read them, blanks before a field are skipped and an unquoted field loses its trailing
// blanks; blanks may also follow a closing quote. CR LF, a lone LF and a lone CR all count as
// one line end. A UTF-8 byte-order mark at the start of the file is no part of the first
// field. A file that is not valid UTF-8 is read as Windows-1252 text, as a spreadsheet program
// on Windows saves it, and every field comes as UTF-8 (the whole file decides, even when only
// its first bytes are read). Only regular files are read, so that a pipe or a device never
// blocks the program.
#include <cstdint>
#include <string>
#include <vector>

namespace modDatabaseOperations {

// Error numbers of a file that breaks the record rules; the descriptions say what is wrong
// and where the record starts.
constexpr long kUnclosedQuoteError = 62003;
constexpr long kTextAfterQuoteError = 62004;

// Raises error 53 for a missing file and error 75 for anything but a regular file (a
// folder, a pipe, a device), before the file is opened.
void RequireRegularFile(const std::string &path);

class DelimitedTextReader {
public:
  // Opens the file for reading; a missing file raises error 53 and anything but a regular
  // file error 75. With a limit only the file's first bytes are read (enough for its header).
  explicit DelimitedTextReader(const std::string &path, std::size_t maxBytes = std::string::npos);

  // Reads the next record into `fields` (one per field, at least one). Reading past the end
  // raises run-time error 62; a quoted field that is not closed, or text after a closing
  // quote, raises its own error naming the line the record starts on.
  void ReadRecord(std::vector<std::string> &fields);
  // Field `index` of the record read last as the file wrote it, when that field was unquoted
  // and the reader dropped blanks before or after it ("Lead " of "Lead ,"); empty when it
  // dropped none. A quoted field keeps its blanks and is never named here.
  const std::string &WrittenWithBlanks(std::size_t index) const;
  // Passes over lines that hold nothing but blanks and tabs (the rest of the current line
  // included), so that a record starts on a line with text: a blank line is no row of data.
  void SkipBlankLines();
  // True when nothing but line ends is left, so a new record cannot start.
  bool AtEndOfData() const;
  // 1-based byte position of the next read, in the text as UTF-8.
  std::int64_t Position() const { return static_cast<std::int64_t>(mPos) + 1; }
  std::int64_t Length() const { return static_cast<std::int64_t>(mText.size()); }
  // 1-based line of the file at the next read, so a faulty record can be named by its line.
  long Line() const { return mLine; }
  // True when the file is not valid UTF-8 and was read as Windows-1252 text.
  bool ReadAsWindowsText() const { return mReadAsCp1252; }

private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  std::string ReadQuotedField(long recordLine);
  std::string ReadPlainField();

  std::string mText;
  std::vector<std::string> mWrittenWithBlanks;
  std::size_t mPos = 0;
  long mLine = 1;
  bool mReadAsCp1252 = false;
};

} // namespace modDatabaseOperations
