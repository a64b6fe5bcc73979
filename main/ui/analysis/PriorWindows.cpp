/*
 * Turns each prior question into one window that lives only for the call. The request goes
 * straight to the name dialog, while the painting window gets an Opening filled from the view, and
 * its results are copied back afterwards.
 */
#include "main/ui/analysis/PriorWindows.h"

#include <memory>

#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"
#include "main/ui/analysis/frmProfessionalProbabilisticData.h"
#include "main/ui/frmGeobayesianSetupScreen.h"

namespace analysis {

void PriorWindows::SetupGeoBayesianApproach(const std::function<void()> &createANewPrior) {
  frmGeobayesianSetupScreen screen(createANewPrior);
  screen.ShowModal();
}

bool PriorWindows::ShowNewProbabilisticDataForm(PriorRequest &request) {
  auto dialog = std::make_unique<frmProfessionalProbabilisticData>();
  // The answer is kept before the dialog is unloaded and destroyed.
  const bool ok = dialog->ShowNewProbabilisticDataForm(request);
  dialog->UnloadTheForm();
  return ok;
}

void PriorWindows::ShowProfessionalJudgementForm(PriorView &view) {
  // Without geospatial parameters no window opens and the view stays unchanged.
  if (!view.geospatialParameters)
    return;
  frmProfessionalJudgementDataEntry::Opening opening;
  opening.db = view.db;
  opening.dataName = view.name;
  opening.kovaFileType = view.projectKind;
  opening.geospatial = view.geospatialParameters;
  opening.dataExtent = view.extent;
  opening.currentLayers = view.currentLayers;
  opening.layerDesigns = view.layerDesigns;
  // Points at the view's own grid, not a copy. The value-class record, also called classes in the
  // view, travels as alphaAndBeta.
  opening.classes = &view.blockClasses;
  opening.gisLayers = view.gisOverlays;
  opening.axisFormats = view.axisFormats;
  opening.titleFormats = view.titles;
  opening.polygonLevels = view.polygonLevels;
  opening.showOnlyActivePolygons = view.showOnlyActivePolygons;
  opening.alphaAndBeta = view.classes;
  auto window = std::make_unique<frmProfessionalJudgementDataEntry>();
  window->ShowProfessionalJudgementForm(opening);
  // Only these two fields are copied back; the threshold is never handed over, so it returns as it
  // came.
  view.showOnlyActivePolygons = opening.showOnlyActivePolygons;
  view.classes = opening.alphaAndBeta;
}

} // namespace analysis
