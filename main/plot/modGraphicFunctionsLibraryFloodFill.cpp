#include "main/plot/modGraphicFunctionsLibrary.h"

#include <algorithm>
#include <utility>

#include "main/core/PriorClassGrid.h"

namespace modGraphicFunctionsLibrary {

void FloodFillBlocks(long column, long row, long nx, long ny, long newClass, long startClass,
                     PriorClassGrid &classes, long layer) {
  // The fill never goes beyond column nx or row ny, nor beyond the grid itself.
  nx = std::min(nx, classes.Columns());
  ny = std::min(ny, classes.Rows());
  if (column < 1 || row < 1 || column > nx || row > ny || newClass == startClass)
    return;
  long *blocks = classes.LayerBlocks(layer);
  const long stride = classes.Columns();
  auto cell = [&](long c, long r) -> long & { return blocks[stride * (r - 1) + (c - 1)]; };
  cell(column, row) = newClass;
  // An explicit stack: a layer of 10^6 blocks of one class would overflow a recursive fill.
  std::vector<std::pair<long, long>> pending{{column, row}};
  while (!pending.empty()) {
    const auto [c, r] = pending.back();
    pending.pop_back();
    const std::pair<long, long> neighbours[] = {{c + 1, r}, {c, r - 1}, {c - 1, r}, {c, r + 1}};
    for (const auto &[nc, nr] : neighbours) {
      if (nc < 1 || nr < 1 || nc > nx || nr > ny || cell(nc, nr) != startClass)
        continue;
      cell(nc, nr) = newClass;
      pending.emplace_back(nc, nr);
    }
  }
}

} // namespace modGraphicFunctionsLibrary
