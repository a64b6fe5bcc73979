#pragma once
// The painting window's undo of the last five presses: before every press in painting mode
// the classes of the shown layer are copied into one of five slots, and an undo puts the
// newest copy back into its layer. The slots are sized once when the window opens and
// live as long as it; nothing of them is stored.
#include <array>
#include <vector>

class PriorClassGrid;

class PriorUndoStore {
public:
  static constexpr long kSlots = 5;

  // Slots for layers of nx columns and ny rows, all empty.
  PriorUndoStore(long columns, long rows);

  // Copies the layer's classes into the lowest slot that is not among the four newest
  // copies (the sixth copy drops the oldest); the newest copy comes first.
  void UpdateUndo(long layer, const PriorClassGrid &classes);
  // Puts the newest copy back into its layer and gives that layer; with no copy stored,
  // changes nothing and gives 0.
  long UndoLayer(PriorClassGrid &classes);

  long NumberOfUndos() const { return mNumberOfUndos; }
  // The order of the stored copies, newest first: the slot number at positions 1 to 5, 0
  // where no copy is.
  long Storage(long position) const { return mStorage[static_cast<size_t>(position)]; }
  // The layer whose classes slot 1 to 5 holds (0 for a slot never filled).
  long LayerOfSlot(long slot) const { return mLayerOfSlot[static_cast<size_t>(slot)]; }

private:
  long mColumns;
  long mRows;
  std::array<long, kSlots + 1> mStorage{};
  std::array<long, kSlots + 1> mLayerOfSlot{};
  std::array<std::vector<long>, kSlots + 1> mSlots;
  long mNumberOfUndos = 0;
};
