#include "main/data/ImportSource.h"

#include "main/data/DelimitedTextReader.h"
#include "main/data/SampleText.h"

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace modDatabaseOperations {

namespace {

// The header of an import file lies well within its first megabyte (250 names).
constexpr std::size_t kHeaderBytes = 1 << 20;

// A field that the import never takes over from a database table: the project's own key
// and the CAS numbers field that other databases of the program carry.
bool SkippedSourceField(const std::string &name) {
  return name == "TableIndexer" || name == "kovaCasNumbers";
}

std::string FileNameOf(const std::string &path) {
  return std::filesystem::path(path).filename().string();
}

// The rows of a comma-delimited file after its header line, one record each; a record whose
// number of fields differs from the header's is refused where it starts, so that no value
// moves into another column or another sample.
class DelimitedTextSource : public ImportSource {
public:
  DelimitedTextSource(const std::string &path, long numberOfColumns) : mPath(path) {
    DelimitedTextReader header(path, kHeaderBytes);
    mNames.assign(1, std::string());
    if (!header.AtEndOfData()) {
      std::vector<std::string> names;
      header.ReadRecord(names);
      mNames.insert(mNames.end(), names.begin(), names.end());
    }
    mReadAsWindowsText = header.ReadAsWindowsText();
    const long count = static_cast<long>(mNames.size()) - 1;
    mColumns = numberOfColumns > 0 ? numberOfColumns : count;
  }
  const std::vector<std::string> &ColumnNames() const override { return mNames; }
  bool NextRow(std::vector<dao::Value> &cells) override {
    if (!mReader) { // the rows are read only when asked for, past the header
      mReader.emplace(mPath);
      if (!mReader->AtEndOfData())
        mReader->ReadRecord(mFields);
    }
    mReader->SkipBlankLines();
    if (mReader->AtEndOfData())
      return false;
    mRowLine = mReader->Line();
    mReader->ReadRecord(mFields);
    if (static_cast<long>(mFields.size()) != mColumns)
      vbrt::Raise(kFieldCountError,
                  "line " + std::to_string(mRowLine) + " holds " + std::to_string(mFields.size()) +
                      (mFields.size() == 1 ? " value" : " values") + " where the header line names " +
                      std::to_string(mColumns) + " columns");
    cells.resize(mFields.size());
    for (std::size_t i = 0; i < mFields.size(); ++i)
      cells[i] = dao::Value(std::move(mFields[i]));
    return true;
  }
  long RowStart() const override { return mRowLine; }
  bool CountsLines() const override { return true; }
  bool ReadAsWindowsText() const override { return mReadAsWindowsText; }
  std::string CellAsWritten(std::size_t index) const override {
    return mReader ? mReader->WrittenWithBlanks(index) : std::string();
  }
  double FractionRead() const override {
    if (!mReader)
      return 0;
    return mReader->Length() > 0
               ? static_cast<double>(mReader->Position() - 1) / static_cast<double>(mReader->Length())
               : 1.0;
  }

private:
  std::string mPath;
  std::optional<DelimitedTextReader> mReader;
  std::vector<std::string> mNames, mFields;
  long mColumns = 0;
  long mRowLine = 1;
  bool mReadAsWindowsText = false;
};

// The records of one table of a database file, every value as text.
class DatabaseTableSource : public ImportSource {
public:
  DatabaseTableSource(const std::string &path, const std::string &tableName) {
    try {
      mDb = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
    } catch (const vbrt::RtError &error) {
      vbrt::Raise(dao::errUnrecognizedFormat, "the file " + FileNameOf(path) +
                                                  " looks like an Access or SQLite database but cannot be "
                                                  "read; it may be damaged (" +
                                                  error.Description() + ")");
    }
    mNames.assign(1, std::string());
    if (tableName.empty())
      return;
    for (const auto &field : mDb->TableDefs(tableName).Fields())
      if (!SkippedSourceField(field->Name()))
        mNames.push_back(field->Name());
    mRows = mDb->OpenRecordset(tableName, dao::dbOpenTable);
    mTotal = mRows->RecordCount();
  }
  ~DatabaseTableSource() override {
    vbrt::IgnoreErrors([&] {
      if (mRows)
        mRows->Close();
      mDb->Close();
    });
  }
  const std::vector<std::string> &ColumnNames() const override { return mNames; }
  bool NextRow(std::vector<dao::Value> &cells) override {
    if (!mRows)
      return false;
    if (mRecord > 0)
      mRows->MoveNext();
    if (mRows->Eof())
      return false;
    ++mRecord;
    cells.resize(mNames.size() - 1);
    for (std::size_t i = 1; i < mNames.size(); ++i) {
      dao::Value value = mRows->Fields(mNames[i]).Value();
      cells[i - 1] = value.IsNull() ? dao::Value() : dao::Value(AsText(value));
    }
    return true;
  }
  long RowStart() const override { return mRecord; }
  bool CountsLines() const override { return false; }
  double FractionRead() const override {
    return mTotal > 0 ? std::min(1.0, static_cast<double>(mRecord) / static_cast<double>(mTotal)) : 1.0;
  }

private:
  static std::string AsText(const dao::Value &value) {
    if (value.kind() == dao::Value::Kind::Date)
      return DateTextOfDayNumber(value.AsDouble());
    return value.AsString();
  }
  std::shared_ptr<dao::Database> mDb;
  std::shared_ptr<dao::Recordset> mRows;
  std::vector<std::string> mNames;
  long mRecord = 0, mTotal = 0;
};

} // namespace

namespace {

// The bytes of a file's start that tell what it is: its first line, as far as a header of
// names can reach.
constexpr std::size_t kKindBytes = 64 << 10;

constexpr const char *kFilesImported =
    "The data import reads comma-delimited text files (.csv) and database files (Microsoft Access .mdb "
    "or .accdb, SQLite)";

// Files that their first bytes name, and what they are.
struct Signature {
  std::string bytes, kind;
};
const std::string kSaveTheSheet = "not comma-delimited text; save the workbook's sheet of samples as CSV "
                                  "(comma delimited) and import that file";
const std::string kUtf16 =
    "is text saved as UTF-16 (Unicode Text), which the import does not read; save it as "
    "CSV (comma delimited) or CSV UTF-8 and import that file";
const Signature kSignatures[] = {
    {"PK\x03\x04", "is a workbook (.xlsx) or another zip archive, " + kSaveTheSheet},
    {"PK\x05\x06", "is a workbook (.xlsx) or another zip archive, " + kSaveTheSheet},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
     "is an Excel 97-2003 workbook (.xls) or another file of the older Office format, " + kSaveTheSheet},
    {"\xFF\xFE", kUtf16},
    {"\xFE\xFF", kUtf16},
    {"\x89PNG\r\n\x1A\n", "is a PNG picture, not comma-delimited text"},
    {"\xFF\xD8\xFF", "is a JPEG picture, not comma-delimited text"},
    {"GIF87a", "is a GIF picture, not comma-delimited text"},
    {"GIF89a", "is a GIF picture, not comma-delimited text"},
    {"%PDF-", "is a PDF document, not comma-delimited text"},
};

// A byte that no text holds: a control character but the tab and the line ends.
bool IsBinaryByte(unsigned char c) {
  return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127;
}

// Whether a line of column names is divided by tabs rather than commas: a tab between two
// names and no comma, both outside double quotes.
bool SeparatedByTabs(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t");
  if (first == std::string_view::npos)
    return false;
  bool inside = false, tab = false;
  for (char c : line.substr(first, last - first + 1)) {
    if (c == '"')
      inside = !inside;
    else if (!inside && c == ',')
      return false;
    else if (!inside && c == '\t')
      tab = true;
  }
  return tab;
}

// What the start of a file says it is when it is no file the import reads; empty for one it
// may read (a database or text).
std::string UnreadableFileKind(const std::string &start) {
  for (const Signature &signature : kSignatures)
    if (start.rfind(signature.bytes, 0) == 0)
      return signature.kind;
  const std::string firstLine = start.substr(0, start.find_first_of("\r\n"));
  if (firstLine.find('\0') != std::string::npos)
    return "is not a text file: its first line holds NUL bytes, as binary files do";
  if (std::any_of(firstLine.begin(), firstLine.end(),
                  [](char c) { return IsBinaryByte(static_cast<unsigned char>(c)); }))
    return "is not a text file: its first line holds control characters, as binary files do";
  if (SeparatedByTabs(firstLine))
    return "is text separated by tabs (its first line divides the column names with tabs), not "
           "comma-delimited text; save it as CSV (comma delimited) and import that file";
  return {};
}

} // namespace

ImportFileKind ImportFileKindOf(const std::string &path) {
  RequireRegularFile(path);
  std::ifstream in(path, std::ios::binary);
  std::string start(kKindBytes, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  if (start.rfind(std::string("SQLite format 3\0", 16), 0) == 0)
    return ImportFileKind::SqliteDatabase;
  if (start.size() >= 19 && start.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 &&
      (start.compare(4, 15, "Standard Jet DB") == 0 || start.compare(4, 15, "Standard ACE DB") == 0))
    return ImportFileKind::AccessDatabase;
  if (const std::string kind = UnreadableFileKind(start); !kind.empty())
    vbrt::Raise(kNotAnImportFileError, FileNameOf(path) + " " + kind + ". " + kFilesImported);
  return ImportFileKind::DelimitedText;
}

std::unique_ptr<ImportSource> OpenImportSource(const std::string &path, const std::string &tableName,
                                               long numberOfColumns) {
  if (ImportFileKindOf(path) == ImportFileKind::DelimitedText)
    return std::make_unique<DelimitedTextSource>(path, numberOfColumns);
  return std::make_unique<DatabaseTableSource>(path, tableName);
}

} // namespace modDatabaseOperations
