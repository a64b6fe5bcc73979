/*
 * Turns one grid node into candidate sample points and can append such points to the estimation
 * driver's sample data. A node gives one point in its own layer or, for a core sample, one in each
 * active layer whose polygons hold the location. CaseOf then decides whether the values come from
 * a fresh one-block estimation, from the grid estimate already at hand, or are not needed, and
 * Store passes on the points whose value is not missing. Point, block and layer arrays are
 * numbered from 1, with slot 0 unused.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/model/AnalystMessages.h"
#include "main/model/EstimationDriver.h"
#include "main/model/LayerGeometry.h"
#include "main/model/modGeneralModeling.h"

namespace modGeneralModeling {

namespace {

// Marks a point without an estimate. GridValue also turns -999 into it, so the later steps need to
// test for this one value only.
constexpr double kMissing = -1e20;
constexpr long kGeobayesianData = 8;
constexpr long kNaturalNeighbour = 5;
constexpr long kIndicatorKriging = 4;
constexpr long kOrdinaryKriging = 3;

size_t At(long index) {
  return static_cast<size_t>(index);
}

// Where a candidate's value comes from: a new one-block run, the grid's own estimate, that
// estimate cut to 0 or 1, or nowhere, in which case it keeps its starting 0.
enum class ValueCase { Estimate, Copy, Indicator, None };

// The order of the tests matters: geobayesian data is settled first, whatever the design. Kinds 2
// to 4 and 22 to 25 are estimated even when only locations are wanted, because a missing estimate
// still removes the point; kind 1 is estimated only when values are wanted too. Kinds 15 and 17
// need indicator kriging for a run and otherwise fall through to a copy.
ValueCase CaseOf(long mediaId, long designKind, long scheme, bool locationsOnly) {
  if (mediaId == kGeobayesianData)
    return ValueCase::Indicator;
  const bool estimate = (designKind == 1 && !locationsOnly) || (designKind >= 2 && designKind <= 4) ||
                        (designKind >= 22 && designKind <= 25) ||
                        ((designKind == 15 || designKind == 17) && scheme == kIndicatorKriging);
  if (estimate)
    return ValueCase::Estimate;
  return designKind != 21 && !locationsOnly ? ValueCase::Copy : ValueCase::None;
}

// The new points of a node with the layer each belongs to.
struct CandidatePoints {
  std::vector<double> eastings{0.0}, northings{0.0}, z{0.0}, values{0.0};
  std::vector<long> layers{0};
  long Count() const { return static_cast<long>(layers.size()) - 1; }
};

// A core sample may yield no points at all, when no active layer holds the location. The values
// start at 0, which is not the missing mark, so points that never receive a value are still
// stored.
CandidatePoints PointsOf(const colLayer &layers, double x, double y, long layer, bool coreSample) {
  CandidatePoints points;
  const std::vector<long> numbers =
      coreSample ? ActiveLayersContainingMapPoint(x, y, layers) : std::vector<long>{layer};
  for (long l : numbers) {
    points.eastings.push_back(x);
    points.northings.push_back(y);
    points.z.push_back(model::LayerNumbered(layers, l).VerticalInterpolationPoint());
    points.values.push_back(0);
    points.layers.push_back(l);
  }
  return points;
}

double GridValue(const std::vector<double> &gridValues, long block) {
  const double g = gridValues.at(At(block));
  return g == -999 || g == kMissing ? kMissing : g;
}

// The cut is strict: 0.5 gives 0 and 0.51 gives 1, while a missing value stays missing instead of
// becoming 0.
double IndicatorOf(double g) {
  return g == kMissing ? kMissing : (g > 0.5 ? 1 : 0);
}

// A copy of one layer as the single layer 1 of a one-block grid.
std::shared_ptr<colLayer> SingleLayerCopy(const clslayer &layer) {
  // The layer is copied because its order number is changed next; setting it on the original would
  // renumber the layer in the settings being used.
  auto copy = std::make_shared<clslayer>(layer);
  copy->setZOrder(1);
  auto layers = std::make_shared<colLayer>();
  layers->AddExistingLayer(copy);
  return layers;
}

// Carries over the search settings and the scheme but shrinks the grid to one block of unchanged
// size. A core sample keeps the full layer list, so the run has one block per layer; otherwise the
// chosen layer becomes layer 1.
clsGeospatialParameters OneBlockSettings(const clsGeospatialParameters &own, double x, double y, long layer,
                                         bool coreSample) {
  clsGeospatialParameters one;
  one.setInverseDistancePower(own.InverseDistancePower());
  one.setMajorAxisHorizontalSearchAngle(own.MajorAxisHorizontalSearchAngle());
  one.setMajorAxisVerticalSearchAngle(own.MajorAxisVerticalSearchAngle());
  one.setMaximumData(own.MaximumData());
  one.setMinimumData(own.MinimumData());
  one.setOctant(own.Octant());
  one.setRotationAngleAboutMajorAxis(own.RotationAngleAboutMajorAxis());
  one.setSearchRadiusAlongMajorAxis(own.SearchRadiusAlongMajorAxis());
  one.setSearchRadiusAlongMinorAxis(own.SearchRadiusAlongMinorAxis());
  one.setVerticalSearchRadius(own.VerticalSearchRadius());
  one.setChosenInterpolationScheme(own.ChosenInterpolationScheme());
  const clsGridDefinition &grid = *own.GridDefinition();
  clsGridDefinition &block = *one.GridDefinition();
  block.setNumberOfX(1);
  block.setNumberOfY(1);
  // Half a block is taken off so that the centre of the single block falls on the node: for x =
  // 125 and a size of 10 the block begins at 120 and its centre is 125 again.
  block.setXbegin(x - grid.XSize() / 2);
  block.setYbegin(y - grid.YSize() / 2);
  block.setXSize(grid.XSize());
  block.setYSize(grid.YSize());
  one.setLayers(coreSample ? own.Layers() : SingleLayerCopy(model::LayerNumbered(*own.Layers(), layer)));
  return one;
}

// Closes the gaps left by missing values, so the stored points are numbered 1 to count without
// holes. The lists are resized only when a point is stored: with none kept they hold what they
// held before, and count = 0 is what tells the caller so.
void Store(const CandidatePoints &points, bool locationsOnly, long &count, std::vector<double> &eastings,
           std::vector<double> &northings, std::vector<double> &z, std::vector<double> &values) {
  count = 0;
  for (long k = 1; k <= points.Count(); ++k) {
    if (points.values[At(k)] == kMissing)
      continue;
    ++count;
    for (auto *out : {&eastings, &northings, &z, &values})
      out->resize(At(count) + 1, 0.0);
    eastings[At(count)] = points.eastings[At(k)];
    northings[At(count)] = points.northings[At(k)];
    z[At(count)] = points.z[At(k)];
    // With locations only, the value list still grows with the others, but the estimate is not
    // written to it.
    if (!locationsOnly)
      values[At(count)] = points.values[At(k)];
  }
}

} // namespace

void EstimateValuesAtCandidateLocations(const clsMediaData &media, const std::vector<double> &gridValues,
                                        long designKind, const CandidateEstimation &estimation,
                                        const CandidateNode &node, const std::vector<bool> &blockIncluded,
                                        bool locationsOnly, const CandidatePointLists &made,
                                        clsErrorReport &errors, kova::Feedback *progress) {
  const clsGeospatialParameters &settings = estimation.settings;
  const clsVariographySet *variography = estimation.variography;
  const bool logNormal = estimation.logNormal, threeDimensional = estimation.threeDimensional;
  const std::vector<double> &eastings = estimation.eastings, &northings = estimation.northings;
  const std::vector<double> &depths = estimation.depths, &values = estimation.values;
  const bool writeDataFile = estimation.writeDataFile;
  const long column = node.column, row = node.row, layer = node.layer;
  const bool coreSample = node.coreSample;
  long &count = made.count;
  std::vector<double> &newEastings = made.eastings, &newNorthings = made.northings;
  std::vector<double> &newZ = made.z, &newValues = made.values;
  const clsGridDefinition &grid = *settings.GridDefinition();
  const colLayer &layers = *settings.Layers();
  const long nx = grid.NumberOfX(), perLayer = nx * grid.NumberOfY();
  // Column and row count from 1 and the point is the block's centre: with a begin of 100, a size
  // of 10 and column 3, x is 100 + 20 + 5 = 125.
  const double x = grid.Xbegin() + (column - 1) * grid.XSize() + grid.XSize() / 2;
  const double y = grid.Ybegin() + (row - 1) * grid.YSize() + grid.YSize() / 2;
  // Blocks are numbered along a row, then row by row, then layer by layer. With 10 columns and 5
  // rows, column 4 of row 3 in layer 2 is block 50 + 20 + 4 = 74.
  const auto blockIn = [&](long l) { return perLayer * (l - 1) + nx * (row - 1) + column; };
  CandidatePoints points = PointsOf(layers, x, y, layer, coreSample);
  const long scheme = settings.ChosenInterpolationScheme();
  const ValueCase valueCase = CaseOf(media.MediaId(), designKind, scheme, locationsOnly);
  if (valueCase == ValueCase::Estimate && scheme != kNaturalNeighbour) {
    // Slot 1 stands for the single copied layer, which is estimated without a look at its own
    // flags. A core sample replaces this list with one flag per layer.
    std::vector<bool> layerIncluded{false, true};
    if (coreSample) {
      // A layer takes part in the core's run only if it is interpolated and the block of this
      // column and row is included in it.
      layerIncluded.assign(At(layers.Count()) + 1, false);
      for (long l = 1; l <= layers.Count(); ++l)
        layerIncluded[At(l)] =
            model::LayerNumbered(layers, l).Interpolate() && blockIncluded.at(At(blockIn(l)));
    }
    const clsGeospatialParameters one = OneBlockSettings(settings, x, y, layer, coreSample);
    std::vector<double> estimate, variance;
    const model::EstimationRun run{
        one, values, eastings,      northings,     depths, variography, logNormal, threeDimensional,
        1,   1.0,    writeDataFile, layerIncluded, false,  progress};
    model::CurrentEstimationDriver().ProduceRawContourMap(run, estimate, variance, errors);
    // Leaving here means Store does not run, so the caller's count and lists are unchanged after a
    // failed run.
    if (errors.ErrorID() != 0)
      return;
    // With one block per layer, the block number in the run equals the layer number, so a core
    // point in layer 3 reads estimate 3; a single layer has only estimate 1.
    for (long k = 1; k <= points.Count(); ++k)
      points.values[At(k)] = estimate.at(At(coreSample ? points.layers[At(k)] : 1));
  } else if (valueCase != ValueCase::None) {
    // Natural neighbour has no one-block run: its candidates keep the grid's estimate.
    for (long k = 1; k <= points.Count(); ++k) {
      const double g = GridValue(gridValues, blockIn(points.layers[At(k)]));
      points.values[At(k)] = valueCase == ValueCase::Indicator ? IndicatorOf(g) : g;
    }
  }
  Store(points, locationsOnly, count, newEastings, newNorthings, newZ, newValues);
}

// All lines are built before the first is handed over, so a value that cannot be used stops the
// whole set and none of it is appended. That stop is shown to the analyst but not entered in
// errors; the caller learns of it from appended being false.
void AppendSimulatedSamplesToTemporaryDataFile(
    long count, const clsGeospatialParameters &settings, bool logNormal, bool depth,
    const std::vector<double> &eastings, const std::vector<double> &northings, const std::vector<double> &z,
    const std::vector<double> &values, bool &appended, clsErrorReport &errors) {
  appended = false;
  // Logarithms are written only for ordinary kriging on lognormal data; under other schemes the
  // values go out as they are, even if logNormal is set.
  const bool logarithms = settings.ChosenInterpolationScheme() == kOrdinaryKriging && logNormal;
  std::vector<model::SampleFileLine> lines;
  for (long k = 1; k <= count; ++k) {
    const double v = values.at(At(k));
    // Written as a negated comparison so that a value that is not a number is refused together
    // with zero and negative ones.
    if (logarithms && !(v > 0)) {
      model::TellAnalyst(
          "At least one estimates being used as simulated sample values is less than or equal to "
          "zero. Under the "
          "logtransformation you have selected, KOVA cannot perform valid logtransform on this "
          "data. The sample "
          "selection process will have to terminate. Note: Sometimes increasing the nugget value "
          "an alleviate "
          "this problem.");
      return;
    }
    // Two-dimensional runs estimate at level 0, where the work file holds every other sample.
    lines.push_back(
        {eastings.at(At(k)), northings.at(At(k)), depth ? z.at(At(k)) : 0.0, logarithms ? std::log(v) : v});
  }
  model::CurrentEstimationDriver().AppendSampleLines(lines, errors);
  // An error that was already in the record before the call also leaves this false.
  appended = errors.ErrorID() == 0;
}

} // namespace modGeneralModeling
