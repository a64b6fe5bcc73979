#pragma once
// How the spatial statistics find, for every cell of a regular grid, the points within a
// distance of it, without testing every point against every cell: along one row of cells
// the eastings only grow (or only shrink), so the cells a point reaches in that row form
// one run of consecutive columns, whose two ends a binary search finds with the very
// distance test the statistics are defined by. Sums over a cell's points then follow from
// the runs by difference arrays in one pass over the row.
//
// Distances are taken as the statistics define them, point minus cell: sqrt(dx*dx + dy*dy)
// on a two-dimensional grid and sqrt(dx*dx + dy*dy + dz*dz) on a three-dimensional one, so
// a point exactly at the limit is decided as a loop over every pair would decide it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace spatialgrid {

// A sum kept as an unevaluated pair hi + lo (double-double), so that sums of many values
// and the differences of such sums lose no more than a last bit of the result.
struct Exact {
  double hi = 0, lo = 0;
  double Value() const { return hi + lo; }
};
Exact Plus(Exact a, Exact b);
Exact Plus(Exact a, double b);
Exact Minus(Exact a, Exact b);
Exact Times(Exact a, Exact b);
Exact Times(Exact a, double b);
Exact SquareOf(double a);

// The cell coordinates of a grid by axis, 0-based: the easting of every column, the
// northing of every row and the depth of every layer. A two-dimensional grid has one layer
// and no depth term in its distances.
struct GridAxes {
  std::vector<double> columns, rows, layers;
  bool threeD = false;
  std::size_t CellsPerLayer() const { return columns.size() * rows.size(); }
  std::size_t Cells() const { return CellsPerLayer() * layers.size(); }
};
// The axes of the statistics' grid (the cell numbering of modXYPlot): `depths` holds the
// layers' depths from element 1 on (none: one layer at depth 0); null for a
// two-dimensional grid.
GridAxes AxesOf(long nx, long ny, double xResolution, double yResolution, double xBegin, double yBegin,
                const std::vector<double> *depths);

// Points, 0-based. A point with a coordinate that is not finite is no neighbour of any cell.
struct Points {
  std::vector<double> x, y, z;
  std::size_t Count() const { return x.size(); }
};
// The points of 1-based coordinate arrays, as many as the upper bound of x (null z: 2D).
Points PointsOf(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> *z);

// Whether a distance counts (it must hold for every distance below one for which it holds).
using Within = std::function<bool(double distance)>;

// For each layer and row of the grid, in cell order, every point's run of columns
// [first, last] (0-based) at whose cells `within` holds. `reach` is a distance beyond which
// `within` never holds. Calls begin(layer, row) before the runs of a row.
struct RowVisitor {
  std::function<void(std::size_t layer, std::size_t row)> begin;
  std::function<void(std::size_t point, std::size_t first, std::size_t last)> run;
  std::function<void(std::size_t layer, std::size_t row)> end;
};
void ForEachRowRun(const GridAxes &grid, const Points &points, double reach, const Within &within,
                   const RowVisitor &visitor);

// What a cell knows of the points within its radius: their number, the sums of their
// values and squared values, and the sums of the ranks of their values (equal values,
// equal ranks), which tell exactly whether they are all equal.
struct CellSums {
  long count = 0;
  Exact sum, squares;
  std::int64_t rankSum = 0;
  __int128 rankSquares = 0;
  bool AllEqual() const { return __int128(count) * rankSquares == __int128(rankSum) * rankSum; }
};
// The rank of each value among the distinct values (0 for the smallest).
std::vector<std::int64_t> RanksOf(const std::vector<double> &values);
// Calls cell(k, sums) for every cell k (1-based, cell order) with the sums over the points
// whose distance is at most the radius; values are per point.
void ForEachCellNeighbourhood(const GridAxes &grid, const Points &points, const std::vector<double> &values,
                              double radius,
                              const std::function<void(std::size_t cell, const CellSums &sums)> &cell);

// The number of points within the radius of every cell of layers first..last (0-based),
// in cell order from element 0.
std::vector<long> PointsWithin(const GridAxes &grid, const Points &points, double radius,
                               std::size_t firstLayer, std::size_t lastLayer);
// Marks (sets true) every cell, over all layers in cell order from element 0, that some
// point reaches: a point reaches a cell when `reaches(distance)` holds.
void MarkReachedCells(const GridAxes &grid, const Points &points, double reach, const Within &reaches,
                      std::vector<bool> &marked);

// For every cell of layers first..last (0-based), in cell order from element 0, the number
// of cells of the whole grid (all layers, the cell itself included) within the radius.
// With `axisTest` a cell is first tested on each axis (|dx|, |dy| and |dz| each at most
// the radius), then on the distance.
std::vector<long> GridCellsWithin(const GridAxes &grid, double radius, bool axisTest, std::size_t firstLayer,
                                  std::size_t lastLayer);

// For each query point, the number of points within the radius (a two-dimensional distance
// when the queries have no z).
std::vector<long> PointsWithinOf(const Points &queries, const Points &points, double radius);

} // namespace spatialgrid
