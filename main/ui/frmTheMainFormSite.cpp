/*
 * Points the global site boundaries at the sample design, the result's data extent or the
 * user-defined site, and sets the flag only for the last.
 */
#include "main/ui/frmTheMainForm.h"

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"

void frmTheMainForm::DetermineCurrentSiteBoundaries() {
  using namespace modGlobalVariables;
  gbUserBoundariesAreDefined = false;
  const long goal = gclsSelectionState ? gclsSelectionState->interview() : 0;
  const auto &design = gclsMARSSIMSampleDesign;
  if (glKOVAFileType == 2) {
    // File type 2 uses the design only for goal 27 with a locked design; without a selection state
    // the goal is 0, so the user-defined site applies.
    if (goal == 27 && design && design->MARSSIMDesignWasLocked()) {
      gclsSiteBoundaries = design->SiteBoundaries();
    } else {
      gclsSiteBoundaries = gclsUserDefinedSite;
      gbUserBoundariesAreDefined = true;
    }
    return;
  }
  if (gclsAnalysisTypes && gclsAnalysisTypes->SelectedAnalysis() == 5) {
    // Analysis 5 is tested before medium 10, so it wins when both hold. A missing design gives
    // null boundaries, not the user's.
    gclsSiteBoundaries = design ? design->SiteBoundaries() : nullptr;
  } else if (gclsMediaData && gclsMediaData->MediaId() == 10) {
    gclsSiteBoundaries = gclsResult ? gclsResult->DataExtent() : nullptr;
  } else {
    gclsSiteBoundaries = gclsUserDefinedSite;
    gbUserBoundariesAreDefined = true;
  }
}
