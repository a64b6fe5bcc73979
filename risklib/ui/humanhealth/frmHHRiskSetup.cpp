/*
 * Shows the contaminants of a match request with their automatic matches, lets the analyst settle
 * the registrations, and hands them back as a plain answer. Ask is the whole round trip: it builds
 * a page, copies the request into it with Fill, waits in the modal display and reads the outcome
 * with Answer. The page itself carries all state between these steps, so Answer means something
 * only after the display has ended. Request lists count from 1, answer lists from 0.
 */
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"

namespace {

constexpr long kHelpContextId = 4501;

// Rows from the top: "Matched" (2), "Partial Match" (1), "No Match" (0); Register, Register
// All and Unregister beside the registered list; Cancel, Help and Next >> along the bottom.
plova::ContaminantMatchWindow::StandardLayout SetupLayout() {
  // The first two lists run by match kind 0, 1, 2, which is why the tops fall: kind 2, "Matched",
  // stands highest at 1080.
  return {{"No Match", "Partial Match", "Matched"},
          {2040, 1560, 1080},
          2520,
          {6240, 6240, 6825, 6240, 480},
          {2820, 3300, 5100, 3780, 5100},
          true};
}

} // namespace

frmHHRiskSetup::frmHHRiskSetup(QWidget *parent)
    : plova::ContaminantMatchWindow({.finalCaption = "Contaminant Identification Results",
                                     .contaminantsWithCas = true,
                                     .choicesWithCas = true},
                                    kHelpContextId, parent) {
  PlaceStandardLayout(
      "frmHHRiskSetup",
      "An attempt has been made to match your contaminants with contaminants found in source "
      "file by Name and/or CAS number.  Accept (register) or modify the results below as needed.",
      SetupLayout());
}

void frmHHRiskSetup::Fill(const HHSetupMatching::MatchRequest &request) {
  ClearAndResetAllRegistrationProperties();
  // Entry 0 of each request list is a placeholder: a names list of size 4 holds three
  // contaminants, at 1 to 3. The CAS numbers, kinds and recommendations are read at the same index
  // without a check, so they must be as long as the names.
  const long n = static_cast<long>(request.names.size()) - 1;
  const long m = static_cast<long>(request.choiceNames.size()) - 1;
  setNumberOfContaminantsToMatch(n);
  setNumberOfMatchupChoices(m);
  for (long i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    setContaminantNamesToBeRegistered(i, request.names[k]);
    setCASNumbersForContaminantNamesToBeRegistered(i, request.casNumbers[k]);
    setSmartMatchResults(i, request.kinds[k]);
    setSmartMatchIndexRecommendations(i, request.recommendations[k]);
  }
  for (long k = 1; k <= m; ++k) {
    setContaminantMatchUpChoices(k, request.choiceNames[static_cast<size_t>(k)]);
    setCasNumbersForContaminantMatchUpChoices(k, request.choiceCasNumbers[static_cast<size_t>(k)]);
  }
}

HHSetupMatching::MatchAnswer frmHHRiskSetup::Answer() const {
  HHSetupMatching::MatchAnswer answer;
  answer.completed = CompletedRegistration();
  // An uncompleted page gives empty lists, so callers must look at completed before indexing them.
  if (!answer.completed)
    return answer;
  for (long i = 1; i <= NumberOfContaminantsToMatch(); ++i) {
    const bool registered = OfficiallyRegistered(i);
    // Contaminant i lands at position i - 1. With three contaminants and only the second
    // registered, to choice 5, the lists become {false, true, false} and {0, 5, 0}.
    answer.registered.push_back(registered);
    answer.chosenRows.push_back(registered ? RegisteredContaminantIndex(i) : 0);
  }
  return answer;
}

HHSetupMatching::MatchAnswer frmHHRiskSetup::Ask(const HHSetupMatching::MatchRequest &request) {
  frmHHRiskSetup page;
  page.Fill(request);
  page.ShowModal();
  return page.Answer();
}
