#pragma once
// The program's Geobayesian prior windows: the set-up screen, the name dialog of a new
// prior and the painting window, each made anew for its question.
#include "main/ui/analysis/PriorSteps.h"

namespace analysis {

class PriorWindows : public PriorSteps {
public:
  void SetupGeoBayesianApproach(const std::function<void()> &createANewPrior) override;
  bool ShowNewProbabilisticDataForm(PriorRequest &request) override;
  void ShowProfessionalJudgementForm(PriorView &view) override;
};

} // namespace analysis
