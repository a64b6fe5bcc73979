// Opening an import source: its type, its column names and its number of rows.
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/DelimitedTextReader.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

#include <QLabel>
#include <QProgressBar>

namespace modDatabaseOperations {

namespace {
// The header of an import file lies well within its first megabyte (250 names).
constexpr std::size_t kHeaderBytes = 1 << 20;

// A field that the import never takes over from a database table: the project's own key
// and the CAS numbers field that other databases of the program carry.
bool SkippedSourceField(const std::string &name) {
  return name == "TableIndexer" || name == "kovaCasNumbers";
}

std::vector<std::string> ImportedFieldNames(dao::TableDef &table) {
  std::vector<std::string> names;
  for (const auto &field : table.Fields())
    if (!SkippedSourceField(field->Name()))
      names.push_back(field->Name());
  return names;
}
} // namespace

void DetermineImportFileType(const std::string &path, long &fileType, bool &ok) {
  ok = false;
  // Decided by content: whatever the database engine opens is a database file, anything
  // else is read as comma-delimited text.
  fileType = kImportDelimitedText;
  try {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
    db->Close();
    fileType = kImportDatabaseTable;
  } catch (const vbrt::RtError &) {
  } catch (const std::exception &) {
    CurrentImportWindows().ShowMessage(
        "An error occured while opening the file or the file is not in the required format.");
    return;
  }
  ok = true;
}

void ReadImportColumnNames(const std::string &path, long fileType, const std::string &tableName,
                           long &numberOfColumns, std::vector<std::string> &columnNames, bool &ok) {
  ok = false;
  long count = 0;
  std::vector<std::string> sourceNames;
  if (fileType == kImportDelimitedText) {
    DelimitedTextReader reader(path, kHeaderBytes);
    count = CountDelimitedColumns(reader.AtEndOfData() ? std::string() : reader.ReadLine());
  } else {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
    sourceNames = ImportedFieldNames(db->TableDefs(tableName));
    db->Close();
    count = static_cast<long>(sourceNames.size());
  }
  if (count > kMaximumImportColumns) {
    CurrentImportWindows().ShowMessage("You cannot have more than 250 columns of data in your data file.");
    return;
  }
  numberOfColumns = count;
  columnNames.resize(static_cast<std::size_t>(count) + 1);
  if (fileType == kImportDelimitedText) {
    DelimitedTextReader reader(path, kHeaderBytes);
    for (long i = 1; i <= count; ++i)
      columnNames[static_cast<std::size_t>(i)] = reader.ReadField();
  } else {
    for (long i = 1; i <= count; ++i)
      columnNames[static_cast<std::size_t>(i)] = sourceNames[static_cast<std::size_t>(i - 1)];
  }
  ok = true;
}

void ScanTextDataFile(const std::string &path, long numberOfColumns, long &numberOfRows, QLabel *label,
                      QProgressBar *bar, bool &ok) {
  ok = false;
  try {
    DelimitedTextReader reader(path);
    const std::int64_t length = reader.Length();
    if (bar) {
      bar->setMinimum(0);
      bar->setMaximum(static_cast<int>(std::min<std::int64_t>(length, INT32_MAX)));
    }
    SetProgressLabel(label, "Scanning data 0%");
    numberOfRows = 1;
    if (!reader.AtEndOfData())
      reader.ReadLine();
    while (!reader.AtEndOfData()) {
      ++numberOfRows;
      for (long i = 0; i < numberOfColumns; ++i) {
        ok = true;
        reader.ReadField();
        const std::int64_t position = reader.Position();
        if (position % 500 == 0 && position <= length) {
          if (bar)
            bar->setValue(static_cast<int>(position));
          SetProgressLabel(
              label, "Scanning data " +
                         PercentText(static_cast<double>(position) / static_cast<double>(length) * 100.0) +
                         "%");
        }
      }
    }
    if (bar)
      bar->setValue(bar->maximum());
    SetProgressLabel(label, "Scanning data 100%");
  } catch (const vbrt::RtError &) {
    // A short last row or an unreadable file ends the scan quietly; the conversion
    // reports a short row.
  }
}

void ScanDataTable(const std::string &path, const std::string &tableName, long &numberOfColumns,
                   long &numberOfRows, QLabel *label, QProgressBar *bar, bool &ok) {
  SetProgressLabel(label, "Scanning data 0%");
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
  auto table = db->OpenRecordset(tableName, dao::dbOpenTable);
  numberOfRows = 0;
  if (!table->Eof()) {
    table->MoveLast();
    numberOfRows = table->RecordCount();
  }
  numberOfColumns = static_cast<long>(ImportedFieldNames(db->TableDefs(tableName)).size());
  table->Close();
  db->Close();
  if (bar)
    bar->setValue(bar->maximum());
  SetProgressLabel(label, "Scanning data 100%");
  ok = true;
}

} // namespace modDatabaseOperations
