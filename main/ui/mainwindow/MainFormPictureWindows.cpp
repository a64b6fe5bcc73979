/*
 * Carries out the picture dispatcher's requests on the main window, its map and step panel, and on
 * the session given at construction. Most calls are handed straight to the object that does the
 * work; those with logic of their own first check that the records or step form they need exist,
 * and otherwise return without acting. Outcomes travel back through return values or reference
 * arguments. Besides the session, the judgmental samples and the step forms are reached through
 * global variables shared with the rest of the program.
 */
#include "main/ui/mainwindow/MainFormPictureWindows.h"

#include "main/core/CanvasEditingState.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/design/DesignSteps.h"
#include "main/ui/design/frmNameYourMARSSIMDesign.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/results/ResultsSteps.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

MainFormPictureWindows::MainFormPictureWindows(frmTheMainForm &frame, kova::Session &session)
    : mFrame(frame), mSession(session) {}

frmTheMainForm &MainFormPictureWindows::MainForm() {
  return mFrame;
}

void MainFormPictureWindows::ResetThePlotWindow() {
  MainForm().Map().ResetThePlotWindow();
}

void MainFormPictureWindows::ClearThePlotPicture() {
  MainForm().Map().ClearThePlotPicture();
}

void MainFormPictureWindows::ShowPlotWindow() {
  MainForm().ShowThePlotWindow();
}

void MainFormPictureWindows::RemoveAllJudgementalVertices() {
  MainForm().Map().RemoveAllJudgementalVertices();
}

// Rebuilds the judgmental samples on the map from the current analyte's arrays. The map first
// fills a new collection with the vertices; the reveal then works on that same collection, so the
// order of the two calls matters.
void MainFormPictureWindows::ShowExistingJudgmentalSamples() {
  using namespace modGlobalVariables;
  // A fresh collection replaces the global one, so repeated calls do not pile up samples from an
  // earlier picture.
  gcolUserSamples = std::make_shared<colUserSamples>();
  // Element 0 is not a sample: arrays of size 4 hold three samples, at 1 to 3. An empty array
  // would give -1, which the max below turns into 0.
  const CurrentAnalyteData &analyte = mSession.Analyte();
  // The arrays are 1-based: their upper bound is the number of samples.
  const long count = std::max<long>(0, static_cast<long>(analyte.newSampleEastings.size()) - 1);
  frmMap &map = MainForm().Map();
  map.AddJudgementalVertices(count, analyte.newSampleEastings, analyte.newSampleNorthings,
                             analyte.newSampleDepths, galNewSampleCoreIDs, *gcolUserSamples);
  const std::shared_ptr<clslayer> layer =
      mSession.Records().layers ? mSession.Records().layers->CurrentLayer() : nullptr;
  // The reveal is limited to the current layer's depth range. With no layer collection or no
  // current layer there is no range to give, so the vertices are added but this call is skipped.
  if (layer)
    map.RevealJudgementalVertices(*gcolUserSamples, layer->ZMinimum(), layer->ZMaximum());
}

void MainFormPictureWindows::CheckForm(long pictureContent) {
  MainForm().ControlPanel().CheckForm(pictureContent);
}

bool MainFormPictureWindows::CheckWasCanceled() {
  return MainForm().ControlPanel().CheckWasCanceled();
}

void MainFormPictureWindows::LoadTheForm(long pictureContent) {
  MainForm().ControlPanel().LoadTheForm(pictureContent);
}

void MainFormPictureWindows::ShowResultsNow() {
  MainForm().ControlPanel().ShowResultsNow();
}

void MainFormPictureWindows::SetupANullPicture(const plot::NullPictureMessage &message) {
  MainForm().SetupANullPicture(modGlobalVariables::gbNullPictureShown, message);
}

void MainFormPictureWindows::ControlMenuAndToolBarPropertiesOfMainForm() {
  MainForm().ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormPictureWindows::Tell(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

// Any answer other than Yes, including the box being dismissed, counts as false.
bool MainFormPictureWindows::AskYesNo(const std::string &question) {
  return forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) == forms::vbYes;
}

// The general status text goes to panel 1 and the picture's text to panel 2, so neither overwrites
// the other.
void MainFormPictureWindows::SetStatusText(const std::string &text) {
  kova::Windows().SetStatusPanelText(1, text);
}

void MainFormPictureWindows::SetPictureStatusText(const std::string &text) {
  kova::Windows().SetStatusPanelText(2, text);
}

void MainFormPictureWindows::SetDefaultMousePointer() {
  forms::SetScreenMousePointer(forms::vbDefault);
}

void MainFormPictureWindows::UpdateAutoDocumentation(long pictureContent, bool noCanvasEventIsInProgress) {
  results::CurrentResultsSteps().UpdateAutoDocumentation(pictureContent, noCanvasEventIsInProgress);
}

void MainFormPictureWindows::ReloadCorrelationModelParameters() {
  model::CurrentGeostatisticsSteps().TheMainFormRequestsReloadOfCorrelationModelParameters();
}

void MainFormPictureWindows::HandleNewAndExistingJudgmentalEditing() {
  design::CurrentDesignSteps().HandleNewAndExistingJudgmentalEditing();
}

// Does nothing when the step form is not in the collection or has no such list. The name must
// match an entry exactly, including upper and lower case.
void MainFormPictureWindows::SelectMARSSIMDesignByName(const std::string &name) {
  using namespace modGlobalVariables;
  auto *step = gcolStepForms ? gcolStepForms->Get<frmStepSetupMarssimSampling>(32) : nullptr;
  if (!step)
    return;
  // The refill comes before the search so that a design added since the last fill can be found in
  // the list.
  step->FillInTheForm(mSession);
  auto *list = step->ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  if (!list)
    return;
  const QString wanted = QString::fromStdString(name);
  for (int i = 0; i < list->ListCount(); ++i)
    if (list->List(i) == wanted) {
      // The first match wins and ends the search. When no entry matches, the selection stays as
      // the refill left it.
      list->SetListIndex(i);
      return;
    }
}

void MainFormPictureWindows::MakeMARSSIMStepUpToDate() {
  design::CurrentDesignSteps().MakeSureFormIsUptoDateWhenUserClicksOnStep();
}

// Lets the user name, and possibly lock, the current design; both results come back through the
// reference arguments.
void MainFormPictureWindows::NameYourMARSSIMDesign(bool &locked, std::string &name) {
  using namespace modGlobalVariables;
  // Both results are cleared first, so a return without the dialog reads as not locked and without
  // a name, not as the caller's old values.
  locked = false;
  name.clear();
  // The four records are dereferenced for the dialog below, so all of them must be present before
  // it is built.
  if (!mSession.Records().marssimSampleDesigns || !mSession.Records().marssimSampleDesign ||
      !mSession.Records().layerDesigns || !mSession.Records().polygonLevels)
    return;
  frmNameYourMARSSIMDesign dialog;
  dialog.ShowTheForm(mSession.ProjectDatabase(), *mSession.Records().marssimSampleDesigns,
                     *mSession.Records().marssimSampleDesign, *mSession.Records().layerDesigns,
                     *mSession.Records().polygonLevels, locked, name);
}

// Returns true only when the lock went through. A missing design gives false without a message,
// while a runtime error is shown to the user and then gives false; other exception types pass on
// to the caller.
bool MainFormPictureWindows::LockTheMARSSIMDesign() {
  using namespace modGlobalVariables;
  if (!mSession.Records().marssimSampleDesign)
    return false;
  // The lock writes the design's samples table first; a design whose table cannot be written
  // stays unlocked, so what is locked is always what reopens.
  try {
    mSession.Records().marssimSampleDesign->LockTheDesign();
    return true;
  } catch (const vbrt::RtError &error) {
    Tell("The design could not be locked. " + error.Description());
    return false;
  }
}

void MainFormPictureWindows::ChangeSoftModelThreshold(bool &cancelled) {
  model::CurrentGeostatisticsSteps().ChangeSoftModelThreshold(cancelled);
}

// Loads the contaminant's samples into the session while a progress window is up. The window is a
// local object, so it goes away on every way out, exceptions included.
bool MainFormPictureWindows::RetrieveContaminantDataWithExtent(long contaminant) {
  frmSingleProgress progress("Processing....", "Retrieving the supporting data", true);
  using modDatabaseOperations::RetrievalOutcome;
  const auto retrieved =
      modDatabaseOperations::RetrieveCurrentAnalyteSamples(mSession, contaminant, progress);
  // A missing contaminant is an ordinary false answer, so it is sorted out before the outcome is
  // handed to the error routine.
  if (retrieved.outcome == RetrievalOutcome::MissingAnalyte)
    return false;
  modDatabaseOperations::RaiseRetrievalError(retrieved);
  // Cancelling is the remaining outcome reported as false; the caller cannot tell it from a
  // missing contaminant.
  return retrieved.outcome != RetrievalOutcome::Canceled;
}
