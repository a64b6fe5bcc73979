#pragma once
// Where imported samples come from: a comma-delimited text file, or a table of an Access or
// SQLite file. The import reads a source once, row by row, and names a faulty row by where it
// starts (its line in the file, its record number in the table), so the analyst can find it.
// The file type is decided here and nowhere else.
#include "platform/dao/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace modDatabaseOperations {

class ImportSource {
public:
  virtual ~ImportSource() = default;
  // The source's column names (1-based; element 0 is unused), as the import takes them over.
  virtual const std::vector<std::string> &ColumnNames() const = 0;
  // Reads the next row's cells as text (Null where a table holds none) into `cells`, one per
  // column; false when no row is left. A row that cannot be read raises its run-time error.
  virtual bool NextRow(std::vector<dao::Value> &cells) = 0;
  // Where the row read last (or being read) starts: "line 12" of a file, "record 7" of a table.
  std::string RowPlace() const { return std::string(PlaceUnit()) + " " + std::to_string(RowStart()); }
  // The number in RowPlace, and whether it counts the lines of a file or the records of a table.
  virtual long RowStart() const = 0;
  virtual bool CountsLines() const = 0;
  // The share of the source read so far, from 0 to 1.
  virtual double FractionRead() const = 0;
  // True for a text file that is not valid UTF-8: it is read as Windows-1252 text, and its
  // column names and cells come converted to UTF-8.
  virtual bool ReadAsWindowsText() const { return false; }
  // Cell `index` (0-based) of the row read last as the source wrote it, when reading it dropped
  // blanks before or after its text (an unquoted field of a text file); empty otherwise.
  virtual std::string CellAsWritten(std::size_t) const { return {}; }

private:
  const char *PlaceUnit() const { return CountsLines() ? "line" : "record"; }
};

// The error of a row whose number of values differs from the number of columns.
constexpr long kFieldCountError = 62002;

// The error of a file that is none the import reads (a workbook, another zip archive, a
// binary file); its description says what the file is and which files are read.
constexpr long kNotAnImportFileError = 62005;

// What a file holds, by its content: a database file (a table of it is imported) or
// comma-delimited text.
enum class ImportFileKind { DelimitedText, AccessDatabase, SqliteDatabase };
// Anything but a regular file raises (error 53 when missing, 75 otherwise), unread. A file
// whose first bytes show a workbook, another zip archive, a picture, a PDF document, UTF-16
// text, a binary file (NUL bytes or other control characters in its first line) or text
// separated by tabs raises kNotAnImportFileError rather than being read as comma-delimited text.
ImportFileKind ImportFileKindOf(const std::string &path);

// Opens the source of a file: its table `tableName` when the file is a database, else the
// text read as `numberOfColumns` columns (0: as many as its header names). A database file
// that cannot be opened raises an error that names it damaged; a missing file error 53,
// anything but a regular file error 75.
std::unique_ptr<ImportSource> OpenImportSource(const std::string &path, const std::string &tableName,
                                               long numberOfColumns = 0);

} // namespace modDatabaseOperations
