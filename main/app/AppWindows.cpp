/*
 * Turns window requests into calls on the main form, its plot window and step panel, or on windows
 * held in global pointers, and connects the concrete windows to the program's libraries at
 * start-up. InstallAppWindows comes first: it obtains the main form and the creation progress
 * window and gives both to one AppWindows, which keeps them by reference. The step objects have an
 * order of their own: CreateStepPanelObjects fills gcolStepForms, SizeStepForms walks it, and
 * ReleaseStepPanelObjects hides its forms.
 */
#include "main/app/AppWindows.h"

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/commands/ProgramRiskLibrary.h"
#include "main/ui/design/frmMARSSIMDesignReminder.h"

#include "main/app/DrawWindows.h"

#include <QLabel>
#include <QProgressBar>

#include "main/analysis/RiskLibrary.h"
#include "main/analysis/SummedRiskReportWindow.h"
#include "main/app/RecentFilesMenu.h"
#include "main/app/ResetWindows.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ProgressWindows.h"
#include "main/model/RoseResolution.h"
#include "main/model/producers/ProgramPictureProducers.h"
#include "main/plot/PictureSetupsLibrary.h"
#include "main/ui/AnalystPromptWindows.h"
#include "main/ui/SettingsFileWrites.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/frmSummedRiskReport.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/DataWindowEntryPoints.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/data/frmSingleProgress.h"
#include "main/ui/frmPolygonPointEditor.h"
#include "main/ui/mainwindow/MainFormPictureWindows.h"
#include "main/ui/mainwindow/MainFormPlotWindowHost.h"
#include "main/ui/mainwindow/MainFormRiskCommandWindows.h"
#include "main/ui/mainwindow/MainFormSampleDesignWindows.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/model/DialogDecisionGoalSources.h"
#include "main/ui/model/frmRoseDegreeResolution.h"
#include "main/ui/plot/PicturePrinter.h"
#include "main/ui/plot/PictureWindowControls.h"
#include "main/ui/plot/frmFindLabel.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/results/ProgramReportServices.h"
#include "main/ui/results/ReportStep.h"
#include "main/ui/results/frmEditHTMLReport.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ui/LibraryWindows.h"

namespace app {

namespace {
// A twip is 1/1440 of an inch, so 5500 twips are about 3.8 inches; SizeStepForms converts them to
// pixels.
constexpr double kStepFormWidthTwips = 5500;
} // namespace

using namespace modGlobalVariables;

void AppWindows::LoadPlotWindow() {
  LetGoOfStateWindowsAtExit();
  // Touching a control of the plot window loads it.
  mFrame.Map().cmdDoneWithJudgmental->hide();
}

// A second call replaces the editor: the global lets go of the earlier one, which is destroyed
// unless something else still shares it.
void AppWindows::CreatePolygonPointEditor() {
  gfrmPolygonPointEditor = std::make_shared<frmPolygonPointEditor>();
}

// Must run before SizeStepForms, which dereferences gcolStepForms without a test.
void AppWindows::CreateStepPanelObjects() {
  gclsInterview = std::make_shared<clsInterview>();
  gcolStepForms = CreateRegisteredStepForms();
}

void AppWindows::SizeStepForms() {
  // Only the width is made uniform; each form keeps the height it already has.
  for (const auto &form : *gcolStepForms)
    form->resize(forms::Twips::ToPixels(kStepFormWidthTwips), form->height());
}

// The first two steps each run in their own IgnoreErrors, so an error in one does not keep the
// later steps from running. The gcolStepForms pointer is not reset here; the next
// CreateStepPanelObjects replaces it.
void AppWindows::ReleaseStepPanelObjects() {
  vbrt::IgnoreErrors([this] {
    if (mFrame.ControlPanelIsLoaded())
      mFrame.ControlPanel().CancelFirstPaint();
  });
  // Their frames go at once: a frame waits for the message loop to be deleted with its form,
  // and the window that follows the release (the Open dialog, say) would show it meanwhile.
  vbrt::IgnoreErrors([] {
    if (gcolStepForms)
      HideEveryStepForm(*gcolStepForms);
  });
  gclsInterview.reset();
}

void AppWindows::CreateReportViewer() {
  LetGoOfStateWindowsAtExit();
  gfrmEditHTMLReport = std::make_shared<frmEditHTMLReport>();
}

// The pointer is dropped last because hiding and unloading both go through it. Without a viewer
// the call changes nothing, so it may be repeated.
void AppWindows::ReleaseReportViewer() {
  if (gfrmEditHTMLReport) {
    gfrmEditHTMLReport->hide();
    gfrmEditHTMLReport->UnloadThisForm();
  }
  gfrmEditHTMLReport.reset();
}

void AppWindows::ClearStepPanel() {
  mFrame.ControlPanel().ResetFormVariables();
  mFrame.Map().show();
}

void AppWindows::ResetWindows() {
  // The qualifier is needed: inside this class the bare name finds the member function, which
  // takes no argument.
  app::ResetWindows(mFrame);
}

void AppWindows::ApplyCommandState() {
  mFrame.ControlMenuAndToolBarPropertiesOfMainForm();
}

void AppWindows::SetMainTitle(const std::string &title) {
  mFrame.setWindowTitle(QString::fromStdString(title));
}

// The value is on a scale of 0 to 100; QProgressBar ignores one outside its range and keeps the
// last. Nothing happens while the step panel is not loaded, so showing progress does not itself
// bring the panel in.
void AppWindows::ShowLoadProgress(int value) {
  auto &panels = mFrame.StatusBar1Panels;
  if (!mFrame.ControlPanelIsLoaded() || panels.size() < 3)
    return;
  // The step panel's bar is laid over the status bar's second panel, where it is seen
  // whichever step the panel shows.
  QProgressBar *bar = mFrame.ControlPanel().LoadProgressBar;
  // Panels are counted from 1 and entry 0 is passed over, so the second panel is index 2 and the
  // list needs at least three entries.
  QLabel *place = panels[2];
  // A widget's geometry is relative to its parent, so the bar must share the label's parent before
  // it can take over the label's rectangle. Changing the parent also hides a widget, which is why
  // show comes afterwards.
  if (bar->parentWidget() != place->parentWidget())
    bar->setParent(place->parentWidget());
  bar->setRange(0, 100);
  bar->setGeometry(place->geometry());
  bar->show();
  bar->raise();
  bar->setValue(value);
  // Draws at once instead of waiting for the event loop, so the bar moves even while a load keeps
  // this thread busy.
  bar->repaint();
}

void AppWindows::HideLoadProgress() {
  if (mFrame.ControlPanelIsLoaded())
    mFrame.ControlPanel().LoadProgressBar->hide();
}

void AppWindows::SetStatusPanelText(long panel, const std::string &text) {
  auto &panels = mFrame.StatusBar1Panels;
  // With four entries, panels 1 to 3 can be written, while 0 and 4 are ignored without an error.
  if (panel < 1 || panel >= static_cast<long>(panels.size()))
    return;
  QLabel *label = panels[static_cast<size_t>(panel)];
  label->setText(QString::fromStdString(text));
  label->repaint();
}

void AppWindows::ShowPlotWindow() {
  mFrame.Map().show();
}

void AppWindows::ShowFirstStepAgain() {
  modMiscellaneousCode::ShowFirstStepAgain();
}

void AppWindows::OfferMARSSIMDataAnalysisSetup() {
  // Without sample design records in the session there is nothing to remind of, and the
  // dereference below relies on this test.
  if (!kova::CurrentSession().Records().marssimSampleDesigns)
    return;
  // Starts as false, so the menu command runs only if the reminder changes it. The reminder object
  // lives until the function ends, and so outlasts the command.
  bool setUpNow = false;
  frmMARSSIMDesignReminder reminder;
  reminder.ShowTheForm(*kova::CurrentSession().Records().marssimSampleDesigns, setUpNow);
  if (setUpNow)
    mFrame.RunCommand("mnuMARSSIMDataAnalysis");
}

void AppWindows::SaveRecentFilesMenu() {
  // A refused write has been told; the file's list is as it was.
  (void)settingsfile::StoreOrSay([] { modKOVAINIFileOperations::SavePreviousWorkspaceNames(gdbSettings); });
}

void AppWindows::LoadRecentFilesMenu() {
  modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, mFrame);
}

bool AppWindows::CreationProgressIsShown() {
  return mCreationProgress.isVisible();
}

std::string AppWindows::CreatedProjectName() {
  return mCreationProgress.WorkBaseNameString().toStdString();
}

void AppWindows::HideCreationProgress() {
  mCreationProgress.hide();
}

// The window is itself the feedback object, so what callers report goes to the same window that
// CreationProgressIsShown tests. They get a reference and do not own it.
kova::Feedback &AppWindows::CreationProgressFeedback() {
  return mCreationProgress;
}

frmTheMainForm &InstallAppWindows(kova::Session &session) {
  // Installed before any window is made, so that code asking for the current session during their
  // construction finds this one.
  kova::InstallSession(&session);
  // Has to precede CreateStepPanelObjects, which builds the collection from the forms registered
  // by then.
  reports::RegisterReportStepForm();
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.UseSession(session);
  frmCreationProgress &creationProgress = frmCreationProgress::DefaultInstance();
  // The receiver owns the AppWindows, but the AppWindows owns neither window, so both must outlive
  // it.
  kova::InstallProgramWindows(std::make_unique<AppWindows>(frame, creationProgress));
  UseCreationProgressWindow(creationProgress);
  ui::InstallAnalystPromptWindows();
  plova::InstallLibraryWindows();
  InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frame));
  InstallPlotWindowHost(std::make_unique<MainFormPlotWindowHost>(frame));
  // The setter takes a bare address, so the object is static to keep that address valid. Such a
  // static is built on the first call only; a later call registers the same object again, still
  // bound to the first call's arguments.
  static riskcommands::MainFormRiskCommandWindows riskCommandWindows(frame);
  riskcommands::SetRiskCommandWindows(&riskCommandWindows);
  // Every request gets a window of its own, which the caller owns and closes by letting go of the
  // pointer.
  model::SetSingleProgressFactory([](const std::string &generalMessage, bool cancelAllowed) {
    return std::make_unique<frmSingleProgress>("Processing....", generalMessage, cancelAllowed);
  });
  // The callback holds the main form by reference, so the form must live as long as the callback
  // can be called. The report window is local and goes when ShowLines returns.
  analysis::SetSummedRiskReportWindow([&frame](const analysis::SummedRiskReportLines &lines) {
    frmSummedRiskReport window(&frame);
    window.ShowLines(lines);
  });
  static DialogDecisionGoalSources decisionGoalSources(session);
  model::SetDecisionGoalSources(&decisionGoalSources);
  model::SetRoseResolutionChooser(&frmRoseDegreeResolution::Choose);
  InstallDrawWindows(frame);
  uiplot::InstallPicturePrinter();
  uiplot::InstallPictureWindowControls();
  // Unlike the plain statics, the objects held this way are built anew on each call and so take
  // the session just given. The setter must follow each assignment, because the assignment deletes
  // the object of an earlier call.
  static std::unique_ptr<MainFormPictureWindows> pictureWindows;
  pictureWindows = std::make_unique<MainFormPictureWindows>(frame, session);
  plot::SetPictureDispatcherWindows(pictureWindows.get());
  static std::unique_ptr<model::ProgramPictureProducers> producers;
  producers = std::make_unique<model::ProgramPictureProducers>(session);
  model::SetPictureProducers(producers.get());
  static std::unique_ptr<plot::PictureSetupsLibrary> setups;
  setups = std::make_unique<plot::PictureSetupsLibrary>(session);
  plot::SetPictureSetups(setups.get());
  static commands::ProgramRiskLibrary riskLibrary(frame);
  analysis::SetRiskLibrary(&riskLibrary);
  static design::MainFormSampleDesignWindows sampleDesignWindows(frame);
  design::SetSampleDesignWindows(&sampleDesignWindows);
  modDatabaseOperations::InstallProgramImportWindows();
  static reports::ProgramReportServices reportServices(frame);
  results::SetReportServices(&reportServices);
  return frame;
}

} // namespace app
