#include "main/model/design/LocalReestimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"

namespace design {

namespace {

constexpr long kOrdinaryKriging = 3;

// A sample the estimation reads: a value inside the trimming limits of its data file.
bool ReadByTheEstimation(double value, bool logNormal) {
  return std::isfinite(value) && value > -1e20 && value < 1e20 && (!logNormal || value > 0);
}

struct Box {
  std::array<double, 3> low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity()};
  std::array<double, 3> high{-std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  void Take(const std::array<double, 3> &p) {
    for (std::size_t a = 0; a < 3; ++a) {
      low[a] = std::min(low[a], p[a]);
      high[a] = std::max(high[a], p[a]);
    }
  }
  bool Holds(const std::array<double, 3> &p) const {
    for (std::size_t a = 0; a < 3; ++a)
      if (!(low[a] <= p[a] && p[a] <= high[a]))
        return false;
    return true;
  }
};

std::array<double, 3> PlaceOf(const estimation::SampleArrays &data, long i, bool threeDimensional) {
  const auto at = std::size_t(i);
  return {data.eastings.at(at), data.northings.at(at), threeDimensional ? data.depths.at(at) : 0.0};
}

// The farthest a sample inside the search ellipsoid can lie from its centre, with room for
// the rounding of the parameter file's text and of the block centres.
double Reach(const clsGeospatialParameters &settings) {
  const double radius = settings.SearchRadiusAlongMajorAxis();
  const double stretch = std::max({1.0, std::fabs(settings.HorizontalSearchAnisotropy()),
                                   std::fabs(settings.VerticalSearchAnisotropy())});
  return radius * stretch * (1 + 1e-6);
}

// The first and last column (or row) whose block centre lies within `reach` of `at`, one
// more on each side for rounding, clipped to 1..n; first > last when none.
std::pair<long, long> Span(double at, double reach, double begin, double size, long n) {
  const double low = std::floor((at - reach - begin) / size) - 1;
  const double high = std::ceil((at + reach - begin) / size) + 1;
  const double first = std::max(1.0, low), last = std::min(double(n), high);
  return {long(first), long(last)};
}

} // namespace

std::optional<std::vector<bool>> BlocksWithinReach(const clsGeospatialParameters &settings,
                                                   const estimation::SampleArrays &data, long firstNew,
                                                   bool threeDimensional, bool logNormal) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const double reach = Reach(settings);
  if (settings.ChosenInterpolationScheme() != kOrdinaryKriging || !(reach >= 0) || !std::isfinite(reach) ||
      !(grid.XSize() > 0) || !(grid.YSize() > 0) || firstNew < 2)
    return std::nullopt;
  Box earlier;
  for (long i = 1; i < firstNew; ++i)
    if (ReadByTheEstimation(data.values.at(std::size_t(i)), logNormal))
      earlier.Take(PlaceOf(data, i, threeDimensional));
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  std::vector<bool> redo(std::size_t(nx * ny) + 1, false);
  for (long i = firstNew; i <= data.Count(); ++i) {
    const auto place = PlaceOf(data, i, threeDimensional);
    if (!earlier.Holds(place))
      return std::nullopt;
    const auto [c0, c1] = Span(place[0], reach, grid.Xbegin(), grid.XSize(), nx);
    const auto [r0, r1] = Span(place[1], reach, grid.Ybegin(), grid.YSize(), ny);
    for (long r = r0; r <= r1 && c0 <= c1; ++r)
      std::fill(redo.begin() + (r - 1) * nx + c0, redo.begin() + (r - 1) * nx + c1 + 1, true);
  }
  return redo;
}

} // namespace design
