#pragma once
// The title and axis format tables are streams of text rows ("Description", "Formats",
// running "TableIndexer"), one block of rows per set. These helpers write a stream whole and
// read it back whole, block by block; the block layouts are the two tables' own.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modDatabaseOperations {

// Adds the row (description, formats, rowNumber) and then counts rowNumber on; a refused
// row raises before rowNumber changes.
void AddFormatRecord(dao::Recordset &rs, const std::string &description, const std::string &formats,
                     long &rowNumber);

} // namespace modDatabaseOperations

namespace formatstream {

struct Row {
  std::string label; // the description without the set's key
  std::string value;
};

// Deletes the table and writes it again from the rows, all in one transaction: on any
// failure the previous table stays and the layer's error is raised.
void Rewrite(dao::Database &db, const std::string &table,
             const std::vector<std::pair<std::string, std::vector<Row>>> &blocks);

// One stored block: the set's key and its rows by label.
struct Block {
  std::string key;
  std::map<std::string, std::string> rows;
};

// The blocks of a stored stream in row order. A block starts at a row whose description is
// its value followed by `keyLabel`. Raises 3078 when the table is missing; raises 3021 when
// the running numbers are not 1, 2, 3, ... or rows stand before the first block (a damaged
// stream, which must not load as defaults).
std::vector<Block> ReadBlocks(dao::Database &db, const std::string &table, const std::string &keyLabel);

// Raises 3021 "No current record.".
[[noreturn]] void RaiseNoCurrentRecord();

// The stored value of a row of the block; a block short of the row raises 3021.
const std::string &Need(const Block &block, const std::string &label);

// A picture content's key ("1" to "61"): such a set must have its block in a stored table.
bool IsPictureContentKey(const std::string &key);

// The stored blocks of `table`; false (and no blocks) when the project has no such table.
bool ReadBlocksIfStored(dao::Database &db, const std::string &table, const std::string &keyLabel,
                        std::vector<Block> &blocks);

// Hands each block whose key names a set of `sets` to `fill` with that set; a picture
// content's set left without a block raises 3021 (a damaged stream).
template <class Sets, class Fill> void FillSetsFromBlocks(Sets &sets, const std::vector<Block> &blocks, Fill fill) {
  std::vector<std::string> filled;
  for (const auto &block : blocks) {
    auto set = sets.Item(block.key);
    if (!set)
      continue;
    fill(*set, block);
    filled.push_back(set->Key());
  }
  for (const auto &set : sets)
    if (IsPictureContentKey(set->Key()) && std::find(filled.begin(), filled.end(), set->Key()) == filled.end())
      RaiseNoCurrentRecord();
}

} // namespace formatstream
