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

namespace {
constexpr long kResultsGalleryMedium = 10;
} // namespace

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
  kova::ProjectSettings &settings = kova::CurrentSession().Settings();
  // The project's design, taken before the list's first entry is shown (which the step
  // stores).
  const long projects = settings.heldSampleDesignID.value_or(settings.sampleDesignID);
  step->PopulateSampleDesignComboBox(
      settings.initialSampleDesigns, galDesignTypeOfComboIndex, kova::CurrentSession().ProjectKind(),
      kova::CurrentSession().ProjectHasSampleData(), medium, pooled, analysisType);
  // A reopened project shows the design it was saved with, not the first of the list, and so
  // does the first list that offers the project's design after a stored result was shown: a
  // stored result offers judgmental samples only, and while it is shown the session works with
  // them and the project keeps its own design (until the analyst chooses one).
  const bool offered = step->ListOffersTheDesign(projects);
  if ((modGlobalizedRoutines::gbProjectIsLoading || settings.heldSampleDesignID) && offered) {
    settings.sampleDesignID = projects;
    settings.heldSampleDesignID.reset();
    step->ShowTheStoredDesign(settings.sampleDesignID, settings.numberOfNewSamples,
                              settings.useSeparationDistance, settings.separationDistance);
  } else if (medium == kResultsGalleryMedium && !offered) {
    settings.heldSampleDesignID = projects;
  }
}

void SampleDesignSteps::HandleNewAndExistingJudgmentalEditing() {
  if (frmStepSampleDesign *step = SamplingStep())
    step->HandleNewAndExistingJudgmentalEditing();
}

} // namespace design
