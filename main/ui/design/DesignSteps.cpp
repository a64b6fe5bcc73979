#include "main/ui/design/DesignSteps.h"

#include "main/ui/design/DesignStepsStandIn.h"

#include "main/core/clsCanvasEvents.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/MsgBox.h"

namespace design {

namespace {
DesignSteps *gInstalled = nullptr;
}

void DesignStepsStandIn::HandleNewAndExistingJudgmentalEditing() {
  // Samples placed now could never be stored, so the canvas does not wait for them.
  if (modGlobalVariables::gclsCanvasEvents)
    modGlobalVariables::gclsCanvasEvents->setAddingJudgmentalPoints(false);
  forms::MsgBox("Editing judgmental sample designs is not available yet.", forms::vbInformation);
}

DesignSteps &CurrentDesignSteps() {
  static DesignStepsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

DesignSteps *SetDesignSteps(DesignSteps *steps) {
  DesignSteps *previous = &CurrentDesignSteps();
  gInstalled = steps;
  return previous;
}

} // namespace design
