/*
 * Keeps copies in fixed slots and tracks their age apart from them in mStorage, whose position 1
 * names the newest slot. UpdateUndo and UndoLayer shift only these slot numbers, so older copies
 * are never moved.
 */
#include "main/analysis/PriorUndoStore.h"

#include <algorithm>

#include "main/core/PriorClassGrid.h"

PriorUndoStore::PriorUndoStore(long columns, long rows)
    : mColumns(std::max(columns, 0L)), mRows(std::max(rows, 0L)) {
  for (long s = 1; s <= kSlots; ++s)
    mSlots[static_cast<size_t>(s)].assign(static_cast<size_t>(mColumns * mRows), 0L);
}

void PriorUndoStore::UpdateUndo(long layer, const PriorClassGrid &classes) {
  for (long p = kSlots - 1; p >= 1; --p)
    mStorage[static_cast<size_t>(p + 1)] = mStorage[static_cast<size_t>(p)];
  long slot = 1;
  // The shift leaves at most four slot numbers at positions 2 to 5, so one of slots 1 to 5 is
  // free. With 3, 1, 2 stored there, slot 4 is taken.
  while (std::find(mStorage.begin() + 2, mStorage.end(), slot) != mStorage.end())
    ++slot;
  mStorage[1] = slot;
  mLayerOfSlot[static_cast<size_t>(slot)] = layer;
  const long *from = classes.LayerBlocks(layer);
  const size_t count = static_cast<size_t>(std::min(mColumns * mRows, classes.Columns() * classes.Rows()));
  std::copy(from, from + count, mSlots[static_cast<size_t>(slot)].begin());
  mNumberOfUndos = std::min(mNumberOfUndos + 1, kSlots);
}

long PriorUndoStore::UndoLayer(PriorClassGrid &classes) {
  if (mNumberOfUndos == 0)
    return 0;
  const long slot = mStorage[1];
  const long layer = mLayerOfSlot[static_cast<size_t>(slot)];
  long *to = classes.LayerBlocks(layer);
  const std::vector<long> &copy = mSlots[static_cast<size_t>(slot)];
  const size_t count = std::min(copy.size(), static_cast<size_t>(classes.Columns() * classes.Rows()));
  std::copy(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(count), to);
  for (long p = 2; p <= kSlots; ++p)
    mStorage[static_cast<size_t>(p - 1)] = mStorage[static_cast<size_t>(p)];
  // With five copies the shift leaves position 5 repeating position 4, so it must be cleared.
  mStorage[static_cast<size_t>(mNumberOfUndos)] = 0;
  mNumberOfUndos = std::max(mNumberOfUndos - 1, 0L);
  return layer;
}
