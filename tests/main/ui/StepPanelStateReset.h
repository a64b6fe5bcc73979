#pragma once
// Brings the program-wide values that the step panel reads (the current analyte's samples,
// the meaning of its list positions and its flags) back to their start values, so that a
// test starts from what it sets itself.
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace paneltest {

inline void ResetStepPanelState() {
  using namespace modGlobalVariables;
  kova::CurrentSession().Analyte() = CurrentAnalyteData{};
  galDesignTypeOfComboIndex.clear();
  galContaminantOfAnalytePosition = {0};
  galMethodOfComboIndex.clear();
  galCorrelationModelOfComboIndex.clear();
  kova::CurrentSession().Settings().priorLayerDesignName.clear();
  kova::CurrentSession().Settings().threeDFramework = false;
  gbAutoFitInProgress = false;
  gbPrintLayerWithSample = false;
  gbRebuildAnalysis = false;
  kova::CurrentSession().Settings().dataAre3D = false;
}

} // namespace paneltest
