/*
 * Writes a block grid as text, a directive header followed by one line per block. Both public
 * functions call WriteGrid, which differs between them only in the level items. It checks the
 * grid, opens the file, builds lines in the file object's buffer and ends with Commit; each step
 * that fails returns false.
 */
#include "platform/gridconvert/EarthVisionGrid.h"

#include <cmath>
#include <span>

#include "platform/gridconvert/NumberText.h"
#include "platform/gridconvert/ReplacingTextFile.h"

namespace gridconvert {

namespace {
void Append(std::string &line, double value) {
  AppendGeneralNumber(line, value);
}

void AppendWhole(std::string &line, long value) {
  line += std::to_string(value);
}

bool WriteGrid(const IdwGrid &grid, const std::filesystem::path &path, bool threeD, std::string &error) {
  if (!GridCanBeConverted(grid, error))
    return false;
  ReplacingTextFile file(path);
  if (!file.IsOpen(error))
    return false;
  // Nodes sit at block centres, half a block inside the edges: from 0 to 50 with blocks of 10, x
  // runs from 5 to 45.
  const double xFirst = grid.xBegin + grid.xSize / 2, yFirst = grid.yBegin + grid.ySize / 2;
  const double xLast = grid.xEnd - grid.xSize / 2, yLast = grid.yEnd - grid.ySize / 2;
  const double level = (grid.zMinimum + grid.zMaximum) / 2;
  std::string &line = file.Buffer();
  file.AppendLine("# Type: scattered data");
  file.AppendLine("# Version: 6");
  file.AppendLine("# Format: free");
  const char *const fields2D[] = {"x", "y", "z", "column", "row"};
  const char *const fields3D[] = {"x", "y", "z", "value", "column", "row", "level"};
  int number = 0;
  // The spans give the two arrays, of 5 and 7 names, a common type. In 2D the field z carries the
  // block's value; in 3D it is the level and value has its own field.
  for (const char *name :
       threeD ? std::span<const char *const>(fields3D) : std::span<const char *const>(fields2D))
    file.AppendLine("# Field: " + std::to_string(++number) + " " + name);
  line += "# Grid_size: " + std::to_string(grid.nx) + " x " + std::to_string(grid.ny);
  if (threeD)
    line += " x 1";
  file.EndLine();
  line += "# Grid_space: ";
  for (double v : {xFirst, xLast, yFirst, yLast}) {
    // The label ends in a blank, so the first number gets no comma before it and the later ones
    // do.
    if (line.back() != ' ')
      line += ',';
    Append(line, v);
  }
  if (threeD) {
    // First and last level are the same, as there is just one.
    for (int k = 0; k < 2; ++k) {
      line += ',';
      Append(line, level);
    }
  }
  file.EndLine();
  line += "# Null_value: ";
  Append(line, kEarthVisionNull);
  file.EndLine();
  file.AppendLine("# End:");
  for (long row = 0; row < grid.ny; ++row) {
    for (long column = 0; column < grid.nx; ++column) {
      // Values lie row by row: with nx = 4, row 1 and column 2 give index 6.
      const double value = grid.values[row * grid.nx + column];
      // Multiplying from the first centre avoids the rounding error a running sum would build up.
      Append(line, xFirst + column * grid.xSize);
      line += ' ';
      Append(line, yFirst + row * grid.ySize);
      line += ' ';
      if (threeD) {
        Append(line, level);
        line += ' ';
      }
      // An exact comparison, so just the marker value itself becomes the null value.
      Append(line, value == kUnestimated ? kEarthVisionNull : value);
      line += ' ';
      AppendWhole(line, column + 1);
      line += ' ';
      AppendWhole(line, row + 1);
      if (threeD)
        line += " 1";
      file.EndLine();
    }
  }
  return file.Commit(error);
}
} // namespace

bool WriteEarthVision2DGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error) {
  return WriteGrid(grid, path, false, error);
}

bool WriteEarthVision3DGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error) {
  return WriteGrid(grid, path, true, error);
}

} // namespace gridconvert
