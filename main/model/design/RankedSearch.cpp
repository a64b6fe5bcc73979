/*
 * Places samples one at a time on the best-valued grid nodes that still qualify. RunRankedSearch
 * qualifies the nodes once, then for each placement asks the caller's grid callback for values,
 * ranks them, breaks ties, and has the make callback turn the winner into points. Those points
 * rule out nodes before the next round, so the qualifying flags and their count carry the state
 * from one placement to the next and must stay in step.
 */
#include "main/model/design/RankedSearch.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/model/AnalystMessages.h"
#include "main/model/design/NodeQualification.h"
#include "main/model/design/RankedPlacement.h"
#include "main/model/modGeneralModeling.h"

namespace design {

// Values 3, 5, 5, 4 at qualifying nodes 1 to 4 give {2, 3}: 5 replaces the list begun by 3, the
// equal 5 joins it, and 4 is passed over.
std::vector<long> RankingPass(const std::vector<double> &grid, const std::vector<bool> &qualifying) {
  std::vector<long> tied;
  double best = -1e20;
  for (std::size_t i = 1; i < grid.size() && i < qualifying.size(); ++i) {
    const double v = grid[i];
    if (v == -999 || v == -1e20 || !qualifying[i] || best > v)
      continue;
    if (v > best || tied.empty()) {
      best = v;
      tied.assign(1, long(i));
    } else {
      tied.push_back(long(i));
    }
  }
  return tied;
}

namespace {

// The new points are recorded in any case; only the tie-breaker set depends on `grow`. Index 0 of
// the made arrays is a placeholder and is not copied.
void Append(const NewNodePoints &made, bool grow, estimation::SampleArrays &set, NewSamplePoints &points) {
  for (long i = 1; i <= made.count; ++i) {
    const auto at = std::size_t(i);
    points.Append(made.eastings[at], made.northings[at], made.depths[at]);
    if (!grow)
      continue;
    set.eastings.push_back(made.eastings[at]);
    set.northings.push_back(made.northings[at]);
    set.depths.push_back(made.depths[at]);
    set.values.push_back(made.values[at]);
  }
}

} // namespace

RankedSearchResult RunRankedSearch(const clsGeospatialParameters &settings,
                                   const std::vector<bool> &blockIncluded, const RankedSearchOptions &options,
                                   const estimation::SampleArrays &data,
                                   const std::vector<bool> &dataIncluded, const RankedGrid &grid,
                                   const MakeNodePoints &make, estimation::SampleArrays &tieSet,
                                   NewSamplePoints &points, clsErrorReport &errors,
                                   kova::Feedback &progress) {
  RankedSearchResult result;
  long qualifyingCount = 0;
  std::vector<bool> qualifying;
  QualifyNodes(
      settings, blockIncluded, qualifyingCount, qualifying, options.separation,
      {data.Count(), options.selectedDataOnly, data.eastings, data.northings, data.depths, dataIncluded},
      true, options.separationDistance, errors);
  if (errors.ErrorID() != 0)
    return result;
  if (qualifyingCount < 1) {
    model::TellAnalyst(options.runningOutTextAtStart ? NoMoreQualifyingNodesText(0) : kNoQualifyingNodesText);
    result.ranOut = true;
    return result;
  }
  const TieGrid tieGrid = TieGridOf(settings);
  progress.SetMaximum(double(options.requested));
  for (long k = 1; k <= options.requested; ++k) {
    progress.SetText("Working on Sample " + std::to_string(k) + " of " + std::to_string(options.requested));
    progress.SetProgress(double(k - 1));
    if (progress.IsCanceled()) {
      errors.setErrorID(-1);
      return result;
    }
    // The callback may overwrite the same vector on its next call, so the pointer is used only
    // within this placement.
    const std::vector<double> *values = grid(k);
    if (!values || errors.ErrorID() != 0)
      return result;
    const std::vector<long> tied =
        options.rank ? options.rank(*values, qualifying) : RankingPass(*values, qualifying);
    // Nodes that still qualify but hold no value end the search like nodes running out.
    if (tied.empty()) {
      model::TellAnalyst(options.noCandidateText ? options.noCandidateText(result.identified)
                                                 : NoMoreQualifyingNodesText(result.identified));
      result.ranOut = true;
      return result;
    }
    // Adding k gives each placement its own tie-breaker seed: with -999 the first placement uses
    // -998, the second -997.
    const long winner =
        tied.size() == 1
            ? tied.front()
            : SampleDesignFindAWinner3D(options.tieBreaker, tied, tieGrid, tieSet.eastings, tieSet.northings,
                                        tieSet.depths, double(options.tieBreakerSeed) + double(k));
    NewNodePoints made;
    if (!make(winner, made))
      return result;
    // Counts winning nodes, not points: a winner that yields several points, or none, still adds
    // one.
    ++result.identified;
    DisqualifyNodesNearNewPoints(settings, qualifying, made.eastings, made.northings, made.depths,
                                 options.separation, options.separationDistance, qualifyingCount, errors);
    if (errors.ErrorID() != 0)
      return result;
    // A winner without points rules nothing out; it must not win again.
    if (made.count < 1 && qualifying[std::size_t(winner)]) {
      qualifying[std::size_t(winner)] = false;
      --qualifyingCount;
    }
    Append(made, options.growTieSet, tieSet, points);
    // Nodes used up by the last requested placement are no shortfall: with 3 requested, running
    // out after the second reports 2 and sets ranOut, after the third it does neither.
    if (k < options.requested && qualifyingCount < 1) {
      model::TellAnalyst(NoMoreQualifyingNodesText(result.identified));
      result.ranOut = true;
      return result;
    }
  }
  return result;
}

} // namespace design
