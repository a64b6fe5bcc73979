#pragma once
// The matching results page of the human-health risk set-up: the project's distinct
// contaminants in the rows "Matched", "Partial Match" and "No Match" of their automatic
// match against the toxicological profiles, each choice standing for the profile of its
// TableIndexer. The analyst registers, registers all or unregisters, then goes on with Next.
#include "risklib/humanhealth/HHSetupMatching.h"
#include "risklib/ui/common/ContaminantMatchWindow.h"

class frmHHRiskSetup : public plova::ContaminantMatchWindow {
public:
  explicit frmHHRiskSetup(QWidget *parent = nullptr);

  // Fills the page from the processing's request (the calling order of the processing
  // window: counts, contaminants, then choices).
  void Fill(const HHSetupMatching::MatchRequest &request);
  // The registrations after the page hid.
  HHSetupMatching::MatchAnswer Answer() const;

  // Shows a page for the request modally and gives the analyst's answer.
  static HHSetupMatching::MatchAnswer Ask(const HHSetupMatching::MatchRequest &request);
};
