/*
 * Forwards requests about the plot window to whatever carries them out: the main form, its map or
 * control panel, the status bar, the mouse pointer, or the current design and geostatistics steps.
 * The functions here keep no state between calls and look their target up each time.
 */
#include "main/ui/plot/MainFormPictureWindows.h"

#include "main/core/ProgramWindows.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/design/DesignSteps.h"
#include "main/ui/frmControlPanel.h"
#include "main/ui/frmTheMainForm.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"

namespace {
frmTheMainForm &MainForm() {
  return frmTheMainForm::DefaultInstance();
}

void HideTheErrorScreen(frmMap &map) {
  // The casts give the list a single element type; pointers to different widget classes could not
  // be looped over together.
  for (QWidget *part : {static_cast<QWidget *>(map.Label1), static_cast<QWidget *>(map.lblGeneralMessage[0]),
                        static_cast<QWidget *>(map.lblGeneralMessage[1]), map.pbxOOPSProbSolution,
                        static_cast<QWidget *>(map.lblErrorScreenHyperlink)})
    part->hide();
}
} // namespace

void MainFormPictureWindows::ResetThePlotWindow() {
  frmMap &map = MainForm().Map();
  // The error screen consists of separate widgets, so clearing the canvas alone would leave them
  // standing over the picture.
  map.GraphicsPictureBox->Cls();
  HideTheErrorScreen(map);
}

void MainFormPictureWindows::ClearThePlotPicture() {
  ResetThePlotWindow();
}

void MainFormPictureWindows::ShowPlotWindow() {
  MainForm().ShowThePlotWindow();
}

void MainFormPictureWindows::RemoveAllJudgementalVertices() {
  MainForm().Map().RemoveAllJudgementalVertices();
}

void MainFormPictureWindows::CheckForm(long pictureContent) {
  MainForm().ControlPanel().CheckForm(pictureContent);
}

void MainFormPictureWindows::LoadTheForm(long pictureContent) {
  MainForm().ControlPanel().LoadTheForm(pictureContent);
}

void MainFormPictureWindows::ShowResultsNow() {
  MainForm().ControlPanel().ShowResultsNow();
}

void MainFormPictureWindows::SetupANullPicture(const std::string &errorText) {
  MainForm().SetupANullPicture(modGlobalVariables::gbNullPictureShown, errorText);
}

void MainFormPictureWindows::ControlMenuAndToolBarPropertiesOfMainForm() {
  MainForm().ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormPictureWindows::SetStatusText(const std::string &text) {
  kova::Windows().SetStatusPanelText(1, text);
}

void MainFormPictureWindows::SetDefaultMousePointer() {
  // Sets the default pointer outright instead of restoring an earlier one.
  forms::SetScreenMousePointer(forms::vbDefault);
}

void MainFormPictureWindows::MakeMARSSIMStepUpToDate() {
  design::CurrentDesignSteps().MakeSureFormIsUptoDateWhenUserClicksOnStep();
}

// The threshold argument is neither read nor set, so after the call it still holds what the caller
// passed in; only the cancel flag is handed on.
void MainFormPictureWindows::ChangeSoftModelThreshold(long &, bool &cancelled) {
  // The window writes the chosen supporting contaminant of the current prior itself.
  model::CurrentGeostatisticsSteps().ChangeSoftModelThreshold(cancelled);
}

bool MainFormPictureWindows::RetrieveContaminantDataWithExtent(long contaminant) {
  frmSingleProgress progress("Processing....", "Retrieving the supporting data", true);
  modDatabaseOperations::RetrieveCurrentAnalyteSamples(contaminant, progress);
  // Asked only after the retrieval has returned. True means that the analyst did not cancel, and
  // says nothing about how many samples were found.
  return !progress.IsCanceled();
}
