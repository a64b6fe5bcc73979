#pragma once
// The placement loop every ranking design shares: qualification of the grid nodes, one
// ranking pass per placement (best value, exact ties in flat order), the tie breaker, the
// new points of the winner, and the nodes the new points rule out.
#include <functional>
#include <string>
#include <vector>

#include "main/model/design/DesignSupport.h"
#include "main/model/design/TieBreaker.h"
#include "main/model/estimation/EstimationContext.h"

class clsErrorReport;
class clsGeospatialParameters;

namespace kova {
class Feedback;
}

namespace design {

struct RankedSearchOptions {
  long requested = 0;
  bool separation = false;
  double separationDistance = 0;
  bool core = false;
  bool selectedDataOnly = false;
  long tieBreaker = 1;
  long tieBreakerSeed = -999;
  // The tie-breaker point set takes in every new point (the adaptive fill's gaps already
  // measure the distance to them, and its ties are broken without points).
  bool growTieSet = true;
  // Tell "no more qualifying grid points ... 0 ..." also when none qualified at the start.
  bool runningOutTextAtStart = false;
  // The best nodes of a placement's grid (RankingPass when not set) and what is told, with
  // the placements so far, when no qualifying node has a value (the running-out text when
  // not set).
  std::function<std::vector<long>(const std::vector<double> &, const std::vector<bool> &)> rank;
  std::function<std::string(long identified)> noCandidateText;
};

// The best-valued qualifying nodes of the grid (1-based, flat order); -999 and -1e20 never
// rank. Empty when no qualifying node has a value.
std::vector<long> RankingPass(const std::vector<double> &grid, const std::vector<bool> &qualifying);

// The points and values a winning node gives (1-based arrays); false after a failure (then
// in the record).
struct NewNodePoints {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  long count = 0;
};
using MakeNodePoints = std::function<bool(long node, NewNodePoints &points)>;
// The ranked grid of placement k (it may be the same grid every time); none after a failure.
using RankedGrid = std::function<const std::vector<double> *(long k)>;

struct RankedSearchResult {
  long identified = 0;
  // The nodes ran out (or none qualified) before the requested number was placed.
  bool ranOut = false;
};

// Qualifies the nodes against the data, then places up to options.requested samples into
// `points`. The tie-breaker point set (1-based arrays) grows by every new point and value.
// A cancel leaves ErrorID -1; a failure of a service stops with its error.
RankedSearchResult RunRankedSearch(const clsGeospatialParameters &settings,
                                   const std::vector<bool> &blockIncluded, const RankedSearchOptions &options,
                                   const estimation::SampleArrays &data,
                                   const std::vector<bool> &dataIncluded, const RankedGrid &grid,
                                   const MakeNodePoints &make, estimation::SampleArrays &tieSet,
                                   NewSamplePoints &points, clsErrorReport &errors, kova::Feedback &progress);

} // namespace design
