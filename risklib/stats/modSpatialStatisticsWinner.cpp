// The cells that hold the extreme statistic, and the choice among tied cells.
#include "risklib/stats/modSpatialStatistics.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/gislib/KdTree.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/modMain.h"
#include "risklib/stats/SpatialGuard.h"
#include "risklib/stats/modXYPlot.h"

namespace modSpatialStatistics {

namespace {

// A cell competes only when include marks it, and a cell past the end of include counts as left
// out. NaN must stay out: ordered comparisons with it are false, so as the first extreme it would
// never be replaced.
bool Eligible(const std::vector<double> &statistic, const std::vector<bool> &include, std::size_t cell) {
  const double v = statistic[cell];
  return cell < include.size() && include[cell] && v != kMissing && !std::isnan(v);
}

// The first pass finds the extreme, the second gathers the cells equal to it. Cells count from 1
// and winners[0] is a placeholder: a search for the largest of 2, 5, 5, 3 in cells 1 to 4 gives
// winners {0, 2, 3} and howMany 2.
void ExtremeCells(const std::vector<double> &statistic, const std::vector<bool> &include, bool largest,
                  long &howMany, std::vector<long> &winners, bool &found) {
  howMany = 0;
  // Without an eligible cell the caller keeps {0, 0}, a single candidate that names no cell.
  winners.assign(2, 0);
  found = false;
  bool started = false;
  double extreme = 0;
  for (std::size_t k = 1; k < statistic.size(); ++k) {
    if (!Eligible(statistic, include, k))
      continue;
    const double v = statistic[k];
    // The first eligible value is taken whatever it is, so the initial 0 never competes and
    // all-negative statistics still yield their own maximum.
    if (!started || (largest ? v > extreme : v < extreme))
      extreme = v;
    started = true;
  }
  if (!started)
    return;
  found = true;
  winners.assign(1, 0);
  // Exact equality is enough to find the extreme again, as it is a copy of one of these values;
  // values that differ by rounding alone are not ties.
  for (std::size_t k = 1; k < statistic.size(); ++k)
    if (Eligible(statistic, include, k) && statistic[k] == extreme) {
      winners.push_back(static_cast<long>(k));
      ++howMany;
    }
}

// The clock's finest tick, mixed into the sequence's state: two ties broken within one tick
// of the coarse clock still draw differently.
double ClockSeed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<double>(ticks % 1000003LL) + 1.0;
}

// exists is false for a cell number outside the grid; the zero coordinates then mean nothing.
struct CellPoint {
  double x = 0, y = 0, z = 0;
  bool exists = false;
};

// The coordinates of the grid's cells (modXYPlot's numbering).
class CellCoordinates {
public:
  CellCoordinates(long nx, long ny, const std::vector<double> &depths, double xResolution, double yResolution,
                  double xBegin, double yBegin)
      : mColumns(modXYPlot::AxisValues(xBegin, xResolution, nx)),
        mRows(modXYPlot::AxisValues(yBegin, yResolution, ny)) {
    // Element 0 of depths is a placeholder. Without a depth after it the grid is one layer at 0.
    if (depths.size() > 1)
      mLayers.assign(depths.begin() + 1, depths.end());
    else
      mLayers = {0.0};
  }
  std::size_t Cells() const { return mColumns.size() * mRows.size() * mLayers.size(); }
  CellPoint At(long cell) const {
    // This also protects the divisions below: with an empty axis Cells() is 0 and no number gets
    // past.
    if (cell < 1 || static_cast<std::size_t>(cell) > Cells())
      return {};
    // Cells run along x first, then y, then depth. With 3 columns and 2 rows, cell 8 gives k = 7,
    // within = 1 and layer index 7 / 6 = 1: second column, first row, second layer.
    const auto k = static_cast<std::size_t>(cell - 1);
    const std::size_t perLayer = mColumns.size() * mRows.size();
    const std::size_t within = k % perLayer;
    return {mColumns[within % mColumns.size()], mRows[within / mColumns.size()], mLayers[k / perLayer], true};
  }

private:
  std::vector<double> mColumns, mRows, mLayers;
};

double Distance(const CellPoint &a, double x, double y, double z) {
  const double dx = a.x - x, dy = a.y - y, dz = a.z - z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Candidate positions are 1-based; the earlier of equally good candidates is kept.
long NearestToCentre(const std::vector<long> &candidates, const CellCoordinates &cells) {
  // The centre lies midway between the first and last cell after rounding each to whole numbers.
  // With x from 0.6 to 9.2 the ends become 1 and 9, so cx is 5 and not 4.9.
  const CellPoint first = cells.At(1), last = cells.At(static_cast<long>(cells.Cells()));
  const double cx = (std::nearbyint(first.x) + std::nearbyint(last.x)) / 2;
  const double cy = (std::nearbyint(first.y) + std::nearbyint(last.y)) / 2;
  const double cz = (std::nearbyint(first.z) + std::nearbyint(last.z)) / 2;
  long best = 1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t p = 1; p < candidates.size(); ++p) {
    const CellPoint cell = cells.At(candidates[p]);
    const double d = cell.exists ? Distance(cell, cx, cy, cz) : std::numeric_limits<double>::infinity();
    if (p == 1 || d < bestDistance) {
      bestDistance = d;
      best = static_cast<long>(p);
    }
  }
  return best;
}

// Measures each candidate's distance to its nearest sample and returns the position of the
// candidate where that distance is largest.
long FarthestFromSamples(const std::vector<long> &candidates, const CellCoordinates &cells,
                         const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &z) {
  if (x.size() < 2)
    return 1;
  std::vector<gislib::KdTree::Point> samples;
  // The samples start at element 1 of x, y and z but at 0 in this list, which is the numbering the
  // tree's answer is used with. at() throws when y or z is shorter than x.
  for (std::size_t i = 1; i < x.size(); ++i)
    samples.push_back({x[i], y.at(i), z.at(i)});
  const gislib::KdTree tree(samples);
  long best = 1;
  double bestGap = -1;
  for (std::size_t p = 1; p < candidates.size(); ++p) {
    const CellPoint cell = cells.At(candidates[p]);
    // A distance is never negative, so -1 ranks a candidate outside the grid below those inside
    // it.
    double gap = -1;
    if (cell.exists) {
      const int nearest = tree.Nearest({cell.x, cell.y, cell.z});
      gap = nearest < 0 ? std::numeric_limits<double>::infinity()
                        : Distance(cell, samples[static_cast<std::size_t>(nearest)][0],
                                   samples[static_cast<std::size_t>(nearest)][1],
                                   samples[static_cast<std::size_t>(nearest)][2]);
    }
    if (p == 1 || gap > bestGap) {
      bestGap = gap;
      best = static_cast<long>(p);
    }
  }
  return best;
}

} // namespace

void ReturnArrayMaximumValueforGearySampleDesigns(const std::vector<double> &statistic,
                                                  const std::vector<bool> &include, long &howMany,
                                                  std::vector<long> &winners, bool &found) {
  ExtremeCells(statistic, include, true, howMany, winners, found);
}

void ReturnArrayMinimumValueforRipleyMoranSampleDesigns(const std::vector<double> &statistic,
                                                        const std::vector<bool> &include, long &howMany,
                                                        std::vector<long> &winners, bool &found) {
  ExtremeCells(statistic, include, false, howMany, winners, found);
}

// Methods 1 and 2 draw at random, 3 takes the candidate nearest the grid's centre and 4 the one
// farthest from the samples. winner receives a cell number, not a position in candidates. It is
// assigned last, so it stays 0 without candidates, for another method or when a step throws.
void SampleDesignFindAWinner3D(long method, const std::vector<long> &candidates, const std::vector<bool> &,
                               long nx, long ny, const std::vector<double> &depths, double xResolution,
                               double yResolution, double xBegin, double yBegin, const std::vector<double> &x,
                               const std::vector<double> &y, const std::vector<double> &z, double seed,
                               long &winner) {
  winner = 0;
  const auto n = static_cast<std::int32_t>(candidates.size() > 1 ? candidates.size() - 1 : 0);
  if (n < 1)
    return;
  spatialguard::Completed([&] {
    long position = 0;
    switch (method) {
    case 1:
      vbrt::Randomize(ClockSeed());
      position = modMain::RandomInteger(1, n);
      break;
    case 2:
      // As in Visual Basic, a negative Rnd just before Randomize makes the same seed repeat the
      // same sequence; Randomize alone would build on the generator's current state.
      vbrt::Rnd(-1.0f);
      vbrt::Randomize(seed);
      position = modMain::RandomInteger(1, n);
      break;
    case 3:
      position = NearestToCentre(candidates,
                                 CellCoordinates(nx, ny, depths, xResolution, yResolution, xBegin, yBegin));
      break;
    case 4:
      position = FarthestFromSamples(
          candidates, CellCoordinates(nx, ny, depths, xResolution, yResolution, xBegin, yBegin), x, y, z);
      break;
    default:
      return;
    }
    winner = candidates.at(static_cast<std::size_t>(position));
  });
}

} // namespace modSpatialStatistics
