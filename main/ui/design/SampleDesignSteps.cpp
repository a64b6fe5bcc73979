#include "main/ui/design/SampleDesignSteps.h"

#include <QAbstractButton>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"

using namespace modGlobalVariables;

namespace design {

frmStepSampleDesign *SampleDesignSteps::SamplingStep() {
  return gcolStepForms ? gcolStepForms->Get<frmStepSampleDesign>(16) : nullptr;
}

void SampleDesignSteps::MakeSureFormIsUptoDateWhenUserClicksOnStep() {
  if (auto *marssim = gcolStepForms
                          ? gcolStepForms->Get<frmStepSetupMarssimSampling>(32)
                          : nullptr)
    marssim->cmbMARSSIMSampleDesignList_Click();
}

void SampleDesignSteps::SetUpSampleDesignForm() {
  frmStepSampleDesign *step = SamplingStep();
  if (!step)
    return;
  step->SetUpForm();
  // A project starts outside the editing of a judgmental design, even when the last one
  // was closed during it.
  if (auto *edit = step->ctlAs<QAbstractButton>("cmdEditJudgmentalDesign"))
    edit->setText("Edit");
}

void SampleDesignSteps::PopulateSampleDesignComboBox() {
  frmStepSampleDesign *step = SamplingStep();
  if (!step)
    return;
  const bool withData = kova::CurrentSession().ProjectKind() == 1;
  const long medium = withData && kova::CurrentSession().Records().mediaData
                          ? kova::CurrentSession().Records().mediaData->MediaId()
                          : 0;
  const long analysisType = withData && kova::CurrentSession().Records().analysisTypes
                                ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                                : 0;
  const bool pooled =
      withData && kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count;
  step->PopulateSampleDesignComboBox(kova::CurrentSession().Settings().initialSampleDesigns,
                                     galDesignTypeOfComboIndex, kova::CurrentSession().ProjectKind(),
                                     kova::CurrentSession().ProjectHasSampleData(), medium, pooled,
                                     analysisType);
  // A reopened project shows the design it was saved with, not the first of the list.
  if (modGlobalizedRoutines::gbProjectIsLoading)
    step->ShowTheStoredDesign(kova::CurrentSession().Settings().sampleDesignID,
                              kova::CurrentSession().Settings().numberOfNewSamples,
                              kova::CurrentSession().Settings().useSeparationDistance,
                              kova::CurrentSession().Settings().separationDistance);
}

void SampleDesignSteps::HandleNewAndExistingJudgmentalEditing() {
  if (frmStepSampleDesign *step = SamplingStep())
    step->HandleNewAndExistingJudgmentalEditing();
}

} // namespace design
