// Ripley's K and L per cell, and the grids of the statistics.
#include "risklib/stats/modSpatialStatistics.h"

#include <algorithm>
#include <cmath>

#include "risklib/stats/SpatialGuard.h"
#include "risklib/stats/SpatialNeighbourhoods.h"
#include "risklib/stats/modXYPlot.h"

namespace modSpatialStatistics {

namespace {

constexpr double kPi = 3.14159265358979;

// s / (g / g_max); a cell that sees no cell at all (a negative radius) has no value.
double Corrected(long samples, long cells, long most) {
  // Testing most as well keeps the divisor below from being zero or undefined when no cell has a
  // count.
  if (cells <= 0 || most <= 0)
    return kMissing;
  // Both counts are cast first because the integer quotient cells / most would be 0 for each cell
  // below the maximum. With 6 samples, 4 cells and a maximum of 8, the share is 0.5 and the result
  // 12; a cell at the maximum keeps its plain sample count.
  return static_cast<double>(samples) / (static_cast<double>(cells) / static_cast<double>(most));
}

// Cells are numbered from 1 through all layers, so callers add 1 to their index from 0. A cell
// beyond the end of a short or empty list counts as excluded.
bool IncludedAt(const std::vector<bool> &includes, std::size_t cell) {
  return cell < includes.size() && includes[cell];
}

// One layer's K, plain or corrected by the grid cells around each included cell.
void LayerK(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z, long nx,
            long ny, const std::vector<double> &depths, long layer, double xResolution, double yResolution,
            double xBegin, double yBegin, const std::vector<bool> &includes, double radius, bool edgeEffect,
            std::vector<double> &result) {
  const spatialgrid::GridAxes grid =
      spatialgrid::AxesOf(nx, ny, xResolution, yResolution, xBegin, yBegin, &depths);
  const std::size_t perLayer = grid.CellsPerLayer();
  // Filled before the layer is checked, so a bad layer leaves a full-sized result of missing
  // values. Entry 0 belongs to no cell and stays missing.
  result.assign(perLayer + 1, kMissing);
  if (layer < 1 || static_cast<std::size_t>(layer) > grid.layers.size())
    throw std::out_of_range("the layer is not one of the grid's");
  // The check above has to come first: layer 0 would wrap to a huge unsigned index here.
  const auto l = static_cast<std::size_t>(layer - 1);
  const std::vector<long> samples =
      spatialgrid::PointsWithin(grid, spatialgrid::PointsOf(x, y, &z), radius, l, l);
  std::vector<long> cells;
  long most = 0;
  if (edgeEffect) {
    cells = spatialgrid::GridCellsWithin(grid, radius, true, l, l);
    // The maximum is taken over included cells alone, so an excluded cell with a fuller
    // neighbourhood does not raise the correction of the others. With 100 cells per layer, the
    // first cell of the second layer (l = 1, i = 0) is entry 101 of includes.
    for (std::size_t i = 0; i < perLayer; ++i)
      if (IncludedAt(includes, l * perLayer + i + 1))
        most = std::max(most, cells[i]);
  }
  for (std::size_t i = 0; i < perLayer; ++i) {
    if (!IncludedAt(includes, l * perLayer + i + 1))
      continue;
    // The samples and cells lists are indexed within the layer, while includes runs over the whole
    // grid. Without the edge effect cells is empty and must not be read.
    result[i + 1] = edgeEffect ? Corrected(samples[i], cells[i], most) : static_cast<double>(samples[i]);
  }
}

} // namespace

void Create2DGridWithKOVAInputs(std::vector<double> &x, std::vector<double> &y, long nx, long ny,
                                double xResolution, double yResolution, double xBegin, double yBegin) {
  modXYPlot::Build2DGridCoordinates(x, y, nx, ny, xResolution, yResolution, xBegin, yBegin);
}

void Create3DGridWithKOVAInputs(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z,
                                long nx, long ny, const std::vector<double> &depths, double xResolution,
                                double yResolution, double xBegin, double yBegin) {
  modXYPlot::Build3DGridCoordinates(x, y, z, nx, ny, depths, xResolution, yResolution, xBegin, yBegin);
}

// L is sqrt(K / pi), with K corrected by how many of the given grid points lie around each one. A
// corrected K of 12 gives about 1.95.
void ReturnRipleysL2D(const std::vector<double> &x, const std::vector<double> &y,
                      const std::vector<double> &gridX, const std::vector<double> &gridY, double radius,
                      std::vector<double> &result, bool &) {
  spatialguard::Completed([&] {
    const spatialgrid::Points points = spatialgrid::PointsOf(gridX, gridY, nullptr);
    const std::vector<long> samples =
        spatialgrid::PointsWithinOf(points, spatialgrid::PointsOf(x, y, nullptr), radius);
    const std::vector<long> cells = spatialgrid::PointsWithinOf(points, points, radius);
    // An empty grid has no maximum to dereference, so it takes 0.
    const long most = cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end());
    result.assign(points.Count() + 1, kMissing);
    for (std::size_t i = 0; i < points.Count(); ++i) {
      const double k = Corrected(samples[i], cells[i], most);
      // The missing marker has to pass through unchanged; scaling and rooting it would make it
      // unrecognisable to callers.
      result[i + 1] = k == kMissing ? kMissing : std::sqrt(k / kPi);
    }
  });
}

// The inclusion list is ignored, so the maximum runs over the whole grid and each cell gets a
// corrected count.
void ReturnRipleysK2D(const std::vector<double> &x, const std::vector<double> &y, long nx, long ny,
                      double xBegin, double yBegin, double xResolution, double yResolution,
                      const std::vector<bool> &, double radius, std::vector<double> &result, bool &) {
  spatialguard::Completed([&] {
    const spatialgrid::GridAxes grid =
        spatialgrid::AxesOf(nx, ny, xResolution, yResolution, xBegin, yBegin, nullptr);
    const std::vector<long> samples =
        spatialgrid::PointsWithin(grid, spatialgrid::PointsOf(x, y, nullptr), radius, 0, 0);
    const std::vector<long> cells = spatialgrid::GridCellsWithin(grid, radius, false, 0, 0);
    const long most = cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end());
    result.assign(cells.size() + 1, kMissing);
    for (std::size_t i = 0; i < cells.size(); ++i)
      result[i + 1] = Corrected(samples[i], cells[i], most);
  });
}

// Gives the plain sample count around each included cell of the one layer, counted from 1; the
// result holds that layer alone, not the grid.
void ReturnRipleysK3D(const std::vector<double> &x, const std::vector<double> &y,
                      const std::vector<double> &z, long nx, long ny, const std::vector<double> &depths,
                      long layer, double xResolution, double yResolution, double xBegin, double yBegin,
                      const std::vector<bool> &includes, double radius, std::vector<double> &result,
                      bool &ok) {
  ok = spatialguard::Completed([&] {
    LayerK(x, y, z, nx, ny, depths, layer, xResolution, yResolution, xBegin, yBegin, includes, radius, false,
           result);
  });
}

// Cells with fewer grid cells around them than the fullest included cell have their counts scaled
// up in proportion.
void ReturnRipleysK3DWithEdgeEffect(const std::vector<double> &x, const std::vector<double> &y,
                                    const std::vector<double> &z, long nx, long ny,
                                    const std::vector<double> &depths, long layer, double xResolution,
                                    double yResolution, double xBegin, double yBegin,
                                    const std::vector<bool> &includes, double radius,
                                    std::vector<double> &result, bool &) {
  spatialguard::Completed([&] {
    LayerK(x, y, z, nx, ny, depths, layer, xResolution, yResolution, xBegin, yBegin, includes, radius, true,
           result);
  });
}

} // namespace modSpatialStatistics
