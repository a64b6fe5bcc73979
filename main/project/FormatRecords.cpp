#include "main/project/FormatRecords.h"

#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredText.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

void AddFormatRecord(dao::Recordset &rs, const std::string &description, const std::string &formats,
                     long &rowNumber) {
  rs.AddNew();
  rs.Set("Description", description);
  rs.Set("Formats", formats);
  rs.Set("TableIndexer", rowNumber);
  rs.Update();
  ++rowNumber;
}

} // namespace modDatabaseOperations

namespace formatstream {

using namespace projecttables;

namespace {

const std::vector<FieldSpec> &StreamFields() {
  static const std::vector<FieldSpec> fields = {
      {"Description", dao::dbText, true}, {"Formats", dao::dbText, true}, {"TableIndexer", dao::dbLong}};
  return fields;
}

// Whether the stored table is described as a stream is made: its fields as made, in order,
// and its one index the key. Any other table (an older program's, another program's) is made
// anew.
bool StandsAsMade(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  const dao::TableDef *stored = db.TableDefs().Find(table);
  if (!stored || stored->Fields().Count() != static_cast<int>(StreamFields().size()) ||
      stored->Indexes().Count() != 1)
    return false;
  const auto made = db.CreateTableDef(table);
  for (int i = 0; i < stored->Fields().Count(); ++i) {
    const FieldSpec &spec = StreamFields()[static_cast<size_t>(i)];
    const auto field = made->CreateField(spec.name, spec.type);
    if (spec.type == dao::dbText)
      field->SetAllowZeroLength(spec.allowZeroLength);
    const dao::Field &kept = stored->Fields(i);
    if (kept.Name() != field->Name() || kept.Type() != field->Type() || kept.Size() != field->Size() ||
        kept.AllowZeroLength() != field->AllowZeroLength() || kept.Required() != field->Required())
      return false;
  }
  const dao::Index *key = stored->Indexes().Find("TableIndexer");
  return key && key->Primary() && key->Fields().Count() == 1 && key->Fields()[0].Name() == "TableIndexer";
}

// A stored cell holds exactly the text a stream writes.
bool Holds(const dao::Value &cell, const std::string &text) {
  return cell.IsText() && cell.AsString() == text;
}

// The stream's rows in the table that stands as made: only rows that differ are written, and
// rows past the stream's end go, so that the write needs room for what changed alone.
void StoreChangedRows(dao::Database &db, const std::string &table,
                      const std::vector<std::pair<std::string, std::vector<Row>>> &blocks) {
  auto rs = OpenKeyed(db, table);
  long rowNumber = 1;
  for (const auto &[key, rows] : blocks)
    for (const Row &row : rows) {
      const std::string description = key + row.label;
      if (SeekRow(*rs, dao::Value(rowNumber))) {
        if (Holds(rs->Fields("Description").Value(), description) &&
            Holds(rs->Fields("Formats").Value(), row.value)) {
          ++rowNumber;
          continue;
        }
        rs->Edit();
        rs->Set("Description", description);
        rs->Set("Formats", row.value);
        rs->Update();
        ++rowNumber;
      } else {
        modDatabaseOperations::AddFormatRecord(*rs, description, row.value, rowNumber);
      }
    }
  rs->Close();
  db.Execute("DELETE FROM [" + table +
                 "] WHERE [TableIndexer] IS NULL OR [TableIndexer] < 1 OR [TableIndexer] >= ?",
             {dao::Value(rowNumber)});
}

} // namespace

void Rewrite(dao::Database &db, const std::string &table,
             const std::vector<std::pair<std::string, std::vector<Row>>> &blocks) {
  Transaction tx;
  // Dropped and made anew, the table would be copied whole into the undo journal at every
  // write of the settings, for a few changed rows.
  if (StandsAsMade(db, table)) {
    StoreChangedRows(db, table, blocks);
    tx.Commit();
    return;
  }
  DropTableIfExists(db, table);
  CreateKeyedTable(db, table, StreamFields());
  auto rs = OpenKeyed(db, table);
  long rowNumber = 1;
  for (const auto &[key, rows] : blocks)
    for (const Row &row : rows)
      modDatabaseOperations::AddFormatRecord(*rs, key + row.label, row.value, rowNumber);
  rs->Close();
  tx.Commit();
}

std::vector<Block> ReadBlocks(dao::Database &db, const std::string &table, const std::string &keyLabel) {
  auto rs = OpenKeyed(db, table);
  std::vector<Block> blocks;
  long expected = 1;
  for (; !rs->Eof(); rs->MoveNext(), ++expected) {
    if (storedtext::ToLong(rs->Fields("TableIndexer").Value()) != expected)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    const std::string description = storedtext::ToText(rs->Fields("Description").Value());
    const std::string value = storedtext::ToText(rs->Fields("Formats").Value());
    if (description == value + keyLabel) {
      blocks.push_back({value, {}});
      continue;
    }
    if (blocks.empty() || description.compare(0, blocks.back().key.size(), blocks.back().key) != 0)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    blocks.back().rows[description.substr(blocks.back().key.size())] = value;
  }
  rs->Close();
  return blocks;
}

const std::string &Need(const Block &block, const std::string &label) {
  auto it = block.rows.find(label);
  if (it == block.rows.end())
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  return it->second;
}

void RaiseNoCurrentRecord() {
  vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
}

bool ReadBlocksIfStored(dao::Database &db, const std::string &table, const std::string &keyLabel,
                        std::vector<Block> &blocks) {
  blocks.clear();
  try {
    blocks = ReadBlocks(db, table, keyLabel);
  } catch (const vbrt::RtError &e) {
    if (e.Number() != dao::errTableNotFound)
      throw;
    return false;
  }
  return true;
}

bool IsPictureContentKey(const std::string &key) {
  for (long content = 1; content <= 61; ++content)
    if (key == std::to_string(content))
      return true;
  return false;
}

} // namespace formatstream
