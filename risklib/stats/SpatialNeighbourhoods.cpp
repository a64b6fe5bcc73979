/*
 * Finds which cells of a regular grid lie within a distance of which points, and folds that into
 * counts, marks and value sums per cell. NearGrid drops points that cannot reach the grid, RowRuns
 * walks layers and rows with the rest sorted by northing, and ColumnRun turns a point into one run
 * of columns. The begin, run and end callbacks share a difference array: begin clears it, run adds
 * at the run's start and subtracts past its end, and end sums it into cells. Counting cells around
 * cells slides column windows instead, and counting points around points uses a k-d tree.
 */
#include "risklib/stats/SpatialNeighbourhoods.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/gislib/KdTree.h"
#include "risklib/stats/modXYPlot.h"

namespace spatialgrid {

// ---------------------------------------------------------------- double-double sums

namespace {

// Gives the rounded sum and its rounding error, whichever operand is larger: 1e16 + 1 rounds to
// 1e16, bb is 0 and lo becomes 1. A build that lets the compiler regroup floating-point sums would
// cancel these terms to 0.
Exact TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Shorter than TwoSum, but the error is right only if a is at least as large as b in magnitude, so
// callers pass the dominant high part first.
Exact QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

} // namespace

// Adds the high and the low parts each with their error, then renormalises twice, so that hi is
// again the rounded total and lo the remainder.
Exact Plus(Exact a, Exact b) {
  Exact s = TwoSum(a.hi, b.hi);
  const Exact t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

Exact Plus(Exact a, double b) {
  Exact s = TwoSum(a.hi, b);
  s.lo += a.lo;
  return QuickTwoSum(s.hi, s.lo);
}

Exact Minus(Exact a, Exact b) {
  return Plus(a, Exact{-b.hi, -b.lo});
}

Exact Times(Exact a, Exact b) {
  const double p = a.hi * b.hi;
  // fma rounds once, so this is what the product p lost. The cross terms follow; a.lo * b.lo is
  // too small to matter at this precision.
  double e = std::fma(a.hi, b.hi, -p);
  e += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p, e);
}

Exact Times(Exact a, double b) {
  return Times(a, Exact{b, 0});
}

Exact SquareOf(double a) {
  const double p = a * a;
  return {p, std::fma(a, a, -p)};
}

// ---------------------------------------------------------------- grid and points

GridAxes AxesOf(long nx, long ny, double xResolution, double yResolution, double xBegin, double yBegin,
                const std::vector<double> *depths) {
  GridAxes grid;
  grid.columns = modXYPlot::AxisValues(xBegin, xResolution, nx);
  grid.rows = modXYPlot::AxisValues(yBegin, yResolution, ny);
  // The pointer alone decides this: a depth array without layers still makes the grid
  // three-dimensional.
  grid.threeD = depths != nullptr;
  // Without layers a three-dimensional grid is one layer at depth 0, as modXYPlot builds it.
  if (depths && depths->size() > 1)
    grid.layers.assign(depths->begin() + 1, depths->end());
  else
    grid.layers = {0.0};
  return grid;
}

Points PointsOf(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> *z) {
  Points points;
  const std::size_t n = x.size() > 1 ? x.size() - 1 : 0;
  if (n == 0)
    return points;
  points.x.assign(x.begin() + 1, x.end());
  points.y.resize(n);
  if (z)
    points.z.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    points.y[i] = y.at(i + 1);
    if (z)
      points.z[i] = z->at(i + 1);
  }
  return points;
}

namespace {

enum class Direction { Up, Down, Neither };

// The negated comparisons let a NaN clear both flags, so a longer axis containing one is Neither.
// Equal neighbours clear none, so a constant axis counts as Up. A single value has no neighbour to
// be compared with, hence its own finite test.
Direction DirectionOf(const std::vector<double> &v) {
  bool up = true, down = true;
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (!(v[i] >= v[i - 1]))
      up = false;
    if (!(v[i] <= v[i - 1]))
      down = false;
  }
  if (v.size() == 1 && !std::isfinite(v[0]))
    return Direction::Neither;
  return up ? Direction::Up : down ? Direction::Down : Direction::Neither;
}

// The additions are grouped as dx*dx + dy*dy + dz*dz runs from left to right; adding a + b first
// could round differently and change the verdict on a point exactly at the limit.
double Distance(double dx, double a, double b, bool threeD) {
  return threeD ? std::sqrt((dx * dx + a) + b) : std::sqrt(dx * dx + a);
}

// A limit that every difference of coordinates within `reach` stays inside, however the
// coordinates round: the exact test decides within it.
double Slack(double reach, double at) {
  // A reach of 100 at a northing of 5000000 is widened by about 5e-6; the last term keeps the
  // limit above zero when both are 0.
  return reach * (1 + 1e-12) + 1e-12 * std::fabs(at) + 1e-300;
}

// The run of columns (0-based) at which a point reaches, or none (false).
template <class WithinT>
bool ColumnRun(const std::vector<double> &columns, Direction direction, double px, double a, double b,
               bool threeD, const WithinT &within, std::size_t &first, std::size_t &last) {
  const std::size_t n = columns.size();
  const bool down = direction == Direction::Down;
  // Reads the axis in rising order, so the searches need one form; positions are mirrored when the
  // axis falls.
  auto column = [&](std::size_t i) { return columns[down ? n - 1 - i : i]; };
  auto reaches = [&](std::size_t i) { return within(Distance(px - column(i), a, b, threeD)); };
  // The first column at or beyond the point: the reach only shrinks away from it.
  std::size_t low = 0, high = n;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (column(middle) < px)
      low = middle + 1;
    else
      high = middle;
  }
  // Example: columns at 0, 10, 20, 30 and 40, a point at 22 with no other offset and a limit of 15
  // give pivot 3. The left search ends at 1 (distance 12), the right one at 3 (distance 8), so the
  // run is 1 to 3.
  const std::size_t pivot = low;
  std::size_t lo = pivot;
  // The nearest column on this side speaks for the whole side: if it fails, the farther ones fail
  // too.
  if (pivot > 0 && reaches(pivot - 1)) {
    std::size_t l = 0, h = pivot - 1;
    while (l < h) {
      const std::size_t m = l + (h - l) / 2;
      if (reaches(m))
        h = m;
      else
        l = m + 1;
    }
    lo = l;
  }
  const bool right = pivot < n && reaches(pivot);
  if (!right && lo == pivot)
    return false;
  // Stands when only the left side reaches. With pivot 0 it wraps, but then the right side has
  // reached, or the function would have returned, and hi is set below.
  std::size_t hi = pivot - 1;
  if (right) {
    std::size_t l = pivot, h = n - 1;
    while (l < h) {
      // Rounds up because l is kept when it reaches; rounding down would loop forever once h is l
      // + 1.
      const std::size_t m = l + (h - l + 1) / 2;
      if (reaches(m))
        l = m;
      else
        h = m - 1;
    }
    hi = l;
  }
  // Mirroring swaps the ends: with 5 falling columns, lo 2 and hi 3 become first 1 and last 2.
  first = down ? n - 1 - hi : lo;
  last = down ? n - 1 - lo : hi;
  return true;
}

// The points of one layer that may reach it, in the order of their northings.
struct LayerPoints {
  // Ascending and parallel to ids, so a row can cut out its band of points by binary search.
  std::vector<double> northings;
  std::vector<std::size_t> ids;
};

bool Finite(const Points &points, std::size_t i) {
  return std::isfinite(points.x[i]) && std::isfinite(points.y[i]) &&
         (points.z.empty() || std::isfinite(points.z[i]));
}

// The lowest and highest value of an axis.
std::pair<double, double> Span(const std::vector<double> &axis) {
  if (axis.empty())
    return {0, 0};
  const auto [low, high] = std::minmax_element(axis.begin(), axis.end());
  return {*low, *high};
}

// The points that may reach some cell of the grid: finite, and within the reach of the
// grid's box on every axis (a point farther on one axis is farther in distance too).
std::vector<std::size_t> NearGrid(const GridAxes &grid, const Points &points, double reach) {
  std::vector<std::size_t> near;
  // Negated so that a NaN reach gives no points, as a negative one does.
  if (!(reach >= 0))
    return near;
  const auto [x0, x1] = Span(grid.columns);
  const auto [y0, y1] = Span(grid.rows);
  const auto [z0, z1] = Span(grid.layers);
  const bool threeD = grid.threeD && !points.z.empty();
  auto inside = [&](double v, double low, double high) {
    return v >= low - Slack(reach, low) && v <= high + Slack(reach, high);
  };
  // With a NaN among the columns their minimum and maximum mean nothing, so the easting is left to
  // the exact test.
  const bool orderedColumns = DirectionOf(grid.columns) != Direction::Neither;
  for (std::size_t i = 0; i < points.Count(); ++i) {
    if (!Finite(points, i))
      continue;
    if (orderedColumns && !inside(points.x[i], x0, x1))
      continue;
    if (!inside(points.y[i], y0, y1) || (threeD && !inside(points.z[i], z0, z1)))
      continue;
    near.push_back(i);
  }
  return near;
}

// Points of equal northing stay in the order given, which also fixes the order in which their
// values are summed.
void ByNorthing(const Points &points, std::vector<std::size_t> &ids) {
  std::stable_sort(ids.begin(), ids.end(),
                   [&](std::size_t a, std::size_t b) { return points.y[a] < points.y[b]; });
}

// The runs of the points `nearGrid` (as NearGrid gives them), row by row.
template <class WithinT, class Begin, class Run, class End>
void RowRuns(const GridAxes &grid, const Points &points, std::vector<std::size_t> nearGrid, double reach,
             const WithinT &within, std::size_t firstLayer, std::size_t lastLayer, const Begin &begin,
             const Run &run, const End &end) {
  const Direction direction = DirectionOf(grid.columns);
  std::vector<std::size_t> order = std::move(nearGrid);
  ByNorthing(points, order);
  const bool threeD = grid.threeD && !points.z.empty();
  for (std::size_t l = firstLayer; l <= lastLayer && l < grid.layers.size(); ++l) {
    const double depth = grid.layers[l];
    LayerPoints layer;
    // Picking from the sorted list keeps the layer's northings ascending, as the binary searches
    // below require.
    for (std::size_t id : order)
      if (!threeD || std::fabs(points.z[id] - depth) <= Slack(reach, depth)) {
        layer.northings.push_back(points.y[id]);
        layer.ids.push_back(id);
      }
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
      // begin and end are called for rows without points too, so that cells nobody reaches still
      // get their zero.
      begin(l, r);
      const double northing = grid.rows[r];
      const double slack = Slack(reach, northing);
      const auto from = std::lower_bound(layer.northings.begin(), layer.northings.end(), northing - slack);
      const auto to = std::upper_bound(from, layer.northings.end(), northing + slack);
      for (auto at = from; at != to; ++at) {
        const std::size_t id = layer.ids[static_cast<std::size_t>(at - layer.northings.begin())];
        const double dy = points.y[id] - northing;
        const double dz = threeD ? points.z[id] - depth : 0.0;
        const double a = dy * dy, b = dz * dz;
        if (direction == Direction::Neither) {
          // Columns in no order (a coordinate that is not a number): every cell on its own.
          for (std::size_t c = 0; c < grid.columns.size(); ++c)
            if (within(Distance(points.x[id] - grid.columns[c], a, b, threeD)))
              run(id, c, c);
          continue;
        }
        std::size_t first = 0, last = 0;
        if (ColumnRun(grid.columns, direction, points.x[id], a, b, threeD, within, first, last))
          run(id, first, last);
      }
      end(l, r);
    }
  }
}

struct AtMost {
  double limit;
  bool operator()(double distance) const { return distance <= limit; }
};

} // namespace

void ForEachRowRun(const GridAxes &grid, const Points &points, double reach, const Within &within,
                   const RowVisitor &visitor) {
  if (grid.layers.empty())
    return;
  RowRuns(grid, points, NearGrid(grid, points, reach), reach, within, 0, grid.layers.size() - 1,
          visitor.begin, visitor.run, visitor.end);
}

// ---------------------------------------------------------------- sums per cell

std::vector<std::int64_t> RanksOf(const std::vector<double> &values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  // Places NaN after the numbers and treats all NaNs as equal. A plain < would not be the strict
  // weak ordering that std::sort requires once a NaN is present.
  auto less = [&](std::size_t a, std::size_t b) {
    const bool na = std::isnan(values[a]), nb = std::isnan(values[b]);
    return na != nb ? nb : (!na && values[a] < values[b]);
  };
  std::sort(order.begin(), order.end(), less);
  std::vector<std::int64_t> ranks(values.size(), 0);
  std::int64_t rank = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // The rank rises where the value changes: 5, 7, 5, 9 get the ranks 0, 1, 0, 2.
    if (k > 0 && less(order[k - 1], order[k]))
      ++rank;
    ranks[order[k]] = rank;
  }
  return ranks;
}

void ForEachCellNeighbourhood(const GridAxes &grid, const Points &points, const std::vector<double> &values,
                              double radius,
                              const std::function<void(std::size_t cell, const CellSums &sums)> &cell) {
  const std::size_t nx = grid.columns.size();
  if (grid.layers.empty() || nx == 0)
    return;
  // Ranks only among the points that can be anyone's neighbour here.
  std::vector<std::size_t> near = NearGrid(grid, points, radius);
  std::vector<double> nearValues;
  for (std::size_t id : near)
    nearValues.push_back(values[id]);
  const std::vector<std::int64_t> nearRanks = RanksOf(nearValues);
  std::vector<std::int64_t> ranks(points.Count(), 0);
  for (std::size_t k = 0; k < near.size(); ++k)
    ranks[near[k]] = nearRanks[k];
  // The extra element lets a run that ends in the last column subtract at last + 1. With 5
  // columns, a run from 1 to 3 adds at 1 and subtracts at 4, so the running sum covers columns 1,
  // 2 and 3.
  std::vector<CellSums> change(nx + 1);
  auto begin = [&](std::size_t, std::size_t) { std::fill(change.begin(), change.end(), CellSums()); };
  auto run = [&](std::size_t id, std::size_t first, std::size_t last) {
    const double v = values[id];
    const Exact square = SquareOf(v);
    const std::int64_t rank = ranks[id];
    const __int128 rankSquare = __int128(rank) * rank;
    CellSums &in = change[first];
    ++in.count;
    in.sum = Plus(in.sum, v);
    in.squares = Plus(in.squares, square);
    in.rankSum += rank;
    in.rankSquares += rankSquare;
    CellSums &out = change[last + 1];
    --out.count;
    // Takes the value out again behind the run. Plain doubles could leave a rounding residue in
    // the cells that follow; the pairs keep it tiny, and the integer ranks leave none.
    out.sum = Plus(out.sum, -v);
    out.squares = Minus(out.squares, square);
    out.rankSum -= rank;
    out.rankSquares -= rankSquare;
  };
  auto end = [&](std::size_t layer, std::size_t row) {
    CellSums running;
    const std::size_t base = layer * grid.CellsPerLayer() + row * nx;
    for (std::size_t c = 0; c < nx; ++c) {
      running.count += change[c].count;
      running.sum = Plus(running.sum, change[c].sum);
      running.squares = Plus(running.squares, change[c].squares);
      running.rankSum += change[c].rankSum;
      // AllEqual compares count * rankSquares with rankSum squared: ranks 1 and 1 give 4 and 4,
      // ranks 0 and 1 give 2 and 1.
      running.rankSquares += change[c].rankSquares;
      cell(base + c + 1, running);
    }
  };
  // near is moved away here, so the ranks must have been filled from it before.
  RowRuns(grid, points, std::move(near), radius, AtMost{radius}, 0, grid.layers.size() - 1, begin, run, end);
}

std::vector<long> PointsWithin(const GridAxes &grid, const Points &points, double radius,
                               std::size_t firstLayer, std::size_t lastLayer) {
  const std::size_t nx = grid.columns.size();
  // The empty range is caught first because the unsigned subtraction would wrap.
  const std::size_t layers = lastLayer < firstLayer ? 0 : lastLayer - firstLayer + 1;
  std::vector<long> counts(grid.CellsPerLayer() * layers, 0);
  std::vector<long> change(nx + 1, 0);
  auto begin = [&](std::size_t, std::size_t) { std::fill(change.begin(), change.end(), 0L); };
  auto run = [&](std::size_t, std::size_t first, std::size_t last) {
    ++change[first];
    --change[last + 1];
  };
  auto end = [&](std::size_t layer, std::size_t row) {
    long running = 0;
    // The result starts at firstLayer, so the layer index is shifted. Layers past the end of the
    // grid are not visited and keep 0.
    const std::size_t base = (layer - firstLayer) * grid.CellsPerLayer() + row * nx;
    for (std::size_t c = 0; c < nx; ++c) {
      running += change[c];
      counts[base + c] = running;
    }
  };
  RowRuns(grid, points, NearGrid(grid, points, radius), radius, AtMost{radius}, firstLayer, lastLayer, begin,
          run, end);
  return counts;
}

void MarkReachedCells(const GridAxes &grid, const Points &points, double reach, const Within &reaches,
                      std::vector<bool> &marked) {
  const std::size_t nx = grid.columns.size();
  // resize keeps the marks already present, so several calls can add to one mask.
  marked.resize(grid.Cells(), false);
  if (grid.layers.empty())
    return;
  std::vector<long> change(nx + 1, 0);
  auto begin = [&](std::size_t, std::size_t) { std::fill(change.begin(), change.end(), 0L); };
  auto run = [&](std::size_t, std::size_t first, std::size_t last) {
    ++change[first];
    --change[last + 1];
  };
  auto end = [&](std::size_t layer, std::size_t row) {
    long running = 0;
    const std::size_t base = layer * grid.CellsPerLayer() + row * nx;
    for (std::size_t c = 0; c < nx; ++c) {
      running += change[c];
      if (running > 0)
        marked[base + c] = true;
    }
  };
  RowRuns(grid, points, NearGrid(grid, points, reach), reach, reaches, 0, grid.layers.size() - 1, begin, run,
          end);
}

// ---------------------------------------------------------------- cells around cells

namespace {

// Adds, for every column c, the number of columns c' whose cell at the offsets a = dy·dy,
// b = dz·dz (one other row and layer) lies within the radius of column c's cell. The
// window of such columns only moves right as c does, so two pointers find it.
void AddColumnWindows(const std::vector<double> &columns, Direction direction, double a, double b,
                      bool threeD, double radius, bool axisTest, bool axesFit, long *counts) {
  const std::size_t n = columns.size();
  auto reaches = [&](std::size_t i, std::size_t c) {
    const double dx = columns[i] - columns[c];
    return axesFit && (!axisTest || std::fabs(dx) <= radius) && Distance(dx, a, b, threeD) <= radius;
  };
  if (direction == Direction::Neither) {
    for (std::size_t c = 0; c < n; ++c)
      for (std::size_t i = 0; i < n; ++i)
        counts[c] += reaches(i, c) ? 1 : 0;
    return;
  }
  const bool down = direction == Direction::Down;
  auto at = [&](std::size_t i) { return down ? n - 1 - i : i; };
  std::size_t lo = 0, hi = 0;
  for (std::size_t c = 0; c < n; ++c) {
    // A column fails to reach itself when the row and layer offsets are too large, or when its
    // coordinate is infinite and inf - inf gives NaN. Skipping it guarantees that the search for
    // lo stops at c at the latest.
    if (!reaches(at(c), at(c)))
      continue;
    if (lo > c)
      lo = c;
    while (!reaches(at(lo), at(c)))
      ++lo;
    if (hi < c)
      hi = c;
    // With columns 0, 10, 20 and 30, no other offset and a radius of 10, the windows are 0-1, 0-2,
    // 1-3 and 2-3, which adds 2, 3, 3 and 2.
    while (hi + 1 < n && reaches(at(hi + 1), at(c)))
      ++hi;
    counts[at(c)] += static_cast<long>(hi - lo + 1);
  }
}

} // namespace

std::vector<long> GridCellsWithin(const GridAxes &grid, double radius, bool axisTest, std::size_t firstLayer,
                                  std::size_t lastLayer) {
  const std::size_t nx = grid.columns.size(), perLayer = grid.CellsPerLayer();
  const std::size_t layers = lastLayer < firstLayer ? 0 : lastLayer - firstLayer + 1;
  std::vector<long> counts(perLayer * layers, 0);
  if (!(radius >= 0))
    return counts;
  const Direction direction = DirectionOf(grid.columns);
  for (std::size_t l = firstLayer; l <= lastLayer && l < grid.layers.size(); ++l)
    for (std::size_t other = 0; other < grid.layers.size(); ++other) {
      const double dz = grid.threeD ? grid.layers[other] - grid.layers[l] : 0.0;
      if (axisTest && !(std::fabs(dz) <= radius))
        continue;
      for (std::size_t r = 0; r < grid.rows.size(); ++r)
        for (std::size_t q = 0; q < grid.rows.size(); ++q) {
          const double dy = grid.rows[q] - grid.rows[r];
          const bool axesFit = !axisTest || std::fabs(dy) <= radius;
          // With dx 0 this is the least distance between the two rows, so beyond the radius no
          // pair of columns can fit.
          if (!axesFit || !(Distance(0.0, dy * dy, dz * dz, grid.threeD) <= radius))
            continue;
          long *row = counts.data() + (l - firstLayer) * perLayer + r * nx;
          AddColumnWindows(grid.columns, direction, dy * dy, dz * dz, grid.threeD, radius, axisTest, axesFit,
                           row);
        }
    }
  return counts;
}

std::vector<long> PointsWithinOf(const Points &queries, const Points &points, double radius) {
  std::vector<long> counts(queries.Count(), 0);
  if (!(radius >= 0))
    return counts;
  std::vector<gislib::KdTree::Point> at;
  for (std::size_t i = 0; i < points.Count(); ++i)
    at.push_back({points.x[i], points.y[i], points.z.empty() ? 0.0 : points.z[i]});
  const gislib::KdTree tree(std::move(at));
  struct Counter {
    double bound2, radius;
    long found = 0;
    double Bound2() const { return bound2; }
    void Offer(int, double d2) { found += std::sqrt(d2) <= radius ? 1 : 0; }
  };
  // Slightly wider than the radius, so a squared distance that rounds just above radius * radius
  // still falls inside the bound, and the square root test in Offer decides.
  const double bound = Slack(radius, 0) * (1 + 1e-12);
  for (std::size_t q = 0; q < queries.Count(); ++q) {
    Counter counter{bound * bound, radius};
    tree.Search({queries.x[q], queries.y[q], queries.z.empty() ? 0.0 : queries.z[q]}, counter);
    counts[q] = counter.found;
  }
  return counts;
}

} // namespace spatialgrid
