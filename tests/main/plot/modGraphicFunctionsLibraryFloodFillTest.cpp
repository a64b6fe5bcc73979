/*
 * Checks FloodFillBlocks on small grids written as text. Draw puts rows of digits into a layer,
 * the fill changes it, and Picture reads it back for comparison. The fill takes the start column
 * and row, the number of columns and rows, the new class, the old class, the grid and the layer.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include "main/core/PriorClassGrid.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Rows from north to south as text, one character per block of the layer.
std::vector<std::string> Picture(const PriorClassGrid &a, long layer) {
  std::vector<std::string> rows;
  // Row 1 is the southernmost, so counting down puts the north on top. Draw uses the same order.
  for (long r = a.Rows(); r >= 1; --r) {
    std::string row;
    for (long c = 1; c <= a.Columns(); ++c)
      row += static_cast<char>('0' + a.Class(layer, r, c));
    rows.push_back(row);
  }
  return rows;
}

// The reverse of Picture; each character is one digit, so classes must lie between 0 and 9.
void Draw(PriorClassGrid &a, const std::vector<std::string> &rows, long layer) {
  const long ny = static_cast<long>(rows.size());
  for (long r = ny; r >= 1; --r)
    for (size_t c = 0; c < rows[static_cast<size_t>(ny - r)].size(); ++c)
      a.SetClass(layer, r, static_cast<long>(c) + 1, rows[static_cast<size_t>(ny - r)][c] - '0');
}

TEST(FloodFillBlocks, FillsTheEdgeConnectedRegionOfTheOldClassOnOneLayer) {
  PriorClassGrid a(5, 4, 2, 0);
  const std::vector<std::string> before{"11012", "01011", "11100", "00010"};
  Draw(a, before, 1);
  Draw(a, before, 2);
  // Starts at column 1 of row 2, the third string. The fill takes 111 there, climbs through column
  // 2 and ends with the 11 at the top left. The ones at column 4 of rows 1 and 3 touch it only at
  // a corner and stay.
  lib::FloodFillBlocks(1, 2, 5, 4, 7, 1, a, 1);
  EXPECT_EQ(Picture(a, 1), (std::vector<std::string>{"77012", "07011", "77700", "00010"}));
  EXPECT_EQ(Picture(a, 2), before) << "other layers untouched";
}

TEST(FloodFillBlocks, OutsideStartsAndTheSameClassChangeNothing) {
  PriorClassGrid a(3, 3, 1, 2);
  const auto before = Picture(a, 1);
  for (auto [c, r] : {std::pair{0L, 1L}, {4L, 1L}, {1L, 0L}, {1L, 4L}})
    lib::FloodFillBlocks(c, r, 3, 3, 5, 2, a, 1);
  // When old and new class are equal, a filled block still looks unfilled, so a fill without this
  // check might not end.
  lib::FloodFillBlocks(2, 2, 3, 3, 2, 2, a, 1);
  EXPECT_EQ(Picture(a, 1), before);
}

TEST(FloodFillBlocks, NeverGoesBeyondTheColumnsAndRowsGiven) {
  PriorClassGrid a(4, 3, 1, 1);
  // The limits 2 x 2 are smaller than the 4 x 3 grid, though every block has the old class.
  lib::FloodFillBlocks(1, 1, 2, 2, 6, 1, a, 1);
  EXPECT_EQ(Picture(a, 1), (std::vector<std::string>{"1111", "6611", "6611"}));
}

TEST(FloodFillBlocks, AMillionBlocksOfOneClassAreFilledWithoutRecursion) {
  PriorClassGrid a(1000, 1000, 1, 3);
  // One call per block could nest up to a million deep and exhaust the stack.
  lib::FloodFillBlocks(500, 500, 1000, 1000, 4, 3, a, 1);
  long changed = 0;
  for (long n = 1; n <= a.NumberOfBlocks(); ++n)
    changed += a.Blocks()[static_cast<size_t>(n)] == 4;
  EXPECT_EQ(changed, 1000000);
  EXPECT_EQ(a.Blocks()[0], 0) << "entry 0 carries no block";
}

} // namespace
