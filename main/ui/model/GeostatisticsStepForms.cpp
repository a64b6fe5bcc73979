/*
 * Forwards cone set-up and model reload to the correlation modelling step when that form exists,
 * and runs the soft-data threshold dialog for the session's current contaminant. The threshold
 * path copies the session's values into locals and lets the dialog edit those. It then writes the
 * project database first and the session last, so a cancel or a failed write leaves the session as
 * it was.
 */
#include "main/ui/model/GeostatisticsStepForms.h"

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/model/frmChangeSoftModel.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace model {

namespace {
// Null while there is no form collection; the forwarding methods test for that and then do
// nothing.
frmStepCorrelationModeling *CorrelationStep() {
  using modGlobalVariables::gcolStepForms;
  return gcolStepForms ? gcolStepForms->Get<frmStepCorrelationModeling>(11) : nullptr;
}
} // namespace

void GeostatisticsStepForms::SetupConeForm() {
  if (frmStepCorrelationModeling *step = CorrelationStep())
    step->SetupConeForm();
}

void GeostatisticsStepForms::TheMainFormRequestsReloadOfCorrelationModelParameters() {
  if (frmStepCorrelationModeling *step = CorrelationStep())
    step->TheMainFormRequestsReloadOfCorrelationModelParameters();
}

void GeostatisticsStepForms::ChangeSoftModelThreshold(bool &cancelled) {
  using namespace modGlobalVariables;
  // Set before the checks so that an early return counts as cancelled; the dialog overwrites it.
  cancelled = true;
  auto &support = kova::CurrentSession().Contaminants().softDataSupport;
  // A negative index becomes 0 before the cast, since -1 would wrap to a huge size_t.
  const size_t contaminant = static_cast<size_t>(std::max(0L, kova::CurrentSession().CurrentContaminant()));
  if (!kova::CurrentSession().Records().remedialDesign || !kova::CurrentSession().Records().mediaData ||
      contaminant >= kova::CurrentSession().Contaminants().names.size())
    return;
  double threshold = kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold();
  // The support list may be shorter than the names; a missing entry reads as 0, no supporting
  // contaminant.
  long supporting = contaminant < support.size() ? support[contaminant] : 0;
  frmChangeSoftModel dialog;
  dialog.ShowChangeSoftModelForm(threshold, *kova::CurrentSession().Records().mediaData,
                                 kova::CurrentSession().Contaminants().names,
                                 kova::CurrentSession().Contaminants().ofMedium,
                                 kova::CurrentSession().Contaminants().included, supporting, cancelled);
  dialog.Unload();
  if (cancelled)
    return;
  // Without a project database the choice is kept in the session alone.
  if (kova::CurrentSession().ProjectDatabase()) {
    try {
      modDatabaseOperations::WriteProfessionalJudgmentThreshold(
          *kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Contaminants().names[contaminant],
          threshold);
    } catch (const vbrt::RtError &e) {
      forms::MsgBox(QString::fromStdString("The threshold could not be stored: " + e.Description()),
                    forms::vbOKOnly);
      // The dialog's OK left this false, so it is set again for the caller.
      cancelled = true;
      return;
    }
  }
  // Grown after the write has succeeded: contaminant 5 with a list of 3 gives 6 entries, the new
  // ones 0.
  if (contaminant >= support.size())
    support.resize(contaminant + 1, 0);
  support[contaminant] = supporting;
  kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(threshold);
}

} // namespace model
