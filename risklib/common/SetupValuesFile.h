#pragma once
// A file of screening values read as the set-ups take it (a MARSSIM set-up file, a custom
// analysis's file): a comma-delimited file whose first line names the columns, or a table
// of a database file. Comma-delimited values: a comma or the
// end of the line ends a value; blanks before a value are skipped and blanks after an
// unquoted one dropped; a value that begins with a double quote runs to the next double
// quote (commas and line ends included) and is taken without its quotes. Each line after
// the first is one row and must hold exactly as many values as the first line names.
// A tab counts as a blank around a value, but not around a column name: a name that
// begins or ends with a tab reaches the name rules, which refuse control characters. A file
// that is not valid UTF-8 is read as Windows-1252 text, as a spreadsheet program on Windows
// saves it: every name and value comes as UTF-8.
#include <fstream>
#include <string>
#include <vector>

#include "platform/vbrt/TextFileEncoding.h"

namespace SetupValuesFile {

// The most columns a set-up file may have.
inline constexpr long kMostColumns = 250;

// The number of columns the first line names: 1 + its commas outside double quotes (each
// quote switches between outside and inside); -1 when the file cannot be read.
long CountHeaderColumns(const std::string &path);

// Splits one line (the first of a record; a quoted value may take further lines from the
// stream, counted in `line`) into its values. False at the end of the file.
class DelimitedLines {
public:
  explicit DelimitedLines(const std::string &path);
  bool IsOpen() const { return mIn.is_open(); }
  // True when the file is not valid UTF-8 and is read as Windows-1252 text.
  bool ReadAsWindowsText() const { return mEncoding == vbrt::TextEncoding::Cp1252; }
  // What is skipped around an unquoted value: spaces and tabs (values), or spaces only
  // (column names).
  enum class Blanks { kSpacesAndTabs, kSpacesOnly };
  // The next record's values; blank lines are passed over. `line` is the 1-based line the
  // record starts on.
  bool Next(std::vector<std::string> &values, long &line, Blanks blanks = Blanks::kSpacesAndTabs);

private:
  bool ReadLine(std::string &text);
  std::ifstream mIn;
  vbrt::TextEncoding mEncoding;
  long mLine = 0;
};

// The rules a column name must meet, checked column by column; each name is trimmed of the
// spaces around it first (a tab stays, and is refused as a control character). The first name that breaks a
// rule ends the check with false and the rule's message; true when every name passes. With
// `controlFieldsAllowed` the names TableIndexer and kovaCasNumbers pass (a database table's own control
// fields, which the import leaves out). Names may have 64 characters; with `fortyCharacterNames` only 40.
bool CheckColumnNames(std::vector<std::string> &names, bool controlFieldsAllowed, bool fortyCharacterNames,
                      std::string &message);

} // namespace SetupValuesFile
