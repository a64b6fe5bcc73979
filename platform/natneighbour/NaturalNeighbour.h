#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/natneighbour/SibsonInterpolator.h"

// The natural-neighbour estimation of the program: Sibson interpolation of the samples
// in a data file ("temp.dat": easting, northing and value on each line) over the block
// grid of a tile, or at one point. File names are taken relative to the current folder.
// The output ("natn.out") is written in one piece and only when the call succeeded;
// a call that fails leaves no output file (an older one of that name is removed, so it
// cannot be read as this call's result) and writes its reason to "natn.dbg" beside it.
namespace natneighbour {

// Value written for a node or point that cannot be estimated: outside the convex hull
// of the samples, outside the boundary, or too few samples to triangulate.
inline constexpr double kMissing = -9999.0;

// Whether (x, y) lies within the boundary [x0, x1] x [y0, y1] widened by the margins.
bool InsideBoundary(double x, double y, double x0, double x1, double mx, double y0, double y1, double my);

// Estimates the gnx x gny blocks whose south-west corner is (gx0, gy0) and whose sizes
// are gdx, gdy, at the block centres. A centre farther than the margins (bmx, bmy)
// outside the boundary [bx0, bx1] x [by0, by1] is not estimated. natn.out: six header
// lines, then one line "x y value" per block, rows south to north, columns west to
// east within a row. flag is not used. Returns 0 on success, 1 on failure.
std::int32_t nngridKOVAGridWithBoundary(const std::string &dataFile, const std::string &outFile, double bx0,
                                        double bx1, double bmx, double by0, double by1, double bmy,
                                        double gx0, double gdx, std::int32_t gnx, double gy0, double gdy,
                                        std::int32_t gny, std::int32_t flag);

// One block of a tile: its centre and value (kMissing where none).
struct GridNode {
  double x, y, value;
};
// The blocks of a tile as nngridKOVAGridWithBoundary estimates them, in its order, from an
// interpolator of the samples; the arguments are that function's.
std::vector<GridNode> GridWithBoundary(const SibsonInterpolator &interpolator, double bx0, double bx1,
                                       double bmx, double by0, double by1, double bmy, double gx0, double gdx,
                                       std::int32_t gnx, double gy0, double gdy, std::int32_t gny);

// The blocks of such a tile that `wanted(row, column)` (1-based, rows from the south) asks
// for, each valued as GridWithBoundary values it and handed to `take(row, column, node)`.
void ForGridNodes(const SibsonInterpolator &interpolator, double bx0, double bx1, double bmx, double by0,
                  double by1, double bmy, double gx0, double gdx, std::int32_t gnx, double gy0, double gdy,
                  std::int32_t gny, const std::function<bool(std::int32_t, std::int32_t)> &wanted,
                  const std::function<void(std::int32_t, std::int32_t, const GridNode &)> &take);

// Estimates the value at (px, py); the boundary is [x0, x1] x [y0, y1] widened by the
// margins. natn.out: three header lines, then "px py value". Returns 0 on success.
std::int32_t calcNNAtPoint(const std::string &dataFile, const std::string &outFile, double x0, double x1,
                           double dx, double y0, double y1, double dy, double px, double py);

} // namespace natneighbour
