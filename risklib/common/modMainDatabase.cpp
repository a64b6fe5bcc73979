// The library's list helpers over databases: counting a recordset's rows, reading one
// field of a table in another file, flagging fields by name and gathering the distinct
// pairs of two fields of several tables.

#include <algorithm>
#include <map>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modMain.h"

namespace modMain {

namespace {

using plova::Bracketed;

// A pair of values as DISTINCT compares them under the database's text order (Null equal to
// Null, texts without regard to letter case), ordered by the first value, then the second,
// Nulls last.
struct PairKey {
  bool null1, null2;
  std::string text1, text2;
  // The map treats two keys as the same pair when neither is less than the other, so this order
  // also decides what is distinct. The Null flag is compared before the text, which keeps a Null
  // apart from an empty text. For example ("a", Null) comes after ("A", "x"): the first texts
  // compare equal, then the Null puts it last.
  bool operator<(const PairKey &o) const {
    if (null1 != o.null1)
      return null1 < o.null1;
    if (const int first = dao::CompareText(text1, o.text1); first != 0)
      return first < 0;
    if (null2 != o.null2)
      return null2 < o.null2;
    return dao::CompareText(text2, o.text2) < 0;
  }
};

PairKey KeyOf(const dao::Value &a, const dao::Value &b) {
  return {a.IsNull(), b.IsNull(), a.AsString(), b.AsString()};
}

using Pairs = std::map<PairKey, std::pair<dao::Value, dao::Value>>;

// Adds one table's pairs to a map shared by all source tables, so a pair found in several tables
// is kept once.
void GatherPairs(dao::Database &database, const std::string &table, const std::vector<std::string> &fields,
                 Pairs &pairs) {
  plova::CheckNames(database, table, fields);
  const std::shared_ptr<dao::Recordset> rows = database.OpenRecordset(
      "SELECT " + Bracketed(fields[0]) + ", " + Bracketed(fields[1]) + " FROM " + Bracketed(table));
  for (; !rows->Eof(); rows->MoveNext()) {
    const dao::Value a = rows->Fields(0).Value(), b = rows->Fields(1).Value();
    // emplace leaves an existing entry alone. If "Lead" is read before "LEAD" with the same second
    // value, "Lead" stays, so the order of the source tables decides the spelling.
    pairs.emplace(KeyOf(a, b), std::make_pair(a, b));
  }
}

void MakeResultTable(dao::Database &database, const dao::TableDef &first,
                     const std::vector<std::string> &fields, const std::string &name) {
  std::shared_ptr<dao::TableDef> made = database.CreateTableDef(name);
  for (const std::string &field : fields) {
    // Type and size come from the first source table alone, so values gathered from the later
    // tables have to fit them too.
    const dao::Field &source = first.Fields(field);
    std::shared_ptr<dao::Field> copy = made->CreateField(field, source.Type(), source.Size());
    // Set whatever the source field allows, because an empty text is a value of its own among the
    // pairs.
    copy->SetAllowZeroLength(true);
    made->Fields().Append(copy);
  }
  // Appended after the two value fields, which therefore sit at positions 0 and 1, where
  // BuildDistinctValueTable writes them.
  made->Fields().Append(made->CreateField("TableIndexer", dao::dbLong));
  std::shared_ptr<dao::Index> index = made->CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  index->SetPrimary(true);
  index->SetUnique(true);
  made->Indexes().Append(index);
  // The table enters the database only here, with its fields and index already in place.
  database.TableDefs().Append(made);
}

// The engine's description with its number; this message has no title of its own.
void SayReadFailed(const vbrt::RtError &error) {
  plova::Tell({error.Description() + "(" + std::to_string(error.Number()) + ")", false, std::string()});
}

} // namespace

long CountRecords(dao::Recordset &records) {
  // An empty recordset has no first row to move to, so it is answered before the walk.
  if (records.Bof() && records.Eof())
    return 0;
  try {
    long count = 0;
    for (records.MoveFirst(); !records.Eof(); records.MoveNext())
      ++count;
    // Still inside the try: a failure to return to the first row also gives -1, even though the
    // count was finished.
    records.MoveFirst();
    return count;
  } catch (const vbrt::RtError &) {
    return -1;
  }
}

std::vector<std::string> ReadFieldFromDatabase(dao::Database &database, const std::string &table,
                                               const std::string &field, bool &ok) {
  // Stays false until the rows are read and closed, so an error anywhere on the way leaves it
  // false.
  ok = false;
  std::vector<std::string> values;
  try {
    plova::CheckNames(database, table, {field});
    const std::shared_ptr<dao::Recordset> rows =
        database.OpenRecordset("select " + Bracketed(field) + " from " + Bracketed(table));
    // Decided once, before the loop, for the whole column: rows Null, "a", "b" give three empty
    // texts, so the number of rows is still right. The Eof test covers a table without rows, which
    // gives an empty list and ok true.
    const bool firstIsNull = !rows->Eof() && rows->Fields(0).Value().IsNull();
    for (; !rows->Eof(); rows->MoveNext())
      values.push_back(firstIsNull ? std::string() : rows->Fields(0).Value().AsString());
    rows->Close();
    ok = true;
  } catch (const vbrt::RtError &error) {
    SayReadFailed(error);
    // Rows read before the error are dropped, so the caller never gets part of a column.
    values.clear();
  }
  return values;
}

std::vector<std::string> ReadFieldFromDatabaseFile(const std::string &path, const std::string &table,
                                                   const std::string &field, bool &ok) {
  std::shared_ptr<dao::Database> database;
  try {
    // Only the opening is caught here. ReadFieldFromDatabase reports its own errors, so a failure
    // is told once.
    database = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  } catch (const vbrt::RtError &error) {
    ok = false;
    SayReadFailed(error);
    return {};
  }
  return ReadFieldFromDatabase(*database, table, field, ok);
}

std::vector<bool> FlagFieldsInList(const std::vector<std::string> &names, const dao::Recordset &records) {
  std::vector<bool> flags(static_cast<size_t>(records.Fields().Count()), false);
  for (int i = 0; i < records.Fields().Count(); ++i)
    flags[static_cast<size_t>(i)] =
        std::find(names.begin(), names.end(), records.Fields(i).Name()) != names.end();
  return flags;
}

void BuildDistinctValueTable(dao::Database &database, const std::vector<std::string> &sourceTables,
                             const std::vector<std::string> &fields, const std::string &resultTable) {
  // Raised before anything is read or changed. Fields after the second are ignored.
  if (sourceTables.empty() || fields.size() < 2)
    throw vbrt::RtError(9, "Subscript out of range");
  const std::vector<std::string> pairFields = {fields[0], fields[1]};
  Pairs pairs;
  // All reading is done before the old result table is deleted, so a missing source table or field
  // raises while the database is still untouched.
  for (const std::string &table : sourceTables)
    GatherPairs(database, table, pairFields, pairs);
  // Deleting, creating and filling belong to one transaction: if a row fails, the table that stood
  // there before is kept.
  plova::InOneTransaction([&] {
    if (database.TableDefs().Find(resultTable))
      database.TableDefs().Delete(resultTable);
    MakeResultTable(database, database.TableDefs(sourceTables[0]), pairFields, resultTable);
    const std::shared_ptr<dao::Recordset> out = database.OpenRecordset(resultTable, dao::dbOpenTable);
    long number = 1;
    // The map is walked in key order, so the numbers follow the sorted pairs: (b, x), (a, y), (A,
    // Y) are written as 1 = (a, y) and 2 = (b, x).
    for (const auto &[key, pair] : pairs) {
      out->AddNew();
      out->Fields(0).SetValue(pair.first);
      out->Fields(1).SetValue(pair.second);
      out->Fields("TableIndexer").SetValue(dao::Value(number++));
      out->Update();
    }
    out->Close();
  });
}

} // namespace modMain
