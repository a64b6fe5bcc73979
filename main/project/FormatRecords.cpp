#include "main/project/FormatRecords.h"

#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredText.h"
#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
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

// A stored cell holds exactly the text a stream writes.
bool Holds(const dao::Value &cell, const std::string &text) {
  return cell.IsText() && cell.AsString() == text;
}

// The stream's rows in the table that stands as made: only rows that differ are written, and
// rows past the stream's end go, so that the write needs room for what changed alone. The rows
// stored are read once, in key order.
void StoreChangedRows(dao::Database &db, const std::string &table,
                      const std::vector<std::pair<std::string, std::vector<Row>>> &blocks) {
  // Rows numbered beyond the stream go below, whatever number the file gives them: only the
  // stream's own numbers are read.
  long streamRows = 0;
  for (const auto &block : blocks)
    streamRows += static_cast<long>(block.second.size());
  std::vector<std::pair<dao::Value, dao::Value>> stored; // by row number from 1
  {
    dao::QueryReader rows(db,
                          "SELECT [TableIndexer], [Description], [Formats] FROM [" + table +
                              "] WHERE [TableIndexer] >= 1 AND [TableIndexer] <= ? ORDER BY [TableIndexer]",
                          {dao::Value(streamRows)});
    dao::Value key;
    while (rows.Next()) {
      rows.Get(0, key);
      const auto number = static_cast<std::size_t>(key.AsLong());
      if (number > stored.size())
        stored.resize(number);
      rows.Get(1, stored[number - 1].first);
      rows.Get(2, stored[number - 1].second);
    }
  }
  std::shared_ptr<dao::Recordset> rs;
  long rowNumber = 1;
  for (const auto &[key, rows] : blocks)
    for (const Row &row : rows) {
      const std::string description = key + row.label;
      const auto at = static_cast<std::size_t>(rowNumber);
      if (at <= stored.size() && Holds(stored[at - 1].first, description) &&
          Holds(stored[at - 1].second, row.value)) {
        ++rowNumber;
        continue;
      }
      if (!rs)
        rs = OpenKeyed(db, table);
      if (SeekRow(*rs, dao::Value(rowNumber))) {
        rs->Edit();
        rs->Set("Description", description);
        rs->Set("Formats", row.value);
        rs->Update();
        ++rowNumber;
      } else {
        modDatabaseOperations::AddFormatRecord(*rs, description, row.value, rowNumber);
      }
    }
  if (rs)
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
  if (TableStandsAsMade(db, table, StreamFields())) {
    StoreChangedRows(db, table, blocks);
    tx.Commit();
    return;
  }
  MakeKeyedTableAnew(db, table, StreamFields());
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
