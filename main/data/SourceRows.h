#pragma once
// Rows of a table held side by side in one text buffer, so that a large import is not
// held as one value object per cell: a cell is a slice of the buffer or Null, and a cell
// that is not stored as text (a table from elsewhere) keeps its own value. Rows are
// found by their key.
#include "platform/dao/Value.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dao {
class QueryReader;
}

namespace modDatabaseOperations {

class SourceRows {
public:
  explicit SourceRows(std::size_t width) : mWidth(width) {}

  void Reserve(std::size_t rows);
  // Reads every row of `reader`: the cells in its first `width` columns (as text where
  // `textColumns` says so), the key after them.
  void Read(dao::QueryReader &reader, const std::vector<bool> &textColumns);
  // Indexes the rows read by their keys: by position when the keys are numbers from 1
  // with few gaps (as the import numbers its rows), else through a hash table.
  void IndexKeys();
  // The first cell of the row with this key; null when no row has it.
  const std::size_t *RowOf(long key) const;
  // Cell `c` (0-based) of the row starting at `row`, in a field of the given type.
  dao::Value Typed(std::size_t row, std::size_t c, int fieldType) const;

private:
  static constexpr std::uint32_t kNull = 0xFFFFFFFF, kValue = kNull - 1;
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  // A slice of the text buffer; `size` kNull for Null, kValue for the value at `at`.
  struct Cell {
    std::uint32_t at, size;
  };
  std::size_t mWidth;
  std::string mText;
  std::vector<Cell> mCells;
  std::vector<dao::Value> mValues;
  std::vector<std::pair<long, std::size_t>> mKeys; // key and first cell of each row read
  std::vector<std::size_t> mRowAt;                 // first cell by key, when the keys are dense
  std::unordered_map<long, std::size_t> mRowOfKey; // otherwise
};

} // namespace modDatabaseOperations
