#include "main/model/design/LocalReestimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/NearestNeighbour.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/modGeneralModelingEstimation.h"
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/Rotation.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/natneighbour/SibsonInterpolator.h"
#include "platform/vbrt/RtError.h"

namespace design {

namespace {

constexpr long kNearestNeighbour = 1, kInverseDistance = 2, kOrdinaryKriging = 3, kIndicatorKriging = 4,
               kNaturalNeighbour = 5;
// The library's estimation calls of one run take super blocks of 50 blocks on a side.
constexpr long kSuperBlockSize = 50;
// Relative room for the rounding of the places in the work files and of the block centres: a
// sample within this much of a block's reach counts as reaching it.
constexpr double kRounding = 1e-9;
// Indicator kriging systems whose nugget is at least this share of the sill are positive
// definite far beyond the solver's smallest pivot: every one of them is solved.
constexpr double kSolvedNuggetShare = 1e-6;

bool SelectsBySearch(long scheme) {
  return scheme == kInverseDistance || scheme == kOrdinaryKriging || scheme == kIndicatorKriging;
}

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

// The most a sample's plain distance exceeds its search distance (the search ellipsoid's
// longest half-axis over its major one), of the ellipsoid the run searches with.
double Stretch(const clsGeospatialParameters &settings) {
  const estimation::Ellipsoid e = estimation::SearchEllipsoid(settings);
  return std::max({1.0, std::fabs(e.anis1), std::fabs(e.anis2)});
}

// The farthest a sample inside the search ellipsoid can lie from its centre, with room for
// the rounding of the parameter file's text and of the block centres.
double Reach(const clsGeospatialParameters &settings) {
  return settings.SearchRadiusAlongMajorAxis() * Stretch(settings) * (1 + 1e-6);
}

// The first and last column (or row) whose block centre lies within `reach` of `at`, one
// more on each side for rounding, clipped to 1..n; first > last when none.
std::pair<long, long> Span(double at, double reach, double begin, double size, long n) {
  const double low = std::floor((at - reach - begin) / size) - 1;
  const double high = std::ceil((at + reach - begin) / size) + 1;
  const double first = std::max(1.0, low), last = std::min(double(n), high);
  return {long(first), long(last)};
}

// Every indicator cutoff's model has a sill and a nugget of at least kSolvedNuggetShare of it.
bool EverySystemSolved(const clsVariographySet *variography) {
  if (!variography || variography->Count() < 1)
    return false;
  for (long k = 1; k <= variography->Count(); ++k) {
    const clsVariographyCutoff &cutoff = variography->Cutoff(k);
    double sill = cutoff.Nugget;
    for (const clsCorrelationStructure *s : estimation::PresentStructures(cutoff))
      sill += s->Contribution;
    if (!(sill > 0) || !(cutoff.Nugget >= kSolvedNuggetShare * sill))
      return false;
  }
  return true;
}

// The settings a block's selection and estimate follow, in one list to compare.
std::vector<double> SettingsList(const clsGeospatialParameters &s) {
  const clsGridDefinition &g = *s.GridDefinition();
  std::vector<double> list{double(s.ChosenInterpolationScheme()),
                           double(g.NumberOfX()),
                           double(g.NumberOfY()),
                           g.Xbegin(),
                           g.Ybegin(),
                           g.XSize(),
                           g.YSize(),
                           s.SearchRadiusAlongMajorAxis(),
                           double(s.MinimumData()),
                           double(s.MaximumData()),
                           double(s.Octant()),
                           s.MajorAxisHorizontalSearchAngle(),
                           s.MajorAxisVerticalSearchAngle(),
                           s.RotationAngleAboutMajorAxis(),
                           s.HorizontalSearchAnisotropy(),
                           s.VerticalSearchAnisotropy(),
                           s.InverseDistancePower(),
                           double(s.GSLIBEstimationOption()),
                           s.GSLIBEstimationParameter()};
  const colLayer &layers = *s.Layers();
  for (long i = 1; i <= layers.Count(); ++i) {
    const clslayer &layer = *layers.Item(std::to_string(i));
    list.insert(list.end(),
                {layer.Interpolate() ? 1.0 : 0.0, layer.VerticalInterpolationPoint(), layer.ZThickness()});
  }
  return list;
}

bool SamePrefix(const std::vector<double> &earlier, const std::vector<double> &now) {
  return now.size() >= earlier.size() && std::equal(earlier.begin(), earlier.end(), now.begin());
}

} // namespace

std::optional<std::vector<bool>> BlocksWithinReach(const clsGeospatialParameters &settings,
                                                   const estimation::SampleArrays &data, long firstNew,
                                                   bool threeDimensional, bool logNormal) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const double reach = Reach(settings);
  if (!SelectsBySearch(settings.ChosenInterpolationScheme()) || !(reach >= 0) || !std::isfinite(reach) ||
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

namespace {

// The library's node places of every block of every interpolated layer (layers one after
// another, 0-based), and which layers are interpolated.
struct NodePlaces {
  std::vector<double> x, y, z;
  std::vector<char> layerInterpolated;
};

NodePlaces NodePlacesOf(const clsGeospatialParameters &settings, long scheme, bool threeDimensional) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const colLayer &layers = *settings.Layers();
  const std::size_t perLayer = std::size_t(grid.NumberOfX() * grid.NumberOfY());
  NodePlaces places;
  for (auto *a : {&places.x, &places.y, &places.z})
    a->assign(perLayer * std::size_t(layers.Count()), 0.0);
  clsErrorReport errors;
  estimation::SuperBlockDivision division;
  modGeneralModeling::CalculateGridSuperBlocks(grid.NumberOfX(), grid.NumberOfY(), kSuperBlockSize,
                                               division.fullX, division.fullY, division.remainderX,
                                               division.remainderY, errors);
  for (long i = 1; i <= layers.Count(); ++i) {
    const auto layer = layers.Item(std::to_string(i));
    places.layerInterpolated.push_back(layer->Interpolate() ? 1 : 0);
    if (!layer->Interpolate())
      continue;
    for (const estimation::SuperBlock &block :
         estimation::LayerSuperBlocks(grid, division, kSuperBlockSize, i, layer)) {
      const estimation::NodePoints nodes = estimation::CentresOf(
          scheme == kNearestNeighbour
              ? modGeneralModeling::NearestNeighbourNodes(block, settings, threeDimensional)
              : estimation::ParameterFileNodes(block, settings, threeDimensional));
      std::size_t node = 0;
      for (long r = 1; r <= block.height; ++r)
        for (long q = 1; q <= block.width; ++q, ++node) {
          const auto at = std::size_t(block.Index(r, q) - 1);
          places.x[at] = nodes.x[node];
          places.y[at] = nodes.y[node];
          places.z[at] = nodes.z[node];
        }
    }
  }
  return places;
}

// The reach of each point from the samples as the method's library takes them.
std::vector<double> ReachesOf(long scheme, const estimation::LibrarySamples &samples,
                              const clsGeospatialParameters &settings, const std::vector<double> &px,
                              const std::vector<double> &py, const std::vector<double> &pz) {
  if (scheme == kNearestNeighbour)
    return gislib::NearestDistances2(samples.x, samples.y, samples.z, px, py, pz);
  return gislib::SelectionReaches(gislib::SamplesFromArrays(samples.x, samples.y, samples.z, samples.v),
                                  estimation::LibrarySearch(settings), scheme != kInverseDistance, px, py,
                                  pz);
}

} // namespace

void SelectionReach::Measure(const clsGeospatialParameters &settings, const clsVariographySet *variography,
                             const estimation::SampleArrays &data, bool threeDimensional, bool logNormal,
                             const std::vector<bool> *redo) {
  const long scheme = settings.ChosenInterpolationScheme();
  const bool update =
      redo && mMeasured && !mReach2.empty() && SameSettings(settings, threeDimensional, logNormal);
  if (scheme < kNearestNeighbour || scheme > kNaturalNeighbour || data.Count() < 1) {
    Forget();
    return;
  }
  if (scheme == kNaturalNeighbour) {
    // What a new sample changes follows from the triangulation of the data alone.
    mReach2.clear();
    KeepMeasured(scheme, settings, data, threeDimensional, logNormal);
    return;
  }
  try {
    estimation::LibrarySamples samples =
        estimation::SamplesAsWritten(data, threeDimensional, logNormal && scheme == kOrdinaryKriging);
    if (scheme == kOrdinaryKriging || scheme == kIndicatorKriging)
      samples = estimation::WithinTrimmingLimits(samples);
    if (update) {
      MeasureAgain(scheme, samples, settings, *redo);
    } else {
      NodePlaces places = NodePlacesOf(settings, scheme, threeDimensional);
      mX = std::move(places.x);
      mY = std::move(places.y);
      mZ = std::move(places.z);
      mLayerInterpolated = std::move(places.layerInterpolated);
      // Every block at once (those of layers not interpolated are never reached).
      mReach2 = ReachesOf(scheme, samples, settings, mX, mY, mZ);
    }
  } catch (const vbrt::RtError &) {
    Forget();
    return;
  } catch (const gislib::InputError &) {
    Forget();
    return;
  }
  mAlwaysSolved = scheme != kIndicatorKriging || EverySystemSolved(variography);
  for (long i = mData.Count() + 1; update && i <= data.Count(); ++i)
    for (double c : PlaceOf(data, i, threeDimensional))
      mMagnitude = std::max(mMagnitude, std::fabs(c));
  KeepMeasured(scheme, settings, data, threeDimensional, logNormal);
  // A block estimated again took the new samples into its selection or kept it: its reach
  // did not grow.
  if (!update)
    MeasureExtent();
}

void SelectionReach::KeepMeasured(long scheme, const clsGeospatialParameters &settings,
                                  const estimation::SampleArrays &data, bool threeDimensional,
                                  bool logNormal) {
  mScheme = scheme;
  mThreeDimensional = threeDimensional;
  mLogNormal = logNormal;
  mData = data;
  mSettings = SettingsList(settings);
  mMeasured = true;
}

std::optional<std::vector<bool>>
SelectionReach::NaturalNeighbourBlocks(const clsGeospatialParameters &settings,
                                       const estimation::SampleArrays &data) const {
  // The samples as the interpolation takes them: easting, northing and value.
  std::vector<natneighbour::Sample> earlier, added;
  for (long i = 1; i <= data.Count(); ++i) {
    const auto k = std::size_t(i);
    (i <= mData.Count() ? earlier : added)
        .push_back({data.eastings.at(k), data.northings.at(k), data.values[k]});
  }
  std::vector<natneighbour::Disk> disks;
  if (!natneighbour::SibsonInterpolator(earlier).DisksChangedBy(added, disks))
    return std::nullopt;
  const clsGridDefinition &grid = *settings.GridDefinition();
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  double magnitude = 1;
  for (const auto &s : earlier)
    magnitude = std::max({magnitude, std::fabs(s.x), std::fabs(s.y)});
  for (double c : {grid.Xbegin(), grid.Ybegin(), grid.XEnd(), grid.YEnd()})
    magnitude = std::max(magnitude, std::fabs(c));
  // Room for the rounding of the block centres the library computes and of the circles.
  const double room = 8 * kRounding * magnitude;
  std::vector<bool> redo(std::size_t(nx * ny) + 1, false);
  for (const natneighbour::Disk &d : disks) {
    const double radius = std::sqrt(d.r2) * (1 + kRounding) + room;
    const auto [c0, c1] = Span(d.x, radius, grid.Xbegin(), grid.XSize(), nx);
    const auto [r0, r1] = Span(d.y, radius, grid.Ybegin(), grid.YSize(), ny);
    for (long r = r0; r <= r1; ++r)
      for (long c = c0; c <= c1; ++c) {
        const double dx = grid.Xbegin() + (double(c) - 0.5) * grid.XSize() - d.x;
        const double dy = grid.Ybegin() + (double(r) - 0.5) * grid.YSize() - d.y;
        if (!(dx * dx + dy * dy > radius * radius))
          redo[std::size_t((r - 1) * nx + c)] = true;
      }
  }
  return redo;
}

void SelectionReach::MeasureAgain(long scheme, const estimation::LibrarySamples &samples,
                                  const clsGeospatialParameters &settings, const std::vector<bool> &redo) {
  const std::size_t perLayer = mX.size() / std::max<std::size_t>(1, mLayerInterpolated.size());
  std::vector<std::size_t> measured;
  for (std::size_t layer = 0; layer < mLayerInterpolated.size(); ++layer)
    for (std::size_t block = 0; mLayerInterpolated[layer] && block < perLayer; ++block)
      if (redo[block + 1])
        measured.push_back(layer * perLayer + block);
  std::vector<double> px, py, pz;
  for (std::size_t at : measured) {
    px.push_back(mX[at]);
    py.push_back(mY[at]);
    pz.push_back(mZ[at]);
  }
  const std::vector<double> reach2 = ReachesOf(scheme, samples, settings, px, py, pz);
  for (std::size_t n = 0; n < measured.size(); ++n)
    mReach2[measured[n]] = reach2[n];
}

void SelectionReach::MeasureExtent() {
  const std::size_t perLayer = mX.size() / std::max<std::size_t>(1, mLayerInterpolated.size());
  mLayerReach.assign(mLayerInterpolated.size(), 0.0);
  double magnitude = 1;
  for (std::size_t at = 0; at < mX.size(); ++at) {
    double &largest = mLayerReach[at / perLayer];
    largest = std::max(largest, mReach2[at]);
    magnitude = std::max({magnitude, std::fabs(mX[at]), std::fabs(mY[at]), std::fabs(mZ[at])});
  }
  for (long i = 1; i <= mData.Count(); ++i)
    for (double c : PlaceOf(mData, i, mThreeDimensional))
      magnitude = std::max(magnitude, std::fabs(c));
  mMagnitude = magnitude;
}

bool SelectionReach::SameSettings(const clsGeospatialParameters &settings, bool threeDimensional,
                                  bool logNormal) const {
  return mThreeDimensional == threeDimensional && mLogNormal == logNormal &&
         SettingsList(settings) == mSettings;
}

bool SelectionReach::SharedInputsKept(const clsGeospatialParameters &settings,
                                      const estimation::SampleArrays &data, bool threeDimensional,
                                      bool logNormal) const {
  const long firstNew = mData.Count() + 1;
  // The box of the earlier data (the tolerance for a sample at a block centre) and a search
  // radius of finite reach.
  if (mScheme != kNearestNeighbour &&
      !BlocksWithinReach(settings, data, firstNew, threeDimensional, logNormal))
    return false;
  if (mScheme != kIndicatorKriging)
    return true;
  if (!mAlwaysSolved)
    return false;
  // The tails of the local distributions reach from the smallest to the largest value.
  const auto [low, high] = std::minmax_element(mData.values.begin() + 1, mData.values.end());
  for (long i = firstNew; i <= data.Count(); ++i) {
    const double v = data.values[std::size_t(i)];
    if (!(*low <= v && v <= *high))
      return false;
  }
  return true;
}

void SelectionReach::MarkBlocksReached(const clsGeospatialParameters &settings,
                                       const std::array<double, 3> &place, const gislib::Mat3 &rotation,
                                       double stretch, double rounding, std::vector<bool> &redo) const {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  const std::size_t perLayer = std::size_t(nx * ny);
  // How much a squared search distance of reach2 may be off by the rounding of the places.
  const auto room = [rounding](double reach2) {
    return reach2 * kRounding + 2 * std::sqrt(reach2) * rounding + rounding * rounding;
  };
  for (std::size_t layer = 0; layer < mLayerInterpolated.size(); ++layer) {
    if (!mLayerInterpolated[layer])
      continue;
    const double largest = mLayerReach[layer];
    const double bound = std::sqrt(largest + room(largest)) * stretch * (1 + 1e-6);
    long c0 = 1, c1 = nx, r0 = 1, r1 = ny;
    if (std::isfinite(bound)) {
      std::tie(c0, c1) = Span(place[0], bound, grid.Xbegin(), grid.XSize(), nx);
      std::tie(r0, r1) = Span(place[1], bound, grid.Ybegin(), grid.YSize(), ny);
    }
    for (long r = r0; r <= r1; ++r)
      for (long c = c0; c <= c1; ++c) {
        const std::size_t block = std::size_t((r - 1) * nx + c), at = layer * perLayer + block - 1;
        const double dx = place[0] - mX[at], dy = place[1] - mY[at], dz = place[2] - mZ[at];
        const double d2 = mScheme == kNearestNeighbour ? dx * dx + dy * dy + dz * dz
                                                       : gislib::RotatedDistance2(rotation, dx, dy, dz);
        // A distance that is no number reaches every block.
        if (!(d2 > mReach2[at] + room(mReach2[at])))
          redo[block] = true;
      }
  }
}

std::optional<std::vector<bool>> SelectionReach::BlocksToRedo(const clsGeospatialParameters &settings,
                                                              const estimation::SampleArrays &data,
                                                              bool threeDimensional, bool logNormal) const {
  if (!mMeasured || !SameSettings(settings, threeDimensional, logNormal) ||
      !SamePrefix(mData.values, data.values) || !SamePrefix(mData.eastings, data.eastings) ||
      !SamePrefix(mData.northings, data.northings) || !SamePrefix(mData.depths, data.depths))
    return std::nullopt;
  const clsGridDefinition &grid = *settings.GridDefinition();
  std::vector<bool> redo(std::size_t(grid.NumberOfX() * grid.NumberOfY()) + 1, false);
  if (data.Count() == mData.Count())
    return redo;
  if (mScheme == kNaturalNeighbour)
    return NaturalNeighbourBlocks(settings, data);
  if (!SharedInputsKept(settings, data, threeDimensional, logNormal))
    return std::nullopt;
  const gislib::SearchParameters search = estimation::LibrarySearch(settings);
  const bool plain = mScheme == kNearestNeighbour;
  const gislib::Mat3 rotation =
      plain ? gislib::Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}
            : gislib::SetRot(search.ang1, search.ang2, search.ang3, search.anis1, search.anis2);
  // The most the search's units stretch a rounding of the places (depths are all 0 for data
  // in the plane), and that rounding in them.
  double scale = 0;
  for (const auto &row : rotation)
    scale =
        std::max(scale, std::fabs(row[0]) + std::fabs(row[1]) + (threeDimensional ? std::fabs(row[2]) : 0));
  const double rounding = std::sqrt(3.0) * scale * kRounding * mMagnitude;
  const double stretch = plain ? 1.0 : Stretch(settings);
  for (long i = mData.Count() + 1; i <= data.Count(); ++i)
    MarkBlocksReached(settings, PlaceOf(data, i, threeDimensional), rotation, stretch, rounding, redo);
  return redo;
}

} // namespace design
