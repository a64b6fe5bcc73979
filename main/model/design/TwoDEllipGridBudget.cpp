// The grid nodes over the site box and the search for the closest grid a budget pays for.
#include <cmath>

#include "main/core/clsSampleDesignParameters.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/design/TwoDEllipGridFunctions.h"
#include "main/model/modPolygonalCode.h"
#include "platform/vbrt/Format.h"

namespace modTwoDEllipGridFunctions {

namespace {

constexpr double kTriangular = 2, kRectangular = 3;
const std::string kCr = "\r";
// More nodes than this would take minutes to walk, once per step of the budget search.
constexpr double kMostNodesToWalk = 4e6;
// Steps of 10 % before the search gives up: 0.9^300 shrinks any spacing to nothing.
constexpr int kMostSpacingSteps = 300;
// The bracket of the bisection ends at this share of the spacing.
constexpr double kSpacingPrecision = 0.0001;

bool Usable(double spacing) {
  return std::isfinite(spacing) && spacing > 0;
}

// A spacing pair of the budget search: the northing spacing of a rectangular grid follows
// the easting one by the record's ratio; the other grids use one spacing.
struct Spacing {
  double x = 0, y = 0;
};

Spacing Scaled(const clsElipGrid &grid, double x) {
  return {x, grid.GridType == kRectangular ? x / grid.Ratio : x};
}

// The starting spacing from the area per affordable sample, worked out in the display unit
// of the grid lengths as the analyst reads it.
double StartingSpacing(const clsElipGrid &grid, double areaPerSample) {
  double area = ConvertMetersToUnits(areaPerSample, grid.UnitsXY);
  const bool known = area > 0;
  if (!known)
    area = areaPerSample;
  double side = std::sqrt(area);
  if (grid.GridType == kTriangular)
    side = std::pow(area * area * 4 / 3, 0.25);
  else if (grid.GridType == kRectangular)
    side = std::sqrt(area * grid.Ratio);
  return known ? ConvertUnitsToMeters(side, grid.UnitsXY) : side;
}

class NodeCounter {
public:
  NodeCounter(const clsElipGrid &grid, const GridBox &box, const clsPolygonLevel *level)
      : mGrid(grid), mBox(box), mLevel(level) {}
  bool Count(const Spacing &s, long &nodes) const {
    bool ok = true;
    nodes = CountGridNodesInPolygons(mGrid.GridType, s.x, mBox.width, mBox.west, s.y, mBox.height, mBox.south,
                                     mLevel, ok);
    return ok;
  }

private:
  const clsElipGrid &mGrid;
  const GridBox &mBox;
  const clsPolygonLevel *mLevel;
};

// Halves the bracket between a spacing with too many nodes and one the budget pays for,
// keeping the closer affordable one; an exact count ends it at once.
bool Bisect(const clsElipGrid &grid, const NodeCounter &counter, long affordable, double crowded,
            double affordableSpacing, double &result) {
  result = affordableSpacing;
  while (result - crowded > kSpacingPrecision * result) {
    const double middle = crowded + (result - crowded) / 2;
    long nodes = 0;
    if (!counter.Count(Scaled(grid, middle), nodes))
      return false;
    if (nodes > affordable) {
      crowded = middle;
      continue;
    }
    result = middle;
    if (nodes == affordable)
      break;
  }
  return true;
}

// Steps the spacing by 10 % until the count crosses the affordable number; `previous` is
// the spacing before the last step.
bool StepAcross(const clsElipGrid &grid, const NodeCounter &counter, long affordable, double &spacing,
                double &previous, long &nodes) {
  const bool shrink = nodes < affordable;
  for (int step = 0; step < kMostSpacingSteps; ++step) {
    if (shrink ? nodes >= affordable : nodes <= affordable)
      return true;
    previous = spacing;
    spacing += (shrink ? -0.1 : 0.1) * spacing;
    if (!counter.Count(Scaled(grid, spacing), nodes))
      return false;
  }
  return false;
}

} // namespace

bool ForEachGridNode(double gridType, double eastingSpacing, double northingSpacing, const GridBox &box,
                     const std::function<bool(double easting, double northing)> &visit) {
  const bool triangular = gridType == kTriangular;
  const double along = eastingSpacing;
  const double rows = triangular ? std::sqrt(0.75 * along * along) : gridType == 1 ? along : northingSpacing;
  if (!Usable(along) || !Usable(rows) || !std::isfinite(box.width) || !std::isfinite(box.height) ||
      (box.width / along + 2) * (box.height / rows + 2) > kMostNodesToWalk)
    return false;
  const double north = box.south + box.height, east = box.west + box.width;
  long row = 1;
  for (double y = box.south + rows / 2; triangular ? y < north : y <= north; y += rows, ++row) {
    const double first = triangular && row % 2 == 0 ? along : along / 2;
    for (double x = box.west + first; triangular ? x < east : x <= east; x += along)
      if (!visit(x, y))
        return true;
  }
  return true;
}

long CountGridNodesInPolygons(double gridType, double eastingSpacing, double width, double west,
                              double northingSpacing, double height, double south,
                              const clsPolygonLevel *level, bool &ok) {
  long nodes = 0;
  ok = ForEachGridNode(gridType, eastingSpacing, northingSpacing,
                       {width * height, width, height, west, south}, [&](double x, double y) {
                         nodes += modPolygonalCode::PointIsInPolygonLevel(y, x, level) ? 1 : 0;
                         return true;
                       });
  return ok ? nodes : 0;
}

void CalculateGridSizeForBudget(clsElipGrid &grid, const GridBox &box, const clsPolygonLevel *level,
                                std::string &message, bool &ok) {
  ok = false;
  const double perSample = grid.CollectionCost + grid.AnalysisCost;
  const double samples = std::floor((grid.Budget - grid.ValidationCost) / perSample);
  if (perSample == 0 || !std::isfinite(samples)) {
    message = "The costs of collecting and analysing one sample must add up to more than 0.";
    return;
  }
  if (samples <= 0) {
    message = "The Cost to take one Sample is greater then the entire Budget." + kCr +
              "  Please fix your Cost Plan.";
    return;
  }
  if (samples > double(design::kMostNewSamples)) {
    message = "The budget pays for " + vbrt::GeneralNumber(samples) +
              " samples; a hot spot grid may hold at most " + std::to_string(design::kMostNewSamples) + ".";
    return;
  }
  const long affordable = long(samples);
  message = "Cost Calculation Results: " + kCr;
  const NodeCounter counter(grid, box, level);
  double spacing = StartingSpacing(grid, box.area / double(affordable)), previous = spacing, result = spacing;
  long nodes = 0;
  bool searched = counter.Count(Scaled(grid, spacing), nodes);
  const bool shrinking = nodes < affordable;
  searched = searched && StepAcross(grid, counter, affordable, spacing, previous, nodes);
  result = spacing;
  if (searched && nodes != affordable)
    searched = Bisect(grid, counter, affordable, shrinking ? spacing : previous,
                      shrinking ? previous : spacing, result);
  if (!searched) {
    message += "No grid over the site has " + std::to_string(affordable) +
               " nodes inside the polygons of the current layer.";
    return;
  }
  const Spacing found = Scaled(grid, result);
  // The grid found has at most the affordable number of nodes: the design places its nodes, at
  // the cost of that many samples.
  long placed = 0;
  if (!counter.Count(found, placed)) {
    message += "No grid over the site has " + std::to_string(affordable) +
               " nodes inside the polygons of the current layer.";
    return;
  }
  message += " Number of Samples: " + std::to_string(placed) + kCr + " Cost of the Samples: " +
             vbrt::GeneralNumber(grid.ValidationCost + double(placed) * perSample) + kCr +
             " Minimum Grid X length: " + LengthText(ConvertMetersToUnits(found.x, grid.UnitsXY));
  grid.XLength = found.x;
  if (grid.GridType == kRectangular)
    grid.YLength = found.y;
  ok = true;
}

} // namespace modTwoDEllipGridFunctions
