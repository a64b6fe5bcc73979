/*
 * Stores the editor's cell texts in one string per column, with an offset and length for each row,
 * and keeps the check state of each cell in one byte of a row-by-row array. Replaced or removed
 * texts leave dead bytes behind, which are counted and squeezed out when a later write finds too
 * many of them. Texts are addressed from 0 and states from 1. Each change of the row count must
 * resize the places of every column, the state array and mRows together, since the index
 * arithmetic relies on their agreement.
 */
#include "main/data/DataEditorCells.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <limits>

namespace dataeditor {

namespace {

constexpr std::uint8_t kNoteBits = 0x03;
constexpr std::uint8_t kBackgroundBits = 0x0C;
constexpr int kBackgroundShift = 2;
constexpr int kCodeShift = 4;

[[noreturn]] void OutOfRange() {
  vbrt::Raise(9, "Subscript out of range");
}

} // namespace

void DataEditorCells::Column::Put(std::size_t row, std::string_view text) {
  if (!store.empty() && text.data() >= store.data() && text.data() < store.data() + store.size()) {
    // A text of this very store would move under its own feet when the store grows.
    const std::string copy(text);
    // The copy lies outside the store, so this second call takes the normal path and the recursion
    // ends there.
    Put(row, copy);
    return;
  }
  Place &place = places[row];
  // Writing "abc" over a 5-byte text keeps the offset, sets the length to 3 and adds 2 unused
  // bytes. Those 2 bytes are not offered again: a later 4-byte text goes to the end of the store.
  // An empty text always fits here.
  if (text.size() <= place.length) {
    // A text no longer than the one it replaces takes its place.
    unused += place.length - text.size();
    text.copy(store.data() + place.offset, text.size());
    place.length = static_cast<std::uint32_t>(text.size());
    return;
  }
  unused += place.length;
  // Offsets and lengths are 32-bit, so a column's store must stay within 4,294,967,295 bytes.
  // Packing is tried before the write is refused with error 7.
  if (store.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
    Pack();
  if (store.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
    vbrt::Raise(7, "Out of memory");
  place.offset = static_cast<std::uint32_t>(store.size());
  place.length = static_cast<std::uint32_t>(text.size());
  store.append(text);
  // Both limits must be passed, which keeps small stores from being packed over and over. With a
  // store of 3,000,000 bytes, 1,600,000 unused ones trigger a pack and 1,400,000 do not.
  if (unused > (1u << 20) && unused > store.size() / 2)
    Pack();
}

// Copies the live texts in row order into a new string and points each place at its new offset.
// Views handed out by Value for this column are invalid afterwards.
void DataEditorCells::Column::Pack() {
  std::string packed;
  packed.reserve(store.size() - unused);
  for (Place &place : places) {
    const auto offset = static_cast<std::uint32_t>(packed.size());
    packed.append(store, place.offset, place.length);
    place.offset = offset;
  }
  store.swap(packed);
  unused = 0;
}

void DataEditorCells::Reset(long rows, long cols) {
  // With mRows at 0 and the state emptied, SetDataRowCount sees only growth and fills every state
  // byte with 0. The columns must exist by then, as their number sizes the state array.
  mRows = 0;
  mColumns.assign(static_cast<std::size_t>(std::max(0L, cols)), Column{});
  mState.clear();
  SetDataRowCount(rows);
}

void DataEditorCells::SetDataRowCount(long rows) {
  rows = std::max(0L, rows);
  for (Column &column : mColumns) {
    // The bytes of dropped rows stay in the store and are only counted; a later Put decides
    // whether to pack.
    if (rows < mRows)
      for (std::size_t r = static_cast<std::size_t>(rows); r < column.places.size(); ++r)
        column.unused += column.places[r].length;
    column.places.resize(static_cast<std::size_t>(rows));
  }
  // Rows lie one after another, so resizing at the end leaves the states of the remaining rows in
  // place. A new byte of 0 means no note, normal background and code 0.
  mState.resize(static_cast<std::size_t>(rows) * mColumns.size(), 0);
  mRows = rows;
}

void DataEditorCells::Reserve(long rows, std::size_t bytesPerCell) {
  for (Column &column : mColumns) {
    column.places.reserve(static_cast<std::size_t>(rows));
    column.store.reserve(static_cast<std::size_t>(rows) * bytesPerCell);
  }
  mState.reserve(static_cast<std::size_t>(rows) * mColumns.size());
}

void DataEditorCells::CheckValueCell(long row, long col) const {
  if (row < 0 || row >= mRows || col < 0 || col >= DataColCount())
    OutOfRange();
}

// The view points into the column's store, so it must be used or copied before that column is
// written again.
std::string_view DataEditorCells::Value(long row, long col) const {
  CheckValueCell(row, col);
  const Column &column = mColumns[static_cast<std::size_t>(col)];
  const Place &place = column.places[static_cast<std::size_t>(row)];
  return std::string_view(column.store).substr(place.offset, place.length);
}

void DataEditorCells::SetValue(long row, long col, std::string_view text) {
  CheckValueCell(row, col);
  mColumns[static_cast<std::size_t>(col)].Put(static_cast<std::size_t>(row), text);
}

void DataEditorCells::AppendRow(const std::vector<std::string_view> &texts) {
  for (std::size_t c = 0; c < mColumns.size(); ++c) {
    Column &column = mColumns[c];
    const std::string_view text = c < texts.size() ? texts[c] : std::string_view();
    if (column.store.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
      vbrt::Raise(7, "Out of memory");
    column.places.push_back(
        Place{static_cast<std::uint32_t>(column.store.size()), static_cast<std::uint32_t>(text.size())});
    column.store.append(text);
  }
  mState.resize(mState.size() + mColumns.size(), 0);
  ++mRows;
}

bool DataEditorCells::RowIsBlank(long row) const {
  for (long c = 0; c < DataColCount(); ++c)
    if (!Value(row, c).empty())
      return false;
  return true;
}

std::size_t DataEditorCells::StateIndex(long row, long col) const {
  if (row < 1 || row > mRows || col < 1 || col > DataColCount())
    OutOfRange();
  // In a grid of 4 columns, cell (3, 2) has the index 2 * 4 + 1 = 9.
  return static_cast<std::size_t>(row - 1) * mColumns.size() + static_cast<std::size_t>(col - 1);
}

CellNote DataEditorCells::Note(long row, long col) const {
  return static_cast<CellNote>(mState[StateIndex(row, col)] & kNoteBits);
}

int DataEditorCells::FailedCode(long row, long col) const {
  return mState[StateIndex(row, col)] >> kCodeShift;
}

void DataEditorCells::SetNote(long row, long col, CellNote note, int failedCode) {
  std::uint8_t &state = mState[StateIndex(row, col)];
  // The code has four bits, hence the clamp to 15, and it is cleared for any other note. A red
  // cell failing with code 5 becomes 0x50 | 0x04 | 0x02 = 0x56.
  const int code = note == CellNote::Failed ? std::clamp(failedCode, 0, 15) : 0;
  state = static_cast<std::uint8_t>((state & kBackgroundBits) | static_cast<std::uint8_t>(note) |
                                    (code << kCodeShift));
}

CellBackground DataEditorCells::Background(long row, long col) const {
  return static_cast<CellBackground>((mState[StateIndex(row, col)] & kBackgroundBits) >> kBackgroundShift);
}

void DataEditorCells::SetBackground(long row, long col, CellBackground background) {
  std::uint8_t &state = mState[StateIndex(row, col)];
  state = static_cast<std::uint8_t>((state & ~kBackgroundBits) |
                                    (static_cast<std::uint8_t>(background) << kBackgroundShift));
}

void DataEditorCells::DeleteRows(std::vector<long> rows) {
  // Marking the rows first makes order and repeats harmless, and each removed text is counted as
  // unused once.
  std::vector<bool> goes(static_cast<std::size_t>(mRows), false);
  for (const long row : rows)
    if (row >= 1 && row <= mRows)
      goes[static_cast<std::size_t>(row - 1)] = true;
  const std::size_t cols = mColumns.size();
  std::size_t kept = 0;
  for (std::size_t r = 0; r < goes.size(); ++r) {
    if (goes[r]) {
      for (Column &column : mColumns)
        column.unused += column.places[r].length;
      continue;
    }
    // Kept rows slide up with their texts' places and their states. Since kept never exceeds r, no
    // row is overwritten before it has been read: deleting rows 2 and 4 of 5 puts rows 1, 3 and 5
    // at the indexes 0, 1 and 2.
    for (Column &column : mColumns)
      column.places[kept] = column.places[r];
    std::copy_n(mState.begin() + static_cast<std::ptrdiff_t>(r * cols), cols,
                mState.begin() + static_cast<std::ptrdiff_t>(kept * cols));
    ++kept;
  }
  for (Column &column : mColumns)
    column.places.resize(kept);
  mState.resize(kept * cols);
  mRows = static_cast<long>(kept);
}

} // namespace dataeditor
