#pragma once
// What the elevation grids and the 2D value grids share: the checks and copy of the host's
// two-dimensional array, and runs of consecutive drawn cells in column order (j fastest).
#include "viewer3d/grid/CElevationGridRecords.h"
#include "viewer3d/util/VariantArray.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace oxel::modGridRuns {

// Raises the illegal set-up parameter error, with `source` and `prefix` before each text,
// for a count below 1 (`xCountText`, `yCountText`) or a zero spacing.
void checkSetup(const char *source, const std::string &prefix, const std::string &xCountText,
                const std::string &yCountText, std::int32_t nx, std::int32_t ny, double xDelta,
                double yDelta);

// Raises the control's errors, with `source`, for an array that is not two-dimensional,
// whose upper bounds are not (nx, ny), or that starts after index 1.
void checkArray(const char *source, const VariantArray &array, std::int32_t nx, std::int32_t ny);
// Elements (1..nx, 1..ny) of the array, (i, j) at (i - 1) + nx (j - 1).
std::vector<double> copyArray(const VariantArray &array, std::int32_t nx, std::int32_t ny);

// The maximal runs of cells (1..cellsX, 1..cellsY) for which `drawn` holds; `skipped` is
// told of every cell that breaks a run or lies outside one.
std::vector<quadIndexRange> findRuns(std::int32_t cellsX, std::int32_t cellsY,
                                     const std::function<bool(std::int32_t, std::int32_t)> &drawn,
                                     const std::function<void(std::int32_t, std::int32_t)> &skipped = {});
// Visits the cells of a run in column order.
void forEachCell(const quadIndexRange &run, std::int32_t cellsY,
                 const std::function<void(std::int32_t, std::int32_t)> &visit);

} // namespace oxel::modGridRuns
