#pragma once
// The set-up of the ecological analysis (analysis type 3): the library's wizard matches the
// contaminants of the ecological media (surface water, soil, sediment, biota) against its
// benchmarks, and the analysis's index table and AnalysisTypeTable record the matches.
#include <string>
#include <vector>

class clsAnalysisTypes;

namespace dao {
class Database;
}

namespace modEcoRisk {

// The names (1-based) each kept once, at their first occurrence, with the CAS number of that
// occurrence; names are compared exactly (letter case counts). The outputs are 1-based.
void CollectUniqueNamesAndCasNumbers(const std::vector<std::string> &names,
                                     const std::vector<std::string> &casNumbers,
                                     std::vector<std::string> &uniqueNames,
                                     std::vector<std::string> &uniqueCasNumbers);

// `names`, `casNumbers`, `registered` and `indexes` are the assignments of "General
// Indexes" (1-based, pooled entries after the n contaminants); `media` the medium of each
// contaminant. The wizard is given each name of the ecological media once, with the CAS
// number of its first contaminant. On a completed wizard the lists, the index table of
// analysis 3 and AnalysisTypeTable are updated (the statistics set to exposure 20 and
// screening 16 unless the set-up already ran since the project was opened) and `success`
// is true; the wizard's tables and these writes are stored together or not at all, and a
// failure leaves `types` and the flag unchanged and raises vbrt::RtError with what the
// analyst is told. A project without a contaminant of an ecological medium raises
// "No contaminants in ecological media." before the wizard opens.
void SetupEcologicalRiskAnalysis(dao::Database &db, std::vector<std::string> &names,
                                 std::vector<std::string> &casNumbers, std::vector<bool> &registered,
                                 const std::vector<long> &media, std::vector<long> &indexes, long count,
                                 clsAnalysisTypes &types, bool &setUpSinceOpening,
                                 const std::string &programFolder, bool &success);

} // namespace modEcoRisk
