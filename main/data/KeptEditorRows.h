#pragma once
// The rows the analyst gave the Data Editor while the work around it could not store them (a
// full disk refused the move into the samples, or the import that the editor was part of):
// kept in memory with the rows the editor was opened over, so that the editor, opened again
// over those same rows, shows the analyst's rows instead, and a Submit once there is room
// stores them once. Rows opened over anything else are never put back: the project has changed
// since, and what the analyst typed no longer applies as it stands.
#include "platform/dao/Value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace dataeditor {

// Every row of a table, each as its fields' values in the table's field order, ordered by the
// table's key (TableIndexer) where it has one.
struct TableRows {
  std::vector<std::string> fields;
  std::vector<std::vector<dao::Value>> rows;
  bool operator==(const TableRows &) const = default;
};

TableRows RowsOfTable(dao::Database &db, const std::string &table);
// Replaces every row of `table` by `rows` (the key values included), in one transaction.
void PutRowsIntoTable(dao::Database &db, const std::string &table, const TableRows &rows);

// What is kept of one editor: the rows it was opened over, the rows it gave, and the CAS numbers
// it gave (one per contaminant shown, from 1; empty for an editor without them).
struct KeptEdit {
  TableRows opened;
  TableRows submitted;
  std::vector<std::string> casNumbers;
};

// The kept rows of the editors, one entry per place (a text that names the command, the
// project and what the editor shows).
class KeptEditorRows {
public:
  void Keep(const std::string &place, KeptEdit edit);
  bool Holds(const std::string &place) const;
  // What is kept for `place` when the editor is opened over `opened` again; none otherwise (what
  // is kept stays kept then).
  std::optional<KeptEdit> For(const std::string &place, const TableRows &opened) const;
  void Drop(const std::string &place);
  // The place of the rows the editor of the import running now gave; empty when its editor gave
  // none (not opened, or cancelled).
  void SetRunningImport(const std::string &place);
  const std::string &RunningImport() const { return mRunningImport; }

private:
  std::map<std::string, KeptEdit> mKept;
  std::string mRunningImport;
};

// The program's one store of kept rows.
KeptEditorRows &RowsKeptFromRefusedWrites();

// The place of the corrections made in the editor of an import over its table `table`: kept
// from the Submit until the import is stored.
std::string ImportCorrectionsPlace(const std::string &table);
// What the analyst is told of the corrections the editor of the running import over `table`
// gave, when its storing failed (empty when it gave none).
std::string KeptImportCorrectionsWords(const std::string &table);
// The running import over `table` is stored: the corrections its editor gave are in the
// project, and go; those kept from another import stay for the next import of their rows.
void TheImportIsStored(const std::string &table);

} // namespace dataeditor
