#pragma once
// Default while the sample design steps are not built: there is no step form to set up or
// fill, so nothing is shown on them.
#include "main/ui/design/DesignSteps.h"

namespace design {

class DesignStepsStandIn : public DesignSteps {
public:
  void MakeSureFormIsUptoDateWhenUserClicksOnStep() override {}
  void SetUpSampleDesignForm() override {}
  void PopulateSampleDesignComboBox() override {}
};

} // namespace design
