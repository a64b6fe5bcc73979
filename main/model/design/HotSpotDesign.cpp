/*
 * Estimates by simulation how likely a sample grid is to hit an ellipsoidal hot spot. The grid
 * nodes inside active blocks become sample points; then each simulation places a randomly turned
 * ellipsoid at a random permitted centre and counts the points within it. The hit counts give the
 * average and the probability, which are stored in the design. The random draws come from one
 * process-wide sequence, so their number and order affect the results.
 */
#include "main/model/design/HotSpotDesign.h"

#include <algorithm>
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/modPolygonalCode.h"
#include "platform/vbrt/Random.h"

namespace modGeneralModeling {

namespace {

constexpr double kDegreesToRadians = 3.14159265 / 180;
// Draws of a centre before the placement is given up: with no active layer or polygon
// inside the box no draw would ever succeed.
constexpr long kPlacementAttempts = 100000;
// Goes into the error record with the description when no centre is found; callers test only that
// the ID is not 0.
constexpr long kNoPlacementError = 5;

double Uniform() {
  return vbrt::RandomSequence::Process().Next();
}

struct Box {
  double e0, n0, z0, e1, n1, z1;
};

bool PlaceCentre(const Box &box, const colLayer &layers, double &e, double &n, double &z) {
  for (long attempt = 0; attempt < kPlacementAttempts; ++attempt) {
    e = box.e0 + (box.e1 - box.e0) * Uniform();
    n = box.n0 + (box.n1 - box.n0) * Uniform();
    z = box.z0 + (box.z1 - box.z0) * Uniform();
    if (modPolygonalCode::PointIsInActiveLayers(e, n, z, layers))
      return true;
  }
  return false;
}

// The sines and cosines are kept with the axes because one turned ellipsoid is tested against
// every sample point.
struct Ellipsoid {
  double a, b, c, rMinimum, rMaximum;
  double cosA, sinA, cosB, sinB, cosG, sinG;
};

// The offset turned about the easting axis by alpha, the northing axis by beta and the
// vertical axis by gamma, tested against the axis-parallel ellipsoid.
bool Hit(const Ellipsoid &t, double dx, double dy, double dz) {
  // Distance alone settles the clear cases under any turn. With axes 10, 5 and 2, a point at 1.5
  // is a hit and one at 12 a miss; only distances above 2 and up to 10 need the turning below.
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (d <= t.rMinimum)
    return true;
  if (d > t.rMaximum)
    return false;
  // The order of the turns matters, since each works on the result of the one before. x must be
  // computed before z is overwritten, because it needs the z of the first turn.
  double y = dy * t.cosA - dz * t.sinA, z = dy * t.sinA + dz * t.cosA;
  double x = dx * t.cosB + z * t.sinB;
  z = -dx * t.sinB + z * t.cosB;
  // The new x waits in x2 because the next line still needs the old one. With axes a = 10 and b =
  // 5 and only gamma at 90 degrees, the offset (0, 8, 0) becomes (-8, 0, 0), and 64/100 is a hit;
  // unturned, 64/25 would be a miss.
  const double x2 = x * t.cosG - y * t.sinG;
  y = x * t.sinG + y * t.cosG;
  x = x2;
  return x * x / (t.a * t.a) + y * y / (t.b * t.b) + z * z / (t.c * t.c) <= 1;
}

// The sizes serve as half-axes: a size of 10 reaches 10 from the centre, not 5. Alpha, beta and
// gamma take one draw each in this order, and the values returned must follow the field order of
// Ellipsoid.
Ellipsoid TurnedEllipsoid(double a, double b, double c) {
  const double alpha = 180 * Uniform() * kDegreesToRadians;
  const double beta = 180 * Uniform() * kDegreesToRadians;
  const double gamma = 180 * Uniform() * kDegreesToRadians;
  return {a,
          b,
          c,
          std::min({a, b, c}),
          std::max({a, b, c}),
          std::cos(alpha),
          std::sin(alpha),
          std::cos(beta),
          std::sin(beta),
          std::cos(gamma),
          std::sin(gamma)};
}

} // namespace

void Build3DHotSpotSampleGrid(const clsMorvelEllipGridParameters &design, std::vector<double> &eastings,
                              std::vector<double> &northings, std::vector<double> &z, clsErrorReport &errors,
                              kova::Feedback &progress) {
  const clsGeospatialParameters &settings = *design.GeospatialParameters();
  const clsGridDefinition &grid = *settings.SampleGridDefinition();
  const colLayer &layers = *settings.Layers();
  std::vector<bool> included;
  ConfigureBlockInclusion(grid.NumberOfX(), grid.XSize(), grid.Xbegin(), grid.NumberOfY(), grid.YSize(),
                          grid.Ybegin(), included, layers, errors, progress);
  if (errors.ErrorID() != 0)
    return;
  // Reached only with complete inclusion flags, so after a failure no nodes are built from a
  // partly filled array.
  BuildGridNodeCoordinates(grid, design.PointInLayerToSample(), layers, included, eastings, northings, z);
}

void CalculateMorvelHotSpotSearchDesign(clsMorvelEllipGridParameters &design, std::vector<double> &eastings,
                                        std::vector<double> &northings, std::vector<double> &z,
                                        clsErrorReport &errors, kova::Feedback &progress) {
  Build3DHotSpotSampleGrid(design, eastings, northings, z, errors, progress);
  if (errors.ErrorID() != 0)
    return;
  const clsGeospatialParameters &settings = *design.GeospatialParameters();
  const clsGridDefinition &grid = *settings.SampleGridDefinition();
  const colLayer &layers = *settings.Layers();
  double probability = 0, average = 0;
  // The box takes its sides from the sample grid and its height from the layers. It limits only
  // the centre, so part of a hot spot may lie outside it.
  SimulateEllipsoidHits(eastings, northings, z, design.NumberOfSimulations(), design.EllipseXSize(),
                        design.EllipseYSize(), design.EllipseZSize(),
                        {grid.Xbegin(), grid.Ybegin(), layers.VerticalMinimum(), grid.XEnd(), grid.YEnd(),
                         layers.VerticalMaximum()},
                        probability, average, layers, errors);
  // On failure the design keeps its earlier average and probability instead of receiving zeros.
  if (errors.ErrorID() != 0)
    return;
  design.setAverageNumberOfHits(average);
  design.setProbabilityOfHitting(probability);
}

void SimulateEllipsoidHits(const std::vector<double> &eastings, const std::vector<double> &northings,
                           const std::vector<double> &z, long simulations, double xSize, double ySize,
                           double zSize, const HotSpotBox &within, double &probability, double &averageHits,
                           const colLayer &layers, clsErrorReport &errors) {
  probability = averageHits = 0;
  // Leaving here with both results at 0 also keeps the divisions at the end from dividing by zero.
  if (simulations <= 0)
    return;
  // Entry 0 holds no sample. The test for empty matters because the size is unsigned, and 0 - 1
  // would wrap to a huge count.
  const size_t n = eastings.empty() ? 0 : eastings.size() - 1;
  const Box box{within.eastingMinimum, within.northingMinimum, within.zMinimum,
                within.eastingMaximum, within.northingMaximum, within.zMaximum};
  long totalHits = 0, simulationsWithAHit = 0;
  for (long s = 1; s <= simulations; ++s) {
    double ce = 0, cn = 0, cz = 0;
    // One failed placement ends the whole run. Hits counted so far are dropped and both results
    // stay 0.
    if (!PlaceCentre(box, layers, ce, cn, cz)) {
      errors.setErrorDescription(
          "No place inside the sample grid lies in an active layer and its polygons: the hot "
          "spot cannot be placed.");
      errors.setErrorID(kNoPlacementError);
      return;
    }
    const Ellipsoid target = TurnedEllipsoid(xSize, ySize, zSize);
    long hits = 0;
    for (size_t k = 1; k <= n; ++k)
      hits += Hit(target, eastings[k] - ce, northings.at(k) - cn, z.at(k) - cz) ? 1 : 0;
    // Two tallies are needed because one hot spot can be hit by several samples. Hits of 0, 2, 1
    // and 0 in four simulations give an average of 0.75 but a probability of 0.5.
    totalHits += hits;
    simulationsWithAHit += hits > 0 ? 1 : 0;
  }
  averageHits = static_cast<double>(totalHits) / simulations;
  probability = static_cast<double>(simulationsWithAHit) / simulations;
}

void ClearElipGridParameters(clsElipGrid &design) {
  design.SetToClearedValues();
}

} // namespace modGeneralModeling
