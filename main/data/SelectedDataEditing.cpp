// Editing the samples of the open project: the working table the data editor changes, the
// move of its rows back into "Selected Data", the look-ups of names and CAS numbers within a
// medium.
#include "main/data/DataTableSupport.h"
#include "main/data/SampleText.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <set>

namespace modDataManagerFunctions {

namespace {

using modDatabaseOperations::BracketName;

constexpr const char *kSelectedData = "Selected Data";
constexpr const char *kKeyField = "TableIndexer";
constexpr const char *kDuplicateField = "DuplicateID";

// The fields of a table as a column list of Jet SQL, the key left out when asked.
std::string ColumnList(dao::TableDef &def, bool withKey) {
  std::string list;
  for (const auto &field : def.Fields()) {
    if (!withKey && field->Name() == kKeyField)
      continue;
    list += (list.empty() ? "" : ", ") + BracketName(field->Name());
  }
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
    const std::string columns = ColumnList(selected, true);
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

void ReplaceTableRowsByChemicalID(dao::Database &db, const std::string &permanentTable,
                                  const std::string &temporaryTable, const std::vector<long> &contaminants) {
  // The rows of a contaminant go only together with their replacements.
  projecttables::Transaction transaction;
  const std::set<long> replaced = ContaminantsReplaced(db, temporaryTable, contaminants);
  for (const long id : replaced)
    db.Execute("DELETE FROM " + BracketName(permanentTable) + " WHERE [ChemicalId] = ?", {dao::Value(id)});
  db.TableDefs().Refresh();
  const std::string columns = ColumnList(db.TableDefs(temporaryTable), false);
  db.Execute("INSERT INTO " + BracketName(permanentTable) + " (" + columns + ") SELECT " + columns +
             " FROM " + BracketName(temporaryTable) + " ORDER BY [TableIndexer]");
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
