#include "main/ui/MarssimStepSelection.h"

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/SampleDesignWindows.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"

namespace design {

namespace {

using namespace modGlobalVariables;

constexpr long kSiteWithoutData = 2;

long Medium() {
  return gclsMediaData ? gclsMediaData->MediaId() : 0;
}

long Analysis() {
  return gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0;
}

long Goal() {
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  return selection ? selection->interview() : 0;
}

void ChooseLayerDesignAndBoundaries(StepPanelHost &host) {
  if (const clsSelectionState *selection = kova::CurrentSession().Selection();
      gcolLayerDesigns && gclsAnalysisTypes && selection)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        kova::CurrentSession().ProjectKind(), Medium(), *gcolLayerDesigns, gcolLayer, *gclsAnalysisTypes,
        gsDefaultLayerDesignName, *selection, gclsMARSSIMSampleDesign.get(), gclsResult.get(),
        gsPriorLayerDesignName);
  host.DetermineCurrentSiteBoundaries();
}

// Lays the goal's steps out again without clicking the current step once more: that click
// would pick the design again and come back here.
void RelayTheStepsWithoutAStepClick(StepPanelHost &host) {
  const bool wasControlled = gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile();
  if (gclsEventSuppression)
    gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  struct Restore {
    bool was;
    ~Restore() {
      if (gclsEventSuppression)
        gclsEventSuppression->setControlledLoadOfKOVAFile(was);
    }
  } restore{wasControlled};
  host.RelayTheSteps();
}

void RefreshSiteSetUpStep(frmStepEmptyFileExtents &site) {
  if (gclsSiteBoundaries)
    site.FillInEmptyFileExtents(*gclsSiteBoundaries, gbUserBoundariesAreDefined);
  if (gcolLayerDesigns)
    site.PopulateVerticalLayeringInformation(gcolLayerDesigns->CurrentLayerDesign(), gclsSiteBoundaries,
                                             gclsDataExtent.get(), gbShowOnlyActivePolygons, Goal(), true);
}

} // namespace

void AfterMarssimDesignPicked() {
  static bool running = false;
  StepPanelHost &host = CurrentStepPanelHost();
  if (running || !host.StepPanelIsLoaded() || !gcolStepForms)
    return;
  running = true;
  struct Done {
    ~Done() { running = false; }
  } done;
  // Each part sets what it can: one that fails (a goal without steps, say) leaves the others
  // to do their work.
  vbrt::IgnoreErrors([&] { RelayTheStepsWithoutAStepClick(host); });
  // The step's controls follow the design: the choices of an unlocked one, the specification
  // of a locked one.
  vbrt::IgnoreErrors([] {
    auto *sampling = gcolStepForms->Get<frmStepSampleDesign>(16);
    CurrentSampleDesignWindows().ShowTheCurrentStep(sampling ? sampling->mlSamplingChoice : 0);
  });
  vbrt::IgnoreErrors([&] { ChooseLayerDesignAndBoundaries(host); });
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  if (site)
    vbrt::IgnoreErrors([&] { RefreshSiteSetUpStep(*site); });
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  const auto &design = gclsMARSSIMSampleDesign;
  if (design && !design->Name().empty() && design->MARSSIMDesignWasLocked()) {
    if (site)
      vbrt::IgnoreErrors([&] {
        site->SetPolygonFrameValues(gcolLayerDesigns ? gcolLayerDesigns->CurrentLayerDesign().get() : nullptr,
                                    gbShowOnlyActivePolygons, gbUseOnlySelectedData, Analysis(), Goal(),
                                    Medium(), design.get());
      });
    if (kova::CurrentSession().ProjectKind() == kSiteWithoutData)
      host.ShowResultsNow();
    else
      host.ReturnToBasePicture();
  }
  host.ApplyCommandState();
}

} // namespace design
