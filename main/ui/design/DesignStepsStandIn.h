#pragma once
// Default while the sample design steps are not built: there is no step form to set up or
// fill, so nothing is shown on them. Judgmental samples cannot be placed and stored yet: the
// analyst is told so and the canvas leaves the adding mode.
#include "main/ui/design/DesignSteps.h"

namespace design {

class DesignStepsStandIn : public DesignSteps {
public:
  void MakeSureFormIsUptoDateWhenUserClicksOnStep() override {}
  void SetUpSampleDesignForm() override {}
  void PopulateSampleDesignComboBox() override {}
  void HandleNewAndExistingJudgmentalEditing() override;
};

} // namespace design
