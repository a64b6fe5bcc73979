/*
 * Fills the analysis type list from the global analysis types; the selection wiring step adds
 * nothing.
 */
#include "main/ui/frmTheMainForm.h"

#include <QComboBox>

#include "main/core/modGlobalVariables.h"

void frmTheMainForm::WireSelectionCommands() {}

void frmTheMainForm::FillInTheAnalysisTypeComboBox() {
  using namespace modGlobalVariables;
  cmbAnalysisType->clear();
  if (!gclsAnalysisTypes)
    return;
  int selected = -1;
  for (long analysis = 1; analysis <= gclsAnalysisTypes->Number(); ++analysis) {
    if (analysis != 1 && !gclsAnalysisTypes->Setup(analysis))
      continue;
    // The count before adding is the coming row: with analyses 1 and 3 listed and 3 selected, this
    // gives 1. An unlisted selection stays -1, which leaves nothing chosen.
    if (analysis == gclsAnalysisTypes->SelectedAnalysis())
      selected = cmbAnalysisType->count();
    cmbAnalysisType->addItem(QString::fromStdString(gclsAnalysisTypes->Name(analysis)),
                             static_cast<qlonglong>(analysis));
  }
  cmbAnalysisType->setCurrentIndex(selected);
}
