/*
 * Builds the coordinates of regular grids in flat arrays numbered from 1 and finds the
 * whole-number extent of such arrays. The 3D grid is the 2D grid repeated for each depth, and the
 * 2D grid combines two lists from AxisValues. Element 0 stays in the arrays as an unused zero, so
 * sizes are one more than the number of cells.
 */
#include "risklib/stats/modXYPlot.h"

#include <algorithm>

#include "platform/vbrt/Format.h"

namespace modXYPlot {

namespace {

// A count below 1 gives no cells; without the test a negative count would convert to a huge
// unsigned size.
std::size_t CellCount(long nx, long ny) {
  return nx > 0 && ny > 0 ? static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) : 0;
}

} // namespace

std::vector<double> AxisValues(double begin, double resolution, long count) {
  std::vector<double> values;
  // Comes before reserve, where a negative count would become an enormous request.
  if (count < 1)
    return values;
  values.reserve(static_cast<std::size_t>(count));
  double value = begin;
  for (long i = 0; i < count; ++i) {
    values.push_back(value);
    // Repeated addition is part of the result: begin + i * resolution can differ in the last bits.
    value += resolution;
  }
  return values;
}

void Build2DGridCoordinates(std::vector<double> &x, std::vector<double> &y, long nx, long ny,
                            double xResolution, double yResolution, double xBegin, double yBegin) {
  const std::size_t cells = CellCount(nx, ny);
  x.assign(cells + 1, 0.0);
  y.assign(cells + 1, 0.0);
  const std::vector<double> columns = AxisValues(xBegin, xResolution, nx);
  const std::vector<double> rows = AxisValues(yBegin, yResolution, ny);
  std::size_t k = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // Raised before use, so the first cell is 1. With nx = 3 and ny = 2, cell 4 is column 1 of
      // row 2.
      ++k;
      x[k] = columns[c];
      y[k] = rows[r];
    }
}

void Build3DGridCoordinates(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z, long nx,
                            long ny, const std::vector<double> &depths, double xResolution,
                            double yResolution, double xBegin, double yBegin) {
  const std::size_t perLayer = CellCount(nx, ny);
  // Element 0 of depths is unused, so a list of one element has no layers.
  const std::size_t layers = depths.size() > 1 ? depths.size() - 1 : 0;
  if (layers == 0) {
    x.assign(perLayer + 1, 0.0);
    y.assign(perLayer + 1, 0.0);
    z.assign(perLayer + 1, 0.0);
    return;
  }
  std::vector<double> layerX, layerY;
  // Computed once and copied to each layer, so cells above one another have identical x and y.
  Build2DGridCoordinates(layerX, layerY, nx, ny, xResolution, yResolution, xBegin, yBegin);
  x.assign(perLayer * layers + 1, 0.0);
  y.assign(perLayer * layers + 1, 0.0);
  z.assign(perLayer * layers + 1, 0.0);
  for (std::size_t l = 0; l < layers; ++l)
    for (std::size_t i = 1; i <= perLayer; ++i) {
      // With 6 cells per layer, cell 2 of the second layer (l = 1) is element 8 and takes its
      // depth from depths[2].
      const std::size_t k = l * perLayer + i;
      x[k] = layerX[i];
      y[k] = layerY[i];
      z[k] = depths[l + 1];
    }
}

void FindWholeNumberExtent(const std::vector<double> &x, const std::vector<double> &y, std::int32_t &xMinimum,
                           std::int32_t &yMinimum, std::int32_t &xMaximum, std::int32_t &yMaximum) {
  // With no element 1 the four outputs keep what the caller had in them.
  if (x.size() < 2)
    return;
  double xLow = x[1], xHigh = x[1], yLow = y.at(1), yHigh = y.at(1);
  for (std::size_t i = 2; i < x.size(); ++i) {
    if (x[i] < xLow)
      xLow = x[i];
    if (x[i] > xHigh)
      xHigh = x[i];
    // at() throws if y is shorter than x; the unchecked reads of y[i] that follow rely on this
    // check.
    if (y.at(i) < yLow)
      yLow = y[i];
    if (y[i] > yHigh)
      yHigh = y[i];
  }
  // Rounding comes after the comparison, and the outputs are written one by one: if a later value
  // is out of range, the earlier outputs have already changed.
  xMinimum = vbrt::CLng(xLow);
  yMinimum = vbrt::CLng(yLow);
  xMaximum = vbrt::CLng(xHigh);
  yMaximum = vbrt::CLng(yHigh);
}

} // namespace modXYPlot
