// Writing an import source into a table of the project (every value as text) and
// collecting each contaminant's records.
#include "main/core/clsMediaData.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/DelimitedTextReader.h"
#include "main/data/ImportTransaction.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <cmath>

namespace modDatabaseOperations {

namespace {

std::string ValueAsText(const dao::Value &value) {
  if (value.kind() == dao::Value::Kind::Date)
    return DateTextOfDayNumber(value.AsDouble());
  return value.AsString();
}
} // namespace

void CreateImportTable(dao::Database &db, const std::string &tableName,
                       const std::vector<std::string> &columnNames) {
  DropTableIfExists(db, tableName);
  auto def = db.CreateTableDef(tableName);
  for (std::size_t i = 1; i < columnNames.size(); ++i) {
    auto field = def->CreateField(columnNames[i], dao::dbText);
    field->SetAllowZeroLength(true);
    def->Fields().Append(field);
  }
  AppendTableIndexer(*def, true);
  db.TableDefs().Append(def);
}

namespace {

// What the analyst is told when a conversion fails; `line` is the line of the file at
// which the failed row starts (0 for a table of a database).
std::string ConversionMessage(long number, const std::string &description, long line) {
  const std::string where =
      line > 0 ? " The row that could not be read starts on line " + std::to_string(line) + " of the file."
               : std::string();
  if (number == dao::errInvalidName)
    return "Error number 3125:  One of the field names (can't identify from here) is invalid.  Field names "
           "must be less than 40 characters, must begin with a letter, and may not include punctuation or "
           "spaces.";
  if (number == 62)
    return "There has been an input past end of file error. This usually means that in one of the rows in "
           "your data set, there where either too few or too many columns.  For example, you had 7 header "
           "columns at the start but in one of the rows you had only six columns instead of 7.  This problem "
           "needs to be fixed outside of KOVA." +
           where;
  return "An error (" + description + ") has occured in importing the data." + where;
}

void ShowConversionProgress(QLabel *label, QProgressBar *bar, double percent) {
  if (!label || !bar)
    return;
  bar->setValue(static_cast<int>(percent));
  SetProgressLabel(label, "Converting information " + PercentText(percent) + "%");
}

// Writes every row of the delimited text file into the new table `targetTable`, numbered
// 1, 2, ... in TableIndexer; `line` follows the line at which the current row starts.
void ConvertDelimitedText(dao::Database &db, const std::string &path, long numberOfColumns,
                          const std::vector<std::string> &columnNames, long numberOfRows,
                          const std::string &targetTable, QLabel *label, QProgressBar *bar, long &line) {
  std::vector<std::string> names(
      columnNames.begin(),
      columnNames.begin() +
          std::min<std::size_t>(columnNames.size(), static_cast<std::size_t>(numberOfColumns) + 1));
  CreateImportTable(db, targetTable, names);
  // Every row goes through one prepared statement: the columns by position, then the key.
  std::vector<std::string> fieldNames;
  auto &tableFields = db.TableDefs(targetTable).Fields();
  for (long i = 0; i < numberOfColumns; ++i)
    fieldNames.push_back(tableFields[static_cast<int>(i)].Name());
  fieldNames.emplace_back("TableIndexer");
  dao::TableAppender table(db, targetTable, fieldNames);
  DelimitedTextReader reader(path);
  if (!reader.AtEndOfData())
    reader.ReadLine();
  long counter = 0;
  std::vector<dao::Value> row(fieldNames.size());
  const auto keyAt = static_cast<std::size_t>(numberOfColumns);
  while (!reader.AtEndOfData()) {
    line = reader.Line();
    ++counter;
    for (std::size_t i = 0; i < keyAt; ++i)
      row[i] = dao::Value(reader.ReadField());
    row[keyAt] = dao::Value(counter);
    table.Append(row);
    if (counter % 500 == 0 && numberOfRows > 0)
      ShowConversionProgress(label, bar,
                             static_cast<double>(counter) / static_cast<double>(numberOfRows) * 100.0);
  }
  table.Close();
  line = 0;
  CheckRowsStored(CountTableRows(db, targetTable), counter, targetTable);
}

} // namespace

void ConvertImportFile(dao::Database &db, const std::string &path, const std::string &tableName,
                       long numberOfColumns, const std::vector<std::string> &columnNames, long numberOfRows,
                       long fileType, bool &ok, const std::string &targetTable, QLabel *label,
                       QProgressBar *bar) {
  ok = false;
  if (label && bar) {
    bar->setMinimum(0);
    bar->setMaximum(100);
    bar->setValue(0);
    SetProgressLabel(label, "Converting information 0%");
  }
  // The target table is replaced as one transaction: all the rows of the source, or the
  // project as it was.
  long line = 0, number = 0;
  std::string failure;
  ok = StoreAllOrNothing(
      [&] {
        try {
          DropTableIfExists(db, targetTable);
          if (fileType == kImportDatabaseTable) {
            auto source = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, true);
            const bool copied = CopyAccessTableIntoProject(*source, tableName, db, targetTable);
            source->Close();
            if (!copied)
              vbrt::Raise(dao::errTableNotFound,
                          "The table " + tableName + " could not be copied into the project");
          } else {
            ConvertDelimitedText(db, path, numberOfColumns, columnNames, numberOfRows, targetTable, label,
                                 bar, line);
          }
        } catch (const vbrt::RtError &error) {
          number = error.Number();
          throw;
        }
        return true;
      },
      failure);
  if (!ok) {
    CurrentImportWindows().ShowMessage(ConversionMessage(number, failure, line));
    return;
  }
  if (label && bar && fileType != kImportDatabaseTable)
    ShowConversionProgress(label, bar, 100);
}

bool CopyAccessTableIntoProject(dao::Database &source, const std::string &sourceTable, dao::Database &project,
                                const std::string &targetTable) {
  if (sourceTable.rfind("MSys", 0) == 0)
    return false;
  auto ignore = [](auto step) {
    try {
      step();
    } catch (const vbrt::RtError &) {
    }
  };
  ignore([&] { DropTableIfExists(project, targetTable); });
  dao::TableDef *sourceDef = nullptr;
  ignore([&] { sourceDef = source.TableDefs().Find(sourceTable); });
  if (!sourceDef)
    return false;
  auto def = project.CreateTableDef(targetTable);
  std::vector<std::string> copied;
  for (const auto &field : sourceDef->Fields()) {
    if (field->Name() == "TableIndexer" || field->Name() == "kovaCasNumbers")
      continue;
    ignore([&] {
      auto text = def->CreateField(field->Name(), dao::dbText);
      text->SetAllowZeroLength(true);
      def->Fields().Append(text);
      copied.push_back(field->Name());
    });
  }
  ignore([&] { AppendTableIndexer(*def, true); });
  for (const auto &index : sourceDef->Indexes()) {
    if (index->Name() == "TableIndexer") {
      CurrentImportWindows().ShowMessage("Eliminating index TableIndexer from import process.");
      continue;
    }
    ignore([&] {
      auto copy = def->CreateIndex(index->Name());
      copy->SetUnique(index->Unique());
      copy->SetIgnoreNulls(index->IgnoreNulls());
      for (const auto &field : index->Fields()) {
        if (!def->Fields().Find(field->Name()))
          vbrt::Raise(dao::errItemNotFound, "Item not found in this collection.");
        copy->Fields().Append(copy->CreateField(field->Name()));
      }
      def->Indexes().Append(copy);
    });
  }
  // The target table must exist before any row is copied: its failure is the copy's.
  project.TableDefs().Append(def);
  // Every row of the source is stored, or the copy fails as a whole.
  auto &workspace = dao::DBEngine().Workspaces(0);
  workspace.BeginTrans();
  try {
    auto target = project.OpenRecordset(targetTable, dao::dbOpenTable);
    auto rows = source.OpenRecordset(sourceTable, dao::dbOpenTable);
    long counter = 0;
    while (!rows->Eof()) {
      target->AddNew();
      for (const std::string &name : copied) {
        dao::Value value = rows->Fields(name).Value();
        if (!value.IsNull())
          target->Set(name, dao::Value(ValueAsText(value)));
      }
      target->Set("TableIndexer", dao::Value(++counter));
      target->Update();
      rows->MoveNext();
    }
    rows->Close();
    target->Close();
    CheckRowsStored(CountTableRows(project, targetTable), counter, targetTable);
  } catch (...) {
    workspace.Rollback();
    throw;
  }
  workspace.CommitTrans();
  return true;
}

void CollectDataIntoOriginalData(dao::Database &db, long numberOfContaminants,
                                 const std::vector<std::string> &contaminantNames,
                                 const std::vector<long> &primaryDataColumns, std::vector<long> &recordCounts,
                                 const std::vector<long> &contaminantMedia, const clsMediaData &media,
                                 QWidget *progressWindow, QLabel *label, QProgressBar *bar,
                                 long &largestCount, RecordIdTable &recordIds, bool &ok) {
  ok = false;
  try {
    if (progressWindow)
      progressWindow->show();
    if (bar) {
      bar->setMaximum(100);
      bar->setMinimum(0);
      bar->setValue(0);
    }
    SetProgressLabel(label, "Collecting Data 0%");
    largestCount = 0;
    for (long j = 1; j <= numberOfContaminants && static_cast<std::size_t>(j) < recordCounts.size(); ++j)
      largestCount = std::max(largestCount, recordCounts[static_cast<std::size_t>(j)]);
    recordCounts.assign(static_cast<std::size_t>(numberOfContaminants) + 1, 0);
    const int nameOrdinal = static_cast<int>(primaryDataColumns.at(kRoleName)) - 1;
    const int mediaOrdinal = static_cast<int>(primaryDataColumns.at(kRoleMedia)) - 1;
    auto &fields = db.TableDefs("Original Data").Fields();
    std::string select = "SELECT TableIndexer, " + BracketName(fields[nameOrdinal].Name());
    if (mediaOrdinal >= 0)
      select += ", " + BracketName(fields[mediaOrdinal].Name());
    dao::QueryReader table(db, select + " FROM [Original Data] ORDER BY TableIndexer");
    struct Record {
      long key;
      int name, medium;
    };
    std::vector<Record> records;
    TextPool texts;
    const int empty = texts.Intern({});
    std::string_view text;
    while (table.Next()) {
      if (!table.GetText(1, text))
        vbrt::Raise(94, "Invalid use of Null");
      Record r{static_cast<long>(table.Get(0).AsLong()), texts.Intern(text), empty};
      if (mediaOrdinal >= 0 && table.GetText(2, text))
        r.medium = texts.Intern(text);
      records.push_back(r);
    }
    table.Close();
    const long n = static_cast<long>(records.size());
    const long step = std::max(1L, static_cast<long>(std::nearbyint(static_cast<double>(n) * 0.05)));
    std::vector<RecordIdTable::Entry> collected;
    collected.reserve(records.size());
    ContaminantLookup known;
    for (long j = 1; j <= numberOfContaminants; ++j) {
      const auto k = static_cast<std::size_t>(j);
      known.Add(contaminantNames[k],
                mediaOrdinal >= 0 ? media.MediaString(contaminantMedia[k]) : std::string(), j);
    }
    for (long i = 1; i <= n; ++i) {
      const Record &r = records[static_cast<std::size_t>(i - 1)];
      const long j = known.Find(texts.Text(r.name), mediaOrdinal >= 0 ? texts.Text(r.medium) : std::string());
      if (j)
        collected.push_back({j, r.key});
      if (i % step == 0) {
        double percent = static_cast<double>(i) / static_cast<double>(n) * 100.0;
        if (bar)
          bar->setValue(static_cast<int>(percent));
        SetProgressLabel(label, "Collecting Data " + PercentText(percent) + "%");
      }
    }
    records = {};
    recordIds.Arrange(numberOfContaminants, collected);
    for (long j = 1; j <= numberOfContaminants; ++j) {
      recordCounts[static_cast<std::size_t>(j)] = recordIds.Count(j);
      largestCount = std::max(largestCount, recordIds.Count(j));
    }
    if (bar)
      bar->setValue(bar->maximum());
    SetProgressLabel(label, "Collecting Data 100%");
    if (progressWindow)
      progressWindow->hide();
    ok = true;
  } catch (const vbrt::RtError &error) {
    if (progressWindow)
      progressWindow->hide();
    CurrentImportWindows().ShowMessage("An error (" + error.Description() +
                                       ") occured while importing data from the external file.  Import "
                                       "terminating.");
  }
}

} // namespace modDatabaseOperations
