#pragma once
// The program's own grid file (.idw): the block grid of one layer as the grid conversions
// read it. CR LF text, numbers in the general number text, "," without blanks:
//   "Version","1","2"
//   XSize,YSize,ZThickness
//   Xbegin,Ybegin,ZMinimum
//   XEnd,YEnd,ZMaximum
//   nx,ny,1
//   nx*ny
//   one value per line, rows south to north, columns west to east (-1E+20 unestimated)
//   0
#include <filesystem>
#include <string>
#include <vector>

namespace gridconvert {

// The unestimated block value.
constexpr double kUnestimated = -1e20;

struct IdwGrid {
  double xSize = 0, ySize = 0, zThickness = 0;
  double xBegin = 0, yBegin = 0, zMinimum = 0;
  double xEnd = 0, yEnd = 0, zMaximum = 0;
  long nx = 0, ny = 0;
  // nx * ny values, row by row from the south, each row from the west.
  std::vector<double> values;
};

// Whether the grid has blocks and a finite value for each, as the converted grids need;
// `error` says what is wrong otherwise.
bool GridCanBeConverted(const IdwGrid &grid, std::string &error);

// Writes `grid` to `path` (replacing it only when complete); false with `error` set when the
// file could not be written or a value has no number text.
bool WriteIdwFile(const std::filesystem::path &path, const IdwGrid &grid, std::string &error);
// Reads a grid file; false with `error` set when it cannot be read or is not a grid file.
bool ReadIdwFile(const std::filesystem::path &path, IdwGrid &grid, std::string &error);

} // namespace gridconvert
