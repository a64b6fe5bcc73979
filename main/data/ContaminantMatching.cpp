// Pairing the contaminants of appended data with the registered ones.
#include "main/core/clsMediaData.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/TextOrder.h"

namespace modDatabaseOperations {

// The tests run from the closest agreement to the loosest, and the first that holds is returned.
// The name decides: equal CAS numbers under different names give None. SmartMatchContaminantNames
// compares the returned values by size, so the enumerators must rise with the closeness of the
// agreement and None must be the lowest.
ContaminantAgreement AgreementOfContaminants(const std::string &registeredName,
                                             const std::string &registeredCAS, const std::string &newName,
                                             const std::string &newCAS) {
  if (registeredName == newName)
    return registeredCAS == newCAS ? ContaminantAgreement::NameAndCASAsStored
                                   : ContaminantAgreement::NameAsStored;
  // A project made before the import cut blanks may hold "Arsenic " for the Arsenic the new
  // data name.
  const std::string_view registered = WithoutSurroundingBlanks(registeredName),
                         named = WithoutSurroundingBlanks(newName);
  // Equal names were dealt with above, so the two differ here only in surrounding blanks. The CAS
  // number is not consulted.
  if (registered == named)
    return ContaminantAgreement::NameWithoutBlanks;
  // Names that agree only by the database's text comparison need the same CAS number as well. Two
  // blank numbers count as the same.
  if (dao::TextsEqual(registered, named) &&
      WithoutSurroundingBlanks(registeredCAS) == WithoutSurroundingBlanks(newCAS))
    return ContaminantAgreement::NameButForCase;
  return ContaminantAgreement::None;
}

// For each new contaminant, indexes holds the number of the best existing one in the same medium,
// or 0. classes holds 0 for no match, 1 for a match whose CAS numbers contradict each other and 2
// for any other match. All lists count from 1.
void SmartMatchContaminantNames(const std::vector<std::string> &existingNames,
                                const std::vector<std::string> &existingCAS,
                                const std::vector<long> &existingMedia,
                                const std::vector<std::string> &newNames,
                                const std::vector<std::string> &newCAS, const std::vector<long> &newMedia,
                                std::vector<long> &indexes, std::vector<long> &classes) {
  // An empty list is tested first because its size less 1 would wrap to a huge unsigned number.
  const std::size_t n = newNames.empty() ? 0 : newNames.size() - 1;
  indexes.assign(n + 1, 0);
  classes.assign(n + 1, 0);
  // The CAS list may be shorter than the names; a missing entry reads as blank.
  auto at = [](const std::vector<std::string> &list, std::size_t i) {
    return i < list.size() ? list[i] : std::string();
  };
  for (std::size_t i = 1; i <= n; ++i) {
    const long medium = i < newMedia.size() ? newMedia[i] : 0;
    const std::string cas = at(newCAS, i);
    ContaminantAgreement best = ContaminantAgreement::None;
    for (std::size_t j = 1; j < existingNames.size(); ++j) {
      // The same name in another medium is another contaminant, and an existing one without a
      // recorded medium cannot be matched.
      if (j >= existingMedia.size() || existingMedia[j] != medium)
        continue;
      const ContaminantAgreement agreement =
          AgreementOfContaminants(existingNames[j], at(existingCAS, j), newNames[i], cas);
      // Only a closer agreement replaces the one found, so the first of several equally good
      // candidates is kept.
      if (agreement <= best)
        continue;
      best = agreement;
      indexes[i] = static_cast<long>(j);
    }
    if (best == ContaminantAgreement::None)
      continue;
    const std::string existing = at(existingCAS, static_cast<std::size_t>(indexes[i]));
    const std::string_view a = WithoutSurroundingBlanks(cas), b = WithoutSurroundingBlanks(existing);
    // Only two filled-in numbers can contradict each other: 71-43-2 against 71-43-3 gives 1, while
    // 71-43-2 against a blank gives 2.
    classes[i] = !a.empty() && !b.empty() && a != b ? 1 : 2;
  }
}

// Asks the user once per medium, with lists holding only that medium's contaminants, and
// translates the chosen positions back to project numbers. A result of 0 means no existing
// partner. goOn is only ever set to false, so the caller sets it to true beforehand.
void MatchNewContaminantsToExisting(const std::vector<std::string> &existingNames,
                                    const std::vector<std::string> &existingCAS,
                                    const std::vector<long> &existingMedia, const clsMediaData &projectMedia,
                                    const std::vector<std::string> &newNames,
                                    const std::vector<std::string> &newCAS, const std::vector<long> &newMedia,
                                    const clsMediaData &newMediaRecord, std::vector<long> &result,
                                    bool &goOn) {
  std::vector<long> indexes, classes;
  SmartMatchContaminantNames(existingNames, existingCAS, existingMedia, newNames, newCAS, newMedia, indexes,
                             classes);
  const std::size_t n = newNames.empty() ? 0 : newNames.size() - 1;
  result.assign(n + 1, 0);
  auto at = [](const std::vector<std::string> &list, std::size_t i) {
    return i < list.size() ? list[i] : std::string();
  };
  for (long m = 1; m <= 11; ++m) {
    // A medium must be available in both the new data and the project to get a window; new
    // contaminants of any other medium keep the result 0.
    if (!newMediaRecord.MediaIsAvailable(m) || !projectMedia.MediaIsAvailable(m))
      continue;
    std::vector<std::string> choiceNames{""}, choiceCAS{""};
    std::vector<long> choiceNumbers{0};
    // The reverse of choiceNumbers: from project number to position in this window's list.
    // Existing media 1, 2, 1 give, for medium 1, choiceNumbers 0, 1, 3 and choicePosition 0, 1, 0,
    // 2.
    std::vector<long> choicePosition(existingNames.size(), 0);
    for (std::size_t j = 1; j < existingNames.size() && j < existingMedia.size(); ++j) {
      if (existingMedia[j] != m)
        continue;
      choiceNames.push_back(existingNames[j]);
      choiceCAS.push_back(at(existingCAS, j));
      choiceNumbers.push_back(static_cast<long>(j));
      choicePosition[j] = static_cast<long>(choiceNames.size() - 1);
    }
    std::vector<std::string> names{""}, cas{""};
    std::vector<long> numbers{0}, mediumClasses{0}, recommendations{0};
    for (std::size_t i = 1; i <= n; ++i) {
      if (i >= newMedia.size() || newMedia[i] != m)
        continue;
      names.push_back(newNames[i]);
      cas.push_back(at(newCAS, i));
      numbers.push_back(static_cast<long>(i));
      mediumClasses.push_back(classes[i]);
      // The window needs a position in its own list, not the project number: in the example above,
      // a match with contaminant 3 is recommended as 2. The match is of the same medium, so its
      // position is always filled in.
      recommendations.push_back(indexes[i] > 0 ? choicePosition[static_cast<std::size_t>(indexes[i])] : 0);
    }
    std::vector<bool> registered;
    std::vector<long> registeredChoices;
    long numberRegistered = 0;
    bool ok = false;
    CurrentImportWindows().ContaminantMatchWindow(
        names, cas, choiceNames, choiceCAS, mediumClasses, recommendations, registered, numberRegistered,
        registeredChoices, "Match New " + projectMedia.FullMediaName(m) + " Contaminants", ok);
    if (!ok) {
      // Refusing one window stops the remaining media too. The result already holds the choices of
      // the windows before it, so it is complete only while goOn is still true.
      goOn = false;
      return;
    }
    for (std::size_t k = 1; k < numbers.size(); ++k) {
      // The window's lists may be shorter than those it was given; a contaminant they do not reach
      // counts as not registered.
      const bool isRegistered = k < registered.size() && registered[k];
      const long choice = isRegistered && k < registeredChoices.size() ? registeredChoices[k] : 0;
      // A position becomes a project number again, so 2 gives 3 in the example above. No choice,
      // or one outside the list, gives 0.
      result[static_cast<std::size_t>(numbers[k])] =
          choice > 0 && static_cast<std::size_t>(choice) < choiceNumbers.size()
              ? choiceNumbers[static_cast<std::size_t>(choice)]
              : 0;
    }
  }
}

} // namespace modDatabaseOperations
