/*
 * Holds the arithmetic that ties block numbers, grid positions and point arrays together, along
 * with small file name and text helpers. Blocks run along the columns first, then the rows, then
 * the layers, and both BuildGridNodeCoordinates and ConvertGridIndexToColumnRowLayer depend on
 * that order. Coordinate arrays are parallel vectors whose points start at 1 and whose slot 0 is
 * only a filler.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/AnalystMessages.h"
#include "main/model/EstimationLimits.h"
#include "main/model/LayerGeometry.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {
// The number of the last point: an empty vector and one holding only the filler slot both give 0.
long UpperBound(const std::vector<double> &points) {
  return points.empty() ? 0 : static_cast<long>(points.size()) - 1;
}
} // namespace

// A count of zero or less in any direction gives 0 blocks and is no error; only a grid above the
// limit raises one, so callers must be ready for that.
long NumberOfBlocks(long nx, long ny, long layers) {
  if (nx <= 0 || ny <= 0 || layers <= 0)
    return 0;
  // Every block array is sized from this count: a grid above the limit is refused here,
  // before anything is allocated for it.
  if (const std::string refusal = estimation::BlockCountRefusal(nx, ny, layers); !refusal.empty())
    vbrt::Raise(7, refusal);
  return nx * ny * layers;
}

long NumberOfBlocks(const clsGeospatialParameters &settings) {
  const auto &grid = settings.GridDefinition();
  const auto &layers = settings.Layers();
  if (!grid || !layers)
    return 0;
  return NumberOfBlocks(grid->NumberOfX(), grid->NumberOfY(), layers->Count());
}

// Makes two passes over the flags, one to size the arrays and one to fill them, so excluded blocks
// leave no gaps. The flags need one entry per block besides slot 0; the checked access in the
// first pass fails on a shorter list, which is what allows unchecked access in the second.
void BuildGridNodeCoordinates(const clsGridDefinition &grid, long, const colLayer &layers,
                              const std::vector<bool> &included, std::vector<double> &eastings,
                              std::vector<double> &northings, std::vector<double> &z) {
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY(), numberOfLayers = layers.Count();
  const long blocks = NumberOfBlocks(nx, ny, numberOfLayers);
  long count = 0;
  for (long k = 1; k <= blocks; ++k)
    count += included.at(static_cast<size_t>(k)) ? 1 : 0;
  for (auto *out : {&eastings, &northings, &z})
    out->assign(static_cast<size_t>(count) + 1, 0.0);
  size_t next = 0, k = 0;
  for (long l = 1; l <= numberOfLayers; ++l) {
    const double height = model::LayerNumbered(layers, l).VerticalInterpolationPoint();
    for (long j = 1; j <= ny; ++j)
      for (long i = 1; i <= nx; ++i) {
        // k must advance for excluded blocks too, or the flags would no longer match the columns
        // and rows.
        if (!included[++k])
          continue;
        ++next;
        eastings[next] = grid.Xbegin() + (i - 1) * grid.XSize() + grid.XSize() / 2;
        northings[next] = grid.Ybegin() + (j - 1) * grid.YSize() + grid.YSize() / 2;
        z[next] = height;
      }
  }
}

// Undoes the block numbering, for an index from 1 and positive nx and ny. With 4 columns and 3
// rows, index 18 leaves 6 after one full layer, so the layer is 2; 6 leaves 2 after one full row,
// giving row 2 and column 2.
void ConvertGridIndexToColumnRowLayer(long index, long nx, long ny, long &column, long &row, long &layer) {
  const long perLayer = nx * ny;
  long r = index;
  layer = 1;
  if (index > perLayer) {
    r = index % perLayer;
    layer = (index - r) / perLayer + (r != 0 ? 1 : 0);
  }
  // No remainder means the last block of a layer: in the same grid, index 24 is layer 2, row 3,
  // column 4.
  if (r == 0) {
    column = nx;
    row = ny;
    return;
  }
  row = 1;
  if (r > nx) {
    const long s = r % nx;
    row = (r - s) / nx + (s != 0 ? 1 : 0);
    r = s;
  }
  // The end of a row leaves no remainder either: index 12 gives row 3 and here column 4, not
  // column 0.
  column = r == 0 ? nx : r;
}

// Moves the points from counting at 0 to counting at 1 and gives them all the same height.
void ConvertPointObjectsToArrays(const std::vector<model::PlanePoint> &points, double z,
                                 std::vector<double> &eastings, std::vector<double> &northings,
                                 std::vector<double> &zs) {
  const size_t n = points.size();
  for (auto *out : {&eastings, &northings, &zs})
    out->assign(n + 1, 0.0);
  for (size_t k = 0; k < n; ++k) {
    eastings[k + 1] = points[k].X;
    northings[k + 1] = points[k].Y;
    zs[k + 1] = z;
  }
}

void MakeSinglePointArrays(double easting, double northing, double z, std::vector<double> &eastings,
                           std::vector<double> &northings, std::vector<double> &zs) {
  eastings = {0.0, easting};
  northings = {0.0, northing};
  zs = {0.0, z};
}

// The easting arrays alone set the number of points on either side. With 2 target and 3 source
// points, the targets grow to 6 entries and source points 1 to 3 land in slots 3 to 5; the
// source's filler slot is not copied.
void AppendPointArrays(const std::vector<double> &sourceEastings, const std::vector<double> &sourceNorthings,
                       const std::vector<double> &sourceZ, std::vector<double> &targetEastings,
                       std::vector<double> &targetNorthings, std::vector<double> &targetZ) {
  const long m = UpperBound(targetEastings), n = UpperBound(sourceEastings);
  if (n <= 0)
    return;
  const std::vector<double> *sources[] = {&sourceEastings, &sourceNorthings, &sourceZ};
  std::vector<double> *targets[] = {&targetEastings, &targetNorthings, &targetZ};
  for (int a = 0; a < 3; ++a) {
    targets[a]->resize(static_cast<size_t>(m + n) + 1, 0.0);
    for (long k = 1; k <= n; ++k)
      if (static_cast<size_t>(k) < sources[a]->size())
        (*targets[a])[static_cast<size_t>(m + k)] = (*sources[a])[static_cast<size_t>(k)];
  }
}

// Tests the name by really opening the file. The folder is filled in before that test, so it is
// set even when the open fails, but it stays untouched when the path has no file name.
void ValidateFileName(const std::string &fullPath, bool &valid, std::string &chosenFolder) {
  namespace fs = std::filesystem;
  valid = false;
  const size_t separator = fullPath.find_last_of("/\\");
  const std::string fileName = separator == std::string::npos ? fullPath : fullPath.substr(separator + 1);
  if (fileName.empty()) {
    model::TellAnalyst("That is not a valid filename.");
    return;
  }
  std::error_code ignored;
  const fs::path absolute = fs::absolute(fs::path(fullPath), ignored);
  chosenFolder = absolute.parent_path().string() + "/";
  // Append mode keeps the content of an existing file; a file that did not exist is created and
  // stays behind empty.
  if (std::FILE *file = std::fopen(absolute.string().c_str(), "ab")) {
    valid = std::fclose(file) == 0;
    if (valid)
      return;
  }
  model::TellAnalyst("Invalid file name.  Check the name and try again.");
}

std::string RemoveApostrophes(const std::string &text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '\''; });
  return out;
}

double MinimumOfTwo(double a, double b) {
  return modAnalysisFunctions::MinimumOfTwo(a, b);
}

double MaximumOfTwo(double a, double b) {
  return modAnalysisFunctions::MaximumOfTwo(a, b);
}

} // namespace modGeneralModeling
