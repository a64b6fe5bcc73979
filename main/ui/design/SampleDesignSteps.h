#pragma once
// The sample design steps as the step panel drives them: the sampling step registered
// under "16" for its set-up, design list and judgmental editing. The MARSSIM step's
// refresh on a click of its step does nothing until that step's form has a design list of
// its own to select again.
#include "main/ui/design/DesignSteps.h"

class frmStepSampleDesign;

namespace design {

class SampleDesignSteps : public DesignSteps {
public:
  void MakeSureFormIsUptoDateWhenUserClicksOnStep() override {}
  void SetUpSampleDesignForm() override;
  void PopulateSampleDesignComboBox() override;
  void HandleNewAndExistingJudgmentalEditing() override;

private:
  static frmStepSampleDesign *SamplingStep();
};

} // namespace design
