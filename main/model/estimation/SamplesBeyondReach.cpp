#include "main/model/estimation/SamplesBeyondReach.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/Rotation.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace estimation {

namespace {

// Blocks looked at on each side of the sample's own, along each axis.
constexpr long kAround = 2;

// An ellipsoid not tilted: the vertical part of its distance adds to the horizontal part. The
// search is the one the run takes, empty angles read as it reads them.
bool Upright(const clsGeospatialParameters &s) {
  const Ellipsoid e = SearchEllipsoid(s);
  return std::fmod(e.ang2, 180.0) == 0 && std::fmod(e.ang3, 180.0) == 0;
}

gislib::Mat3 SearchRotation(const clsGeospatialParameters &s) {
  const Ellipsoid e = SearchEllipsoid(s);
  return gislib::SetRot(e.ang1, e.ang2, e.ang3, e.anis1, e.anis2);
}

// The search's squared distances from the sample to the nearest block of the layer: with
// the sample's own depth, and as if it lay at the depth of the blocks.
struct Nearest {
  double atDepth = std::numeric_limits<double>::infinity();
  double atLevel = std::numeric_limits<double>::infinity();
};

class LayerBlocks {
public:
  explicit LayerBlocks(const clsGeospatialParameters &s)
      : mGrid(*s.GridDefinition()), mRotation(SearchRotation(s)) {}

  Nearest From(double x, double y, double z, double level) const {
    Nearest n;
    const long column = Cell(x, mGrid.Xbegin(), mGrid.XSize(), mGrid.NumberOfX());
    const long row = Cell(y, mGrid.Ybegin(), mGrid.YSize(), mGrid.NumberOfY());
    for (long c = std::max(0L, column - kAround); c <= std::min(mGrid.NumberOfX() - 1, column + kAround); ++c)
      for (long r = std::max(0L, row - kAround); r <= std::min(mGrid.NumberOfY() - 1, row + kAround); ++r) {
        const double dx = x - (mGrid.Xbegin() + (double(c) + 0.5) * mGrid.XSize());
        const double dy = y - (mGrid.Ybegin() + (double(r) + 0.5) * mGrid.YSize());
        n.atDepth = std::min(n.atDepth, gislib::RotatedDistance2(mRotation, dx, dy, z - level));
        n.atLevel = std::min(n.atLevel, gislib::RotatedDistance2(mRotation, dx, dy, 0));
      }
    return n;
  }

private:
  static long Cell(double v, double begin, double size, long count) {
    const double cell = std::floor((v - begin) / size);
    return long(std::clamp(cell, 0.0, double(count - 1)));
  }

  const clsGridDefinition &mGrid;
  gislib::Mat3 mRotation;
};

std::string Number(double value) {
  return vbrt::GeneralNumber(value);
}

// The radius rounded up to three significant digits, so that the advised value reaches.
double RoundedUp(double radius) {
  if (!(radius > 0))
    return radius;
  const double unit = std::pow(10.0, std::floor(std::log10(radius)) - 2);
  return std::ceil(radius / unit * (1 - 1e-12)) * unit;
}

} // namespace

std::vector<LayerBeyondReach> SamplesBeyondVerticalReach(const SampleArrays &samples,
                                                         const clsGeospatialParameters &settings) {
  std::vector<LayerBeyondReach> found;
  const auto &layers = settings.Layers();
  if (!layers || !settings.GridDefinition() || settings.GridDefinition()->NumberOfX() < 1 ||
      settings.GridDefinition()->NumberOfY() < 1)
    return found;
  const LayerBlocks blocks(settings);
  const double radius2 = settings.SearchRadiusAlongMajorAxis() * settings.SearchRadiusAlongMajorAxis();
  const bool upright = Upright(settings);
  for (long i = 1; i <= layers->Count(); ++i) {
    const auto &layer = layers->Item(std::to_string(i));
    if (!layer || !layer->Interpolate())
      continue;
    LayerBeyondReach l{i, layer->ZMinimum(), layer->ZMaximum(), layer->VerticalInterpolationPoint()};
    for (std::size_t k = 1; k <= std::size_t(std::max(0L, samples.Count())); ++k) {
      const double z = samples.depths.at(k);
      if (!layer->PointIsInTheLayer(z))
        continue;
      ++l.samples;
      const Nearest n = blocks.From(samples.eastings.at(k), samples.northings.at(k), z, l.level);
      // Out of reach at the blocks' own depth too: not the vertical radius's doing.
      if (gislib::WithinSearchRadius2(n.atDepth, radius2) || !gislib::WithinSearchRadius2(n.atLevel, radius2))
        continue;
      ++l.beyond;
      // Upright, the distance is the horizontal part plus (dz / vertical radius)² in units
      // of the major radius: the nearest block takes the sample from dz / sqrt(1 - part).
      if (upright && n.atLevel < radius2)
        l.radiusNeeded =
            std::max(l.radiusNeeded, std::fabs(z - l.level) / std::sqrt(1 - n.atLevel / radius2));
    }
    if (l.beyond > 0)
      found.push_back(l);
  }
  return found;
}

std::string SamplesBeyondReachMessage(const std::vector<LayerBeyondReach> &layers,
                                      const clsGeospatialParameters &settings) {
  if (layers.empty())
    return {};
  std::string text;
  double needed = 0;
  for (const LayerBeyondReach &l : layers) {
    text += std::to_string(l.beyond) + " of the " + std::to_string(l.samples) + " samples in layer " +
            std::to_string(l.layer) + " (depth " + Number(l.top) + " to " + Number(l.bottom) +
            ") lie too far above or below the depth where its blocks are estimated (" + Number(l.level) +
            ") for the search of any block to reach them (vertical search radius " +
            Number(settings.VerticalSearchRadius()) + "): they took no part in the layer's estimates.\n";
    needed = std::max(needed, l.radiusNeeded);
  }
  if (Upright(settings) && needed > 0)
    return text + "To use them, set the vertical search radius (V Radius, Search Neighborhood) to at least " +
           Number(RoundedUp(needed)) + " and make the picture again.";
  return text + "To use them, widen the search's vertical reach (V Radius, Z Angle and Rotation, Search "
                "Neighborhood) and make the picture again.";
}

std::string SamplesBeyondReachNote(const std::vector<LayerBeyondReach> &layers) {
  std::string note;
  for (const LayerBeyondReach &l : layers)
    note += (note.empty() ? "Not used: " : "; ") + std::to_string(l.beyond) + " of " +
            std::to_string(l.samples) + " samples of layer " + std::to_string(l.layer);
  return note.empty() ? note : note + " (beyond the vertical search radius)";
}

} // namespace estimation
