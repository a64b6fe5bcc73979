// The local indicators of spatial association. The pair sums of a cell follow in closed
// form from the sums over its neighbours: Σ_{a<b} d_a·d_b = ((Σd)² - Σd²) / 2 and
// Σ_{a<b} (z_a - z_b)² = k·Σz² - (Σz)², both kept exact to the last bit (double-double),
// so they equal the literal pair sums as closely as those can be computed.
#include "risklib/stats/modSpatialStatistics.h"

#include <algorithm>
#include <stdexcept>

#include "risklib/stats/SpatialGuard.h"
#include "risklib/stats/SpatialNeighbourhoods.h"

namespace modSpatialStatistics {

namespace {

using spatialgrid::CellSums;
using spatialgrid::Exact;

enum class Indicator { MoransI, GearysC };

// What one call of a local indicator is given.
struct LISACall {
  const std::vector<double> &x, &y;
  const std::vector<double> *z;
  const std::vector<double> &concentrations;
  long nx, ny;
  const std::vector<double> *depths; // null: a two-dimensional grid
  double xResolution, yResolution, xBegin, yBegin, radius;
  const std::vector<double> *estimates; // null: the plain statistic
};

// The concentrations of the samples (as many as there are sample eastings), from 0.
std::vector<double> ValuesOf(const LISACall &call) {
  const std::size_t n = call.x.size() > 1 ? call.x.size() - 1 : 0;
  std::vector<double> values(n);
  for (std::size_t i = 0; i < n; ++i)
    values[i] = call.concentrations.at(i + 1);
  return values;
}

bool AllEqual(const std::vector<double> &values) {
  return std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); });
}

// The mean and the sum of squared deviations of all concentrations; a set of equal values
// has no spread at all (however its mean rounds).
struct Global {
  double mean = 0, squares = 0;
  std::size_t n = 0;
};
Global GlobalOf(const std::vector<double> &values) {
  Global g;
  g.n = values.size();
  if (g.n == 0)
    return g;
  double sum = 0;
  for (double v : values)
    sum += v;
  g.mean = sum / static_cast<double>(g.n);
  if (AllEqual(values))
    return g;
  for (double v : values)
    g.squares += (v - g.mean) * (v - g.mean);
  return g;
}

double EstimateAt(const std::vector<double> *estimates, std::size_t cell) {
  return estimates && cell < estimates->size() ? (*estimates)[cell] : kMissing;
}

// Moran's I of a cell from the neighbours' sums of d = z - m.
double MoransI(const CellSums &s, double variance) {
  if (s.count < 2 || !(variance > 0))
    return kMissing;
  const double pairs = 0.5 * static_cast<double>(s.count) * static_cast<double>(s.count - 1);
  const double cross = 0.5 * spatialgrid::Minus(spatialgrid::Times(s.sum, s.sum), s.squares).Value();
  return (cross / pairs) / variance;
}

// Moran's I centred on the neighbours' mean and scaled by their variance is -1 / (k - 1)
// whatever the values, as long as they are not all equal.
double MoransIProduct(const CellSums &s, double estimate) {
  if (s.count < 2 || estimate == kMissing || s.AllEqual())
    return kMissing;
  return -estimate / static_cast<double>(s.count - 1);
}

// Geary's C of a cell from the neighbours' sums of z.
double GearysC(const CellSums &s, double sampleVariance) {
  if (s.count < 2 || !(sampleVariance > 0))
    return kMissing;
  const double k = static_cast<double>(s.count);
  const double pairs = 0.5 * k * static_cast<double>(s.count - 1);
  double differences =
      s.AllEqual()
          ? 0.0
          : spatialgrid::Minus(spatialgrid::Times(s.squares, k), spatialgrid::Times(s.sum, s.sum)).Value();
  differences = std::max(differences, 0.0);
  return (differences / (2 * pairs)) / sampleVariance;
}

void LocalIndicator(Indicator indicator, const LISACall &call, std::vector<double> &result) {
  const spatialgrid::GridAxes grid = spatialgrid::AxesOf(call.nx, call.ny, call.xResolution, call.yResolution,
                                                         call.xBegin, call.yBegin, call.depths);
  const spatialgrid::Points points = spatialgrid::PointsOf(call.x, call.y, call.depths ? call.z : nullptr);
  const std::vector<double> values = ValuesOf(call);
  const Global global = GlobalOf(values);
  result.assign(grid.Cells() + 1, kMissing);
  // Moran's I pairs the deviations from the mean as the mean is computed; Geary's C takes
  // the values themselves (its differences do not depend on a centre).
  std::vector<double> d = values;
  if (indicator == Indicator::MoransI)
    for (double &v : d)
      v -= global.mean;
  const double variance = indicator == Indicator::MoransI
                              ? (global.n >= 2 ? global.squares / static_cast<double>(global.n) : 0.0)
                              : (global.n >= 2 ? global.squares / static_cast<double>(global.n - 1) : 0.0);
  const bool product = call.estimates != nullptr;
  spatialgrid::ForEachCellNeighbourhood(
      grid, points, d, call.radius, [&](std::size_t cell, const CellSums &s) {
        if (indicator == Indicator::MoransI) {
          result[cell] = product ? MoransIProduct(s, EstimateAt(call.estimates, cell)) : MoransI(s, variance);
          return;
        }
        const double c = GearysC(s, variance);
        if (!product)
          result[cell] = c;
        else {
          const double u = EstimateAt(call.estimates, cell);
          result[cell] = c == kMissing || u == kMissing ? kMissing : u * c;
        }
      });
}

void Run(Indicator indicator, const LISACall &call, std::vector<double> &result, bool &ok) {
  ok = spatialguard::Completed([&] { LocalIndicator(indicator, call, result); });
}

} // namespace

void ReturnLISAGearysC2D(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &concentrations, long nx, long ny, double xBegin,
                         double yBegin, double xResolution, double yResolution, const std::vector<bool> &,
                         double radius, std::vector<double> &result, bool &ok) {
  Run(Indicator::GearysC,
      {x, y, nullptr, concentrations, nx, ny, nullptr, xResolution, yResolution, xBegin, yBegin, radius,
       nullptr},
      result, ok);
}

void ReturnLISAGearysC3D(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &z, const std::vector<double> &concentrations, long nx,
                         long ny, const std::vector<double> &depths, double xResolution, double yResolution,
                         double xBegin, double yBegin, const std::vector<bool> &, double radius,
                         std::vector<double> &result, bool &ok) {
  Run(Indicator::GearysC,
      {x, y, &z, concentrations, nx, ny, &depths, xResolution, yResolution, xBegin, yBegin, radius, nullptr},
      result, ok);
}

void ReturnLISAGearysCProduct2D(const std::vector<double> &x, const std::vector<double> &y,
                                const std::vector<double> &concentrations, long nx, long ny,
                                const std::vector<double> &estimates, double xBegin, double yBegin,
                                double xResolution, double yResolution, const std::vector<bool> &,
                                double radius, std::vector<double> &result, bool &ok) {
  Run(Indicator::GearysC,
      {x, y, nullptr, concentrations, nx, ny, nullptr, xResolution, yResolution, xBegin, yBegin, radius,
       &estimates},
      result, ok);
}

void ReturnLISAGearysCProduct3D(const std::vector<double> &x, const std::vector<double> &y,
                                const std::vector<double> &z, const std::vector<double> &concentrations,
                                long nx, long ny, const std::vector<double> &estimates,
                                const std::vector<double> &depths, double xResolution, double yResolution,
                                double xBegin, double yBegin, const std::vector<bool> &, double radius,
                                std::vector<double> &result, bool &ok) {
  Run(Indicator::GearysC,
      {x, y, &z, concentrations, nx, ny, &depths, xResolution, yResolution, xBegin, yBegin, radius,
       &estimates},
      result, ok);
}

void ReturnLISAMoransI2D(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &concentrations, long nx, long ny, double xBegin,
                         double yBegin, double xResolution, double yResolution, const std::vector<bool> &,
                         double radius, std::vector<double> &result, bool &ok) {
  Run(Indicator::MoransI,
      {x, y, nullptr, concentrations, nx, ny, nullptr, xResolution, yResolution, xBegin, yBegin, radius,
       nullptr},
      result, ok);
}

void ReturnLISAMoransI3D(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &z, const std::vector<double> &concentrations, long nx,
                         long ny, const std::vector<double> &depths, double xResolution, double yResolution,
                         double xBegin, double yBegin, const std::vector<bool> &, double radius,
                         std::vector<double> &result, bool &ok) {
  Run(Indicator::MoransI,
      {x, y, &z, concentrations, nx, ny, &depths, xResolution, yResolution, xBegin, yBegin, radius, nullptr},
      result, ok);
}

void ReturnLISAMoransIProduct2D(const std::vector<double> &x, const std::vector<double> &y,
                                const std::vector<double> &concentrations, long nx, long ny,
                                const std::vector<double> &estimates, double xBegin, double yBegin,
                                double xResolution, double yResolution, const std::vector<bool> &,
                                double radius, std::vector<double> &result, bool &ok) {
  Run(Indicator::MoransI,
      {x, y, nullptr, concentrations, nx, ny, nullptr, xResolution, yResolution, xBegin, yBegin, radius,
       &estimates},
      result, ok);
}

void ReturnLISAMoransIProduct3D(const std::vector<double> &x, const std::vector<double> &y,
                                const std::vector<double> &z, const std::vector<double> &concentrations,
                                long nx, long ny, const std::vector<double> &estimates,
                                const std::vector<double> &depths, double xResolution, double yResolution,
                                double xBegin, double yBegin, const std::vector<bool> &, double radius,
                                std::vector<double> &result, bool &ok) {
  Run(Indicator::MoransI,
      {x, y, &z, concentrations, nx, ny, &depths, xResolution, yResolution, xBegin, yBegin, radius,
       &estimates},
      result, ok);
}

} // namespace modSpatialStatistics
