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

void Rewrite(dao::Database &db, const std::string &table,
             const std::vector<std::pair<std::string, std::vector<Row>>> &blocks) {
  Transaction tx;
  DropTableIfExists(db, table);
  CreateKeyedTable(
      db, table,
      {{"Description", dao::dbText, true}, {"Formats", dao::dbText, true}, {"TableIndexer", dao::dbLong}});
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
