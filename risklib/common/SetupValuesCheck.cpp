/*
 * Checks the source of a set-up's values, either a table of a database file or a comma-delimited
 * file, in two depths. CheckSource asks only whether the source can be read and holds a row, while
 * CheckRows tests the values against a table of rules, which CheckValueColumns builds from the
 * chosen columns. These throw Refused on failure; the functions that return bool wrap them in
 * AcceptedOrTold, which shows the refusal. Every check opens the source anew, so none depends on a
 * reader left by another.
 */
#include "risklib/common/SetupValuesCheck.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/RefusalTold.h"
#include "risklib/common/SetupValuesFile.h"

namespace SetupValuesCheck {

namespace {

const char *const kFillFix = "Fill in at least one row (the example file beside the template shows how).";
// A value column is every column the analyst did not choose for the names or the CAS numbers.
const char *const kValueColumnFix =
    "If the column holds the names or the CAS numbers, choose it as such on this page; otherwise write a "
    "number there, or leave the cell empty (NULL).";

// The rows of a comma-delimited file below its line of column names, an empty value as an
// empty cell; a line that does not hold one value per column ends them (the import says so).
outsidetables::NextRow DelimitedRows(SetupValuesFile::DelimitedLines &lines, size_t columns) {
  // The reader is held by reference and moves on with every call, so it must outlive the returned
  // function, and the rows can be walked only once.
  return [&lines, columns](std::vector<dao::Value> &row, long &line) {
    std::vector<std::string> values;
    if (!lines.Next(values, line) || values.size() != columns)
      return false;
    row.resize(columns);
    for (size_t k = 0; k < columns; ++k)
      row[k] = values[k].empty() ? dao::Value() : dao::Value(std::move(values[k]));
    return true;
  };
}

// Reads the file's line of column names; a file that cannot be read is refused.
void PassColumnNames(SetupValuesFile::DelimitedLines &lines, const outsidetables::Source &source) {
  // The names are read only to be dropped: this moves the reader past the heading line, which
  // would otherwise be checked as the first row of values.
  std::vector<std::string> names;
  long line = 0;
  if (!lines.IsOpen() || !lines.Next(names, line))
    outsidetables::Refuse(source, "it could not be read", "Choose the file again.");
}

void CheckTable(const SetupValuesImport::SetupSource &setup, const outsidetables::Source &source) {
  const auto database = outsidetables::OpenSource(source);
  // Asked before the query, so that a missing table is refused by name and not with the database's
  // error text.
  outsidetables::CheckTablesPresent(*database, source, {setup.table});
  bool empty = true;
  try {
    const auto rows = database->OpenRecordset("SELECT * FROM " + plova::Bracketed(setup.table));
    // A recordset that is at its end right after opening has no rows.
    empty = rows->Eof();
    rows->Close();
  } catch (const vbrt::RtError &error) {
    // The database error is turned into a Refused, the one exception AcceptedOrTold catches; left
    // as it is, it would pass through to the window.
    outsidetables::Refuse(source,
                          "its table \"" + setup.table + "\" could not be read (" + error.Description() + ")",
                          "Repair the file, or use a copy that is sound.");
  }
  // Tested after the try block, so the handler above deals with read errors alone.
  if (empty)
    outsidetables::Refuse(source, "its table \"" + setup.table + "\" holds no rows", kFillFix);
}

void CheckDelimited(const SetupValuesImport::SetupSource &setup, const outsidetables::Source &source) {
  SetupValuesFile::DelimitedLines lines(setup.path);
  PassColumnNames(lines, source);
  std::vector<std::string> values;
  long line = 0;
  // The heading line is already consumed, so a failed read here means that no line of values
  // follows it.
  if (!lines.Next(values, line))
    outsidetables::Refuse(source, "it holds only its line of column names, and no values", kFillFix);
}

} // namespace

void CheckSource(const SetupValuesImport::SetupSource &setup, outsidedb::Kind kind) {
  const outsidetables::Source source{kind, setup.path};
  // Any file type other than the database one is read as comma-delimited.
  if (setup.fileType == SetupValuesImport::kDatabaseFile)
    CheckTable(setup, source);
  else
    CheckDelimited(setup, source);
}

// The rules are taken by value, because the function sets the blank-text rule and the table name
// in its own copy. The columns serve the comma-delimited branch, where they give the order of the
// fields.
void CheckRows(const SetupValuesImport::SetupSource &setup, outsidedb::Kind kind,
               const std::vector<std::string> &columns, outsidetables::Table table) {
  const outsidetables::Source source{kind, setup.path};
  // The screens and the windows that read the values take a cell of blanks as empty.
  table.blankTextIsEmpty = true;
  if (setup.fileType == SetupValuesImport::kDatabaseFile) {
    table.name = setup.table;
    const auto database = outsidetables::OpenSource(source);
    outsidetables::Check(*database, source, table);
    return;
  }
  // A new reader starts at the top of the file, so the heading has to be passed again before the
  // rows are handed out.
  SetupValuesFile::DelimitedLines lines(setup.path);
  PassColumnNames(lines, source);
  outsidetables::CheckRows(source, table, columns, DelimitedRows(lines, columns.size()));
}

void CheckValueColumns(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                       const std::vector<std::string> &columns, long namesColumn, long casColumn) {
  outsidetables::Table table;
  // Columns count from 0 here, unlike the 1-based positions of ScreeningGrid. A names column out
  // of range leaves the label field empty, and rows are then named without a label.
  if (namesColumn >= 0 && namesColumn < static_cast<long>(columns.size()))
    table.labelField = columns[static_cast<size_t>(namesColumn)];
  table.numberFix = kValueColumnFix;
  // With the columns Name, CAS, A and B, names column 0 and CAS column 1, the fields A and B must
  // hold numbers. A casColumn of -1 excludes nothing. No bounds are given, so negative numbers
  // pass.
  for (long k = 0; k < static_cast<long>(columns.size()); ++k)
    if (k != namesColumn && k != casColumn)
      table.fields.push_back({columns[static_cast<size_t>(k)], outsidetables::Content::Number});
  CheckRows(source, kind, columns, table);
}

bool ValueColumnsUsable(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                        const std::vector<std::string> &columns, long namesColumn, long casColumn) {
  return plova::AcceptedOrTold([&] { CheckValueColumns(source, kind, columns, namesColumn, casColumn); });
}

bool SourceUsable(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind) {
  return plova::AcceptedOrTold([&] { CheckSource(source, kind); });
}

bool ReadUsableColumnNames(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                           const SetupValuesImport::FileKind &fileKind, std::vector<std::string> &names) {
  // The order depends on the kind of file: a database is checked before its column names are read,
  // a comma-delimited file after. In the second case the names may already be filled when the
  // result is false, so callers should use them only on true.
  const bool database = source.fileType == SetupValuesImport::kDatabaseFile;
  if (database && !SourceUsable(source, kind))
    return false;
  return SetupValuesImport::ReadColumnNames(source, fileKind, names) &&
         (database || SourceUsable(source, kind));
}

} // namespace SetupValuesCheck
