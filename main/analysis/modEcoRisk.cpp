/*
 * Offers the wizard each ecological contaminant name once, then spreads its answers back over all
 * contaminants bearing that name. The wizard runs inside the same transaction as the writes of the
 * index table and AnalysisTypeTable, so its tables are kept only if those writes succeed. Results
 * are gathered in copies and reach the caller's lists after the commit.
 */
#include "main/analysis/modEcoRisk.h"

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ecological/EcologicalRiskSetup.h"

#include <QString>

#include <algorithm>

namespace modEcoRisk {

namespace {

using kova::analyses::kEcological;

// Medium 0, which stands for an unknown one, and medium 10, the results gallery, both fall
// outside.
bool IsEcologicalMedium(long medium) {
  return medium == 1 || medium == 2 || medium == 4 || medium == 5;
}

// A negative number turns into a huge unsigned one and so gives 0 as well.
long MediumOf(const std::vector<long> &media, long contaminant) {
  const auto k = static_cast<size_t>(contaminant);
  return k < media.size() ? media[k] : 0;
}

} // namespace

void CollectUniqueNamesAndCasNumbers(const std::vector<std::string> &names,
                                     const std::vector<std::string> &casNumbers,
                                     std::vector<std::string> &uniqueNames,
                                     std::vector<std::string> &uniqueCasNumbers) {
  // The placeholder makes the outputs 1-based and keeps the begin() + 1 of the search below valid.
  uniqueNames.assign(1, std::string());
  uniqueCasNumbers.assign(1, std::string());
  for (size_t k = 1; k < names.size(); ++k) {
    if (std::find(uniqueNames.begin() + 1, uniqueNames.end(), names[k]) != uniqueNames.end())
      continue;
    uniqueNames.push_back(names[k]);
    // A missing CAS number becomes an empty one, so both outputs stay equally long.
    uniqueCasNumbers.push_back(k < casNumbers.size() ? casNumbers[k] : std::string());
  }
}

void SetupEcologicalRiskAnalysis(dao::Database &db, std::vector<std::string> &names,
                                 std::vector<std::string> &casNumbers, std::vector<bool> &registered,
                                 const std::vector<long> &media, std::vector<long> &indexes, long count,
                                 clsAnalysisTypes &types, bool &setUpSinceOpening,
                                 const std::string &programFolder, bool &success) {
  success = false;
  std::vector<std::string> candidateNames{std::string()}, candidateCas{std::string()};
  for (long i = 1; i <= count; ++i)
    if (IsEcologicalMedium(MediumOf(media, i))) {
      candidateNames.push_back(names.at(static_cast<size_t>(i)));
      candidateCas.push_back(casNumbers.at(static_cast<size_t>(i)));
    }
  // With no candidates only the placeholder remains, a size of 1. That error is raised outside the
  // try block and keeps its own wording.
  std::vector<std::string> unique, uniqueCas;
  CollectUniqueNamesAndCasNumbers(candidateNames, candidateCas, unique, uniqueCas);
  // Without a contaminant of an ecological medium the wizard has nothing to match.
  if (unique.size() < 2)
    throw vbrt::RtError(9, "No contaminants in ecological media.");
  try {
    std::unique_ptr<EcologicalRiskSetup> setup = plova::Create<EcologicalRiskSetup>();
    setup->SetOfCasNumbers.insert(setup->SetOfCasNumbers.end(), uniqueCas.begin() + 1, uniqueCas.end());
    setup->SetOfContaminantNames.insert(setup->SetOfContaminantNames.end(), unique.begin() + 1, unique.end());
    setup->ChemicalDatabaseName.clear();
    setup->RiskHasBeenPreviouslySetup = false;
    setup->InstallationPath = programFolder + "/";
    setup->TargetDatabaseForRiskSetup = &db;
    // Has to be open before the wizard is shown: leaving without a commit, as on an unfinished
    // wizard, must also undo what the wizard wrote.
    projecttables::Transaction tx;
    setup->ShowRiskWizard();
    if (!setup->RiskIsNowSetup)
      return;
    std::vector<std::string> newNames = names, newCas = casNumbers;
    std::vector<bool> newRegistered = registered;
    std::vector<long> newIndexes = indexes;
    for (long i = 1; i <= count; ++i) {
      const auto k = static_cast<size_t>(i);
      if (!IsEcologicalMedium(MediumOf(media, i))) {
        // Outside the ecological media only the index is cleared; name, CAS number and flag stay
        // as passed in.
        newIndexes[k] = 0;
        continue;
      }
      // The search uses the caller's original name, which was collected above, so it is found. If
      // contaminants 1 and 3 are both "Zinc", both get e = 1 and share one answer, yet their
      // indexes become 1 and 3.
      const auto found = std::find(unique.begin() + 1, unique.end(), names[k]);
      const auto e = static_cast<size_t>(found - unique.begin());
      // A result list too short to reach e counts as no match.
      const bool matched = e < setup->OfficiallyMatched.size() && setup->OfficiallyMatched[e];
      newRegistered[k] = matched;
      if (matched) {
        newCas[k] = setup->ResultantCasNumbers.at(e);
        newNames[k] = setup->ResultantContaminantNames.at(e);
        newIndexes[k] = i;
      } else {
        newIndexes[k] = 0;
      }
    }
    clsAnalysisTypes newTypes = types;
    // The default statistics are set only at the first set-up since opening; a repeat keeps those
    // already in the types.
    if (!setUpSinceOpening) {
      newTypes.setExposureStatistic(kEcological, 20);
      newTypes.setScreeningStatistic(kEcological, 16);
    }
    newTypes.setSetup(kEcological, true);
    modAnalysisFunctions::WriteAnalysisIndexTable(db, newTypes, kEcological, newNames, newCas, newRegistered,
                                                  newIndexes, count, media);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(db, newTypes, written);
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
    // Nothing of the caller's changes before this point, so an error above leaves lists, types and
    // flag as they were.
    names = newNames;
    casNumbers = newCas;
    registered = newRegistered;
    indexes = newIndexes;
    types = newTypes;
    setUpSinceOpening = true;
    success = true;
  } catch (const vbrt::RtError &error) {
    // Number and source are passed on, so callers can still tell errors apart; exceptions of other
    // types go through unwrapped.
    throw vbrt::RtError(
        error.Number(),
        "An error (" + error.Description() +
            ") occurred while attempting to setup the ecological risk assessment - Terminating.",
        error.Source());
  }
}

} // namespace modEcoRisk
