/*
 * Loads a query's rows into flat buffers and hands single cells back by row key. Read fills the
 * cells and collects the keys, IndexKeys turns those keys into a lookup, and RowOf gives the
 * offset that Typed needs, so the calls must come in that order. A row is known throughout by the
 * offset of its first cell, not by its ordinal: with a width of 3, the second row read starts at
 * 3.
 */
#include "main/data/SourceRows.h"

#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Reader.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <string_view>

namespace modDatabaseOperations {

void SourceRows::Reserve(std::size_t rows) {
  mCells.reserve(rows * mWidth);
  mKeys.reserve(rows);
  mText.reserve(rows * mWidth * 8);
}

void SourceRows::Read(dao::QueryReader &reader, const std::vector<bool> &textColumns) {
  std::string_view text;
  while (reader.Next()) {
    mKeys.emplace_back(static_cast<long>(reader.Get(static_cast<int>(mWidth)).AsLong()), mCells.size());
    for (std::size_t c = 0; c < mWidth; ++c) {
      const int column = static_cast<int>(c);
      if (!textColumns[c]) {
        dao::Value value = reader.Get(column);
        mCells.push_back({static_cast<std::uint32_t>(mValues.size()), value.IsNull() ? kNull : kValue});
        mValues.push_back(std::move(value));
      } else if (reader.GetText(column, text)) {
        // Offsets and sizes are held in 32 bits and the two top values are markers, so the buffer
        // must stop short of them; otherwise a long text could pass for Null.
        if (mText.size() + text.size() >= kValue)
          vbrt::Raise(7, "Out of memory");
        mCells.push_back({static_cast<std::uint32_t>(mText.size()), static_cast<std::uint32_t>(text.size())});
        mText.append(text);
      } else {
        mCells.push_back({0, kNull});
      }
    }
  }
}

void SourceRows::IndexKeys() {
  long largest = 0;
  bool dense = true;
  for (const auto &[key, row] : mKeys) {
    // Keys may run to twice the row count plus 16: 100 rows allow keys up to 216. One key below 1
    // or beyond that limit sends all of them to the hash table.
    dense = dense && key >= 1 && static_cast<std::size_t>(key) <= 2 * mKeys.size() + 16;
    largest = std::max(largest, key);
  }
  if (dense) {
    mRowAt.assign(static_cast<std::size_t>(largest) + 1, kNoRow);
    for (const auto &[key, row] : mKeys)
      if (mRowAt[static_cast<std::size_t>(key)] == kNoRow) // the first row of a key is the one found
        mRowAt[static_cast<std::size_t>(key)] = row;
  } else {
    for (const auto &[key, row] : mKeys)
      mRowOfKey.emplace(key, row);
  }
  mKeys = {};
}

const std::size_t *SourceRows::RowOf(long key) const {
  if (!mRowAt.empty()) {
    if (key < 0 || static_cast<std::size_t>(key) >= mRowAt.size() ||
        mRowAt[static_cast<std::size_t>(key)] == kNoRow)
      return nullptr;
    return &mRowAt[static_cast<std::size_t>(key)];
  }
  auto found = mRowOfKey.find(key);
  return found == mRowOfKey.end() ? nullptr : &found->second;
}

dao::Value SourceRows::Typed(std::size_t row, std::size_t c, int fieldType) const {
  const Cell &cell = mCells[row + c];
  if (cell.size == kNull)
    return {};
  if (cell.size == kValue)
    return TypedSampleValue(mValues[cell.at], fieldType);
  return TypedSampleText(std::string_view(mText).substr(cell.at, cell.size), fieldType);
}

} // namespace modDatabaseOperations
