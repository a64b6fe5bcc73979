/*
 * Stores a three-dimensional grid of classes in one flat vector with an unused entry 0.
 * PriorBlockCount sets the vector's length in both constructors, and the accessors check their
 * position before FlatIndex turns it into an offset, since FlatIndex itself checks nothing.
 */
#include "main/core/PriorClassGrid.h"

#include "platform/vbrt/RtError.h"

namespace {
// More blocks than this would not fit in the memory of the machines the program runs on.
constexpr long long kMostBlocks = 100'000'000;
} // namespace

long PriorBlockCount(long columns, long rows, long layers) {
  if (columns <= 0 || rows <= 0 || layers <= 0)
    return 0;
  // Widened before multiplying, because long may have only 32 bits and the product could overflow
  // before the limit is tested.
  const long long blocks = static_cast<long long>(columns) * rows * layers;
  if (blocks > kMostBlocks)
    vbrt::Raise(7, "Out of memory");
  return static_cast<long>(blocks);
}

PriorClassGrid::PriorClassGrid(long columns, long rows, long layers, long value)
    : mColumns(columns), mRows(rows), mLayers(layers),
      mBlocks(static_cast<size_t>(PriorBlockCount(columns, rows, layers)) + 1, value) {
  // The defaulted comparison covers entry 0 too, so it holds a fixed 0 instead of the fill value.
  mBlocks[0] = 0;
}

PriorClassGrid::PriorClassGrid(long columns, long rows, long layers, std::vector<long> blocks)
    : mColumns(columns), mRows(rows), mLayers(layers), mBlocks(std::move(blocks)) {
  // A grid of 4 columns, 3 rows and 2 layers needs 25 entries; one with a zero count needs exactly
  // one.
  if (mBlocks.size() != static_cast<size_t>(PriorBlockCount(columns, rows, layers)) + 1)
    vbrt::Raise(9, "Subscript out of range");
}

bool PriorClassGrid::Contains(long layer, long row, long column) const {
  return layer >= 1 && layer <= mLayers && row >= 1 && row <= mRows && column >= 1 && column <= mColumns;
}

long PriorClassGrid::Class(long layer, long row, long column) const {
  if (!Contains(layer, row, column))
    vbrt::Raise(9, "Subscript out of range");
  return mBlocks[static_cast<size_t>(FlatIndex(layer, row, column))];
}

void PriorClassGrid::SetClass(long layer, long row, long column, long value) {
  if (!Contains(layer, row, column))
    vbrt::Raise(9, "Subscript out of range");
  mBlocks[static_cast<size_t>(FlatIndex(layer, row, column))] = value;
}

// In that 4 by 3 by 2 grid layer 2 starts at entry 13 and runs for 12 entries. The pointer goes
// straight into the grid's own storage, so it must not outlive the grid.
long *PriorClassGrid::LayerBlocks(long layer) {
  if (layer < 1 || layer > mLayers)
    vbrt::Raise(9, "Subscript out of range");
  return mBlocks.data() + FlatIndex(layer, 1, 1);
}

const long *PriorClassGrid::LayerBlocks(long layer) const {
  if (layer < 1 || layer > mLayers)
    vbrt::Raise(9, "Subscript out of range");
  return mBlocks.data() + FlatIndex(layer, 1, 1);
}
