#pragma once
// The simple grid and simple unaligned grid designs: a square or staggered grid over the
// current layer whose spacing is searched (bisection on the node count, from up to 100
// random origins) so that as nearly as possible the requested number of nodes falls in the
// layer's polygons; the unaligned design then moves every node to a random point of its cell.
#include <vector>

#include "main/model/design/DesignSupport.h"

class clsDataSpatialExtent;
class clsErrorReport;
class clsPolygonLevel;
class colLayer;

namespace kova {
class Feedback;
}

namespace design {

// The most grid positions one layout visits; a search that would need more ends with a
// message instead of running for hours.
inline constexpr double kMostGridPositions = 2.0e7;

// The part of the extent inside the polygon level, counted on about 10,000 cells. A
// degenerate extent (no easting or northing range) has no area: 0.
double EstimateIncludedArea(const clsDataSpatialExtent &extent, const clsPolygonLevel *level);

// The grid nodes inside the polygon level (none: every node) for spacing s from the origin;
// style 1 square (nodes on the maximum edges count), any other staggered (rows s apart,
// every second row shifted by s/2, strict bounds). With list set the nodes are appended to
// the 1-based arrays. overflow is set, and 0 returned, when the layout would visit more
// than kMostGridPositions positions.
long LayOutSimpleGrid(long style, const clsPolygonLevel *level, double s, const clsDataSpatialExtent &extent,
                      double x0, double y0, bool list, std::vector<double> &eastings,
                      std::vector<double> &northings, bool &overflow);

// lower + (upper - lower) * u, u drawn after skipping ahead by a whole part of 100 r.
double RandomValueBetween(double lower, double upper);

struct SimpleGridRequest {
  long requested = 0;
  long style = 1;
  bool core = false;
  bool unaligned = false;
  long seed = -999;
  long mediaId = 0;
};

// Places the design's points in `points` (emptied first) and gives their number in
// `returned`. A degenerate extent, a switched-off layer, a layout failure or a cancel end
// the design with ErrorID -1 and no points.
void SimpleGridDesign(NewSamplePoints &points, const SimpleGridRequest &request, const colLayer &layers,
                      const clsDataSpatialExtent &extent, long &returned, clsErrorReport &errors,
                      kova::Feedback &progress);

} // namespace design
