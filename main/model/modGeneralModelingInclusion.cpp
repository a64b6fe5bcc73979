/*
 * Decides which blocks and data points take part in a picture, and which new sample points may be
 * kept. A place counts when it lies inside the site boundary and in an interpolated layer whose
 * polygons, if they restrict it, contain it. ConfigureSpatialInclusions sizes the flag arrays and
 * runs the data and block tests that the picture content calls for. The candidate methods apply
 * similar tests to a single map point, which may first be projected onto the active layers. Arrays
 * count from 1, and failures and cancels end up in the error record.
 */
#include <algorithm>
#include <initializer_list>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/model/LayerGeometry.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/modPolygonalCode.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

constexpr long kBackgroundData = 11;

bool Among(long content, std::initializer_list<long> list) {
  return std::find(list.begin(), list.end(), content) != list.end();
}

// Content 30 is absent here because its data flags depend on the soft data index too;
// ConfigureSpatialInclusions handles it separately at its end.
bool NeedsDataInclusion(long content) {
  return Among(content, {1, 7, 8, 9, 10, 12, 13, 14, 17, 18, 19, 20, 23, 24, 25, 26, 32, 33, 36, 37, 42});
}

bool NeedsBlockInclusion(long content) {
  return Among(content, {7, 8, 9, 10, 12, 13, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37});
}

long UpperBound(const std::vector<double> &points) {
  return points.empty() ? 0 : static_cast<long>(points.size()) - 1;
}

// The centre of a block counted from 1: begin 0, size 10 and index 2 give 15.
double Centre(double begin, double size, long index) {
  return begin + (index - 1) * size + size / 2;
}

// Thrown out of the block loops when the analyst confirmed a cancel.
struct BlockInclusionCanceled {};

void CheckCancel(kova::Feedback &progress) {
  if (progress.IsCanceled())
    throw BlockInclusionCanceled{};
}

// The flags of one interpolated layer, row by row; a restrictive level is tested only for
// centres inside the boundary, with a cancel check before every hundredth block.
void IncludeBlocksOfLayer(long layerNumber, long nx, double xSize, double xBegin, long ny, double ySize,
                          double yBegin, std::vector<bool> &included, const colLayer &layers,
                          kova::Feedback &progress) {
  const clslayer &layer = model::LayerNumbered(layers, layerNumber);
  const clsPolygonLevel *level = layer.PolygonLevel().get();
  const bool restrictive = model::PolygonLevelIsRestrictive(level);
  // Nothing is written for a layer that is not interpolated, so its flags keep the false that the
  // caller must have set beforehand.
  if (!layer.Interpolate())
    return;
  // The blocks of the earlier layers come first: with 50 blocks per layer, layer 3 starts after
  // slot 100.
  const long offset = nx * ny * (layerNumber - 1);
  long block = 0;
  for (long j = 1; j <= ny; ++j)
    for (long i = 1; i <= nx; ++i) {
      ++block;
      // True for blocks 1, 101, 201 and so on. A layer without restrictive polygons is not checked
      // here; for it the caller's check once per layer has to do.
      if (restrictive && block % 100 == 1)
        CheckCancel(progress);
      const double e = Centre(xBegin, xSize, i), n = Centre(yBegin, ySize, j);
      bool inside = model::InsideSiteBoundary(layers, e, n);
      // The polygon test takes northing before easting, the reverse of the boundary test above it.
      if (inside && restrictive)
        inside = modPolygonalCode::PointIsInPolygonLevel(n, e, level);
      included[static_cast<size_t>(offset + block)] = inside;
    }
}

// More than one layer can contain the height z, for instance where two layers meet, and then the
// order decides. An inactive layer sets the result back to false and an unrestricted active one
// sets it to true, so the later of the two wins. A hit in a restrictive layer ends the search with
// true, while a miss there leaves the earlier result standing.
bool PointIsIncluded(double e, double n, double z, const colLayer &layers) {
  if (!model::InsideSiteBoundary(layers, e, n))
    return false;
  bool included = false;
  for (long l = 1; l <= layers.Count(); ++l) {
    const clslayer &layer = model::LayerNumbered(layers, l);
    if (!layer.PointIsInTheLayer(z))
      continue;
    if (!layer.Interpolate()) {
      included = false;
    } else if (!model::PolygonLevelIsRestrictive(layer.PolygonLevel().get())) {
      included = true;
    } else if (modPolygonalCode::PointIsInPolygonLevel(n, e, layer.PolygonLevel().get())) {
      return true;
    }
  }
  return included;
}

// Compares for exact equality in all three coordinates, so a point that differs only by rounding
// counts as new, and so does one at the same place in another layer.
bool RepeatsAnExistingPoint(double e, double n, double z, const std::vector<double> &eastings,
                            const std::vector<double> &northings, const std::vector<double> &zs) {
  for (long k = 1; k <= UpperBound(eastings); ++k) {
    const auto at = static_cast<size_t>(k);
    if (eastings[at] == e && northings.at(at) == n && zs.at(at) == z)
      return true;
  }
  return false;
}

bool CandidateIsKept(const colLayer &layers, double e, double n, double z) {
  // No layer may be found at this height; that case has to be tested first, since the tests after
  // it use the layer.
  const auto layer = model::LayerWherePointIsFound(layers, z);
  return layer && layer->Interpolate() && model::InsideSiteBoundary(layers, e, n) &&
         modPolygonalCode::PointIsInPolygonLevel(n, e, layer->PolygonLevel().get());
}

} // namespace

// Both flag arrays are emptied to false at their full size first, so a picture content that needs
// neither test still leaves arrays of the right length. Each step stops the work if it left an
// error, so the block test does not run after a failed data test.
void ConfigureSpatialInclusions(long pictureContent, const std::vector<double> &eastings,
                                const std::vector<double> &northings, const std::vector<double> &z,
                                const colLayer &layers, const clsGridDefinition &grid,
                                std::vector<bool> &blockIncluded, std::vector<bool> &dataIncluded,
                                clsErrorReport &errors, const clsMediaData &media, long softDataIndex,
                                kova::Feedback &progress) {
  const long n = UpperBound(eastings);
  ErrorLocationScope scope(errors, "ConfigureSpatialInclusions");
  model::TrapErrors(errors, [&] {
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    blockIncluded.assign(static_cast<size_t>(NumberOfBlocks(nx, ny, layers.Count())) + 1, false);
    dataIncluded.assign(static_cast<size_t>(n) + 1, false);
    if (NeedsDataInclusion(pictureContent) && n > 0) {
      DetermineDataInclusion(eastings, northings, z, dataIncluded, layers, media.MediaId(), errors);
      if (errors.ErrorID() != 0)
        return;
    }
    if (NeedsBlockInclusion(pictureContent)) {
      ConfigureBlockInclusion(nx, grid.XSize(), grid.Xbegin(), ny, grid.YSize(), grid.Ybegin(), blockIncluded,
                              layers, errors, progress);
      if (errors.ErrorID() != 0)
        return;
    }
    // Content 30 needs its block flags first and gets data flags only when a soft data set is
    // chosen; without one they all stay false.
    if (pictureContent == 30 && softDataIndex > 0 && n > 0)
      DetermineDataInclusion(eastings, northings, z, dataIncluded, layers, media.MediaId(), errors);
  });
}

// Gives one flag per data point. Background data is included wherever it lies, without a test of
// boundary or layer. The flags start as false, so if the loop breaks off, the points not yet
// reached count as excluded.
void DetermineDataInclusion(const std::vector<double> &eastings, const std::vector<double> &northings,
                            const std::vector<double> &z, std::vector<bool> &included, const colLayer &layers,
                            long mediaId, clsErrorReport &errors) {
  const long n = UpperBound(eastings);
  ErrorLocationScope scope(errors, "DetermineDataInclusion");
  included.assign(static_cast<size_t>(n) + 1, false);
  model::TrapErrors(errors, [&] {
    for (long i = 1; i <= n; ++i) {
      const auto at = static_cast<size_t>(i);
      included[at] =
          mediaId == kBackgroundData || PointIsIncluded(eastings[at], northings.at(at), z.at(at), layers);
    }
  });
}

// Sets the flags layer by layer while reporting progress. After a cancel the layers already done
// keep their flags, so a caller must look at the error id before using the array.
void ConfigureBlockInclusion(long nx, double xSize, double xBegin, long ny, double ySize, double yBegin,
                             std::vector<bool> &included, const colLayer &layers, clsErrorReport &errors,
                             kova::Feedback &progress) {
  const long numberOfLayers = layers.Count();
  included.assign(static_cast<size_t>(NumberOfBlocks(nx, ny, numberOfLayers)) + 1, false);
  progress.SetText("Configuring blocks...");
  progress.SetMaximum(numberOfLayers);
  try {
    for (long l = 1; l <= numberOfLayers; ++l) {
      progress.SetText("Configuring blocks: Layer " + std::to_string(l) + " of " +
                       std::to_string(numberOfLayers));
      progress.SetProgress(l);
      // Checked once per layer, before its work, so that a cancel is noticed even when the layer
      // has no restrictive polygons.
      CheckCancel(progress);
      IncludeBlocksOfLayer(l, nx, xSize, xBegin, ny, ySize, yBegin, included, layers, progress);
    }
  } catch (const BlockInclusionCanceled &) {
    // The cancel ends here as an error id without a description; other exceptions pass on to the
    // caller.
    errors.setErrorID(-1);
  }
  // Placed after the catch so that the progress display is reset after a cancel as well.
  progress.SetMaximum(0);
}

// Starts from the given point or, when projecting, from one point per active layer at that layer's
// interpolation height, in which case z is ignored. New points are compared with the existing ones
// but not with each other. If none is kept, count is 0 and the kept arrays are not touched.
void KeepPointsInsideActivePolygons(const colLayer &layers, double easting, double northing, double z,
                                    bool projectOntoLayers, long &count,
                                    const std::vector<double> &existingEastings,
                                    const std::vector<double> &existingNorthings,
                                    const std::vector<double> &existingZ, std::vector<double> &keptEastings,
                                    std::vector<double> &keptNorthings, std::vector<double> &keptZ) {
  std::vector<double> e{0.0, easting}, n{0.0, northing}, zs{0.0, z};
  long candidates = 1;
  if (projectOntoLayers)
    ProjectPointOntoActiveLayers(easting, northing, layers, e, n, zs, candidates);
  count = 0;
  for (long k = 1; k <= candidates; ++k) {
    const auto at = static_cast<size_t>(k);
    bool kept = false;
    // An error raised while testing a candidate leaves kept at false: that one is dropped and the
    // loop goes on with the next.
    vbrt::IgnoreErrors([&] {
      kept = CandidateIsKept(layers, e[at], n[at], zs[at]) &&
             !RepeatsAnExistingPoint(e[at], n[at], zs[at], existingEastings, existingNorthings, existingZ);
    });
    if (!kept)
      continue;
    ++count;
    for (auto *out : {&keptEastings, &keptNorthings, &keptZ})
      out->resize(static_cast<size_t>(count) + 1, 0.0);
    keptEastings[static_cast<size_t>(count)] = e[at];
    keptNorthings[static_cast<size_t>(count)] = n[at];
    keptZ[static_cast<size_t>(count)] = zs[at];
  }
}

// Looks at the interpolation flag and the polygons only; the site boundary is not tested, so
// callers who need it must check it themselves. The layer numbers come out in ascending order.
std::vector<long> ActiveLayersContainingMapPoint(double easting, double northing, const colLayer &layers) {
  std::vector<long> numbers;
  for (long l = 1; l <= layers.Count(); ++l) {
    const clslayer &layer = model::LayerNumbered(layers, l);
    if (layer.Interpolate() &&
        modPolygonalCode::PointIsInPolygonLevel(northing, easting, layer.PolygonLevel().get()))
      numbers.push_back(l);
  }
  return numbers;
}

// Gives the point once for each active layer that holds it, with only the height differing. With
// two such layers count is 2 and each array has 3 entries.
void ProjectPointOntoActiveLayers(double easting, double northing, const colLayer &layers,
                                  std::vector<double> &eastings, std::vector<double> &northings,
                                  std::vector<double> &z, long &count) {
  eastings.clear();
  northings.clear();
  z.clear();
  std::vector<double> heights{0.0};
  for (long l : ActiveLayersContainingMapPoint(easting, northing, layers))
    heights.push_back(model::LayerNumbered(layers, l).VerticalInterpolationPoint());
  count = static_cast<long>(heights.size()) - 1;
  // With no layer the three arrays stay entirely empty, without even the filler slot, so callers
  // must go by count.
  if (count == 0)
    return;
  eastings.assign(static_cast<size_t>(count) + 1, easting);
  northings.assign(static_cast<size_t>(count) + 1, northing);
  // The fill above also wrote the coordinates into slot 0, which is set back to 0 to match the
  // filler in the heights.
  eastings[0] = northings[0] = 0;
  z = heights;
}

} // namespace modGeneralModeling
