// The undo of the painting window: five copies at most, undone newest first, each put back
// into the layer it was taken from.
#include "main/analysis/PriorUndoStore.h"

#include <gtest/gtest.h>

#include "main/core/PriorClassGrid.h"

namespace {

// Returns a copy, because the grid's own blocks change with the next press while the recorded
// states must not.
std::vector<long> LayerOf(const PriorClassGrid &classes, long layer) {
  const long *blocks = classes.LayerBlocks(layer);
  return {blocks, blocks + classes.Columns() * classes.Rows()};
}

TEST(PriorUndoStore, FiveUndosAfterSixPressesRestoreTheStatesBeforePressesSixToTwo) {
  PriorClassGrid classes(2, 2, 1, 0);
  PriorUndoStore undo(2, 2);
  std::vector<std::vector<long>> before; // the layer before press k + 1
  for (long press = 1; press <= 6; ++press) {
    before.push_back(LayerOf(classes, 1));
    // The copy has to be taken before the block is painted, otherwise an undo would restore the
    // press itself.
    undo.UpdateUndo(1, classes);
    // Presses 1 to 4 visit the four blocks and presses 5 and 6 return to the first two, so each
    // press changes the layer.
    classes.SetClass(1, 1 + (press - 1) % 2, 1 + (press - 1) / 2 % 2, press);
  }
  EXPECT_EQ(undo.NumberOfUndos(), 5);
  // Five copies are kept, so the one taken before press 1 was dropped by press 6 and the walk back
  // ends at before[1].
  for (long press = 6; press >= 2; --press) {
    EXPECT_EQ(undo.UndoLayer(classes), 1) << press;
    EXPECT_EQ(LayerOf(classes, 1), before[static_cast<size_t>(press - 1)]) << "before press " << press;
  }
  EXPECT_EQ(undo.NumberOfUndos(), 0);
  const auto state = LayerOf(classes, 1);
  EXPECT_EQ(undo.UndoLayer(classes), 0) << "a sixth undo reports no layer";
  EXPECT_EQ(LayerOf(classes, 1), state) << "and changes nothing";
}

TEST(PriorUndoStore, TheSlotOrderFollowsTheRules) {
  PriorClassGrid classes(1, 1, 1, 0);
  PriorUndoStore undo(1, 1);
  // Reads the slot numbers from the newest copy to the oldest; 0 marks a position without a copy.
  const auto order = [&] {
    std::vector<long> numbers;
    for (long p = 1; p <= 5; ++p)
      numbers.push_back(undo.Storage(p));
    return numbers;
  };
  for (int k = 0; k < 5; ++k)
    undo.UpdateUndo(1, classes);
  EXPECT_EQ(order(), (std::vector<long>{5, 4, 3, 2, 1}));
  undo.UpdateUndo(1, classes);
  EXPECT_EQ(order(), (std::vector<long>{1, 5, 4, 3, 2})) << "the sixth copy takes the oldest one's slot";
  undo.UndoLayer(classes);
  undo.UndoLayer(classes);
  // Undoing twice from {1, 5, 4, 3, 2} frees slots 1 and 5 and moves the rest forward, so the next
  // press takes slot 1.
  EXPECT_EQ(order(), (std::vector<long>{4, 3, 2, 0, 0}));
  EXPECT_EQ(undo.NumberOfUndos(), 3);
  undo.UpdateUndo(1, classes);
  EXPECT_EQ(order(), (std::vector<long>{1, 4, 3, 2, 0}))
      << "a new press after undos takes the lowest free slot";
  EXPECT_EQ(undo.NumberOfUndos(), 4);
}

TEST(PriorUndoStore, AnUndoRestoresTheLayerItWasTakenFromAndSaysWhich) {
  PriorClassGrid classes(2, 1, 2, 4);
  PriorUndoStore undo(2, 1);
  undo.UpdateUndo(2, classes);
  classes.SetClass(2, 1, 2, 7);
  classes.SetClass(1, 1, 1, 3); // painted on layer 1 without a copy being taken
  EXPECT_EQ(undo.UndoLayer(classes), 2);
  EXPECT_EQ(LayerOf(classes, 2), (std::vector<long>{4, 4}));
  EXPECT_EQ(LayerOf(classes, 1), (std::vector<long>{3, 4})) << "the shown layer is not touched";
}

} // namespace
