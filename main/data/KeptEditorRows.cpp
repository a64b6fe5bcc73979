/*
 * Copies a table's rows into memory, writes such a copy back, and keeps edits in a map under a
 * place text. An import's edit has to be kept and announced under the same place text, since the
 * message to the analyst and the clean-up after storing both compare the running place with the
 * one built from the table name.
 */
#include "main/data/KeptEditorRows.h"

#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Appender.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"

#include <algorithm>

namespace dataeditor {

namespace {

using modDatabaseOperations::BracketName;

constexpr const char *kKeyField = "TableIndexer";

} // namespace

TableRows RowsOfTable(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  TableRows rows;
  std::string list;
  for (const auto &field : db.TableDefs(table).Fields()) {
    rows.fields.push_back(field->Name());
    list += (list.empty() ? "" : ", ") + BracketName(field->Name());
  }
  // Without a fixed order the same rows could come back in another sequence, and the comparison in
  // For would then take them for different rows.
  const bool keyed = std::find(rows.fields.begin(), rows.fields.end(), kKeyField) != rows.fields.end();
  dao::QueryReader reader(db, "SELECT " + list + " FROM " + BracketName(table) +
                                  (keyed ? std::string(" ORDER BY [") + kKeyField + "]" : std::string()));
  while (reader.Next()) {
    std::vector<dao::Value> row(static_cast<std::size_t>(reader.FieldCount()));
    for (int c = 0; c < reader.FieldCount(); ++c)
      reader.Get(c, row[static_cast<std::size_t>(c)]);
    rows.rows.push_back(std::move(row));
  }
  return rows;
}

void PutRowsIntoTable(dao::Database &db, const std::string &table, const TableRows &rows) {
  projecttables::Transaction transaction;
  db.Execute("DELETE FROM " + BracketName(table));
  {
    dao::TableAppender appender(db, table, rows.fields);
    for (const std::vector<dao::Value> &row : rows.rows)
      appender.Append(row);
    // The appender is closed before the commit, and an exception in the delete or an append skips
    // the commit.
    appender.Close();
  }
  transaction.Commit();
}

void KeptEditorRows::Keep(const std::string &place, KeptEdit edit) {
  mKept[place] = std::move(edit);
}

bool KeptEditorRows::Holds(const std::string &place) const {
  return mKept.count(place) > 0;
}

std::optional<KeptEdit> KeptEditorRows::For(const std::string &place, const TableRows &opened) const {
  const auto kept = mKept.find(place);
  // Equality covers field names, field order, row order and values, so one changed cell or a
  // renamed column yields nothing.
  if (kept == mKept.end() || !(kept->second.opened == opened))
    return std::nullopt;
  return kept->second;
}

void KeptEditorRows::Drop(const std::string &place) {
  mKept.erase(place);
}

void KeptEditorRows::SetRunningImport(const std::string &place) {
  mRunningImport = place;
}

KeptEditorRows &RowsKeptFromRefusedWrites() {
  static KeptEditorRows kept;
  return kept;
}

std::string ImportCorrectionsPlace(const std::string &table) {
  return "import\n" + table;
}

std::string KeptImportCorrectionsWords(const std::string &table) {
  const KeptEditorRows &kept = RowsKeptFromRefusedWrites();
  const std::string place = ImportCorrectionsPlace(table);
  // Both tests matter: an entry left by an earlier import passes Holds, but gives no message
  // unless the running import gave it.
  if (kept.RunningImport() != place || !kept.Holds(place))
    return {};
  return "The corrections you made in the Data Editor are kept: it shows them again when you import the same "
         "file again.";
}

void TheImportIsStored(const std::string &table) {
  KeptEditorRows &kept = RowsKeptFromRefusedWrites();
  const std::string place = ImportCorrectionsPlace(table);
  // The running place is compared before it is cleared below; it is cleared even without a match,
  // so the next import starts with none.
  if (kept.RunningImport() == place)
    kept.Drop(place);
  kept.SetRunningImport({});
}

} // namespace dataeditor
