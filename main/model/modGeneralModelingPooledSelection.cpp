// The contaminants of a pooled risk by their risk type.
#include "main/analysis/modRiskFunctions.h"
#include "main/model/modGeneralModeling.h"

namespace modGeneralModeling {

void SelectPooledContaminantsByRiskType(dao::Database &db, long radId, long carcId, long mediaCount,
                                        const std::vector<long> &contaminantsOfMedium,
                                        const std::vector<bool> &included,
                                        const std::vector<bool> &registered,
                                        const std::vector<long> &matchIndices, long &count,
                                        std::vector<long> &list) {
  count = 0;
  // Slot 0 is a filler, so the chosen contaminants start at 1 and the list's size stays count + 1.
  list.assign(1, 0);
  const std::vector<long> candidates = modRiskFunctions::CollectIncludedContaminantIndexes(
      mediaCount, contaminantsOfMedium, registered, included);
  std::vector<long> indexers{0};
  for (size_t j = 1; j < candidates.size(); ++j) {
    const auto c = static_cast<size_t>(candidates[j]);
    // A contaminant beyond the end of the match indices gets 0 rather than being skipped, which
    // keeps position j the same in candidates, indexers and types. Candidates {0, 4, 7} with six
    // match indices give {0, matchIndices[4], 0}.
    indexers.push_back(c < matchIndices.size() ? matchIndices[c] : 0);
  }
  modRiskFunctions::RiskTypes types;
  modRiskFunctions::ClassifyContaminantsByRiskType(indexers, db, types);
  for (size_t j = 1; j < candidates.size(); ++j)
    if (modRiskFunctions::FitsRiskChoice(radId, carcId, types.radionuclide[j], types.carcinogen[j],
                                         types.noncarcinogen[j])) {
      // The list takes the contaminant's own index, not the match index it was classified by.
      list.push_back(candidates[j]);
      ++count;
    }
}

} // namespace modGeneralModeling
