#pragma once
// The designs on a Geobayesian prior alone: the highest prior values design (new samples at
// the blocks whose stored prior probability of exceeding is highest) and the AOC prior
// boundary design (new samples where the prior lies closest to a probability cleanup value,
// the blocks whose prior exceeds it as the picture). No measured sample takes part: only the
// new samples constrain the search.
#include <functional>
#include <string>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace dao {
class Database;
}

namespace design {

// Where the prior lies: the project and the prior's name (its stored table is the name
// followed by " Storage").
struct StoredPrior {
  dao::Database &db;
  std::string name;
};

// Leaves the prior probabilities and block include flags in the results with the new
// samples. A prior that cannot be read ends the design with "The stored prior values could
// not be read." and ErrorID -1; the earlier picture stays.
void CalculateEstimateRankForSoftDataOnlySampleLocations(const producers::PictureInputs &inputs,
                                                         const StoredPrior &prior,
                                                         const RankedSearchOptions &options,
                                                         producers::PictureResults &results, long &identified,
                                                         clsErrorReport &errors);

// Asks the analyst for the probability cleanup value into the remedial design's decision
// goal; a cancel leaves ErrorID -1 in the record.
using AskCleanupValue = std::function<void(clsRemedialDesign &remedial, clsErrorReport &errors)>;

// Leaves the remediation flags of the prior against the cleanup value in the block values
// (the remedial design receives the blocks and volume to clean) and the new samples in the
// results; the flags are worked out also when the nodes run out or none qualifies.
void CalculatePriorBoundarySampleLocations(const producers::PictureInputs &inputs, const StoredPrior &prior,
                                           const RankedSearchOptions &options, clsRemedialDesign &remedial,
                                           const AskCleanupValue &askCleanupValue,
                                           producers::PictureResults &results, long &identified,
                                           clsErrorReport &errors);

} // namespace design
