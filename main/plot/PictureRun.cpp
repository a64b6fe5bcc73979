#include "main/plot/PictureRun.h"

#include "main/core/clsCanvasEvents.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/NullPictureMessage.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureFlags.h"

namespace plot {

using namespace modGlobalVariables;

namespace {
// The step id of "Auto-document".
constexpr long kAutoDocumentStep = 6;
// The status of a run that ended in the error screen: nothing is being calculated any more.
constexpr const char *kEndedWithoutAPicture = "Calculation ended without a picture.";
// The status of a run the analyst cancelled: the picture on screen stays.
constexpr const char *kCanceled = "Cancelled.";
} // namespace

PictureRun::PictureRun(long pictureContent, PictureDispatcherWindows &windows,
                       model::PictureProducers &producers, std::function<void()> draw)
    : mContent(pictureContent), mWindows(windows), mProducers(producers), mDraw(std::move(draw)) {}

void PictureRun::Open(bool keepAddToReport, bool dataScreen) {
  mWindows.ShowPlotWindow();
  mErrors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  mAddToReportBefore = gbEnableTheAddToReportButton;
  mDataScreenBefore = gbDataScreenShown;
  if (gbNullPictureShown)
    mWindows.ClearThePlotPicture();
  gbNullPictureShown = false;
  if (!keepAddToReport)
    gbEnableTheAddToReportButton = false;
  gbDataScreenShown = false;
  mWindows.SetStatusText(gsStatusCalculating);
  if (dataScreen)
    gbDataScreenShown = true;
}

bool PictureRun::ParametersAreValid() {
  mWindows.CheckForm(mContent);
  return gbStepParametersOK;
}

void PictureRun::RefuseParameters(const std::string &description) {
  if (mWindows.CheckWasCanceled()) {
    mErrors.setUserCanceled();
  } else {
    mErrors.setErrorDescription(description);
    mErrors.setErrorID(0);
    mErrors.setErrorLocation(kRefusedCheckLocation);
  }
  ShowErrorScreen();
}

void PictureRun::LeaveJudgmentalMode() {
  if (gclsCanvasEvents)
    gclsCanvasEvents->setAddingJudgmentalPoints(false);
  mWindows.RemoveAllJudgementalVertices();
}

void PictureRun::Prepare() {
  LeaveJudgmentalMode();
  mWindows.LoadTheForm(mContent);
}

bool PictureRun::CheckAndPrepare(const std::string &refusal) {
  if (!ParametersAreValid()) {
    RefuseParameters(refusal);
    return false;
  }
  Prepare();
  return true;
}

void PictureRun::Finish() {
  if (mErrors.ErrorID() != 0) {
    ShowErrorScreen();
    return;
  }
  Draw();
  Tail();
}

void PictureRun::Draw() {
  glPictureContent = mContent;
  mDraw();
}

void PictureRun::ShowErrorScreen() {
  // The pointer a producer may have changed comes back, and the status bar says that the
  // calculation is over.
  mWindows.SetDefaultMousePointer();
  if (mErrors.UserCanceled()) {
    // Nothing went wrong: the picture on screen stays as it was, and so do its flags.
    gbEnableTheAddToReportButton = mAddToReportBefore;
    gbDataScreenShown = mDataScreenBefore;
    mWindows.SetStatusText(kCanceled);
  } else {
    mWindows.SetupANullPicture(NullPictureMessage::FromErrorRecord(mErrors));
    mWindows.SetStatusText(kEndedWithoutAPicture);
    // The line of the picture that was shown goes with it.
    mWindows.SetPictureStatusText("");
  }
  mWindows.ControlMenuAndToolBarPropertiesOfMainForm();
}

void PictureRun::Tail() {
  mWindows.ControlMenuAndToolBarPropertiesOfMainForm();
  mWindows.SetStatusText("Ready.");
  mWindows.SetDefaultMousePointer();
  if (glCurrentStep == kAutoDocumentStep) {
    const bool canvasEvent = gclsCanvasEvents && gclsCanvasEvents->CanvasEventInProgress();
    mWindows.UpdateAutoDocumentation(mContent, !canvasEvent);
  }
}

} // namespace plot
