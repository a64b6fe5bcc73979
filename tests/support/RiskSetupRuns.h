#pragma once
// The risk set-ups as the benchmarks and the fuzzing targets run them without windows: the
// ecological set-up's inputs over the four benchmark tables, a progress that shows nothing and
// a matching that registers every proposal; and the MARSSIM set-up's import and matching, every
// contaminant it found registered.
#include <string>
#include <vector>

#include "risklib/common/SetupValuesImport.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/marssim/MARSSIMMatching.h"
#include "risklib/marssim/MARSSIMSetupFileCheck.h"

namespace kova::test {

// The inputs of a set-up of `project` from `source` for the contaminants (lists from index 0).
inline EcoTableCopy::Inputs EcologicalSetUpInputs(const std::string &source, dao::Database *project,
                                                  const std::vector<std::string> &names,
                                                  const std::vector<std::string> &casNumbers) {
  EcoTableCopy::Inputs inputs;
  inputs.chemicalDatabaseName = source;
  inputs.project = project;
  inputs.resetToxicologicalData = true;
  inputs.recordSetNames = {"", ecotables::kSWBenchmarks, ecotables::kSDBenchmarks, ecotables::kSOBenchmarks,
                           ecotables::kBIOBenchmarks};
  inputs.fieldNames = {"", ecotables::kCasField, ecotables::kNameField};
  inputs.contaminantNames.insert(inputs.contaminantNames.end(), names.begin(), names.end());
  inputs.casNumbers.insert(inputs.casNumbers.end(), casNumbers.begin(), casNumbers.end());
  return inputs;
}

inline EcoContaminantScan::Progress SilentProgress() {
  EcoContaminantScan::Progress progress;
  progress.label = [](const std::string &) {};
  progress.bar = [](long, long, long) {};
  progress.restorePointer = [] {};
  progress.hideWindow = [] {};
  return progress;
}

// Every contaminant with a proposal registered to its proposed row.
inline EcoContaminantScan::MatchAnswer
RegisterEveryProposal(const EcoContaminantScan::MatchRequest &request) {
  EcoContaminantScan::MatchAnswer answer;
  answer.completed = true;
  for (size_t i = 1; i < request.names.size(); ++i) {
    const long row = request.categories[i] > 0 ? request.recommendations[i] : 0;
    answer.registered.push_back(row > 0);
    answer.registeredRows.push_back(row);
  }
  return answer;
}

// Every contaminant found in the analysis table registered to its row.
inline const MARSSIMMatching::MatchWindow kRegisterEveryMatch =
    [](const auto &names, const auto &, const auto &, const auto &, const auto &results, const auto &rows) {
      MARSSIMSetupAnalysis::MatchUp match;
      for (size_t u = 0; u < names.size(); ++u) {
        match.officiallyMatched.push_back(results[u] == 1);
        match.officialMatchupResults.push_back(results[u] == 1 ? rows[u] : 0);
      }
      match.complete = true;
      return match;
    };

// The MARSSIM set-up's work on a file whose values were checked, for the analysis "Screens": its
// rows imported, their names checked, the contaminants of the table "Contaminants" (names and
// CAS numbers in its fields 1 and 2) matched to the file's names and CAS numbers (its columns 0 and 1), every
// match registered, and the indexes table written. The caller's transaction makes it all or nothing; a
// refusal raises SetupValuesImport::Refusal.
inline void ImportAndMatchScreens(dao::Database &db, const SetupValuesImport::SetupSource &source,
                                  const std::vector<std::string> &columns) {
  SetupValuesImport::ImportSetupFile(db, source, columns, "Screens", SetupValuesImport::kMARSSIMSetupFile);
  MARSSIMSetupFileCheck::CheckNames(source, columns, 0);
  const auto contaminants = MARSSIMMatching::ReadContaminantTable(db, "Contaminants", 1, 2);
  const auto choices = MARSSIMMatching::ReadMatchChoices(db, "Screens", 0, 1);
  std::vector<MARSSIMMatching::Assignment> assignments;
  if (!MARSSIMMatching::MatchContaminants(contaminants, choices, kRegisterEveryMatch, assignments))
    throw SetupValuesImport::Refusal("");
  MARSSIMMatching::WriteIndexesTable(db, "Screens Indexes", assignments);
}

} // namespace kova::test
