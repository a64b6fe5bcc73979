/*
 * Makes contaminant n + 1 exist in the session's per-contaminant lists, settings and records, and
 * can put the earlier state back. MakeRoomForANewContaminant uses OpenSlot to shift lists indexed
 * by contaminant number, Renumbered to correct numbers stored as values, and Rekeyed to rebuild
 * collections keyed by number. It does not undo its own steps when one fails, so a caller that may
 * have to back out makes a ContaminantStateSnapshot beforehand and calls Restore. Everything acts
 * on kova::CurrentSession() and the global galContaminantOfAnalytePosition.
 */
#include "main/project/NewContaminantEntries.h"

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

#include <optional>

namespace modGlobalizedRoutines {

namespace {

using namespace modGlobalVariables;

// One pooled entry per medium, directly after the contaminants. OpenSlot needs this number to tell
// how long a complete list is.
constexpr long kPooledEntries = 11;

// Opens the slot of the new contaminant `added` in a list that holds the contaminants and
// their pooled entries: what stood at `added` and after moves one place up, and the new
// contaminant (and any entry the list did not reach) holds `fresh`.
template <class T> void OpenSlot(std::vector<T> &list, long added, T fresh = T{}) {
  const size_t slot = static_cast<size_t>(added);
  // Index 0 stands before contaminant 1, so with 2 contaminants a complete list has 14 elements:
  // 0, the contaminants 1 and 2, the pooled entries 3 to 13. For `added` 3 a shorter list is first
  // padded to 3 + 11 = 14; the insertion then moves 3 to 13 up to 4 to 14. The padding also keeps
  // the insertion point within the list.
  if (list.size() < slot + kPooledEntries)
    list.resize(slot + kPooledEntries, fresh);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(slot), fresh);
}

// A dose criterion or cost per block that was not given.
constexpr double kNotGiven = -999;

// A contaminant number held by the state: a pooled entry's number follows the entry.
long Renumbered(long number, long previousCount) {
  // With 2 contaminants before the addition, 2 stays 2 and the pooled entry 3 becomes 4. A stored
  // number may pass through here only once per addition, or it moves again.
  return number > previousCount ? number + 1 : number;
}

// The contaminant number a key stands for; -1 for a key that is not a number.
long KeyNumber(const std::string &key) {
  // A sign, a space or a letter gives -1. The limit of nine digits keeps std::stol within a 32-bit
  // long.
  if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stol(key);
}

// Rebuilds a collection keyed by contaminant number with the pooled entries one number up
// and `fresh` under the new contaminant's number.
template <class Collection, class Entry>
Collection Rekeyed(const Collection &old, long previousCount, Entry fresh) {
  Collection rekeyed;
  bool placed = false;
  // Entries keep the order of `old`, and the fresh one goes in just before the first key above
  // previousCount. With a count of 2, the keys 1, 2, 3, 4 become 1, 2, 3, 4, 5, where 3 is fresh
  // and 4 and 5 hold what 3 and 4 held. A key that is not a number is carried over unchanged.
  for (auto it = old.begin(); it != old.end(); ++it) {
    const long key = KeyNumber(it.Key());
    if (!placed && key > previousCount) {
      rekeyed.Add(std::to_string(previousCount + 1), fresh);
      placed = true;
    }
    rekeyed.Add(key < 0 ? it.Key() : std::to_string(Renumbered(key, previousCount)), *it);
  }
  // No key lay above the old count, as in an empty collection, so the fresh entry goes last.
  if (!placed)
    rekeyed.Add(std::to_string(previousCount + 1), fresh);
  return rekeyed;
}

} // namespace

// The old count is read once at the start, and each shift and renumbering is worked out from it;
// the stored count is raised only at the end. `mediaId` serves as a vector index and must not be
// negative.
long MakeRoomForANewContaminant(long mediaId) {
  const long previous = kova::CurrentSession().Contaminants().count;
  const long added = previous + 1;
  OpenSlot(kova::CurrentSession().Contaminants().names, added);
  OpenSlot(kova::CurrentSession().Contaminants().casNumbers, added);
  OpenSlot(kova::CurrentSession().Contaminants().included, added);
  OpenSlot(kova::CurrentSession().Contaminants().mediumOf, added);
  OpenSlot(kova::CurrentSession().Contaminants().mayBeIncluded, added);
  OpenSlot(kova::CurrentSession().Contaminants().registered, added);
  OpenSlot(kova::CurrentSession().Contaminants().analysisIndex, added);
  OpenSlot(kova::CurrentSession().Contaminants().logTransformed, added);
  OpenSlot(kova::CurrentSession().Contaminants().softDataSupport, added);
  OpenSlot(kova::CurrentSession().Settings().estimationValuesA, added);
  OpenSlot(kova::CurrentSession().Settings().estimationValuesB, added);
  // The decision values of every entry go with it; the new contaminant has none given, as its
  // new row of the project says.
  OpenSlot(kova::CurrentSession().Settings().doseCriteria, added, kNotGiven);
  OpenSlot(kova::CurrentSession().Settings().costPerBlock, added, kNotGiven);
  if (kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign->OpenContaminantEntry(added);
  // This list ends at the new contaminant and has no pooled part to shift. The explicit 0 is
  // needed because resize leaves an element that already stands there unchanged.
  kova::CurrentSession().Contaminants().backgroundMatches.resize(static_cast<size_t>(added) + 1, 0);
  kova::CurrentSession().Contaminants().backgroundMatches[static_cast<size_t>(added)] = 0;
  kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(added)] = mediaId;

  // Stored numbers are moved before `added` enters its medium's list. The new number equals the
  // old number of the first pooled entry, so a later pass would push it one too far. Element 0 of
  // a medium's list is a filler and is skipped.
  for (auto &list : kova::CurrentSession().Contaminants().ofMedium)
    for (size_t k = 1; k < list.size(); ++k)
      list[k] = Renumbered(list[k], previous);
  for (size_t k = 0; k < galContaminantOfAnalytePosition.size(); ++k)
    galContaminantOfAnalytePosition[k] = Renumbered(galContaminantOfAnalytePosition[k], previous);
  if (kova::CurrentSession().Contaminants().countPerMedium.size() <= static_cast<size_t>(mediaId))
    kova::CurrentSession().Contaminants().countPerMedium.resize(static_cast<size_t>(mediaId) + 1, 0);
  if (kova::CurrentSession().Contaminants().ofMedium.size() <= static_cast<size_t>(mediaId))
    kova::CurrentSession().Contaminants().ofMedium.resize(static_cast<size_t>(mediaId) + 1,
                                                          std::vector<long>(1, 0));
  // The raised count is also the index of the new entry. A medium that held two contaminants gets
  // position 3, right after its entries 1 and 2; a list shorter than that is padded first, since
  // an insertion cannot begin past the end.
  const long position = ++kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(mediaId)];
  auto &ofMedium = kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(mediaId)];
  if (ofMedium.size() < static_cast<size_t>(position))
    ofMedium.resize(static_cast<size_t>(position), 0);
  ofMedium.insert(ofMedium.begin() + position, added);

  // What was current must stay current: with 2 contaminants before the addition, a current pooled
  // entry 5 is now found under 6.
  kova::CurrentSession().SetCurrentContaminant(
      Renumbered(kova::CurrentSession().CurrentContaminant(), previous));
  kova::CurrentSession().SetPreviousContaminant(
      Renumbered(kova::CurrentSession().PreviousContaminant(), previous));
  if (clsSelectionState *selection = kova::CurrentSession().Selection())
    selection->setAnalyte(Renumbered(selection->Analyte(), previous));
  if (kova::CurrentSession().Records().geospatialParameters) {
    // Rekeyed starts from a newly made collection and carries over its entries only, so this flag
    // of the collection itself is read beforehand and set again afterwards.
    const bool samePercentile =
        kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants();
    *kova::CurrentSession().Records().geospatialParameters =
        Rekeyed(*kova::CurrentSession().Records().geospatialParameters, previous,
                std::make_shared<clsGeospatialParameters>());
    kova::CurrentSession().Records().geospatialParameters->setUseSamePercentileValueForAllContaminants(
        samePercentile);
  }
  if (kova::CurrentSession().Records().variographySets)
    *kova::CurrentSession().Records().variographySets = Rekeyed(
        *kova::CurrentSession().Records().variographySets, previous, std::make_shared<clsVariographySet>());
  kova::CurrentSession().Contaminants().count = added;
  return added;
}

// The member initializers do the work: making a Saved copies the state of that moment. The keyed
// collections are copied as objects, not shared by pointer, because MakeRoomForANewContaminant
// assigns into the session's own objects.
struct ContaminantStateSnapshot::Saved {
  ProjectContaminantList contaminants = kova::CurrentSession().Contaminants();
  long chemicalId = kova::CurrentSession().CurrentContaminant();
  long previousChemicalId = kova::CurrentSession().PreviousContaminant();
  long analyte = kova::CurrentSession().Selection() ? kova::CurrentSession().Selection()->Analyte() : 0;
  std::vector<long> perMedium = kova::CurrentSession().Contaminants().countPerMedium;
  std::vector<long> ofAnalytePosition = galContaminantOfAnalytePosition;
  std::vector<double> estimationA = kova::CurrentSession().Settings().estimationValuesA,
                      estimationB = kova::CurrentSession().Settings().estimationValuesB;
  std::vector<double> doseCriteria = kova::CurrentSession().Settings().doseCriteria,
                      costPerBlock = kova::CurrentSession().Settings().costPerBlock;
  // Stays empty when the session has no remedial design, and Restore then passes that record over.
  // The null pointers of the two collections below mean the same.
  std::optional<clsRemedialDesign> remedial =
      kova::CurrentSession().Records().remedialDesign
          ? std::optional<clsRemedialDesign>(*kova::CurrentSession().Records().remedialDesign)
          : std::nullopt;
  std::shared_ptr<colGeospatialParameters> geospatial =
      kova::CurrentSession().Records().geospatialParameters
          ? std::make_shared<colGeospatialParameters>(*kova::CurrentSession().Records().geospatialParameters)
          : nullptr;
  std::shared_ptr<colVariographySets> variography =
      kova::CurrentSession().Records().variographySets
          ? std::make_shared<colVariographySets>(*kova::CurrentSession().Records().variographySets)
          : nullptr;
};

ContaminantStateSnapshot::ContaminantStateSnapshot() : mSaved(std::make_unique<Saved>()) {}

// Defined here because std::unique_ptr can delete a Saved only where that type is complete.
ContaminantStateSnapshot::~ContaminantStateSnapshot() = default;

// Leaves the snapshot itself unchanged. Destroying a snapshot restores nothing; the caller must
// ask for it.
void ContaminantStateSnapshot::Restore() const {
  const Saved &s = *mSaved;
  kova::CurrentSession().Contaminants() = s.contaminants;
  kova::CurrentSession().SetCurrentContaminant(s.chemicalId);
  kova::CurrentSession().SetPreviousContaminant(s.previousChemicalId);
  if (clsSelectionState *selection = kova::CurrentSession().Selection())
    selection->setAnalyte(s.analyte);
  kova::CurrentSession().Contaminants().countPerMedium = s.perMedium;
  galContaminantOfAnalytePosition = s.ofAnalytePosition;
  kova::CurrentSession().Settings().estimationValuesA = s.estimationA;
  kova::CurrentSession().Settings().estimationValuesB = s.estimationB;
  kova::CurrentSession().Settings().doseCriteria = s.doseCriteria;
  kova::CurrentSession().Settings().costPerBlock = s.costPerBlock;
  // The records are assigned into the existing objects, so pointers to them held elsewhere stay
  // valid. One that was absent at the snapshot or is absent now is left alone.
  if (s.remedial && kova::CurrentSession().Records().remedialDesign)
    *kova::CurrentSession().Records().remedialDesign = *s.remedial;
  if (s.geospatial && kova::CurrentSession().Records().geospatialParameters)
    *kova::CurrentSession().Records().geospatialParameters = *s.geospatial;
  if (s.variography && kova::CurrentSession().Records().variographySets)
    *kova::CurrentSession().Records().variographySets = *s.variography;
}

} // namespace modGlobalizedRoutines
