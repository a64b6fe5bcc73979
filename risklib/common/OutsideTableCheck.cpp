#include "risklib/common/OutsideTableCheck.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Integrity.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"

namespace outsidetables {

namespace {

const std::string kTableIndexer = "TableIndexer";
const char *const kValueFix = "Write a number there, or leave the cell empty (NULL).";
const char *const kKeyFix = "Number the rows 1, 2, 3 ... in the field TableIndexer, each number once.";

std::string Quoted(const std::string &text) {
  return "\"" + text + "\"";
}

std::string InTable(const Table &table) {
  return "in its table " + Quoted(table.name) + ", ";
}

bool IsSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::string(head, sizeof head) == std::string("SQLite format 3\0", 16);
}

// The rows of a table as the readers see them, in stored order.
struct Rows {
  std::vector<std::string> fields;
  std::vector<std::vector<dao::Value>> values;
  int IndexOf(const std::string &name) const {
    for (size_t i = 0; i < fields.size(); ++i)
      if (dao::TextsEqual(fields[i], name))
        return static_cast<int>(i);
    return -1;
  }
};

Rows ReadRows(dao::Database &database, const std::string &table) {
  Rows rows;
  const auto records = database.OpenRecordset("SELECT * FROM " + plova::Bracketed(table));
  for (int i = 0; i < records->Fields().Count(); ++i)
    rows.fields.push_back(records->Fields(i).Name());
  for (; !records->Eof(); records->MoveNext()) {
    std::vector<dao::Value> row;
    for (int i = 0; i < records->Fields().Count(); ++i)
      row.push_back(records->Fields(i).Value());
    rows.values.push_back(std::move(row));
  }
  records->Close();
  return rows;
}

std::optional<double> NumberOf(const dao::Value &value) {
  if (const std::string *text = value.TextIf()) {
    if (!vbrt::IsNumeric(*text))
      return std::nullopt;
    return vbrt::CDbl(*text);
  }
  const double number = value.AsDouble();
  if (!std::isfinite(number))
    return std::nullopt;
  return number;
}

std::optional<long> WholeNumberOf(const dao::Value &value) {
  const std::optional<double> number = NumberOf(value);
  if (!number || std::floor(*number) != *number || std::fabs(*number) > 2147483647.0)
    return std::nullopt;
  return static_cast<long>(*number);
}

bool IsYesNo(const dao::Value &value) {
  if (const std::string *text = value.TextIf()) {
    try {
      vbrt::CBool(*text);
      return true;
    } catch (const vbrt::RtError &) {
      return false;
    }
  }
  return NumberOf(value).has_value();
}

std::string Shown(const dao::Value &value) {
  if (const std::string *text = value.TextIf())
    return text->empty() ? std::string("an empty text") : Quoted(*text);
  return Quoted(value.AsString());
}

// The words that name stored row r of the table in a message.
std::string RowOf(const Table &table, const Rows &rows, size_t r) {
  std::string key, label;
  if (const int k = rows.IndexOf(kTableIndexer); table.keyed && k >= 0 && !rows.values[r][k].IsNull())
    key = rows.values[r][k].AsString();
  if (const int l = table.labelField.empty() ? -1 : rows.IndexOf(table.labelField);
      l >= 0 && !rows.values[r][l].IsNull())
    label = rows.values[r][l].AsString();
  return RowWords(static_cast<long>(r) + 1, key, label);
}

void CheckKeys(const Source &source, const Table &table, const Rows &rows) {
  const int k = rows.IndexOf(kTableIndexer);
  if (k < 0)
    Refuse(source, InTable(table) + "the field TableIndexer, which numbers the rows 1, 2, 3 ..., is missing",
           kKeyFix);
  std::map<long, size_t> rowOfKey;
  for (size_t r = 0; r < rows.values.size(); ++r) {
    const dao::Value &value = rows.values[r][static_cast<size_t>(k)];
    const std::string row = "row " + std::to_string(r + 1);
    if (value.IsNull())
      Refuse(source, InTable(table) + row + " has no TableIndexer (the cell is empty)", kKeyFix);
    const std::optional<long> key = WholeNumberOf(value);
    if (!key)
      Refuse(source,
             InTable(table) + row + " has the TableIndexer " + Shown(value) + ", which is not a whole number",
             kKeyFix);
    if (*key < 1)
      Refuse(source,
             InTable(table) + row + " has the TableIndexer " + std::to_string(*key) +
                 ", but the rows are numbered from 1",
             kKeyFix);
    if (const auto taken = rowOfKey.find(*key); taken != rowOfKey.end())
      Refuse(source,
             InTable(table) + "rows " + std::to_string(taken->second + 1) + " and " + std::to_string(r + 1) +
                 " both have the TableIndexer " + std::to_string(*key),
             kKeyFix);
    rowOfKey[*key] = r;
  }
  const long n = static_cast<long>(rows.values.size());
  for (long key = 1; key <= std::max(n, table.rows); ++key)
    if (!rowOfKey.count(key)) {
      const std::string detail =
          key > n
              ? "it holds " + std::to_string(n) + " rows, but KOVA reads the rows with TableIndexer 1 to " +
                    std::to_string(table.rows) + ": there is no row " + std::to_string(key)
              : "no row has the TableIndexer " + std::to_string(key) + ", although the numbers run to " +
                    std::to_string(rowOfKey.rbegin()->first);
      Refuse(source, InTable(table) + detail, kKeyFix);
    }
}

void CheckValue(const Source &source, const Table &table, const Rows &rows, size_t r, size_t f,
                Content content) {
  const dao::Value &value = rows.values[r][f];
  if (content == Content::Anything || (value.IsNull() && content != Content::Name))
    return;
  const std::string where = InTable(table) + RowOf(table, rows, r) + ", the field " + Quoted(rows.fields[f]);
  switch (content) {
  case Content::Number:
    if (!NumberOf(value))
      Refuse(source, where + " holds " + Shown(value) + ", which is not a number", kValueFix);
    return;
  case Content::Whole:
    if (!WholeNumberOf(value))
      Refuse(source, where + " holds " + Shown(value) + ", which is not a whole number",
             "Write a whole number there, or leave the cell empty (NULL).");
    return;
  case Content::YesNo:
    if (!IsYesNo(value))
      Refuse(source, where + " holds " + Shown(value) + ", which is neither True nor False",
             "Write True or False (or 1 or 0) there, or leave the cell empty (NULL).");
    return;
  case Content::Name:
    if (value.IsNull() || value.AsString().find_first_not_of(' ') == std::string::npos)
      Refuse(source, where + " is empty", "Give every row its name there.");
    for (size_t earlier = 0; earlier < r; ++earlier)
      if (!rows.values[earlier][f].IsNull() &&
          dao::TextsEqual(rows.values[earlier][f].AsString(), value.AsString()))
        Refuse(source,
               InTable(table) + "rows " + std::to_string(earlier + 1) + " and " + std::to_string(r + 1) +
                   " both have the " + Quoted(rows.fields[f]) + " " + Quoted(value.AsString()),
               "Keep one row per name.");
    return;
  case Content::Anything:
    return;
  }
}

bool Listed(const Table &table, const std::string &field) {
  if (dao::TextsEqual(field, kTableIndexer) || dao::TextsEqual(field, "kovaCasNumbers"))
    return true;
  for (const Field &listed : table.fields)
    if (dao::TextsEqual(listed.name, field))
      return true;
  return false;
}

void CheckContents(const Source &source, const Table &table, const Rows &rows) {
  std::vector<std::pair<size_t, Content>> checked;
  for (const Field &field : table.fields)
    checked.emplace_back(static_cast<size_t>(rows.IndexOf(field.name)), field.content);
  if (table.otherFieldsAreNumbers)
    for (size_t f = 0; f < rows.fields.size(); ++f)
      if (!Listed(table, rows.fields[f]))
        checked.emplace_back(f, Content::Number);
  for (size_t r = 0; r < rows.values.size(); ++r)
    for (const auto &[f, content] : checked)
      CheckValue(source, table, rows, r, f, content);
}

void CheckRowNames(const Source &source, const Table &table, const Rows &rows) {
  const int f = rows.IndexOf(table.nameField);
  for (const std::string &name : table.rowNames) {
    bool found = false;
    for (const auto &row : rows.values)
      found = found || (!row[static_cast<size_t>(f)].IsNull() &&
                        dao::TextsEqual(row[static_cast<size_t>(f)].AsString(), name));
    if (!found)
      Refuse(source, InTable(table) + "no row has the " + Quoted(table.nameField) + " " + Quoted(name),
             "Add that row. " + LayoutFix(source));
  }
}

// The table list must be fresh (TableDefs().Refresh()).
void CheckTable(dao::Database &database, const Source &source, const Table &table) {
  if (!database.TableDefs().Find(table.name))
    Refuse(source, "it has no table " + Quoted(table.name), LayoutFix(source));
  const dao::TableDef &definition = database.TableDefs(table.name);
  for (const Field &field : table.fields) {
    bool present = false;
    for (const auto &f : definition.Fields())
      present = present || dao::TextsEqual(f->Name(), field.name);
    if (!present)
      Refuse(source, "its table " + Quoted(table.name) + " has no field " + Quoted(field.name),
             LayoutFix(source));
  }
  const Rows rows = ReadRows(database, definition.Name());
  if (table.notEmpty && rows.values.empty())
    Refuse(source, "its table " + Quoted(table.name) + " holds no rows",
           "Fill in the table (the example file beside the template shows how).");
  if (table.keyed)
    CheckKeys(source, table, rows);
  CheckContents(source, table, rows);
  if (!table.rowNames.empty())
    CheckRowNames(source, table, rows);
}

// A Single field holds 4.1 as 4.0999999...: read back to the 7 digits it keeps.
double ToSingleDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return std::stod(text);
}

} // namespace

std::string RowWords(long row, const std::string &key, const std::string &label) {
  std::string words = "row " + std::to_string(row);
  if (key.empty() && label.empty())
    return words;
  std::string inside = key.empty() ? std::string() : "TableIndexer " + key;
  if (!label.empty())
    inside += (inside.empty() ? "" : ", ") + Quoted(label);
  return words + " (" + inside + ")";
}

std::string RefusalText(const Source &source, const std::string &detail, const std::string &fix) {
  return "The " + std::string(outsidedb::Of(source.kind).what) + " " + source.path +
         " cannot be used: " + detail + ". " + fix + " Nothing was copied into the project.";
}

void Refuse(const Source &source, const std::string &detail, const std::string &fix) {
  throw Refused(RefusalText(source, detail, fix));
}

std::string LayoutFix(const Source &source) {
  return "The template " + std::string(outsidedb::Of(source.kind).templateFile) + " in " +
         outsidedb::ShippedFolder() +
         " shows the tables and fields KOVA reads, and the help (F1) describes them.";
}

std::shared_ptr<dao::Database> OpenSource(const Source &source) {
  std::shared_ptr<dao::Database> database;
  try {
    database = dao::DBEngine().Workspaces(0).OpenPrivateCopy(source.path);
  } catch (const vbrt::RtError &error) {
    Refuse(source, "it could not be opened as a database (" + error.Description() + ")",
           "Choose the file again, or one of the files KOVA ships: " +
               std::string(outsidedb::WhereTheTemplatesAre(source.kind)));
  }
  if (IsSQLiteFile(source.path))
    if (const std::vector<std::string> problems = dao::QuickCheckFile(source.path); !problems.empty())
      Refuse(source, "SQLite finds the file damaged (" + problems.front() + ")",
             "Repair it with an SQLite tool, or use a copy that is sound.");
  return database;
}

void Check(dao::Database &database, const Source &source, const Table &table) {
  Check(database, source, std::vector<Table>{table});
}

void Check(dao::Database &database, const Source &source, const std::vector<Table> &tables) {
  const Table *current = nullptr;
  try {
    database.TableDefs().Refresh();
    for (const Table &table : tables) {
      current = &table;
      CheckTable(database, source, table);
    }
  } catch (const vbrt::RtError &error) {
    Refuse(source,
           (current ? "its table " + Quoted(current->name) + " could not be read ("
                    : "its tables could not be read (") +
               error.Description() + ")",
           "Repair the file with an SQLite or Access tool, or use a copy that is sound.");
  }
}

VersionReading ReadVersion(dao::Database &database, const std::string &table, const std::string &field) {
  VersionReading reading;
  dao::Value value;
  try {
    database.TableDefs().Refresh();
    if (!database.TableDefs().Find(table)) {
      reading.problem = "it has no table " + Quoted(table);
      return reading;
    }
    const auto records = database.OpenRecordset("SELECT " + (field.empty() ? "*" : plova::Bracketed(field)) +
                                                " FROM " + plova::Bracketed(table));
    if (records->Eof()) {
      reading.problem = "its table " + Quoted(table) + " holds no row";
      return reading;
    }
    records->MoveLast();
    value = records->Fields(0).Value();
    if (records->Fields(0).Type() == dao::dbSingle && !value.IsNull())
      value = dao::Value(ToSingleDigits(value.AsDouble()));
  } catch (const vbrt::RtError &error) {
    reading.problem = "its table " + Quoted(table) + " could not be read (" + error.Description() + ")";
    return reading;
  }
  reading.version = value.IsNull() ? std::nullopt : NumberOf(value);
  if (!reading.version)
    reading.problem = "the version in its table " + Quoted(table) + " is " +
                      (value.IsNull() ? std::string("empty") : Shown(value)) + ", not a number";
  return reading;
}

double CheckVersion(dao::Database &database, const Source &source, const std::string &table, double least,
                    const std::string &field) {
  const VersionReading reading = ReadVersion(database, table, field);
  if (!reading.version)
    Refuse(source, reading.problem, LayoutFix(source));
  if (*reading.version < least)
    Refuse(source,
           "it is of version " + vbrt::GeneralNumber(*reading.version) +
               ", and this version of KOVA needs version " + vbrt::GeneralNumber(least) + " or later",
           "Use a file of a later version. " + LayoutFix(source));
  return *reading.version;
}

} // namespace outsidetables
