// Writing an import source into a table of the project (every value as text) and
// collecting each contaminant's records.
#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/data/DataTableSupport.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/DelimitedTextReader.h"
#include "main/data/ImportSource.h"
#include "main/data/ImportTransaction.h"
#include "main/data/ImportedRowPlaces.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextFileEncoding.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace modDatabaseOperations {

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

// The error of a source that holds no rows.
constexpr long kNoRowsError = 62000;
// The error of a contaminant name the program cannot take over.
constexpr long kUnacceptableNameError = 62001;
// The longest contaminant name: the length the program's name rule allows any name. Every
// list and every per-contaminant table holds the names, so a longer one is a mistake in the
// file (or a hostile one) that would slow every open of the project.
constexpr std::size_t kLongestContaminantName = 64;

// What is wrong with a contaminant name, as it ends "a contaminant name ..."; empty when
// the name can be taken over (an empty name is the data check's to refuse).
std::string ContaminantNameFault(const std::string &name) {
  if (!IsReadableText(name))
    return "that is not readable text (a NUL byte, a control character or an invalid character encoding)";
  if (const std::size_t length = vbrt::CharacterCount(name); length > kLongestContaminantName)
    return "of " + std::to_string(length) + " characters (at most " +
           std::to_string(kLongestContaminantName) + " are allowed)";
  return {};
}

// The columns that say which contaminant a row is of (its name, CAS number and medium), in
// column order, each once; columns beyond the source's are left out.
std::vector<long> ContaminantKeyColumns(const std::vector<long> &roles, std::size_t width) {
  std::vector<long> columns;
  for (long role : {kRoleName, kRoleCAS, kRoleMedia}) {
    const long column =
        static_cast<std::size_t>(role) < roles.size() ? roles[static_cast<std::size_t>(role)] : -1;
    if (column >= 1 && static_cast<std::size_t>(column) <= width &&
        std::find(columns.begin(), columns.end(), column) == columns.end())
      columns.push_back(column);
  }
  std::sort(columns.begin(), columns.end());
  return columns;
}

// The blanks cut from the contaminant keys of a source: how many cells lost some, in which
// columns, and the first such cell as the source held it.
struct BlanksCut {
  long cells = 0;
  std::vector<long> columns;
  std::string firstPlace, firstText;
};

// Takes the cell without the blanks around it, and notes the cut: the blanks the cell holds, and
// those the reading of the source dropped already.
void CutBlanks(dao::Value &cell, long column, const ImportSource &source, BlanksCut &cut) {
  const std::string *text = cell.TextIf();
  if (!text)
    return;
  const std::string written = source.CellAsWritten(static_cast<std::size_t>(column - 1));
  const std::string_view kept = WithoutSurroundingBlanks(*text);
  if (kept.size() == text->size() && written.empty())
    return;
  if (cut.cells++ == 0) {
    cut.firstPlace = source.RowPlace();
    cut.firstText = written.empty() ? *text : written;
  }
  if (std::find(cut.columns.begin(), cut.columns.end(), column) == cut.columns.end())
    cut.columns.push_back(column);
  cell = dao::Value(kept);
}

// "line 4 of the file", "record 7 of the table".
std::string PlaceInSource(const std::string &place) {
  return place + (place.rfind("line ", 0) == 0 ? " of the file" : " of the table");
}

// The analyst's note of the blanks an import cut, naming the columns (1-based in `names`).
std::string BlanksCutNote(const BlanksCut &cut, const std::vector<std::string> &names) {
  std::vector<long> columns = cut.columns;
  std::sort(columns.begin(), columns.end());
  std::string list;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto column = static_cast<std::size_t>(columns[i]);
    list += (i == 0                    ? ""
             : i + 1 == columns.size() ? " and "
                                       : ", ") +
            Excerpt(column < names.size() ? names[column] : std::string());
  }
  return "Blanks before or after the text were cut from " + std::to_string(cut.cells) +
         (cut.cells == 1 ? " cell" : " cells") +
         (columns.size() == 1 ? " of the column " : " of the columns ") + list + " (the first on " +
         PlaceInSource(cut.firstPlace) + ": \"" + Excerpt(cut.firstText) +
         "\"), so that a contaminant written with and without them stays one contaminant.";
}

// Refuses a contaminant name the program cannot take over, naming it and its column.
void CheckContaminantName(const std::vector<dao::Value> &cells, long nameColumn,
                          const std::vector<std::string> &names, const std::string &sourceName) {
  if (nameColumn < 1 || static_cast<std::size_t>(nameColumn) > cells.size())
    return;
  const std::string *name = cells[static_cast<std::size_t>(nameColumn - 1)].TextIf();
  if (const std::string fault = name ? ContaminantNameFault(*name) : std::string(); !fault.empty())
    vbrt::Raise(kUnacceptableNameError, sourceName + " has a contaminant name " + fault + " in column " +
                                            std::to_string(nameColumn) + " (" +
                                            Excerpt(static_cast<std::size_t>(nameColumn) < names.size()
                                                        ? names[static_cast<std::size_t>(nameColumn)]
                                                        : std::string()) +
                                            "): \"" + Excerpt(*name) + "\".");
}

std::string FileNameOf(const std::string &path) {
  return std::filesystem::path(path).filename().string();
}

// What the analyst is told when a conversion fails; `place` is where the failed row starts
// ("line 4" of a file, "record 7" of a table; empty when no row was being read).
std::string ConversionMessage(long number, const std::string &description, const std::string &place,
                              const std::string &sourceName) {
  const std::string where =
      place.rfind("line ", 0) == 0 ? " The row that could not be read starts on " + place + " of the file."
      : !place.empty()             ? " The row that could not be read is " + place + " of the table."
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
  if (number == kFieldCountError || number == kUnclosedQuoteError || number == kTextAfterQuoteError)
    return sourceName + " cannot be imported: " + description +
           ". Correct the file outside of KOVA and import it again.";
  if (number == kUnacceptableNameError)
    return description + where + " Correct the name outside of KOVA and import the file again.";
  if (number == kNoRowsError)
    return description + ". The samples must follow a header line of column names; choose the file that "
                         "holds them.";
  return "An error (" + description + ") has occurred in importing the data." + where;
}

constexpr const char *kConversionCaption = "Converting information";

// Writes every row of the source into the new table `targetTable`, numbered 1, 2, ... in
// TableIndexer, and keeps where each row starts in `places`; `place` follows where the
// current row starts. The contaminant keys of the roles lose the blanks around them (noted in
// `cut`). A source without rows fails: an import of nothing is a mistake the analyst must hear
// of.
void ConvertSource(dao::Database &db, ImportSource &source, const std::string &sourceName,
                   long numberOfColumns, const std::vector<std::string> &columnNames,
                   const std::string &targetTable, const std::vector<long> &roles, kova::Feedback &feedback,
                   std::string &place, ImportedRowPlaces &places, BlanksCut &cut) {
  std::vector<std::string> names(
      columnNames.begin(),
      columnNames.begin() +
          std::min<std::size_t>(columnNames.size(), static_cast<std::size_t>(numberOfColumns) + 1));
  const auto width = names.size() - 1;
  const std::vector<long> keyColumns = ContaminantKeyColumns(roles, width);
  const long nameColumn = roles.empty() ? 0 : roles[kRoleName];
  if (width == 0 || source.ColumnNames().size() <= 1)
    vbrt::Raise(kNoRowsError, sourceName + " is empty: it holds neither column names nor rows of data");
  CreateImportTable(db, targetTable, names);
  // Every row goes through one prepared statement: the columns by position, then the key.
  std::vector<std::string> fieldNames;
  auto &tableFields = db.TableDefs(targetTable).Fields();
  for (std::size_t i = 0; i < width; ++i)
    fieldNames.push_back(tableFields[static_cast<int>(i)].Name());
  fieldNames.emplace_back("TableIndexer");
  dao::TableAppender table(db, targetTable, fieldNames);
  long counter = 0;
  std::vector<dao::Value> cells, row(fieldNames.size());
  for (;;) {
    bool more = false;
    try {
      more = source.NextRow(cells);
    } catch (const vbrt::RtError &) {
      place = source.RowPlace(); // the row that could not be read
      throw;
    }
    if (!more)
      break;
    place = source.RowPlace();
    places.Add(source.RowStart());
    ++counter;
    for (long column : keyColumns)
      if (static_cast<std::size_t>(column) <= cells.size())
        CutBlanks(cells[static_cast<std::size_t>(column - 1)], column, source, cut);
    CheckContaminantName(cells, nameColumn, names, sourceName);
    for (std::size_t i = 0; i < width; ++i)
      row[i] = i < cells.size() ? std::move(cells[i]) : dao::Value();
    row[width] = dao::Value(counter);
    table.Append(row);
    if (counter % 500 == 0)
      ShowPercent(feedback, kConversionCaption, source.FractionRead() * 100.0);
  }
  table.Close();
  place.clear();
  if (counter == 0)
    vbrt::Raise(kNoRowsError, sourceName + " holds column names but no rows of data");
  CheckRowsStored(CountTableRows(db, targetTable), counter, targetTable);
}

} // namespace

void ConvertImportFile(dao::Database &db, const std::string &path, const std::string &tableName,
                       long numberOfColumns, const std::vector<std::string> &columnNames, bool &ok,
                       const std::string &targetTable, kova::Feedback &feedback,
                       const std::vector<long> &roles, ImportedRowPlaces *places) {
  ok = false;
  ImportedRowPlaces unused;
  ImportedRowPlaces &rowPlaces = places ? *places : unused;
  StartPercentStep(feedback, kConversionCaption);
  // The target table is replaced as one transaction: all the rows of the source, or the
  // project as it was.
  long number = 0;
  std::string place, failure, sourceName;
  BlanksCut cut;
  bool readAsWindowsText = false;
  ok = StoreAllOrNothing(
      [&] {
        try {
          if (tableName.rfind("MSys", 0) == 0)
            vbrt::Raise(dao::errTableNotFound, "The table " + tableName + " is a system table");
          auto source = OpenImportSource(path, tableName);
          const std::string sourceText = tableName.empty() ? "file " + FileNameOf(path)
                                                           : "table " + tableName + " of " + FileNameOf(path);
          sourceName = "The " + sourceText;
          rowPlaces.Start("the " + sourceText, source->CountsLines());
          DropTableIfExists(db, targetTable);
          ConvertSource(db, *source, sourceName, numberOfColumns, columnNames, targetTable, roles, feedback,
                        place, rowPlaces, cut);
          readAsWindowsText = source->ReadAsWindowsText();
        } catch (const vbrt::RtError &error) {
          number = error.Number();
          throw;
        }
        return true;
      },
      failure);
  if (!ok) {
    CurrentImportWindows().ShowMessage(ConversionMessage(number, failure, place, sourceName));
    return;
  }
  ShowPercent(feedback, kConversionCaption, 100);
  if (readAsWindowsText)
    CurrentImportWindows().ShowMessage(vbrt::WindowsTextNote(sourceName));
  if (cut.cells > 0)
    CurrentImportWindows().ShowMessage(BlanksCutNote(cut, columnNames));
}

void CollectDataIntoOriginalData(dao::Database &db, long numberOfContaminants,
                                 const std::vector<std::string> &contaminantNames,
                                 const std::vector<long> &primaryDataColumns, std::vector<long> &recordCounts,
                                 const std::vector<long> &contaminantMedia, const clsMediaData &media,
                                 kova::Feedback &feedback, long &largestCount, RecordIdTable &recordIds,
                                 bool &ok) {
  constexpr const char *kCaption = "Collecting Data";
  ok = false;
  try {
    StartPercentStep(feedback, kCaption);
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
    const long step = ProgressInterval(static_cast<double>(n));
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
      if (i % step == 0)
        ShowPercent(feedback, kCaption, static_cast<double>(i) / static_cast<double>(n) * 100.0);
    }
    records = {};
    recordIds.Arrange(numberOfContaminants, collected);
    for (long j = 1; j <= numberOfContaminants; ++j) {
      recordCounts[static_cast<std::size_t>(j)] = recordIds.Count(j);
      largestCount = std::max(largestCount, recordIds.Count(j));
    }
    ShowPercent(feedback, kCaption, 100);
    ok = true;
  } catch (const vbrt::RtError &error) {
    CurrentImportWindows().ShowMessage("An error (" + error.Description() +
                                       ") occurred while importing data from the external file.  Import "
                                       "terminating.");
  }
}

} // namespace modDatabaseOperations
