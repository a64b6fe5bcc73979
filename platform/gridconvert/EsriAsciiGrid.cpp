#include "platform/gridconvert/EsriAsciiGrid.h"

#include "platform/gridconvert/NumberText.h"
#include "platform/gridconvert/ReplacingTextFile.h"

namespace gridconvert {

namespace {
bool HeaderLine(ReplacingTextFile &file, const char *key, double value) {
  std::string &line = file.Buffer();
  line += key;
  if (!AppendGeneralNumber(line, value))
    return false;
  file.EndLine();
  return true;
}
} // namespace

bool HasSquareCells(double xSize, double ySize) {
  std::string x, y;
  return AppendGeneralNumber(x, xSize) && AppendGeneralNumber(y, ySize) && x == y;
}

bool WriteEsriAsciiGrid(const IdwGrid &grid, const std::filesystem::path &path, std::string &error) {
  if (!GridCanBeConverted(grid, error))
    return false;
  ReplacingTextFile file(path);
  if (!file.IsOpen(error))
    return false;
  bool ok = HeaderLine(file, "ncols        ", double(grid.nx)) &&
            HeaderLine(file, "nrows        ", double(grid.ny)) &&
            HeaderLine(file, "xllcorner    ", grid.xBegin) && HeaderLine(file, "yllcorner    ", grid.yBegin);
  if (HasSquareCells(grid.xSize, grid.ySize))
    ok = ok && HeaderLine(file, "cellsize     ", grid.xSize);
  else
    ok = ok && HeaderLine(file, "dx           ", grid.xSize) && HeaderLine(file, "dy           ", grid.ySize);
  ok = ok && HeaderLine(file, "NODATA_value ", kUnestimated);
  std::string &line = file.Buffer();
  for (long row = grid.ny - 1; ok && row >= 0; --row) {
    const double *values = grid.values.data() + row * grid.nx;
    for (long column = 0; ok && column < grid.nx; ++column) {
      if (column > 0)
        line += ' ';
      ok = AppendGeneralNumber(line, values[column]);
    }
    file.EndLine();
  }
  if (!ok) {
    error = "a value of the grid has no number text";
    return false;
  }
  return file.Commit(error);
}

} // namespace gridconvert
