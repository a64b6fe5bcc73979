#pragma once
// Earth Vision ASCII grids made from a layer's block grid: a "#" directive header and one
// node per line at the block centres. The 2D grid's lines are "x y z column row"; the 3D
// grid has one level at the middle of the layer and lines "x y z value column row level".
// Unestimated blocks take the Null_value 1E+30. Blocks are numbered from 1, rows from the
// south.
#include <filesystem>
#include <string>

#include "platform/gridconvert/IdwGrid.h"

namespace gridconvert {

// The null value of the Earth Vision grids.
constexpr double kEarthVisionNull = 1e30;

bool WriteEarthVision2DGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error);
bool WriteEarthVision3DGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error);

} // namespace gridconvert
