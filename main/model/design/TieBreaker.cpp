/*
 * Checks a tie among grid nodes, hands it to the risk library's 1-based winner selection and
 * raises error 5 when no winner comes back.
 */
#include "main/model/design/TieBreaker.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace design {

long SampleDesignFindAWinner3D(long method, const std::vector<long> &tied, const TieGrid &grid,
                               const std::vector<double> &eastings, const std::vector<double> &northings,
                               const std::vector<double> &depths, double seed) {
  if (tied.empty())
    vbrt::Raise(9);
  if (method < 1 || method > 4)
    vbrt::Raise(5);
  // Entry 0 is a placeholder that keeps the list 1-based; tied nodes 7 and 9 become {0, 7, 9}.
  std::vector<long> candidates{0};
  candidates.insert(candidates.end(), tied.begin(), tied.end());
  long winner = 0;
  // The library's grid starts at the first block's centre, where the ranked values lie.
  plova::Create<Statistics>()->SampleDesignFindAWinner3D(
      method, candidates, {}, grid.nx, grid.ny, grid.layerDepths, grid.xSize, grid.ySize,
      grid.xBegin + grid.xSize / 2, grid.yBegin + grid.ySize / 2, eastings, northings, depths, seed, winner);
  // 0 is the starting value and no valid index, so here it means that no node was picked.
  if (winner == 0)
    vbrt::Raise(5);
  return winner;
}

} // namespace design
