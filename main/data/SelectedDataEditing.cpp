// Editing the samples of the open project: the working table the data editor changes, the
// move of its rows back into "Selected Data", the look-ups of names and CAS numbers within a
// medium.
#include "main/data/DataTableSupport.h"
#include "main/data/SampleText.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Appender.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace modDataManagerFunctions {

namespace {

using modDatabaseOperations::BracketName;

constexpr const char *kSelectedData = "Selected Data";
constexpr const char *kKeyField = "TableIndexer";
constexpr const char *kDuplicateField = "DuplicateID";

// The fields of a table as a column list of Jet SQL.
std::string ColumnList(dao::TableDef &def) {
  std::string list;
  for (const auto &field : def.Fields())
    list += (list.empty() ? "" : ", ") + BracketName(field->Name());
  return list;
}

// A new table with the fields of `source`, its key an auto-increment field as in the
// source, so rows the analyst adds in the editor are numbered too.
void CreateTableLike(dao::Database &db, dao::TableDef &source, const std::string &name) {
  auto def = db.CreateTableDef(name);
  for (const auto &field : source.Fields()) {
    if (field->Name() == kKeyField)
      continue;
    auto copy = def->CreateField(field->Name(), field->Type(), field->Size());
    copy->SetAllowZeroLength(field->AllowZeroLength());
    def->Fields().Append(copy);
  }
  modDatabaseOperations::AppendTableIndexer(*def, true);
  db.TableDefs().Append(def);
}

// Whether one of the contaminants at positions 1 to `count` of the medium meets `found`,
// which is given the contaminant's number.
template <class Found>
bool ExistsForMedia(long mediaId, long count, const std::vector<std::vector<long>> &ofMedium, Found found) {
  if (mediaId < 0 || mediaId >= static_cast<long>(ofMedium.size()))
    return false;
  const std::vector<long> &numbers = ofMedium[static_cast<size_t>(mediaId)];
  for (long k = 1; k <= count && k < static_cast<long>(numbers.size()); ++k)
    if (const long c = numbers[static_cast<size_t>(k)]; c >= 0 && found(static_cast<size_t>(c)))
      return true;
  return false;
}

} // namespace

void CopySelectedDataToTemporaryTable(dao::Database &db, long mediaFieldIndex, long numberOfContaminants,
                                      const std::string &mediaShortName, long chemicalId, bool &ok) {
  // The working table is made whole or not at all, so an editor never opens half a copy.
  projecttables::Transaction transaction;
  db.TableDefs().Refresh();
  dao::TableDef &selected = db.TableDefs(kSelectedData);
  modDatabaseOperations::DropTableIfExists(db, kTemporarySelectedData);
  CreateTableLike(db, selected, kTemporarySelectedData);
  if (chemicalId != 0) {
    std::string where;
    dao::Value key;
    if (chemicalId > numberOfContaminants) {
      if (mediaFieldIndex < 0 || mediaFieldIndex >= selected.Fields().Count())
        vbrt::Raise(3265, "The samples have no media column");
      where = BracketName(selected.Fields(static_cast<int>(mediaFieldIndex)).Name()) + " = ?";
      key = dao::Value(mediaShortName);
    } else {
      where = "[ChemicalId] = ?";
      key = dao::Value(chemicalId);
    }
    const std::string columns = ColumnList(selected);
    db.Execute("INSERT INTO " + BracketName(kTemporarySelectedData) + " (" + columns + ") SELECT " + columns +
                   " FROM " + BracketName(kSelectedData) + " WHERE " + where,
               {key});
  }
  transaction.Commit();
  ok = true;
}

namespace {

// The contaminants whose rows a move back replaces: those listed (1-based list) and those that
// still have rows in the working table.
std::set<long> ContaminantsReplaced(dao::Database &db, const std::string &temporaryTable,
                                    const std::vector<long> &contaminants) {
  std::set<long> replaced(contaminants.size() > 1 ? contaminants.begin() + 1 : contaminants.end(),
                          contaminants.end());
  auto present = db.OpenRecordset("SELECT DISTINCT [ChemicalId] FROM " + BracketName(temporaryTable),
                                  dao::dbOpenSnapshot);
  for (; !present->Eof(); present->MoveNext()) {
    const dao::Value id = present->Fields(0).Value();
    if (!id.IsNull())
      replaced.insert(static_cast<long>(id.AsLong()));
  }
  present->Close();
  return replaced;
}

} // namespace

bool EditLeavesTheRowsAsTheyAre(dao::Database &db, const std::string &permanentTable,
                                const std::string &temporaryTable, const std::vector<long> &contaminants) {
  db.TableDefs().Refresh();
  std::string fields;
  for (const auto &field : db.TableDefs(temporaryTable).Fields())
    if (field->Name() != kKeyField && field->Name() != kDuplicateField)
      fields += (fields.empty() ? "" : ", ") + BracketName(field->Name());
  std::string among = "NULL";
  std::vector<dao::Value> ids;
  for (const long id : ContaminantsReplaced(db, temporaryTable, contaminants)) {
    among += ", ?";
    ids.emplace_back(id);
  }
  const std::string order = " ORDER BY [ChemicalId], [" + std::string(kKeyField) + "]";
  dao::QueryReader stored(db,
                          "SELECT " + fields + " FROM " + BracketName(permanentTable) +
                              " WHERE [ChemicalId] IN (" + among + ")" + order,
                          ids);
  dao::QueryReader edited(db, "SELECT " + fields + " FROM " + BracketName(temporaryTable) + order);
  return dao::SameRows(stored, edited);
}

namespace {

// The rows of `sql` (the key, then the compared fields) by key, each as the exact text of its
// values; rows without a key are left out.
std::unordered_map<std::int64_t, std::string> RowsByKey(dao::Database &db, const std::string &sql,
                                                        const std::vector<dao::Value> &params) {
  std::unordered_map<std::int64_t, std::string> rows;
  dao::QueryReader reader(db, sql, params);
  dao::Value value;
  while (reader.Next()) {
    reader.Get(0, value);
    if (value.IsNull())
      continue;
    std::string &text = rows[value.AsLong()];
    for (int column = 1; column < reader.FieldCount(); ++column) {
      reader.Get(column, value);
      dao::AppendExactText(text, value);
    }
  }
  return rows;
}

// What a move back does with the rows, by key: the stored rows that go, those that take the
// values of the working table's row of their key, and the working table's rows that are new.
struct MovePlan {
  std::vector<std::int64_t> deleted;
  std::unordered_set<std::int64_t> changed, added;
};

// The data editor writes each row it shows back under the key it was loaded with and a row the
// analyst added under a key of the working table's own, above every key it copied.
MovePlan PlanTheMove(const std::unordered_map<std::int64_t, std::string> &stored,
                     const std::unordered_map<std::int64_t, std::string> &edited) {
  MovePlan plan;
  for (const auto &[key, values] : stored)
    if (!edited.count(key))
      plan.deleted.push_back(key);
  for (const auto &[key, values] : edited) {
    const auto was = stored.find(key);
    if (was == stored.end())
      plan.added.insert(key);
    else if (was->second != values)
      plan.changed.insert(key);
  }
  std::sort(plan.deleted.begin(), plan.deleted.end());
  return plan;
}

void DeleteRows(dao::Database &db, const std::string &table, const std::vector<std::int64_t> &keys) {
  constexpr std::size_t kAtATime = 200;
  for (std::size_t first = 0; first < keys.size(); first += kAtATime) {
    std::string marks;
    std::vector<dao::Value> values;
    for (std::size_t k = first; k < keys.size() && k < first + kAtATime; ++k) {
      marks += marks.empty() ? "?" : ", ?";
      values.emplace_back(keys[k]);
    }
    db.Execute("DELETE FROM " + BracketName(table) + " WHERE [" + std::string(kKeyField) + "] IN (" + marks +
                   ")",
               values);
  }
}

// The fields of a table but for the key.
std::vector<std::string> FieldsButTheKey(dao::TableDef &def) {
  std::vector<std::string> names;
  for (const auto &field : def.Fields())
    if (field->Name() != kKeyField)
      names.push_back(field->Name());
  return names;
}

// Gives `row` each row of the working table whose key is among `keys`, with the values of
// `fields`, in key order.
template <class Row>
void EachRowOf(dao::Database &db, const std::string &temporaryTable, const std::vector<std::string> &fields,
               const std::unordered_set<std::int64_t> &keys, Row row) {
  if (keys.empty())
    return;
  std::string columns = "[" + std::string(kKeyField) + "]";
  for (const std::string &name : fields)
    columns += ", " + BracketName(name);
  dao::QueryReader reader(db, "SELECT " + columns + " FROM " + BracketName(temporaryTable) + " ORDER BY [" +
                                  std::string(kKeyField) + "]");
  std::vector<dao::Value> values(fields.size());
  dao::Value key;
  while (reader.Next()) {
    reader.Get(0, key);
    if (key.IsNull() || !keys.count(key.AsLong()))
      continue;
    for (std::size_t f = 0; f < fields.size(); ++f)
      reader.Get(static_cast<int>(f + 1), values[f]);
    row(key.AsLong(), values);
  }
}

} // namespace

void ReplaceTableRowsByChemicalID(dao::Database &db, const std::string &permanentTable,
                                  const std::string &temporaryTable, const std::vector<long> &contaminants) {
  // The rows of a contaminant go only together with their replacements.
  projecttables::Transaction transaction;
  db.TableDefs().Refresh();
  const std::vector<std::string> fields = FieldsButTheKey(db.TableDefs(temporaryTable));
  // The duplicate groups are numbered again after the move.
  std::string compared = "[" + std::string(kKeyField) + "]";
  for (const std::string &name : fields)
    if (name != kDuplicateField)
      compared += ", " + BracketName(name);
  std::string among = "NULL";
  std::vector<dao::Value> ids;
  for (const long id : ContaminantsReplaced(db, temporaryTable, contaminants)) {
    among += ", ?";
    ids.emplace_back(id);
  }
  const MovePlan plan =
      PlanTheMove(RowsByKey(db,
                            "SELECT " + compared + " FROM " + BracketName(permanentTable) +
                                " WHERE [ChemicalId] IN (" + among + ")",
                            ids),
                  RowsByKey(db, "SELECT " + compared + " FROM " + BracketName(temporaryTable), {}));
  DeleteRows(db, permanentTable, plan.deleted);
  // A stored row without a key has no row of its key in the working table: its copy there was
  // numbered anew and comes back as a new row.
  db.Execute("DELETE FROM " + BracketName(permanentTable) + " WHERE [" + std::string(kKeyField) +
                 "] IS NULL AND [ChemicalId] IN (" + among + ")",
             ids);
  // A changed row keeps its key and its place among the stored rows; the rows the edit left as
  // they were are not written.
  if (!plan.changed.empty()) {
    auto rows = projecttables::OpenKeyed(db, permanentTable);
    EachRowOf(db, temporaryTable, fields, plan.changed,
              [&](std::int64_t key, const std::vector<dao::Value> &values) {
                projecttables::SeekRowOrRaise(*rows, dao::Value(key));
                rows->Edit();
                for (std::size_t f = 0; f < fields.size(); ++f)
                  rows->Set(fields[f], values[f]);
                rows->Update();
              });
    rows->Close();
  }
  // A new row takes the next key of the samples, in the order the working table holds them.
  dao::TableAppender appended(db, permanentTable, fields);
  EachRowOf(db, temporaryTable, fields, plan.added,
            [&](std::int64_t, const std::vector<dao::Value> &values) { appended.Append(values); });
  appended.Close();
  transaction.Commit();
}

long CountRowsOfContaminant(dao::Database &db, const std::string &table, long chemicalId) {
  auto rs = db.OpenRecordset("SELECT COUNT(*) FROM " + BracketName(table) + " WHERE [ChemicalId] = ?",
                             {dao::Value(chemicalId)}, dao::dbOpenSnapshot);
  const long count = rs->Eof() ? 0 : static_cast<long>(rs->Fields(0).Value().AsLong());
  rs->Close();
  return count;
}

void AssignChemicalIdToNewRows(dao::Database &db, const std::string &table, long chemicalId) {
  db.Execute("UPDATE " + BracketName(table) + " SET [ChemicalId] = ? WHERE [ChemicalId] = 0",
             {dao::Value(chemicalId)});
}

bool NameExistsForMedia(long mediaId, const std::string &name, const std::vector<std::string> &names,
                        long count, const std::vector<std::vector<long>> &ofMedium) {
  return ExistsForMedia(mediaId, count, ofMedium,
                        [&](size_t c) { return c < names.size() && names[c] == name; });
}

bool ContaminantNameExistsForMedia(long mediaId, const std::string &name, const std::string &cas,
                                   const std::vector<std::string> &names,
                                   const std::vector<std::string> &casNumbers, long count,
                                   const std::vector<std::vector<long>> &ofMedium) {
  return ExistsForMedia(mediaId, count, ofMedium, [&](size_t c) {
    return c < names.size() && modDatabaseOperations::AgreementOfContaminants(
                                   names[c], c < casNumbers.size() ? casNumbers[c] : "", name, cas) !=
                                   modDatabaseOperations::ContaminantAgreement::None;
  });
}

bool CasNumberExistsForMedia(long mediaId, const std::string &cas, const std::vector<std::string> &casNumbers,
                             long count, const std::vector<std::vector<long>> &ofMedium) {
  const std::string_view wanted = modDatabaseOperations::WithoutSurroundingBlanks(cas);
  return ExistsForMedia(mediaId, count, ofMedium, [&](size_t c) {
    return c < casNumbers.size() && modDatabaseOperations::WithoutSurroundingBlanks(casNumbers[c]) == wanted;
  });
}

} // namespace modDataManagerFunctions
