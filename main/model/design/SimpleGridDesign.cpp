/*
 * Searches for a regular grid whose node count inside the data extent and the current layer's
 * polygons comes as close as possible to the requested number. SimpleGridDesign derives a first
 * spacing from the estimated included area, then halves its way to a better one around a random
 * origin, trying further origins while the count is not exact. LayOutSimpleGrid does the counting
 * and Consider keeps the best choice, which is laid out once more to list its nodes. The draws
 * share one random generator, so their order affects the result.
 */
#include "main/model/design/SimpleGridDesign.h"

#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/design/SimpleRandomDesign.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/modPolygonalCode.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Random.h"

namespace design {

namespace {

constexpr long kMostAttempts = 100;
constexpr long kMostCellTries = 100;

// A layer without a polygon level holds every point. The polygon test takes y before x.
bool Holds(const clsPolygonLevel *level, double x, double y) {
  return !level || modPolygonalCode::PointIsInPolygonLevel(y, x, level);
}

// Steps back from the origin by half spacings until at or below the minimum, then one
// half spacing forward.
double FirstNodeCoordinate(double origin, double minimum, double s) {
  // Needs s above 0, or the loop would not end. Origin 10, minimum 3 and s 4 step through 8, 6 and
  // 4 to 2 and return 4. From an origin at or above the minimum, the result lies above the minimum
  // by at most half a spacing; the origin itself need not be a node.
  double v = origin;
  while (v > minimum)
    v -= s / 2;
  return v + s / 2;
}

struct GridChoice {
  long count = 0;
  double spacing = 0, x0 = 0, y0 = 0;
};

// The search's order of preference: exactly n; the smallest count above n once one was
// seen; otherwise the largest count below n.
void Consider(long a, long n, double s, double x0, double y0, GridChoice &best) {
  // With n = 10 and counts 7, 13, 9, 12 in turn, the choice goes 7, 13, 13, 12: once a count above
  // n is held, a smaller one no longer replaces it.
  const GridChoice candidate{a, s, x0, y0};
  if (a == n)
    best = candidate;
  else if (a < n && a > best.count)
    best = candidate;
  else if (a > n && (best.count < n || a < best.count))
    best = candidate;
}

// One point of the cell around the node, on its south-west to north-east diagonal; the
// node itself when no try is included.
void PlaceRandomPointInGridCell(double x, double y, double depth, double s, long seed, const colLayer &layers,
                                long mediaId, double &outX, double &outY) {
  for (long t = 0; t <= kMostCellTries; ++t) {
    // One draw serves both coordinates, which keeps the point on the diagonal: r = 0.25 with s =
    // 20 puts it 5 west and 5 south of the node.
    const double r = seed == -999 ? vbrt::Rnd() : vbrt::Rnd(static_cast<float>(seed));
    const std::vector<double> e{0.0, x - s / 2 + r * s}, n{0.0, y - s / 2 + r * s}, z{0.0, depth};
    std::vector<bool> included;
    // A separate error record makes a failed inclusion test count as a missed try without ending
    // the design.
    clsErrorReport own;
    modGeneralModeling::DetermineDataInclusion(e, n, z, included, layers, mediaId, own);
    if (own.ErrorID() == 0 && included.size() > 1 && included[1]) {
      outX = e[1];
      outY = n[1];
      return;
    }
  }
  outX = x;
  outY = y;
}

std::string GridMessage(long n, long found) {
  if (found == n)
    return std::to_string(n) + " sample locations successfully identified.";
  return "KOVA not able to locate exactly " + std::to_string(n) +
         " in the form of a grid given the spatial extents and polygon(s) that are in place. " +
         std::to_string(found) + " have been identified and are now shown.";
}

// A spacing too fine to lay out ends the design.
void RefuseTooFineSpacing(clsErrorReport &errors) {
  TellAndRefuse(errors, "The grid search needs a spacing too fine to lay out. Check the number of "
                        "new samples and the polygons of the current layer.");
}

} // namespace

double EstimateIncludedArea(const clsDataSpatialExtent &extent, const clsPolygonLevel *level) {
  const double er = extent.EastingRange(), nr = extent.NorthingRange();
  if (!(er > 0) || !(nr > 0))
    return 0;
  // Splits the extent into about 10,000 square cells and counts those whose centre is held. A 200
  // by 50 extent gives g = 1; 4,000 held centres then mean an area of 4,000. The range check above
  // keeps g from being 0, with which the loops would not advance.
  const double g = std::sqrt(er * nr * 0.0001);
  long count = 0;
  for (double y = extent.NorthingMinimum() + g / 2; y <= extent.NorthingMinimum() + nr; y += g)
    for (double x = extent.EastingMinimum() + g / 2; x <= extent.EastingMinimum() + er; x += g)
      if (Holds(level, x, y))
        ++count;
  return g * g * double(count);
}

long LayOutSimpleGrid(long style, const clsPolygonLevel *level, double s, const clsDataSpatialExtent &extent,
                      double x0, double y0, bool list, std::vector<double> &eastings,
                      std::vector<double> &northings, bool &overflow) {
  overflow = false;
  // Written as a negation so that a NaN spacing is refused too, before FirstNodeCoordinate can
  // loop on it.
  if (!(s > 0)) {
    overflow = true;
    return 0;
  }
  const double xs = FirstNodeCoordinate(x0, extent.EastingMinimum(), s);
  const double ys = FirstNodeCoordinate(y0, extent.NorthingMinimum(), s);
  // An upper estimate of the positions to visit, made before the loops so that a tiny spacing
  // cannot start a huge run. For 5 to 100 at s = 10 it allows 11.5 per axis where 10 are visited.
  const double positions =
      ((extent.EastingMaximum() - xs) / s + 2) * ((extent.NorthingMaximum() - ys) / s + 2);
  if (!(positions <= kMostGridPositions)) {
    overflow = true;
    return 0;
  }
  // Style 1 keeps nodes lying exactly on the maximum edges; other styles leave them out and shift
  // every second row by half a spacing, so that with xs = 5 and s = 10 the rows start at 5, 10, 5
  // and so on. The row distance is s in both.
  const bool square = style == 1;
  long count = 0;
  long row = 0;
  for (double y = ys; square ? y <= extent.NorthingMaximum() : y < extent.NorthingMaximum(); y += s, ++row) {
    const double first = (square || row % 2 == 0) ? xs : xs + s / 2;
    for (double x = first; square ? x <= extent.EastingMaximum() : x < extent.EastingMaximum(); x += s) {
      if (!Holds(level, x, y))
        continue;
      ++count;
      if (list) {
        eastings.push_back(x);
        northings.push_back(y);
      }
    }
  }
  return count;
}

double RandomValueBetween(double lower, double upper) {
  // The first draw becomes a whole number from 0 to 99 that is passed as the argument of the
  // second, so one value takes two calls to the generator.
  const float k = std::floor(100.0f * vbrt::Rnd());
  return lower + (upper - lower) * double(vbrt::Rnd(k));
}

void SimpleGridDesign(NewSamplePoints &points, const SimpleGridRequest &request, const colLayer &layers,
                      const clsDataSpatialExtent &extent, long &returned, clsErrorReport &errors,
                      kova::Feedback &progress) {
  // Cleared before any check can end the design, so an early return leaves no points from a
  // previous run.
  returned = 0;
  points = NewSamplePoints{};
  producers::RunProducer(
      errors, request.unaligned ? "NewSimpleUnalignedGridDesign" : "SimpleGridDesign", [&] {
        const auto layer = layers.CurrentLayer();
        if (!layer || !layer->Interpolate()) {
          TellAndRefuse(errors, "Current layer not turned on.");
          return;
        }
        const double er = extent.EastingRange(), nr = extent.NorthingRange();
        if (!(er > 0) || !(nr > 0)) {
          TellAndRefuse(errors, "A grid needs data spread both east to west and north to south; the data "
                                "extent has no area.");
          return;
        }
        if (layers.Count() > 1)
          model::TellAnalyst("Building simple grid based on layer [" +
                             vbrt::GeneralNumber(layer->ZMinimum()) + "," +
                             vbrt::GeneralNumber(layer->ZMaximum()) + "].");
        const clsPolygonLevel *level = layer->PolygonLevel().get();
        const long n = request.requested;
        const double area = EstimateIncludedArea(extent, level);
        // The spacing at which n square cells fill the included area. An area of 0 makes it 0; the
        // inner search is then never entered and the design ends with a message of 0 found.
        const double s0 = std::sqrt(area / double(n));
        double x0 = 0, y0 = 0;
        if (request.seed == -999) {
          x0 = RandomValueBetween(extent.EastingMinimum(), extent.EastingMaximum());
          y0 = RandomValueBetween(extent.NorthingMinimum(), extent.NorthingMaximum());
        } else {
          // By the Visual Basic rule a negative argument reseeds the generator, so a positive seed
          // gives the same first origin on every run.
          vbrt::Rnd(-static_cast<float>(request.seed));
          x0 = vbrt::Rnd() * er + extent.EastingMinimum();
          y0 = vbrt::Rnd() * nr + extent.NorthingMinimum();
        }
        // Scales with the shorter side: an extent of 1000 by 400 stops the halving at steps of
        // 0.004.
        const double tolerance = 0.00001 * std::min(er, nr);
        GridChoice best{0, 0, x0, y0};
        long a = 0;
        progress.SetText("Searching...");
        progress.SetMaximum(100);
        // Stays empty because counting runs pass list as false, which is why one vector can stand
        // for both outputs.
        std::vector<double> unused;
        for (long i = 1; a != n && i <= kMostAttempts; ++i) {
          double s = s0, h = s0, low = 0, high = std::max(er, nr);
          // The node count moves in jumps, so a given origin may have no spacing that yields n;
          // the loop then stops once the last step h is within the tolerance.
          while (a != n && h > tolerance) {
            progress.SetProgress(double(i));
            bool overflow = false;
            a = LayOutSimpleGrid(request.style, level, s, extent, x0, y0, false, unused, unused, overflow);
            if (overflow) {
              RefuseTooFineSpacing(errors);
              return;
            }
            if (progress.IsCanceled()) {
              errors.setErrorID(-1);
              return;
            }
            Consider(a, n, s, x0, y0, best);
            // Too few nodes means the spacing is too wide, so it becomes the upper bound. With
            // bounds 0 and 100, s = 10 giving too many moves s to 55; too few there moves it to
            // 32.5. The step h is taken first because it needs the old s.
            if (a < n) {
              high = s;
              h = std::fabs(s - (low + s) / 2);
              s = (low + s) / 2;
            } else if (a > n) {
              low = s;
              h = std::fabs(high - (high + s) / 2);
              s = (high + s) / 2;
            }
          }
          // Leaving before the next origin is drawn also keeps the generator where it is for the
          // unaligned points' draws.
          if (best.count == n)
            break;
          x0 = RandomValueBetween(extent.EastingMinimum(), extent.EastingMaximum());
          y0 = RandomValueBetween(extent.NorthingMinimum(), extent.NorthingMaximum());
        }
        progress.SetProgress(100);
        model::TellAnalyst(GridMessage(n, best.count));
        if (best.count < 1)
          return;
        std::vector<double> nodeE{0.0}, nodeN{0.0};
        bool overflow = false;
        // The same spacing and origin give the same nodes that were counted in the search; this
        // time they are listed behind the placeholder at index 0.
        LayOutSimpleGrid(request.style, level, best.spacing, extent, best.x0, best.y0, true, nodeE, nodeN,
                         overflow);
        if (overflow) {
          RefuseTooFineSpacing(errors);
          return;
        }
        const double depth = layer->VerticalInterpolationPoint();
        for (std::size_t k = 1; k < nodeE.size(); ++k) {
          // Without the unaligned option the node itself is the sample place.
          double x = nodeE[k], y = nodeN[k];
          if (request.unaligned)
            PlaceRandomPointInGridCell(nodeE[k], nodeN[k], depth, best.spacing, request.seed, layers,
                                       request.mediaId, x, y);
          AppendKeptPoints(layers, x, y, depth, request.core, points);
        }
        // Taken from the points and not from the node count, since AppendKeptPoints decides what
        // each node contributes.
        returned = points.Count();
      });
}

} // namespace design
