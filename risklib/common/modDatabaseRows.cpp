// The library's routines over the rows of one table: finding a field, listing a field's
// values, selecting the rows of a list of keys, rewriting one field, storing one value
// through an indexed seek and merging one row by key.

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace modDatabaseRoutines {

namespace {

using plova::Bracketed;

// The engine's own number for an operation that needs a current row, raised here for a key without
// a row and for a list longer than its table.
constexpr long kNoCurrentRecord = 3021;

// The statement text already contains the names when it arrives here, so a caller must repeat in
// `fields` each field name it placed there. The check runs before the statement is opened, and the
// key values travel separately as parameters.
std::shared_ptr<dao::Recordset> QueryWithNames(dao::Database &database, const std::string &table,
                                               const std::vector<std::string> &fields, const std::string &sql,
                                               const std::vector<dao::Value> &keys = {}) {
  plova::CheckNames(database, table, fields);
  return database.OpenRecordset(sql, keys);
}

// The missing field message has no title of its own.
void SayFieldMissing(const std::string &text) {
  plova::Tell({text, false, std::string()});
}

// The shared path of the four Store routines. `messageEnd` closes the missing field message, whose
// ending differs between them.
void StoreValue(const dao::Value &value, dao::Recordset &records, const std::string &indexName,
                const std::string &key, const std::string &field, const std::string &messageEnd) {
  if (FieldIndexInRecordset(records, field) < 0) {
    SayFieldMissing("Could not find field called " + field + " in table of " + records.Name() + messageEnd);
    return;
  }
  // Seek works through the current index, so the index must be chosen first. A failed seek raises
  // nothing by itself and only sets NoMatch, which is why it is tested before the row is edited.
  records.SetIndex(indexName);
  records.Seek("=", dao::Value(key));
  if (records.NoMatch())
    throw vbrt::RtError(kNoCurrentRecord, "No current record.");
  records.Edit();
  records.Fields(field).SetValue(value);
  records.Update();
}

// Leaves the recordset on the first row whose key field reads as the key; false when none
// does. Keys are compared as texts, as the stored tables keep them.
bool MoveToKey(dao::Recordset &records, const std::string &keyField, const std::string &key) {
  // An empty recordset stands at both ends at once, and MoveFirst would raise an error on it.
  if (records.Bof() && records.Eof())
    return false;
  for (records.MoveFirst(); !records.Eof(); records.MoveNext())
    if (records(keyField).AsString() == key)
      return true;
  return false;
}

// Copies every field but the target's own numbering.
void FillFrom(const dao::Recordset &from, dao::Recordset &to) {
  // Fields are paired by position, not by name, so both recordsets need the same field order;
  // SameFields establishes this beforehand. Skipping "TableIndexer" lets an edited row keep its
  // number and an added row receive a new one.
  for (int i = 0; i < from.Fields().Count(); ++i)
    if (to.Fields(i).Name() != "TableIndexer")
      to.Fields(i).SetValue(from.Fields(i).Value());
}

// Relies on two cursors: `selected` still stands on its first row, the only one used, and
// MoveToKey leaves `target` on the row to edit or delete. With duplicate keys in the target, just
// the first match is changed.
void ReplaceRowByKey(dao::Recordset &selected, dao::Recordset &target, const std::string &keyField,
                     const std::string &key) {
  const bool hasRow = !selected.Eof();
  const bool found = MoveToKey(target, keyField, key);
  // Neither side has the row, so there is nothing to merge and no transaction is opened.
  if (!hasRow && !found)
    return;
  plova::InOneTransaction([&] {
    if (!hasRow) {
      target.Delete();
      // Leaves only the lambda; the transaction around it still completes with the deletion.
      return;
    }
    if (found)
      target.Edit();
    else
      target.AddNew();
    FillFrom(selected, target);
    target.Update();
  });
}

// The field count message, or the field name message, when the two tables differ.
bool SameFields(const dao::Recordset &source, const dao::Database &sourceDatabase,
                const dao::Recordset &target, const dao::Database &targetDatabase) {
  const std::string tables = source.Name() + " of " + sourceDatabase.Name() + " and " + target.Name() +
                             " of " + targetDatabase.Name() + " Terminating update.";
  if (source.Fields().Count() != target.Fields().Count()) {
    plova::Inform("Different number of fields for " + tables);
    return false;
  }
  // Names are compared exactly, letter case included, and position by position: fields A, B
  // against B, A count as different even though both tables have the same names.
  for (int i = 0; i < source.Fields().Count(); ++i)
    if (source.Fields(i).Name() != target.Fields(i).Name()) {
      plova::Inform("Inconsistent field names for " + tables);
      return false;
    }
  return true;
}

} // namespace

// The comparison is case-sensitive, and the -1 is what StoreValue and StoreEmptyValue use to
// recognise a missing field.
long FieldIndexInRecordset(const dao::Recordset &records, const std::string &field) {
  for (int i = 0; i < records.Fields().Count(); ++i)
    if (records.Fields(i).Name() == field)
      return i;
  return -1;
}

std::vector<std::string> CollectSelectedIndexes(const std::vector<std::string> &firstNames,
                                                const std::vector<bool> &selected,
                                                const std::vector<std::string> &secondNames,
                                                const std::vector<std::string> &values) {
  std::vector<std::string> collected;
  // `selected` runs parallel to `secondNames`, and `values` to `firstNames`; where lengths differ,
  // the surplus of the longer list is ignored. Example: first names A, B with values 1, 2 and
  // second names B, C, A selected true, true, false give just 2, since C has no match and A is not
  // selected.
  for (size_t j = 0; j < secondNames.size() && j < selected.size(); ++j) {
    if (!selected[j])
      continue;
    for (size_t k = 0; k < firstNames.size() && k < values.size(); ++k)
      if (firstNames[k] == secondNames[j]) {
        collected.push_back(values[k]);
        break;
      }
  }
  return collected;
}

std::vector<std::string> ListFieldValues(dao::Database &database, const std::string &table,
                                         const std::string &field, bool &ok) {
  std::shared_ptr<dao::Recordset> records;
  try {
    // In SQL a comparison with Null is never true, so this one condition drops the Null rows along
    // with the empty ones.
    records = QueryWithNames(database, table, {field},
                             "SELECT " + Bracketed(field) + " FROM " + Bracketed(table) + " WHERE " +
                                 Bracketed(field) + " <> ''");
  } catch (const vbrt::RtError &) {
    plova::Inform("Cannot open " + table + " in " + database.Name() +
                  ".  The ecological risk component may need to be set up (again if necessary).");
    return {""};
  }
  std::vector<std::string> values;
  for (; !records->Eof(); records->MoveNext())
    values.push_back(records->Fields(0).Value().AsString());
  if (values.empty())
    return {""};
  // Reached only with at least one value, so a caller that passes in false can tell a real list
  // from the single empty entry.
  ok = true;
  return values;
}

std::shared_ptr<dao::Recordset> SelectRowsByKeyList(const std::vector<std::string> &keys,
                                                    dao::Database &database, const std::string &table,
                                                    const std::string &keyField, bool &ok) {
  // Stands outside the try block, so this error reaches the caller instead of becoming the row
  // selection message.
  if (keys.empty())
    throw vbrt::RtError(9, "Subscript out of range");
  // This text serves the message only. It shows one parameter mark for each key, not the key
  // values themselves.
  const std::string query =
      "SELECT * FROM [" + table + "] WHERE [" + keyField + "] IN (" + plova::Marks(keys.size()) + ")";
  try {
    return QueryWithNames(database, table, {keyField},
                          "SELECT * FROM " + Bracketed(table) + " WHERE " + Bracketed(keyField) + " IN (" +
                              plova::Marks(keys.size()) + ")",
                          plova::BoundTexts(keys));
  } catch (const vbrt::RtError &error) {
    plova::Inform("There has been an error retrieving data from the source file.  It may be necessary to "
                  "restup the ecological risk assessment.  " +
                  error.Description() + " (" + std::to_string(error.Number()) + ") SQL statement was" +
                  query);
    ok = false;
    return nullptr;
  }
}

void WriteListIntoField(dao::Database &database, const std::string &table, const std::string &field,
                        const std::vector<std::string> &entries) {
  const std::shared_ptr<dao::Recordset> records =
      QueryWithNames(database, table, {field}, "SELECT * FROM " + Bracketed(table));
  // The rows are counted by walking them before anything is written, so a list that is too long is
  // refused before the transaction starts.
  long total = 0;
  for (; !records->Eof(); records->MoveNext())
    ++total;
  // More entries than rows would leave the list cut short: nothing is written.
  if (static_cast<long>(entries.size()) > total)
    throw vbrt::RtError(kNoCurrentRecord, "No current record.");
  plova::InOneTransaction([&] {
    if (total == 0)
      return;
    // The count left the cursor past the last row, so it must return to the start. An empty table
    // has no first row, hence the return above.
    records->MoveFirst();
    for (long j = 0; j < total; ++j, records->MoveNext()) {
      records->Edit();
      // With 2 entries and 4 rows, rows 0 and 1 take the entries and rows 2 and 3 become empty. An
      // empty list therefore blanks the field in the whole table.
      records->Fields(field).SetValue(dao::Value(j < static_cast<long>(entries.size()) ? entries[j] : ""));
      records->Update();
    }
  });
}

void StoreDoubleValue(double value, dao::Recordset &records, const std::string &indexName,
                      const std::string &key, const std::string &field) {
  StoreValue(dao::Value(value), records, indexName, key, field, ". ");
}

void StoreStringValue(const std::string &value, dao::Recordset &records, const std::string &indexName,
                      const std::string &key, const std::string &field) {
  StoreValue(dao::Value(value), records, indexName, key, field, "");
}

void StoreLongValue(long value, dao::Recordset &records, const std::string &indexName, const std::string &key,
                    const std::string &field) {
  StoreValue(dao::Value(value), records, indexName, key, field, "");
}

void StoreEmptyValue(dao::Recordset &records, const std::string &indexName, const std::string &key,
                     const std::string &field) {
  const long position = FieldIndexInRecordset(records, field);
  // A missing field gives position -1 and counts as not text; the Null then goes to StoreValue,
  // which reports the missing field before using the value.
  const bool text = position >= 0 && (records.Fields(static_cast<int>(position)).Type() == dao::dbText ||
                                      records.Fields(static_cast<int>(position)).Type() == dao::dbMemo);
  StoreValue(text ? dao::Value(std::string()) : dao::Value(), records, indexName, key, field, "");
}

void UpdateTableFromSource(dao::Database &sourceDatabase, dao::Recordset &sourceRecords,
                           const std::string &sourceKeyField, const std::string &sourceKey,
                           dao::Database &targetDatabase, dao::Recordset &targetRecords,
                           const std::string &targetKeyField, const std::string &targetKey) {
  // Must come first, because the later copy matches fields by position alone.
  if (!SameFields(sourceRecords, sourceDatabase, targetRecords, targetDatabase))
    return;
  bool selected = true;
  // `sourceRecords` supplies only its field list and table name. The row is read by a fresh query,
  // so the caller's source cursor does not move, whereas the target cursor does.
  const std::shared_ptr<dao::Recordset> rows =
      SelectRowsByKeyList({sourceKey}, sourceDatabase, sourceRecords.Name(), sourceKeyField, selected);
  // A failed query has already shown its message and returned no recordset, so `rows` must not be
  // used. A key that is merely absent gives an empty recordset instead, which leads to deletion of
  // the target row.
  if (!selected)
    return;
  ReplaceRowByKey(*rows, targetRecords, targetKeyField, targetKey);
}

} // namespace modDatabaseRoutines
