#pragma once
// Step 2 of the ecological set-up wizard: the analyst registers the project's contaminants
// to contaminants of the benchmark tables. Contaminants stand in the row of their automatic
// match ("Matched", "Partial Match", "No Match") with the recommended benchmark contaminant
// preselected; the choices list every contaminant of the benchmark tables as "name (CAS)".
// Registrations are reported by the "TableIndexer" of the chosen row of the combined list.
#include "risklib/ecological/EcoContaminantScan.h"
#include "risklib/ui/common/ContaminantMatchWindow.h"

class frmEcoRiskWizardSetup_Step2 : public plova::ContaminantMatchWindow {
public:
  explicit frmEcoRiskWizardSetup_Step2(QWidget *parent = nullptr);
};

namespace EcoContaminantScan {

// The matching in the window: the request handed over in the window's calling order, the
// window shown modally, the registrations read back when the analyst completed them.
MatchAnswer MatchUpContaminantNames(const MatchRequest &request);

} // namespace EcoContaminantScan
