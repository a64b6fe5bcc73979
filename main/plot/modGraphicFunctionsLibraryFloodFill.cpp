#include "main/plot/modGraphicFunctionsLibrary.h"

#include <utility>

namespace modGraphicFunctionsLibrary {

void FloodFillBlocks(long column, long row, long nx, long ny, long newClass, long oldClass,
                     ClassArray &classes, long layer) {
  if (column < 1 || row < 1 || column > nx || row > ny || newClass == oldClass)
    return;
  auto cell = [&](long c, long r) -> long & {
    return classes[static_cast<size_t>(c)][static_cast<size_t>(r)][static_cast<size_t>(layer)];
  };
  cell(column, row) = newClass;
  // An explicit stack: a layer of 10^6 blocks of one class would overflow a recursive fill.
  std::vector<std::pair<long, long>> pending{{column, row}};
  while (!pending.empty()) {
    const auto [c, r] = pending.back();
    pending.pop_back();
    const std::pair<long, long> neighbours[] = {{c + 1, r}, {c, r - 1}, {c - 1, r}, {c, r + 1}};
    for (const auto &[nc, nr] : neighbours) {
      if (nc < 1 || nr < 1 || nc > nx || nr > ny || cell(nc, nr) != oldClass)
        continue;
      cell(nc, nr) = newClass;
      pending.emplace_back(nc, nr);
    }
  }
}

} // namespace modGraphicFunctionsLibrary
