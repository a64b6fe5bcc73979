// Opening an import source: its type, its column names and its number of rows.
#include "main/core/Feedback.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/DelimitedTextReader.h"
#include "main/data/ImportSource.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace modDatabaseOperations {

namespace {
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
  fileType = kImportDelimitedText;
  // A database file must open; one that does not is damaged, never text to be read as rows.
  try {
    if (ImportFileKindOf(path) == ImportFileKind::DelimitedText) {
      ok = true;
      return;
    }
    OpenImportSource(path, "");
  } catch (const vbrt::RtError &error) {
    CurrentImportWindows().ShowMessage("The data file cannot be imported: " + error.Description() + ".");
    return;
  }
  fileType = kImportDatabaseTable;
  ok = true;
}

void ReadImportColumnNames(const std::string &path, long fileType, const std::string &tableName,
                           long &numberOfColumns, std::vector<std::string> &columnNames, bool &ok) {
  ok = false;
  const auto source = OpenImportSource(path, fileType == kImportDelimitedText ? std::string() : tableName);
  const std::vector<std::string> &names = source->ColumnNames();
  const long count = static_cast<long>(names.size()) - 1;
  if (count > kMaximumImportColumns) {
    CurrentImportWindows().ShowMessage("You cannot have more than 250 columns of data in your data file.");
    return;
  }
  numberOfColumns = count;
  // Element 0 is unused and keeps what the caller left in it.
  columnNames.resize(names.size());
  std::copy(names.begin() + 1, names.end(), columnNames.begin() + 1);
  ok = true;
}

void ScanTextDataFile(const std::string &path, long numberOfColumns, long &numberOfRows,
                      kova::Feedback &feedback, bool &ok) {
  ok = false;
  try {
    DelimitedTextReader reader(path);
    const std::int64_t length = reader.Length();
    feedback.SetMaximum(static_cast<double>(length));
    feedback.SetProgress(0);
    feedback.SetText("Scanning data 0%");
    numberOfRows = 1;
    std::vector<std::string> fields;
    if (!reader.AtEndOfData())
      reader.ReadRecord(fields);
    // Progress is shown every 500 bytes or so, so that a large file is not slowed down.
    std::int64_t nextShown = 500;
    for (reader.SkipBlankLines(); !reader.AtEndOfData() && numberOfColumns > 0; reader.SkipBlankLines()) {
      ++numberOfRows;
      ok = true;
      reader.ReadRecord(fields);
      const std::int64_t position = reader.Position();
      if (position >= nextShown && position <= length) {
        nextShown = position - position % 500 + 500;
        feedback.SetProgress(static_cast<double>(position));
        feedback.SetText("Scanning data " +
                         PercentText(static_cast<double>(position) / static_cast<double>(length) * 100.0) +
                         "%");
      }
    }
    feedback.SetProgress(static_cast<double>(length));
    feedback.SetText("Scanning data 100%");
  } catch (const vbrt::RtError &) {
    // A malformed record or an unreadable file ends the scan quietly; the conversion reports
    // what is wrong and where.
  }
}

void ScanDataTable(const std::string &path, const std::string &tableName, long &numberOfColumns,
                   long &numberOfRows, kova::Feedback &feedback, bool &ok) {
  StartPercentStep(feedback, "Scanning data");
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
  ShowPercent(feedback, "Scanning data", 100);
  ok = true;
}

} // namespace modDatabaseOperations
