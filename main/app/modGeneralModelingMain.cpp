#include "main/app/modGeneralModelingMain.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QThread>

#include "main/app/AppWindows.h"
#include "main/app/LeftoverWorkRecovery.h"
#include "main/app/ProgramFolderCheck.h"
#include "main/app/ProgramIcon.h"
#include "main/app/RecentFilesMenu.h"
#include "main/app/frmOpeningWizard.h"
#include "main/app/frmSplash.h"
#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/estimation/EstimationEngine.h"
#include "main/ui/MdiFrameWidth.h"
#include "main/ui/SettingsFileWrites.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/estimation/frmEstimationProgress.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/model/frmCrossValidationResults.h"
#include "main/ui/plot/frmFindLabel.h"
#include "platform/dao/AccessConversion.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/LongTextBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TitleRoom.h"
#include "platform/forms/Twips.h"

namespace modGeneralModeling {

std::string CommandLineProjectPath(const std::string &commandLine) {
  std::string path = commandLine;
  if (!path.empty() && path.front() == '"')
    path.erase(0, 1);
  if (!path.empty() && path.back() == '"')
    path.pop_back();
  return path;
}

std::string CommandLineProjectPathFromHere(const std::string &commandLine) {
  const std::string path = CommandLineProjectPath(commandLine);
  if (path.empty())
    return path;
  return QDir::current().absoluteFilePath(QString::fromStdString(path)).toStdString();
}

void LayOutStandingWindows(frmTheMainForm &frame) {
  using forms::Twips;
  QMdiSubWindow *panel = frame.MdiFrameOf(&frame.ControlPanel());
  QMdiSubWindow *map = frame.ShowAsMdiChild(&frame.Map());
  StepForm *stepForm = modGlobalVariables::gcolStepForms->Item("4");
  QMdiSubWindow *step = frame.ShowAsMdiChild(stepForm);
  // The blank step form stands where every step form will: at the step forms' width.
  step->resize(MdiFrameWidthFor(*step, stepForm->FormWidthTw()), step->height());

  const float panelLeft = 0;
  const float panelWidth = static_cast<float>(Twips::FromPixels(panel->width()));
  const float panelHeight = static_cast<float>(Twips::FromPixels(frame.mdiArea->viewport()->height()));
  const float stepWidth = static_cast<float>(Twips::FromPixels(step->width()));
  const float mapLeft = panelLeft + panelWidth + stepWidth;
  // A frame too narrow for the panel and the step form still shows a sliver of the plot.
  const float mapWidth = std::max(static_cast<float>(frame.ScaleWidth()) - mapLeft, 600.0f);

  panel->setGeometry(Twips::ToPixels(panelLeft), 0, Twips::ToPixels(panelWidth),
                     Twips::ToPixels(panelHeight));
  map->setGeometry(Twips::ToPixels(mapLeft), 0, Twips::ToPixels(mapWidth), Twips::ToPixels(panelHeight));
  step->setGeometry(Twips::ToPixels(panelLeft + panelWidth), 0, Twips::ToPixels(stepWidth),
                    Twips::ToPixels(panelHeight));
  step->show();
  stepForm->show();
  map->show();
  frame.Map().show();
  panel->show();
  frame.ControlPanel().show();
}

void ApplyAccessConversionLimits(const clsEnvironmentalPreferences &prefs) {
  dao::mdb::ConvertLimits limits = dao::mdb::CurrentConvertLimits();
  limits.memoryBytes = static_cast<long long>(prefs.AccessConversionMemoryMB()) << 20;
  limits.wallSeconds = prefs.AccessConversionSeconds();
  dao::mdb::SetConvertLimits(limits);
}

namespace {

// Waits until the clock has passed at least one whole-second boundary since `start`.
void WaitForSecondBoundary(qint64 startSecond) {
  while (QDateTime::currentSecsSinceEpoch() - startSecond < 1)
    QThread::msleep(10);
}

} // namespace

frmTheMainForm &InstallTheProgramsWindowsAndEngines() {
  using namespace modGlobalVariables;
  frmTheMainForm &frame = app::InstallAppWindows(kova::CurrentSession());
  estimation::InstallEstimationEngine();
  design::InstallSampleDesignEngines();
  InstallEstimationProgressWindow();
  InstallCrossValidationSummaryWindow();
  kova::CurrentSession().Preferences() = clsEnvironmentalPreferences();
  gfrmFindLabel = std::make_shared<frmFindLabel>();
  return frame;
}

void Main(const std::string &commandLine) {
  using namespace modGlobalVariables;
  // Before anything below changes the current folder.
  const std::string projectPath = CommandLineProjectPathFromHere(commandLine);
  // Every window of the program carries its icon, the child windows of the main window too.
  QApplication::setWindowIcon(app::ProgramIcon());
  frmTheMainForm &frame = InstallTheProgramsWindowsAndEngines();
  forms::HelpViewer::instance().setHelpFile(forms::AppPaths::installDataFolder() + "/DARAD4_1ORIZ.ara");
  // F1 anywhere, and every Help button, opens the help topic of the context it stands in.
  forms::HelpViewer::instance().installF1Handler();
  forms::ShowTheBeginningOfLongTexts();
  forms::GiveDialogTitlesRoom();

  // Designed maximised; without a window manager the frame takes the screen's work area.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    frame.setGeometry(screen->availableGeometry());
  frame.showMaximized();

  const qint64 start = QDateTime::currentSecsSinceEpoch();
  auto splash = std::make_unique<frmSplash>();
  splash->show();
  splash->repaint();
  QApplication::processEvents();
  WaitForSecondBoundary(start);
  splash->hide();

  modMiscellaneousCode::ResetSession();
  clsEnvironmentalPreferences &prefs = kova::CurrentSession().Preferences();
  // The analyst hears of a settings file made anew, or of settings this run cannot keep.
  app::OpenTheSettingsOfTheStart(gdbSettings, prefs);
  ApplyAccessConversionLimits(prefs);
  frame.mnuShowOpenDialogueAtStartup->setChecked(!prefs.HideOpenWizardAtStartup());
  modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, frame);
  frame.Map().show();
  QApplication::processEvents();
  LayOutStandingWindows(frame);
  splash.reset();

  // The work a crash or a kill left unsaved comes first: the analyst continues it instead.
  if (app::OfferToRecoverLeftoverWork())
    return;
  if (!commandLine.empty()) {
    kova::CurrentSession().SetProjectFileName(projectPath);
  } else {
    if (prefs.HideOpenWizardAtStartup())
      return;
    bool createNew = false;
    bool doNotShowAgain = false;
    bool canceled = false;
    bool changed = false;
    std::string chosen;
    {
      frmOpeningWizard wizard;
      wizard.ShowTheForm(createNew, chosen, doNotShowAgain, canceled);
      changed = wizard.DoNotShowMeThisWasChanged();
      wizard.UnloadTheForm();
    }
    // Only a box the analyst changed is stored: another program on the same program folder may
    // have stored its analyst's choice since this one read the preference.
    if (changed)
      frame.mnuShowOpenDialogueAtStartup->setChecked(
          !settingsfile::StoreHideOpenWizardAtStartup(doNotShowAgain));
    if (canceled)
      return;
    if (createNew) {
      frame.RunCommand("NewMenu");
      return;
    }
    if (chosen.empty()) {
      forms::MsgBox("No KOVA file was chosen.", forms::vbOKOnly);
      return;
    }
    kova::CurrentSession().SetProjectFileName(chosen);
  }
  commands::FileCommands::TryToOpenKOVAFile();
}

} // namespace modGeneralModeling
