/*
 * Brings the step panel in line with the MARSSIM design just picked: relays the steps, selects the
 * layer design and the site boundaries, then refills the site set-up step. A named, locked design
 * also gets its polygon values and a picture. All state comes from the session globals, so the
 * order matters: the site step reads the current layer design, which the selection before it may
 * have changed.
 */
#include "main/ui/design/MarssimStepSelection.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"

namespace design {

namespace {

using namespace modGlobalVariables;

constexpr long kSiteWithoutData = 2;

// 0 stands for no medium while the media object does not exist; Analysis and Goal fall back the
// same way.
long Medium() {
  return gclsMediaData ? gclsMediaData->MediaId() : 0;
}

long Analysis() {
  return gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0;
}

long Goal() {
  return gclsSelectionState ? gclsSelectionState->interview() : 0;
}

// The boundaries are determined even when a missing object skips the choice of layer design.
void ChooseLayerDesignAndBoundaries(StepPanelHost &host) {
  if (gcolLayerDesigns && gclsAnalysisTypes && gclsSelectionState)
    modDatabaseOperations::SelectLayerDesignForAnalysis(
        glKOVAFileType, Medium(), *gcolLayerDesigns, gcolLayer, *gclsAnalysisTypes, gsDefaultLayerDesignName,
        *gclsSelectionState, gclsMARSSIMSampleDesign.get(), gclsResult.get(), gsPriorLayerDesignName);
  host.DetermineCurrentSiteBoundaries();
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
  StepPanelHost &host = CurrentStepPanelHost();
  if (!host.StepPanelIsLoaded() || !gcolStepForms)
    return;
  host.RelayTheSteps();
  ChooseLayerDesignAndBoundaries(host);
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  if (site)
    RefreshSiteSetUpStep(*site);
  // While a project loads the refresh ends here, without polygon values, picture or command state.
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  const auto &design = gclsMARSSIMSampleDesign;
  if (design && !design->Name().empty() && design->MARSSIMDesignWasLocked()) {
    if (site)
      site->SetPolygonFrameValues(gcolLayerDesigns ? gcolLayerDesigns->CurrentLayerDesign().get() : nullptr,
                                  gbShowOnlyActivePolygons, gbUseOnlySelectedData, Analysis(), Goal(),
                                  Medium(), design.get());
    if (glKOVAFileType == kSiteWithoutData)
      host.ShowResultsNow();
    else
      host.ReturnToBasePicture();
  }
  // Reached for a missing, unnamed or unlocked design too; those only skip the block above.
  host.ApplyCommandState();
}

} // namespace design
