#pragma once
// The sample design steps as the step panel drives them: the sampling step registered
// under "16" for its set-up, design list and judgmental editing, and the MARSSIM step under
// "32", whose design list is selected again when its step is clicked.
#include "main/ui/design/DesignSteps.h"

class frmStepSampleDesign;

namespace design {

class SampleDesignSteps : public DesignSteps {
public:
  void MakeSureFormIsUptoDateWhenUserClicksOnStep() override;
  void SetUpSampleDesignForm() override;
  void PopulateSampleDesignComboBox() override;
  void HandleNewAndExistingJudgmentalEditing() override;

private:
  static frmStepSampleDesign *SamplingStep();
};

} // namespace design
