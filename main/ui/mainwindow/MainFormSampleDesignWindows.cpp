/*
 * Serves the sampling step by acting on the main window's step panel, command state and map.
 * Requests for the step panel are dropped while it is not loaded, so they can be made at any time;
 * the map methods make no such check and count on a main window being there. The Done button is
 * shown and hidden here, while the sample vertices themselves are kept by the map and the caller's
 * collection.
 */
#include "main/ui/mainwindow/MainFormSampleDesignWindows.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/design/frmNewSampleDesignName.h"
#include "main/ui/frmControlPanelSupport.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

namespace design {

namespace {

frmControlPanel *LoadedPanel() {
  // The main form is tested first, so its default instance is not asked for a panel before the
  // form is loaded.
  if (!frmTheMainForm::IsLoaded() || !frmTheMainForm::DefaultInstance().ControlPanelIsLoaded())
    return nullptr;
  return &frmTheMainForm::DefaultInstance().ControlPanel();
}

frmMap &Map() {
  return frmTheMainForm::DefaultInstance().Map();
}

} // namespace

void MainFormSampleDesignWindows::RefillTheInterpolationStep() {
  // Only projects of kind 1 have this step refilled; for other kinds the call has no effect.
  if (kova::CurrentSession().ProjectKind() != 1)
    return;
  if (frmControlPanel *panel = LoadedPanel())
    panel->FillInterpolationStep(panelsupport::CurrentGeospatialParameters());
}

void MainFormSampleDesignWindows::RelayTheSteps() {
  if (frmControlPanel *panel = LoadedPanel())
    panel->RelayTheSteps();
}

void MainFormSampleDesignWindows::ShowTheCurrentStep(long designCode) {
  if (frmControlPanel *panel = LoadedPanel())
    panel->ShowTheCurrentStepForm(designCode);
}

void MainFormSampleDesignWindows::SetTheNumberOfSamplesOptions(long designCode,
                                                               bool noCanvasEventInProgress) {
  // Without a loaded main form there are no options to set, and the request is dropped.
  if (frmTheMainForm::IsLoaded())
    frmTheMainForm::DefaultInstance().DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(
        designCode, noCanvasEventInProgress);
}

void MainFormSampleDesignWindows::ApplyCommandState() {
  CurrentStepPanelHost().ApplyCommandState();
}

// The project must be handed over before the dialog is shown. The name is returned as a copy, so
// it outlives the dialog, which is destroyed on return.
std::string MainFormSampleDesignWindows::AskForANewDesignName(dao::Database *project) {
  frmNewSampleDesignName dialog;
  dialog.setKOVAFile(project);
  dialog.ShowTheForm();
  return dialog.DesignName();
}

void MainFormSampleDesignWindows::ShowTheDoneButton() {
  frmMap &map = Map();
  QPushButton *done = map.cmdDoneWithJudgmental;
  // The top right corner of the canvas, one button height down, as on a map whose scale
  // runs upwards; in pixels it stays inside the canvas whichever way the scale runs.
  done->move(map.GraphicsPictureBox->width() - done->width() * 3 / 2, done->height());
  done->setVisible(true);
  done->setEnabled(true);
  // Raising puts the button above its sibling widgets, which could otherwise cover it.
  done->raise();
  map.update();
}

void MainFormSampleDesignWindows::HideTheDoneButton() {
  QPushButton *done = Map().cmdDoneWithJudgmental;
  done->setVisible(false);
  done->setEnabled(false);
}

void MainFormSampleDesignWindows::RemoveAllJudgementalVertices() {
  Map().RemoveAllJudgementalVertices();
}

void MainFormSampleDesignWindows::AddJudgementalVertices(long count, const std::vector<double> &eastings,
                                                         const std::vector<double> &northings,
                                                         const std::vector<double> &depths,
                                                         const std::vector<long> &coreIDs,
                                                         colUserSamples &samples) {
  Map().AddJudgementalVertices(count, eastings, northings, depths, coreIDs, samples);
}

void MainFormSampleDesignWindows::RevealJudgementalVertices(const colUserSamples &samples, double zMinimum,
                                                            double zMaximum) {
  Map().RevealJudgementalVertices(samples, zMinimum, zMaximum);
}

} // namespace design
