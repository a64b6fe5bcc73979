/*
 * Brings the step panel into line with a newly picked MARSSIM design, reading the design and the
 * other records from the current session. The order matters: the steps are laid out first, then
 * the current step's controls, the layer design and site boundaries, and last the site set-up
 * step, which shows the results of the part before. Each of these parts runs under its own error
 * guard, so an ordinary error in one does not stop the next, while a failed store ends the whole
 * pick. Two flags, one here and one in the event suppression object, keep the work from starting
 * itself again.
 */
#include "main/ui/MarssimStepSelection.h"

#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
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

namespace design {

namespace {

using namespace modGlobalVariables;

constexpr long kSiteWithoutData = 2;

// Gives 0 when the session has no media record, as Analysis and Goal do for their own records, so
// callers need no null test.
long Medium() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

long Analysis() {
  return kova::CurrentSession().Records().analysisTypes
             ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
             : 0;
}

long Goal() {
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  return selection ? selection->interview() : 0;
}

void ChooseLayerDesignAndBoundaries(StepPanelHost &host) {
  if (const clsSelectionState *selection = kova::CurrentSession().Selection();
      kova::CurrentSession().Records().layerDesigns && kova::CurrentSession().Records().analysisTypes &&
      selection)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        kova::CurrentSession().ProjectKind(), Medium(), *kova::CurrentSession().Records().layerDesigns,
        kova::CurrentSession().Records().layers, *kova::CurrentSession().Records().analysisTypes,
        kova::CurrentSession().Settings().defaultLayerDesignName, *selection,
        kova::CurrentSession().Records().marssimSampleDesign.get(),
        kova::CurrentSession().Records().result.get(),
        kova::CurrentSession().Settings().priorLayerDesignName);
  // Runs even when the layer design could not be chosen for want of a record, but not when
  // choosing it raised an error.
  host.DetermineCurrentSiteBoundaries();
}

// Lays the goal's steps out again without clicking the current step once more: that click
// would pick the design again and come back here.
void RelayTheStepsWithoutAStepClick(StepPanelHost &host) {
  // The flag may already be on when this is called, so its former value is kept and put back
  // rather than simply switched off.
  const bool wasControlled = gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile();
  if (gclsEventSuppression)
    gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  // Restores the flag on leaving the function, also when laying out the steps raises an error;
  // otherwise it would stay on for later clicks.
  struct Restore {
    bool was;
    ~Restore() {
      if (gclsEventSuppression)
        gclsEventSuppression->setControlledLoadOfKOVAFile(was);
    }
  } restore{wasControlled};
  host.RelayTheSteps();
}

// The extents and the layering are refreshed independently, each only when its own record is
// there.
void RefreshSiteSetUpStep(frmStepEmptyFileExtents &site) {
  if (kova::CurrentSession().Records().siteBoundaries)
    site.FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries, gbUserBoundariesAreDefined);
  if (kova::CurrentSession().Records().layerDesigns)
    site.PopulateVerticalLayeringInformation(
        kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign(),
        kova::CurrentSession().Records().siteBoundaries, kova::CurrentSession().Records().dataExtent.get(),
        gbShowOnlyActivePolygons, Goal(), true);
}

} // namespace

void AfterMarssimDesignPicked() {
  // Shared by all calls: a pick raised while this one is still at work returns at once instead of
  // nesting.
  static bool running = false;
  StepPanelHost &host = CurrentStepPanelHost();
  if (running || !host.StepPanelIsLoaded() || !gcolStepForms)
    return;
  running = true;
  // Clears the flag on every way out, including the early return below and a failed store; left
  // set, it would block all later picks.
  struct Done {
    ~Done() { running = false; }
  } done;
  // Each part sets what it can: one that cannot be done (a goal without steps, say) leaves the
  // others to do their work. A failed store is no such part: it ends the pick and is told by
  // the click that picked the design.
  kova::IgnoreErrorsButFailedStores([&] { RelayTheStepsWithoutAStepClick(host); });
  // The step's controls follow the design: the choices of an unlocked one, the specification
  // of a locked one.
  kova::IgnoreErrorsButFailedStores([] {
    auto *sampling = gcolStepForms->Get<frmStepSampleDesign>(16);
    // Without step 16 in the collection the sampling choice is taken as 0.
    CurrentSampleDesignWindows().ShowTheCurrentStep(sampling ? sampling->mlSamplingChoice : 0);
  });
  // Comes before the site step's refresh, which reads the current layer design and the site
  // boundaries from the session.
  kova::IgnoreErrorsButFailedStores([&] { ChooseLayerDesignAndBoundaries(host); });
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  if (site)
    kova::IgnoreErrorsButFailedStores([&] { RefreshSiteSetUpStep(*site); });
  // While a project loads, neither a picture nor the command state is touched; the parts above
  // have already run.
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  const auto &design = kova::CurrentSession().Records().marssimSampleDesign;
  // A fresh design has no name, and an unlocked one is still being edited; for both only the
  // command state is applied.
  if (design && !design->Name().empty() && design->MARSSIMDesignWasLocked()) {
    if (site)
      kova::IgnoreErrorsButFailedStores([&] {
        // The layer design is passed as null when the session has no layer designs.
        site->SetPolygonFrameValues(
            kova::CurrentSession().Records().layerDesigns
                ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign().get()
                : nullptr,
            gbShowOnlyActivePolygons, kova::CurrentSession().Settings().useOnlySelectedData, Analysis(),
            Goal(), Medium(), design.get());
      });
    if (kova::CurrentSession().ProjectKind() == kSiteWithoutData)
      host.ShowResultsNow();
    else
      host.ReturnToBasePicture();
  }
  // Stands outside the error guards, so an error here reaches the caller.
  host.ApplyCommandState();
}

} // namespace design
