/*
 * Matches locked survey designs to soil contaminants through a callback and stores the resulting
 * analysis. The work goes on in a clone of the designs and in local lists. The caller's arguments
 * take over the results only after the commit, or at once when nothing was matched, so a cancel or
 * a failed write does not leave them half changed.
 */
#include "main/analysis/MARSSIMDataAnalysisSetup.h"

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/AnalystPrompts.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"

namespace modAnalysisFunctions {

namespace {

constexpr long kSoil = 2, kMARSSIMDataAnalysis = 5;

// Reads past the end as an empty value. A negative index turns into a huge unsigned one and ends
// there too, so a media list shorter than count just yields no soil for the rest.
template <class T> T At(const std::vector<T> &values, long i) {
  const auto k = static_cast<size_t>(i);
  return k < values.size() ? values[k] : T{};
}

} // namespace

void SetupMARSSIMDataAnalysis(dao::Database &db, long count, const std::vector<std::string> &names,
                              const std::vector<std::string> &casNumbers, const std::vector<long> &media,
                              std::shared_ptr<colMARSSIMSampleDesigns> &designs,
                              std::vector<bool> &registered, std::vector<long> &indexes,
                              clsAnalysisTypes &types, const MARSSIMDesignMatchup &matchup, bool &ok) {
  std::vector<long> soil;
  for (long i = 1; i <= count; ++i)
    if (At(media, i) == kSoil)
      soil.push_back(i);
  // Neither this return nor a No to the question below touches ok, so the caller sees the value it
  // passed in.
  if (!designs)
    return;
  if (static_cast<long>(soil.size()) < designs->NumberOfLockedDesigns() &&
      !kova::AskYesNo(
          "You have more locked designs than you have soil contaminants. You won't be able to match "
          "every lock design during setup. Do you wish to continue?"))
    return;
  // Both lists are indexed by contaminant number, with slot 0 unused. With count 4 and contaminant
  // 3 matched, matched is true only at 3 and chosen is {0, 0, 0, 3, 0}.
  std::vector<bool> matched(static_cast<size_t>(count) + 1, false);
  std::vector<long> chosen(static_cast<size_t>(count) + 1, 0);
  // A cancel at a later design must also undo the earlier matches, which is done by dropping this
  // clone.
  std::shared_ptr<colMARSSIMSampleDesigns> copy = designs->Clone();
  bool anyMatch = false;
  for (const auto &design : *copy) {
    if (!design->MARSSIMDesignWasLocked())
      continue;
    // The two lists run in parallel, so a chosen position leads back to a contaminant number. With
    // soil contaminants 2, 5 and 6 and 5 already taken, position 2 means contaminant 6.
    std::vector<std::string> offered{std::string()};
    std::vector<long> offeredNumbers{0};
    for (long contaminant : soil)
      if (!matched[static_cast<size_t>(contaminant)]) {
        offered.push_back(At(names, contaminant));
        offeredNumbers.push_back(contaminant);
      }
    // Once each soil contaminant is taken only the filler is left, and the analyst is not asked
    // about the remaining designs.
    if (offered.size() > 1) {
      long selected = 0;
      bool skipped = false;
      if (!matchup(design->Name(), offered, selected, skipped)) {
        ok = false;
        return;
      }
      // A position outside the offered list is treated like a skip.
      if (!skipped && selected >= 1 && selected < static_cast<long>(offeredNumbers.size())) {
        const long contaminant = offeredNumbers[static_cast<size_t>(selected)];
        matched[static_cast<size_t>(contaminant)] = true;
        chosen[static_cast<size_t>(contaminant)] = contaminant;
        design->setChemicalID(contaminant);
        anyMatch = true;
      }
    }
    // Also reached for designs that were skipped or had nothing left to offer.
    design->setRemindUserMARSSIMDesignWasLocked(false);
  }
  if (!anyMatch) {
    designs = copy;
    registered = matched;
    indexes = chosen;
    kova::Prompts().Tell("No contaminants were matched. Marssim analysis was not setup.");
    ok = false;
    return;
  }
  clsAnalysisTypes newTypes = types;
  newTypes.setSetup(kMARSSIMDataAnalysis, true);
  std::vector<std::string> newNames(names.begin(), names.end()), newCas(casNumbers.begin(), casNumbers.end());
  std::vector<bool> newRegistered = matched;
  std::vector<long> newIndexes = chosen;
  // Pads or cuts the texts to slots 0 to count, so they match the registered and index lists.
  newNames.resize(static_cast<size_t>(count) + 1);
  newCas.resize(static_cast<size_t>(count) + 1);
  {
    projecttables::Transaction tx;
    WriteAnalysisIndexTable(db, newTypes, kMARSSIMDataAnalysis, newNames, newCas, newRegistered, newIndexes,
                            count, media);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(db, newTypes, written);
    // Raising here leaves the block before the commit, so the index table is not kept without its
    // analysis type row.
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
  }
  designs = copy;
  registered = newRegistered;
  indexes = newIndexes;
  types = newTypes;
  ok = true;
}

} // namespace modAnalysisFunctions
