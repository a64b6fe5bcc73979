/*
 * Copies rows of a database table into the editor's cells and later writes the cells back in place
 * of the rows they came from. The load first builds a map between grid columns and table fields,
 * then fills the cells with text through it. The write-back needs that map while the table still
 * has the same field order, because it looks fields up by index. It settles which fields get a
 * value and from where before it touches the table, then deletes and appends inside one
 * transaction. Grid columns count from 1 and field indexes from 0 throughout.
 */
#include "main/data/DataEditorTransfers.h"

#include "main/core/DatabaseTransaction.h"
#include "main/data/DataEditorChecks.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Appender.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace dataeditor {

namespace {

using modDatabaseOperations::BracketName;

constexpr const char *kChemicalIdField = "ChemicalId";
constexpr const char *kIncludedField = "ContaminantIsIncluded";
constexpr const char *kDuplicateField = "DuplicateID";
constexpr const char *kKeyField = "TableIndexer";

// Entry 0 is a filler that is not compared, so an empty list, or one with just the filler, hides
// nothing.
bool Hidden(const std::vector<long> &hiddenFields, long field) {
  for (std::size_t k = 1; k < hiddenFields.size(); ++k)
    if (hiddenFields[k] == field)
      return true;
  return false;
}

// The grid text of a stored value: numbers so that they read back unchanged, dates in the
// form the date check takes.
std::string GridText(const dao::Value &value) {
  // The load copies text fields directly and sends the other types through here. Null and an empty
  // string look alike in the grid; FieldValue decides which of them is stored on the way back.
  switch (value.kind()) {
  case dao::Value::Kind::Null:
    return {};
  case dao::Value::Kind::Double:
    return projecttables::RoundTripNumberText(value.AsDouble());
  default:
    return value.AsString();
  }
}

bool StoredAsText(int type) {
  return type == dao::dbText || type == dao::dbMemo;
}

void ReadFields(dao::Database &db, const std::string &table, const std::vector<long> &hiddenFields,
                GridFields &fields) {
  // Refreshed first, so that the definition read next reflects the table as it is now.
  db.TableDefs().Refresh();
  const dao::TableDef &def = db.TableDefs(table);
  const long count = def.Fields().Count();
  fields = GridFields{};
  fields.fieldToColumn.assign(static_cast<std::size_t>(count), 0);
  for (long f = 0; f < count; ++f) {
    const dao::Field &field = def.Fields()[static_cast<int>(f)];
    fields.fieldNames.push_back(field.Name());
    fields.fieldTypes.push_back(field.Type());
    if (Hidden(hiddenFields, f))
      continue;
    fields.columnToField.push_back(f);
    fields.columnNames.push_back(field.Name());
    // The filler at position 0 makes the size minus one the column just added. With three fields
    // and field 1 hidden, columnToField becomes {0, 0, 2} and fieldToColumn {1, 0, 2}; the 0 in
    // the latter can only mean "not shown", as no grid column has that number.
    fields.fieldToColumn[static_cast<std::size_t>(f)] = static_cast<long>(fields.columnToField.size()) - 1;
  }
}

// Takes the same FROM clause and parameters as the row query, so that the count used for the
// percentages covers the same selection.
long CountRows(dao::Database &db, const std::string &from, const std::vector<dao::Value> &params) {
  dao::QueryReader count(db, "SELECT COUNT(*) " + from, params);
  return count.Next() ? static_cast<long>(count.Get(0).AsLong()) : 0;
}

// The value a grid text takes in a field of the given type; a text the field cannot hold
// raises the engine's conversion error.
dao::Value FieldValue(std::string_view text, const dao::Field &field, long row) {
  const int type = field.Type();
  if (StoredAsText(type)) {
    // An empty cell becomes Null in a text field that refuses zero-length strings, and stays an
    // empty string in one that allows them.
    if (text.empty() && !field.AllowZeroLength())
      return {};
    return dao::Value(std::string(text));
  }
  if (text.empty())
    return {};
  // Floating-point and date texts are parsed here. Other types, whole numbers among them, go on as
  // text, and their conversion is left to the append.
  dao::Value value = type == dao::dbDouble || type == dao::dbSingle || type == dao::dbDate
                         ? modDatabaseOperations::TypedSampleText(text, type)
                         : dao::Value(std::string(text));
  // Empty texts have already returned, so Null means that the text did not parse: "n/a" in a
  // Double field of row 4 raises 3421 with that row and field in the message.
  if (value.IsNull())
    vbrt::Raise(3421, "Data type conversion error: row " + std::to_string(row) + " holds \"" +
                          modDatabaseOperations::Excerpt(text) + "\" in the field " + field.Name() +
                          ", which takes " + (type == dao::dbDate ? "dates" : "numbers") + " only");
  return value;
}

} // namespace

long LoadDataIntoGrid(dao::Database &db, const std::string &table, long chemicalId,
                      const std::vector<long> &hiddenFields, DataEditorCells &cells, GridFields &fields,
                      EditorProgress *progress, std::vector<std::int64_t> *keys) {
  if (progress)
    progress->Percent(0);
  ReadFields(db, table, hiddenFields, fields);
  std::string from = "FROM " + BracketName(table);
  std::vector<dao::Value> params;
  if (chemicalId != 0) {
    from += " WHERE " + BracketName(table) + ".ChemicalID = ?";
    params.emplace_back(chemicalId);
  }
  const long records = CountRows(db, from, params);
  const long shown = static_cast<long>(fields.columnToField.size()) - 1;
  // The cells keep at least one column even when all fields are hidden.
  cells.Reset(0, std::max(1L, shown));
  cells.Reserve(std::max(1L, records), 12);
  const long interval = modDatabaseOperations::ProgressInterval(static_cast<double>(records));
  // SELECT * returns the fields in table order, which is why a field index from the map also
  // serves as the reader's column index below.
  dao::QueryReader rows(db, "SELECT * " + from + " ORDER BY " + BracketName(table) + ".TableIndexer", params);
  std::vector<std::string> texts(static_cast<std::size_t>(shown));
  std::vector<std::string_view> views(static_cast<std::size_t>(shown));
  // Without such a field the search ends at the size of the name list; `key` then stays Null and
  // each row reports key 0.
  const int keyField = static_cast<int>(
      std::find(fields.fieldNames.begin(), fields.fieldNames.end(), kKeyField) - fields.fieldNames.begin());
  if (keys)
    keys->clear();
  long r = 0;
  dao::Value key;
  while (rows.Next()) {
    if (keys) {
      if (keyField < static_cast<int>(fields.fieldNames.size()))
        rows.Get(keyField, key);
      keys->push_back(key.IsNull() ? 0 : key.AsLong());
    }
    for (long c = 1; c <= shown; ++c) {
      const long f = fields.columnToField[static_cast<std::size_t>(c)];
      std::string_view text;
      if (StoredAsText(fields.fieldTypes[static_cast<std::size_t>(f)])) {
        if (!rows.GetText(static_cast<int>(f), text))
          text = {};
        texts[static_cast<std::size_t>(c - 1)].assign(text);
      } else {
        texts[static_cast<std::size_t>(c - 1)] = GridText(rows.Get(static_cast<int>(f)));
      }
      // The views point into `texts`, which must keep the characters until AppendRow has run. They
      // are taken anew for each row because an assignment can move a string's buffer.
      views[static_cast<std::size_t>(c - 1)] = texts[static_cast<std::size_t>(c - 1)];
    }
    cells.AppendRow(views);
    ++r;
    // Notes count rows from 1, so `r` has to be raised before they are set.
    for (long c = 1; c <= shown; ++c)
      cells.SetNote(r, c, CellNote::Ok);
    if (progress && r % interval == 0)
      progress->Percent(static_cast<double>(r) / static_cast<double>(records) * 100.0);
  }
  rows.Close();
  // The blank row is not counted: the result is still 0 for an empty selection.
  if (cells.DataRowCount() == 0)
    cells.SetDataRowCount(1);
  if (progress)
    progress->Percent(100);
  return r;
}

void UpdateRecordSet(const DataEditorCells &cells, const std::string &table, dao::Database &db,
                     const std::vector<long> &primaryDataColumn, const GridFields &fields,
                     const ContaminantOfRows *contaminant, EditorProgress *status,
                     const std::vector<std::int64_t> *keys) {
  if (status)
    status->Status("Updating records...");
  const long rows = cells.DataRowCount();
  const long interval = modDatabaseOperations::ProgressInterval(static_cast<double>(rows));
  db.TableDefs().Refresh();
  const dao::TableDef &def = db.TableDefs(table);
  // Turns a role's column, counted from 1 in the table's field order, into a field index: column 3
  // gives field 2. A role that is absent or not assigned gives -1.
  auto roleField = [&](int role) -> long {
    const long column = role < static_cast<int>(primaryDataColumn.size())
                            ? primaryDataColumn[static_cast<std::size_t>(role)]
                            : -1;
    return column < 1 ? -1 : column - 1;
  };
  const long nameField = roleField(modDatabaseOperations::kRoleName);
  const long casField = roleField(modDatabaseOperations::kRoleCAS);
  const long mediaField = roleField(modDatabaseOperations::kRoleMedia);

  // The fields every new row gives, each with where its value comes from: a grid column
  // (above 0) or the contaminant.
  std::vector<std::string> names;
  // The three lists run in parallel, one entry per written field. Negative codes cannot collide
  // with grid columns, and each code needs its case in the row loop, where the default branch
  // takes the source for a grid column.
  std::vector<long> source; // grid column, or -1 name, -2 number, -3 included, -4 CAS, -5 medium, -6 single,
                            // -7 key
  std::vector<const dao::Field *> targets;
  auto give = [&](long field, long from) {
    names.push_back(fields.fieldNames.at(static_cast<std::size_t>(field)));
    targets.push_back(&def.Fields()[static_cast<int>(field)]);
    source.push_back(from);
  };
  // Raises before the transaction starts, so a table lacking a required field is left alone.
  auto fieldNamed = [&](const char *name) -> long {
    const int f = def.Fields().IndexOf(name);
    if (f < 0)
      vbrt::Raise(3265, std::string("Item not found in this collection: the table has no field ") + name);
    return f;
  };
  if (contaminant) {
    if (nameField >= 0)
      give(nameField, -1);
    give(fieldNamed(kChemicalIdField), -2);
    give(fieldNamed(kIncludedField), -3);
    // Every row is a single sample until the duplicate search that follows the move back
    // numbers the groups: the retrievals take single samples by their number 0, and a row
    // without one would be left out of every picture.
    const int duplicates = def.Fields().IndexOf(kDuplicateField);
    if (duplicates >= 0 && fields.fieldToColumn.at(static_cast<std::size_t>(duplicates)) == 0)
      give(duplicates, -6);
    if (casField >= 0)
      give(casField, -4);
    if (mediaField >= 0)
      give(mediaField, -5);
  }
  for (long c = 1; c < static_cast<long>(fields.columnToField.size()); ++c) {
    const long f = fields.columnToField[static_cast<std::size_t>(c)];
    // These fields were already given from the contaminant; taking them from the grid as well
    // would name them twice in the append.
    if (contaminant && (f == nameField || f == casField || f == mediaField))
      continue;
    give(f, c);
  }
  if (keys) {
    // Keys are matched to rows by position alone, so a differing count would attach them to the
    // wrong rows.
    if (static_cast<long>(keys->size()) != rows)
      vbrt::Raise(5, "Invalid procedure call: the grid holds " + std::to_string(rows) + " rows and " +
                         std::to_string(keys->size()) + " keys were given");
    // A table without the key numbers nothing; a key shown in the grid is written from it.
    const long key = def.Fields().IndexOf(kKeyField);
    if (key >= 0 && fields.fieldToColumn.at(static_cast<std::size_t>(key)) == 0)
      give(key, -7);
  }

  // From here until Commit the deletion and the new rows belong together; an error raised by
  // FieldValue or the append leaves the function before Commit is reached.
  kova::DatabaseTransaction transaction;
  if (contaminant)
    db.Execute("DELETE FROM " + BracketName(table) + " WHERE ChemicalID = ?", {dao::Value(contaminant->chemicalId)});
  else
    db.Execute("DELETE FROM " + BracketName(table));
  dao::TableAppender appender(db, table, names);
  std::vector<dao::Value> values(names.size());
  for (long i = 1; i <= rows; ++i) {
    for (std::size_t k = 0; k < names.size(); ++k) {
      switch (source[k]) {
      case -1:
        values[k] = dao::Value(contaminant->name);
        break;
      case -2:
        values[k] = dao::Value(contaminant->chemicalId);
        break;
      case -3:
        // -1 is how the database engine represents True.
        values[k] = dao::Value(-1L);
        break;
      case -4:
        values[k] = FieldValue(contaminant->casNumber, *targets[k], i);
        break;
      case -5:
        values[k] = FieldValue(contaminant->mediaName, *targets[k], i);
        break;
      case -6:
        values[k] = dao::Value(0L);
        break;
      case -7:
        // A Null key lets the table number the row itself. `keys` starts at 0 while `i` starts at
        // 1.
        values[k] = (*keys)[static_cast<std::size_t>(i - 1)] == 0
                        ? dao::Value()
                        : dao::Value((*keys)[static_cast<std::size_t>(i - 1)]);
        break;
      default:
        // Value counts rows and columns from 0, unlike SetNote: row 1, column 1 of the grid is
        // read as (0, 0).
        values[k] = FieldValue(cells.Value(i - 1, source[k] - 1), *targets[k], i);
      }
    }
    appender.Append(values);
    if (status && i % interval == 0)
      status->Status("Updating " +
                     modDatabaseOperations::PercentText(static_cast<double>(i) / static_cast<double>(rows) * 100.0) +
                     "%");
  }
  // The appender is finished before the commit, so that the transaction covers its last rows.
  appender.Close();
  transaction.Commit();
  if (status)
    status->Status("Finished.");
}

} // namespace dataeditor
