#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

namespace {

namespace lib = modGraphicFunctionsLibrary;

lib::ClassArray Layers(long nx, long ny, long nz, long value) {
  return lib::ClassArray(
      static_cast<size_t>(nx + 1),
      std::vector<std::vector<long>>(static_cast<size_t>(ny + 1),
                                     std::vector<long>(static_cast<size_t>(nz + 1), value)));
}

// Rows from north to south as text, one character per block of the layer.
std::vector<std::string> Picture(const lib::ClassArray &a, long nx, long ny, long layer) {
  std::vector<std::string> rows;
  for (long r = ny; r >= 1; --r) {
    std::string row;
    for (long c = 1; c <= nx; ++c)
      row += static_cast<char>('0' +
                               a[static_cast<size_t>(c)][static_cast<size_t>(r)][static_cast<size_t>(layer)]);
    rows.push_back(row);
  }
  return rows;
}

void Draw(lib::ClassArray &a, const std::vector<std::string> &rows, long layer) {
  const long ny = static_cast<long>(rows.size());
  for (long r = ny; r >= 1; --r)
    for (size_t c = 0; c < rows[static_cast<size_t>(ny - r)].size(); ++c)
      a[c + 1][static_cast<size_t>(r)][static_cast<size_t>(layer)] =
          rows[static_cast<size_t>(ny - r)][c] - '0';
}

TEST(FloodFillBlocks, FillsTheEdgeConnectedRegionOfTheOldClassOnOneLayer) {
  lib::ClassArray a = Layers(5, 4, 2, 0);
  const std::vector<std::string> before{"11012", "01011", "11100", "00010"};
  Draw(a, before, 1);
  Draw(a, before, 2);
  lib::FloodFillBlocks(1, 2, 5, 4, 7, 1, a, 1);
  EXPECT_EQ(Picture(a, 5, 4, 1), (std::vector<std::string>{"77012", "07011", "77700", "00010"}));
  EXPECT_EQ(Picture(a, 5, 4, 2), before) << "other layers untouched";
}

TEST(FloodFillBlocks, OutsideStartsAndTheSameClassChangeNothing) {
  lib::ClassArray a = Layers(3, 3, 1, 2);
  const auto before = Picture(a, 3, 3, 1);
  for (auto [c, r] : {std::pair{0L, 1L}, {4L, 1L}, {1L, 0L}, {1L, 4L}})
    lib::FloodFillBlocks(c, r, 3, 3, 5, 2, a, 1);
  lib::FloodFillBlocks(2, 2, 3, 3, 2, 2, a, 1);
  EXPECT_EQ(Picture(a, 3, 3, 1), before);
}

TEST(FloodFillBlocks, AMillionBlocksOfOneClassAreFilledWithoutRecursion) {
  lib::ClassArray a = Layers(1000, 1000, 1, 3);
  lib::FloodFillBlocks(500, 500, 1000, 1000, 4, 3, a, 1);
  long changed = 0;
  for (long c = 1; c <= 1000; ++c)
    for (long r = 1; r <= 1000; ++r)
      changed += a[static_cast<size_t>(c)][static_cast<size_t>(r)][1] == 4;
  EXPECT_EQ(changed, 1000000);
  EXPECT_EQ(a[0][5][1], 3) << "index 0 carries no block";
}

} // namespace
