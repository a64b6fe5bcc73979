/*
 * Turns a hot spot calculation into new sample points on the current layer. RunTwoDHotSpotDesign
 * maps the design type to a calculation kind and passes the session's hot spot record to
 * CalculateHotSpotGridDesign, which runs the calculation and then reads the grid lengths from that
 * record. Only lengths that pass its checks reach BuildHotSpotGridPoints, which keeps the nodes
 * inside the layer's polygons. The point list always ends in one blank element, so its size is one
 * more than the number of points.
 */
#include "main/model/design/HotSpotGridDesign.h"

#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/AnalystMessages.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/modPolygonalCode.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

using namespace modTwoDEllipGridFunctions;

// The calculation of the kind when the record holds what it needs; false with the
// message of the missing group otherwise.
bool RunCalculation(clsElipGrid &grid, const clsPolygonLevel *level, long kind, const GridBox &box,
                    std::string &message, bool &ok) {
  // Stays false when a needed group is missing or the kind is unknown; only a calculation can
  // change it.
  ok = false;
  switch (kind) {
  case kGridForBudget:
    message = "A Full Set of Cost Parameters is necessary to calculate a Minimum Grid Length and Number of "
              "Samples.";
    // The refusal text is set before this test, so it stands when the group is missing; otherwise
    // the calculation gets the same string for its own text.
    if (grid.Cost)
      CalculateGridSizeForBudget(grid, box, level, message, ok);
    break;
  case kGridForProbability:
    message = "To view the sampling scheme you must have a valid Hot Spot Definition and Probability Goal";
    if (grid.HotSpotDef && grid.ProbabilityGoal)
      CalculateGridSizeForProbability(grid, box, level, message, ok);
    break;
  case kSmallestHotSpot:
    message = "To view the sampling scheme you must have a valid Grid Definition and Probability Goal";
    if (grid.GridDef && grid.ProbabilityGoal)
      CalculateSmallestDetectableHotSpot(grid, message, ok);
    break;
  case kHitProbability:
    message = "To view the sampling scheme you must have a valid Grid Definition and Hot Spot Definition";
    if (grid.GridDef && grid.HotSpotDef)
      CalculateProbabilityOfHittingHotSpot(grid, message, ok);
    break;
  default:
    message.clear();
  }
  return ok;
}

// Columns or rows of the estimate, rounded halves to even.
double Estimated(double extent, double spacing) {
  // With the default rounding mode, an extent of 1000 at spacing 400 is 2.5 and gives 2, while
  // 1400 at 400 is 3.5 and gives 4.
  return std::nearbyint(extent / spacing);
}

} // namespace

void CalculateHotSpotGridDesign(clsElipGrid &grid, const clsPolygonLevel *level, long kind,
                                const GridBox &box, long &count, std::vector<model::PlanePoint> &points,
                                std::string &message, bool &ok) {
  count = 0;
  // One blank element means no points, and it is what callers see after every early return below.
  points.assign(1, {});
  if (!RunCalculation(grid, level, kind, box, message, ok)) {
    model::TellAnalyst(message);
    return;
  }
  const auto fail = [&](const std::string &text) {
    model::TellAnalyst(text);
    ok = false;
  };
  if (grid.XLength == 0 || grid.YLength == 0)
    return fail("X Length = 0 or Y Length = 0. Terminating.");
  // The negated comparison also refuses a length that is not a number. YLength must be positive
  // only for grid type 3, the one type whose rows are counted with it below.
  if (!(grid.XLength > 0) || !(grid.YLength > 0 || grid.GridType != 3))
    return fail("The grid lengths must be greater than 0. Terminating.");
  // In a box 1000 wide and 500 high with lengths 100 and 50, type 3 gives 10 * 10 = 100 nodes, the
  // other types 10 * 5 = 50.
  const double rowSpacing = grid.GridType == 3 ? grid.YLength : grid.XLength;
  const double nodes = Estimated(box.width, grid.XLength) * Estimated(box.height, rowSpacing);
  // The estimate covers the whole box, before polygons remove nodes, and stays a double so that a
  // huge product cannot overflow a long. 100 by 100 nodes still pass; a product that is not a
  // number is refused.
  if (!(nodes <= double(kMostHotSpotGridPoints)))
    return fail("Your parameters require " + vbrt::GeneralNumber(nodes) +
                " sample points. This is too many for KOVA to draw.");
  count = BuildHotSpotGridPoints(grid, level, box, points, ok);
}

long BuildHotSpotGridPoints(const clsElipGrid &grid, const clsPolygonLevel *level, const GridBox &box,
                            std::vector<model::PlanePoint> &points, bool &ok) {
  ok = false;
  points.assign(1, {});
  long kept = 0;
  bool tooMany = false;
  const bool walked =
      ForEachGridNode(grid.GridType, grid.XLength, grid.YLength, box, [&](double x, double y) {
        // The polygon test takes y before x, the reverse of the point's own order.
        if (modPolygonalCode::PointIsInPolygonLevel(y, x, level)) {
          // Fills the blank last element and appends a new one, so the list holds kept + 1
          // elements after each node.
          points.back() = {x, y};
          points.emplace_back();
          ++kept;
        }
        // Counts kept nodes, not visited ones; the 10001st makes the callback return false to end
        // the walk.
        tooMany = kept > kMostHotSpotGridPoints;
        return !tooMany;
      });
  if (tooMany || !walked) {
    model::TellAnalyst("Your design specifications result in more than " +
                       std::to_string(kMostHotSpotGridPoints) +
                       " sample points. This is too many for KOVA to draw. Terminating.");
    // Drops the points gathered so far, so a refused grid never hands on a partial list.
    points.assign(1, {});
    return 0;
  }
  ok = true;
  return kept;
}

} // namespace modGeneralModeling

namespace design {

namespace {

using modGeneralModeling::HotSpotCalculation;
using modTwoDEllipGridFunctions::LengthText;
using modTwoDEllipGridFunctions::ProbabilityText;

HotSpotCalculation KindOf(long type) {
  switch (type) {
  case kHotSpotByCost:
    return modGeneralModeling::kGridForBudget;
  case kHotSpotByDefinition:
    return modGeneralModeling::kGridForProbability;
  case kHotSpotUnknown:
    return modGeneralModeling::kSmallestHotSpot;
  // Takes kHotSpotProbability and also every code that is not a two-dimensional hot spot design.
  default:
    return modGeneralModeling::kHitProbability;
  }
}

// What the design was for as well as how many samples it placed: the grid length and the
// probability it achieves, or the smallest hot spot it finds, as the calculation worked them out.
std::string ClosingMessage(long type, long count, const clsElipGrid &grid, const std::string &calculated) {
  const std::string n = std::to_string(count);
  if (type == kHotSpotProbability)
    return "The " + n + " new samples included in the sample design would find a hotspot of size " +
           LengthText(grid.HotSpotArea) + " with probability " + ProbabilityText(grid.Probability) + ".";
  if (type == kHotSpotUnknown)
    return "The " + n +
           " new samples included in the sample design would detect a hotspot of the minimum size " +
           LengthText(grid.HotSpotArea) + " with probability of " + ProbabilityText(grid.Probability) +
           ".\r" + calculated;
  return n + " new samples included in the sample design.\r" + calculated;
}

modTwoDEllipGridFunctions::GridBox BoxOf(const clsDataSpatialExtent &extent) {
  const double width = extent.EastingMaximum() - extent.EastingMinimum();
  const double height = extent.NorthingMaximum() - extent.NorthingMinimum();
  // Eastings 100 to 300 and northings 50 to 150 give area 20000, width 200, height 100 and the
  // corner 100, 50.
  return {width * height, width, height, extent.EastingMinimum(), extent.NorthingMinimum()};
}

} // namespace

bool IsTwoDHotSpotDesign(long type) {
  return type == kHotSpotByCost || type == kHotSpotUnknown || type == kHotSpotProbability ||
         type == kHotSpotByDefinition;
}

void RunTwoDHotSpotDesign(long type, const producers::PictureInputs &inputs,
                          producers::PictureResults &results, clsErrorReport &errors) {
  // Error 91 is Visual Basic's "object variable not set"; raising it here guards the dereference
  // of the record below.
  if (!inputs.session.Records().elipGrid)
    vbrt::Raise(91);
  const clsDataSpatialExtent site = DesignedSiteBox(inputs.session.Records());
  const auto layer = inputs.layers.CurrentLayer();
  if (!layer || !layer->Interpolate())
    return TellAndRefuse(errors, "Current layer not turned on.");
  if (inputs.layers.Count() > 1)
    model::TellAnalyst("Building hot spot design for layer [" + vbrt::GeneralNumber(layer->ZMinimum()) + "," +
                       vbrt::GeneralNumber(layer->ZMaximum()) + "].");
  // A reference, not a copy: what the calculation writes stays in the session's record, even when
  // a later step refuses the design.
  clsElipGrid &grid = *inputs.session.Records().elipGrid;
  long count = 0;
  std::vector<model::PlanePoint> gridPoints;
  std::string message;
  bool ok = false;
  // The raw polygon pointer is needed only during this call, so whatever PolygonLevel returns
  // lives long enough.
  modGeneralModeling::CalculateHotSpotGridDesign(grid, layer->PolygonLevel().get(), KindOf(type), BoxOf(site),
                                                 count, gridPoints, message, ok);
  if (!ok) {
    // Only the unknown hot spot design leaves the calculation's own message box alone.
    if (type == kHotSpotUnknown)
      return producers::Refuse(errors, message);
    return TellAndRefuse(errors, message);
  }
  NewSamplePoints points;
  const double depth = layer->VerticalInterpolationPoint();
  // Stops before the blank last element: three points make a list of four, and k runs from 0 to 2.
  // Every sample gets the same depth.
  for (std::size_t k = 0; k + 1 < gridPoints.size(); ++k)
    AppendKeptPoints(inputs.layers, gridPoints[k].X, gridPoints[k].Y, depth, false, points);
  // Counted before the points are moved away, and from the appended samples rather than the grid
  // nodes.
  const long placed = points.Count();
  CommitWithNewSamples({}, std::move(points), results);
  model::TellAnalyst(ClosingMessage(type, placed, grid, message));
}

} // namespace design
