/*
 * Pairs locked survey designs with soil contaminants through the caller's dialogs, then stores the
 * pairing as analysis 5. The matching runs on a clone of the designs, and both tables are written
 * inside one transaction from a copy of the types. The caller's designs and types are replaced
 * only after the commit, so a cancel or a failed write leaves them untouched.
 */
#include "main/analysis/modAnalysisFunctionsMarssim.h"

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"

namespace modAnalysisFunctions {

namespace {

constexpr long kSoil = 2;
using kova::analyses::kMARSSIMDataAnalysis;

// Gives 0 for a number outside the list, so a contaminant without a medium never counts as soil.
long MediumOf(const std::vector<long> &media, long contaminant) {
  return contaminant >= 0 && std::size_t(contaminant) < media.size() ? media[std::size_t(contaminant)] : 0;
}

} // namespace

void SetupMARSSIMDataAnalysis(dao::Database &db, const std::vector<std::string> &names,
                              const std::vector<std::string> &casNumbers, long count,
                              const std::vector<long> &media,
                              std::shared_ptr<colMARSSIMSampleDesigns> &designs, clsAnalysisTypes &types,
                              const MarssimSetupDialogs &dialogs, bool &success) {
  success = false;
  if (!designs)
    vbrt::Raise(91);
  // The soil contaminants, by their number.
  std::vector<long> soil{0};
  for (long c = 1; c <= count && std::size_t(c) < names.size(); ++c)
    if (MediumOf(media, c) == kSoil)
      soil.push_back(c);
  // Element 0 of the list is a placeholder, so a project without soil contaminants gives 0 here.
  const long soilCount = long(soil.size()) - 1;
  if (soilCount < designs->Count() &&
      !dialogs.ask(
          "You have more locked designs than you have soil contaminants. You won't be able to match every "
          "lock design during setup. Do you wish to continue?"))
    return;
  const std::shared_ptr<colMARSSIMSampleDesigns> copy = designs->Clone();
  // Indexed by position in the soil list, not by contaminant number.
  std::vector<bool> taken(std::size_t(soilCount) + 1, false);
  long matchedDesigns = 0;
  // The locked designs this setup matches to no contaminant, skipped or offered none.
  std::vector<std::shared_ptr<clsMARSSIMSampleDesign>> unmatched;
  for (const auto &design : *copy) {
    if (!design->MARSSIMDesignWasLocked())
      continue;
    // Entered as unmatched first and taken out again on a match, so a skip or an empty offer needs
    // no handling of its own.
    unmatched.push_back(design);
    std::vector<std::string> offered{std::string()};
    // Runs parallel to the offered names and leads an answer back to the soil list. With soil
    // contaminants 3, 7 and 9 and the first taken, it holds {0, 2, 3}; answer 1 gives s = 2,
    // contaminant 7.
    std::vector<long> offeredSoil{0};
    for (long s = 1; s <= soilCount; ++s)
      if (!taken[std::size_t(s)]) {
        offered.push_back(names[std::size_t(soil[std::size_t(s)])]);
        offeredSoil.push_back(s);
      }
    if (offered.size() > 1) {
      const SoilContaminantChoice answer = dialogs.choose(design->Name(), offered);
      if (!answer.ok)
        return;
      if (!answer.skipped) {
        // Position 0 is the placeholder, so it is refused like one past the end.
        if (answer.selected < 1 || std::size_t(answer.selected) >= offeredSoil.size())
          vbrt::Raise(9);
        const long s = offeredSoil[std::size_t(answer.selected)];
        taken[std::size_t(s)] = true;
        design->setChemicalID(soil[std::size_t(s)]);
        unmatched.pop_back();
        ++matchedDesigns;
      }
    }
    design->setRemindUserMARSSIMDesignWasLocked(false);
  }
  if (matchedDesigns == 0) {
    // The copy is handed over here too, since it carries the cleared reminders.
    designs = copy;
    dialogs.tell("No contaminants were matched. Marssim analysis was not setup.");
    return;
  }
  // The matched contaminants are the analysis's own; every other one is left out of it.
  std::vector<std::string> newNames = names, newCas = casNumbers;
  // The table writer gets lists that all reach element count, whatever length the caller's had.
  newNames.resize(std::size_t(count) + 1);
  newCas.resize(std::size_t(count) + 1);
  std::vector<bool> registered(std::size_t(count) + 1, false);
  std::vector<long> indexes(std::size_t(count) + 1, 0);
  for (long s = 1; s <= soilCount; ++s)
    if (taken[std::size_t(s)]) {
      registered[std::size_t(soil[std::size_t(s)])] = true;
      // A matched contaminant is its own index: contaminant 7 gets index 7, the others keep 0.
      indexes[std::size_t(soil[std::size_t(s)])] = soil[std::size_t(s)];
    }
  clsAnalysisTypes newTypes = types;
  newTypes.setSetup(kMARSSIMDataAnalysis, true);
  projecttables::Transaction tx;
  WriteAnalysisIndexTable(db, newTypes, kMARSSIMDataAnalysis, newNames, newCas, registered, indexes, count,
                          media);
  bool written = false;
  modDatabaseOperations::SaveAnalysisTypeTable(db, newTypes, written);
  if (!written)
    vbrt::Raise(3011, "AnalysisTypeTable could not be written");
  tx.Commit();
  // A design set up without a contaminant no longer holds the one of an earlier setup, which
  // another design may hold now.
  for (const auto &design : unmatched)
    design->setChemicalID(0);
  types = newTypes;
  designs = copy;
  success = true;
}

} // namespace modAnalysisFunctions
