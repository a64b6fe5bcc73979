#pragma once
// Records of the control's type library that the elevation and 2D value grids report.
#include <cstdint>

namespace oxel {

// A maximal run of drawn cells in column order (j fastest), first to last cell.
struct quadIndexRange {
  std::int32_t i_start = 0, j_Start = 0, i_stop = 0, j_Stop = 0;
};

// A cell with one missing corner: 0 (i, j), 1 (i + 1, j), 2 (i, j + 1), 3 (i + 1, j + 1).
struct triangleInfo {
  std::int32_t i = 0, j = 0, shiftFlag = 0;
};

} // namespace oxel
