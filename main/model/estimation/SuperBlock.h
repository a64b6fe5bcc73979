#pragma once
// One super block: the square of at most S x S blocks of one layer that one call of an
// estimation library estimates. Entries of the block grid arrays are 1-based and run
// column by column (west to east), row by row (south to north), layer by layer.
#include <memory>

class clslayer;

namespace estimation {

struct SuperBlock {
  long width = 0, height = 0; // in blocks
  double x0 = 0, y0 = 0;      // west and south edge
  long j = 1, k = 1;          // super row (south to north) and super column (west to east), 1-based
  long size = 50;             // S
  long nx = 0, ny = 0;        // blocks of the whole grid
  long layerNumber = 1;
  std::shared_ptr<clslayer> layer;

  // The grid entry of the super block's row r and column q (both 1-based).
  long Index(long r, long q) const {
    return nx * ny * (layerNumber - 1) + nx * ((j - 1) * size + r - 1) + (k - 1) * size + q;
  }
};

// How a layer divides into super blocks: full ones across and up, and the remainders that
// make the partial east column, north row and corner block.
struct SuperBlockDivision {
  long fullX = 0, fullY = 0, remainderX = 0, remainderY = 0;
  long Across() const { return fullX + (remainderX > 0 ? 1 : 0); }
  long Up() const { return fullY + (remainderY > 0 ? 1 : 0); }
  // T, the number of super blocks per layer.
  long Count() const { return Across() * Up(); }
};

} // namespace estimation
