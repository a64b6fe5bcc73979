#pragma once
// The value class painted on every block of a Geobayesian prior: one 32-bit class number
// per block of every layer of the prior's block grid, -999 for a block without class.
// Blocks are numbered in the program-wide block order, from 1: columns (west to east)
// fastest, then rows (south to north), then layers, so block (layer, row, column) is
// (layer - 1) * nx * ny + (row - 1) * nx + column, the row its stored table gives it.
#include <vector>

// nx * ny * layers, 0 when a count is not above 0; raises 7 when the grid has more blocks
// than a project can hold.
long PriorBlockCount(long columns, long rows, long layers);

class PriorClassGrid {
public:
  static constexpr long kNoClass = -999;

  PriorClassGrid() = default;
  // Every block holds `value` (PriorBlockCount blocks).
  PriorClassGrid(long columns, long rows, long layers, long value = kNoClass);
  // Takes the blocks in block order (entry 0 unused); a list of another length raises 9.
  PriorClassGrid(long columns, long rows, long layers, std::vector<long> blocks);

  long Columns() const { return mColumns; }
  long Rows() const { return mRows; }
  long Layers() const { return mLayers; }
  long NumberOfBlocks() const { return static_cast<long>(mBlocks.size()) - 1; }

  bool Contains(long layer, long row, long column) const;
  long FlatIndex(long layer, long row, long column) const {
    return mColumns * mRows * (layer - 1) + mColumns * (row - 1) + column;
  }
  // A block outside the grid raises 9.
  long Class(long layer, long row, long column) const;
  void SetClass(long layer, long row, long column, long value);

  // The nx * ny classes of one layer, row by row from the south; a layer outside the grid
  // raises 9.
  long *LayerBlocks(long layer);
  const long *LayerBlocks(long layer) const;
  // All blocks in block order, entry 0 unused (the stored tables' order).
  const std::vector<long> &Blocks() const { return mBlocks; }

  bool operator==(const PriorClassGrid &other) const = default;

private:
  long mColumns = 0;
  long mRows = 0;
  long mLayers = 0;
  std::vector<long> mBlocks = std::vector<long>(1, 0L);
};
