#pragma once
// Default of the Geobayesian prior windows: the set-up screen is shown; the name dialog, the
// painting window and the prior editing are not built yet, so they tell the analyst they are
// not available yet and the name dialog counts as cancelled.
#include "main/ui/analysis/PriorSteps.h"

namespace analysis {

class PriorStepsStandIn : public PriorSteps {
public:
  void SetupGeoBayesianApproach() override;
  bool ShowNewProbabilisticDataForm(PriorRequest &request) override;
  void ShowProfessionalJudgementForm(PriorView &view) override;
  void EditProfessionalJudgmentData() override;
};

} // namespace analysis
