#pragma once
// The ESRI ASCII grid that ArcView and GDAL read: a six-line header (ncols, nrows, the
// lower-left corner, the cell size, NODATA_value) and the rows from the north. Blocks that
// are not square get the "dx"/"dy" lines GDAL writes instead of "cellsize"; the unestimated
// value -1E+20 is the grid's NODATA_value.
#include <filesystem>
#include <string>

#include "platform/gridconvert/IdwGrid.h"

namespace gridconvert {

bool WriteEsriAsciiGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error);

// Whether blocks of these sizes are square as the grid files write their sizes (the same
// number text): the ESRI grid then has one "cellsize"; otherwise it has "dx" and "dy", which
// GDAL reads but most other readers of ESRI ASCII grids refuse, since the format's cells are
// square.
bool HasSquareCells(double xSize, double ySize);

} // namespace gridconvert
