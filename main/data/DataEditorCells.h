#pragma once
// The cells of the data editor: the texts of its value array by data row and data column
// from 0, and with each cell the outcome of its last check (cell numbers from 1): no note
// yet, "Cell is ok." or failed, and its background (the grid's own, red while the cell is
// bad, white once a bad cell has been put right). Texts are kept column by column in one
// text store per column, so a million rows of samples take a few bytes a cell beyond their
// texts; the message of a failed cell is not kept, it is the check's message for the cell's
// text and is found again when it is asked for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dataeditor {

enum class CellNote : std::uint8_t { None, Ok, Failed };
enum class CellBackground : std::uint8_t { Normal, Red, White };

class DataEditorCells {
public:
  long DataRowCount() const { return mRows; }
  long DataColCount() const { return static_cast<long>(mColumns.size()); }
  // Every cell empty, without a note, on the grid's own background.
  void Reset(long rows, long cols);
  // Rows added at the bottom are empty and have no note; rows beyond the count go.
  void SetDataRowCount(long rows);
  // Room for `rows` rows of about `bytesPerCell` bytes each, before a load.
  void Reserve(long rows, std::size_t bytesPerCell);

  // The value array (row and column from 0); a cell outside it raises error 9.
  std::string_view Value(long row, long col) const;
  void SetValue(long row, long col, std::string_view text);
  // Appends a row of texts (missing ones empty) without a note; faster than SetValue for a load.
  void AppendRow(const std::vector<std::string_view> &texts);
  // Whether every cell of the value array row holds an empty text.
  bool RowIsBlank(long row) const;

  // The state of the cell at (row, col), both counted from 1; a failed cell keeps the code
  // of the rule it failed (1 to 15).
  CellNote Note(long row, long col) const;
  int FailedCode(long row, long col) const;
  void SetNote(long row, long col, CellNote note, int failedCode = 0);
  CellBackground Background(long row, long col) const;
  void SetBackground(long row, long col, CellBackground background);

  // Removes the data rows with these cell numbers (from 1, any order, repeats allowed); the
  // rows below move up. Rows outside the grid are left out.
  void DeleteRows(std::vector<long> rows);

private:
  // A text's place in its column's store: offset and length.
  struct Place {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Column {
    std::string store;
    std::vector<Place> places;
    std::size_t unused = 0; // bytes of texts replaced since the store was last packed
    void Put(std::size_t row, std::string_view text);
    void Pack();
  };
  std::size_t StateIndex(long row, long col) const;
  void CheckValueCell(long row, long col) const;

  long mRows = 0;
  std::vector<Column> mColumns;
  // Per cell, row by row: the note in bits 0-1, the background in bits 2-3 and the failed
  // rule's code in bits 4-7.
  std::vector<std::uint8_t> mState;
};

} // namespace dataeditor
