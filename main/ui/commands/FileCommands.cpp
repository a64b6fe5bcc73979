#include "main/ui/commands/FileCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectFilePaths.h"
#include "main/project/ProjectStatus.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportWorkingCopies.h"
#include "main/ui/FileDialogs.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/SettingsFileWrites.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/frmPageSetup.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/plot/PicturePrinting.h"
#include "platform/dao/Database.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace commands {

namespace {

constexpr const char *kProjectPattern = "*.kvd";
constexpr const char *kOpenFilter = "KOVA File (*.kvd)|*.kvd";
constexpr const char *kSaveAsFilter = "KOVA File (.kvd)|*.kvd";

// A project is open when its working copy is open under a project path: only then is there
// anything to save.
bool ProjectIsOpen() {
  return kova::CurrentSession().ProjectDatabase() && !kova::CurrentSession().ProjectFileName().empty();
}

// The file dialogs start in the analyst's last folder and leave it at the chosen file's.
void RememberUserFolder(const std::string &chosenPath) {
  gsUserFolder = QFileInfo(QString::fromStdString(chosenPath)).absolutePath().toStdString();
  gsUserDrive = gsUserFolder.substr(0, 1);
}

bool ChooseProjectFile(bool openDialog, const char *filter, std::string &chosen) {
  forms::CommonDialog dialog;
  dialog.InitDir = QString::fromStdString(gsUserFolder);
  bool ok = false;
  filedialogs::ShowFileDialog(dialog, openDialog, kProjectPattern, chosen, filter, ok);
  return ok && !chosen.empty();
}

void Say(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

// The recent-project list in the settings database takes the open project first, and the
// File menu's items are rebuilt from it.
void PutOpenProjectFirstInRecentList() {
  kova::Windows().SaveRecentFilesMenu();
  vbrt::IgnoreErrors([] { kova::Windows().LoadRecentFilesMenu(); });
}

// The open project's database is closed on the way out of the project. A close that fails
// (its working copy damaged, removed, or on a disk that is gone) is told once, and the way out
// goes on: the handle is closed all the same and the project file keeps its last save.
void CloseTheProjectDatabase() {
  kova::Session &session = kova::CurrentSession();
  if (!session.ProjectDatabase())
    return;
  try {
    session.ProjectDatabase()->Close();
  } catch (const vbrt::RtError &failure) {
    Say("The working copy of the project " + session.ProjectFileName() + " could not be closed (" +
        failure.Description() + ").  The project file keeps what was last saved in it.");
  }
}

} // namespace

void FileCommands::TryToOpenKOVAFile() {
  kova::CurrentSession().SetProjectFileName(
      projectfile::AbsoluteProjectPath(kova::CurrentSession().ProjectFileName()));
  const projectfile::TestOpenResult result =
      projectfile::TestOpenForReading(kova::CurrentSession().ProjectFileName());
  if (result != projectfile::TestOpenResult::Opened) {
    Say(projectfile::TestOpenMessage(result));
    // Nothing was opened, so no project path stays behind for Save or Exit to act on.
    kova::CurrentSession().SetProjectFileName("");
    CreateGlobalObjects();
    return;
  }
  RememberUserFolder(kova::CurrentSession().ProjectFileName());
  if (const std::string refusal = modGlobalizedRoutines::OpenTheWorkspace(); !refusal.empty())
    Say(refusal);
}

// The save question, asked only when saving would change the project file: what the analyst
// entered is in the working copy (stored as it was entered, and once more here), which is
// compared with the file. No leaves whatever a box holds; a box the check refuses is work too,
// and stops a Yes alone (its step is brought on screen). A Yes whose save fails or is refused
// counts as a Cancel: the closing command stops, so the working copy with the analyst's unsaved
// work is not thrown away.
bool FileCommands::SettleOpenProject() {
  if (!ProjectIsOpen())
    return true;
  // Nothing to save (right after a save, or after a mere look at the steps): no question.
  if (!mHost.ControlPanel().SavingWouldChangeTheFile())
    return true;
  const int answer = forms::MsgBox(QString::fromStdString("Would you like to save the changes you made to " +
                                                          kova::CurrentSession().ProjectFileName() + "?"),
                                   forms::vbYesNoCancel);
  if (answer == forms::vbCancel)
    return false;
  if (answer != forms::vbYes)
    return true;
  if (!TakeTheStepEntries())
    return false;
  bool saved = false;
  ui::RunShowingFailure([&] { saved = modGlobalizedRoutines::SaveTheWorkspace(); });
  return saved;
}

bool FileCommands::TakeTheStepEntries() {
  frmControlPanel &panel = mHost.ControlPanel();
  if (!panel.TheStepEntriesPassTheHalfwayCheck())
    return false;
  try {
    panel.HalfwayLoad(frmControlPanel::StoreOccasion::WhileLooking);
  } catch (const vbrt::RtError &failure) {
    riskcommands::ShowStoreFailure(failure);
    return false;
  }
  if (!gbStepParametersOK)
    return false;
  ForgetTheTypedMarks();
  return true;
}

void FileCommands::ForgetTheTypedMarks() {
  if (!gcolStepForms)
    return;
  for (const auto &form : *gcolStepForms)
    if (form)
      for (QLineEdit *box : form->findChildren<QLineEdit *>())
        box->setModified(false);
}

bool FileCommands::CloseTheOpenProjectFirst() {
  modMiscellaneousCode::ReturnToUserFolder();
  if (!ProjectIsOpen())
    return true;
  if (!SettleOpenProject())
    return false;
  results::CurrentReportWorkingCopies().AskToSaveReportChanges(kova::CurrentSession());
  CloseTheProjectDatabase();
  modMiscellaneousCode::ResetSession();
  return true;
}

void FileCommands::NewMenu() {
  const bool projectWasOpen = ProjectIsOpen();
  if (!CloseTheOpenProjectFirst())
    return;
  if (projectWasOpen)
    if (QAction *close = mHost.MenuItem("CloseMenu"))
      close->setEnabled(false);
  ShowCreationStartWindow();
  CreateGlobalObjects();
}

void FileCommands::ShowCreationStartWindow() {
  // A window of its own over the main window, centred on the screen; it hides itself on
  // Cancel and on Next, which leads on to the file type window.
  auto *start = new frmWorkspaceCreationStartupScreen(&mHost.Frame());
  start->setWindowFlags(Qt::Window);
  start->adjustSize();
  if (const QScreen *screen = start->screen())
    start->move(screen->availableGeometry().center() - QPoint(start->width() / 2, start->height() / 2));
  start->show();
}

void FileCommands::OpenWorkspaceMenu() {
  if (!CloseTheOpenProjectFirst())
    return;
  std::string chosen;
  if (!ChooseProjectFile(true, kOpenFilter, chosen))
    return;
  kova::CurrentSession().SetProjectFileName(chosen);
  TryToOpenKOVAFile();
}

void FileCommands::OpenRecentProject(const std::string &path) {
  // A file known to be gone, or no project file, is told before the open project is closed
  // for it.
  if (const std::string problem = projectfile::RecentProjectProblem(path); !problem.empty()) {
    Say(problem);
    return;
  }
  if (!CloseTheOpenProjectFirst())
    return;
  kova::CurrentSession().SetProjectFileName(path);
  if (const std::string refusal = modGlobalizedRoutines::OpenTheWorkspace(); !refusal.empty())
    Say(refusal);
}

void FileCommands::CloseMenu() {
  if (ProjectIsOpen()) {
    if (!SettleOpenProject())
      return;
    results::CurrentReportWorkingCopies().AskToSaveReportChanges(kova::CurrentSession());
  }
  CloseTheProjectDatabase();
  modMiscellaneousCode::ResetSession();
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  ShowTheEmptyStepForm();
  mHost.Frame().setWindowTitle("KOVA");
}

void FileCommands::ShowTheEmptyStepForm() {
  if (!gcolStepForms)
    return;
  for (const auto &form : *gcolStepForms)
    form->hide();
  StepForm *placeholder = gcolStepForms->Item(4);
  if (!placeholder)
    return;
  CurrentStepPanelHost().PlaceBesidePanel(*placeholder);
  gcolStepForms->setCurrentStepForm(placeholder);
}

bool FileCommands::SaveWorkspace() {
  if (!ProjectIsOpen() || !TakeTheStepEntries())
    return false;
  PutOpenProjectFirstInRecentList();
  bool saved = false;
  ui::RunShowingFailure([&] { saved = modGlobalizedRoutines::SaveTheWorkspace(); });
  return saved;
}

bool FileCommands::SaveAsMenu() {
  modMiscellaneousCode::ReturnToUserFolder();
  if (!ProjectIsOpen())
    return false;
  // A save under another name stores the steps as a save does.
  if (!TakeTheStepEntries()) {
    SetProjectCaption();
    return false;
  }
  {
    forms::Hourglass hourglass;
    projectstatus::StatusPanelFeedback statusBar;
    if (!ui::RunShowingFailure([&] {
          modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), &statusBar, 1);
        }))
      return false;
  }
  std::string chosen;
  if (!ChooseProjectFile(false, kSaveAsFilter, chosen))
    return false;
  chosen = projectfile::WithProjectExtension(projectfile::AbsoluteProjectPath(chosen));
  RememberUserFolder(chosen);
  if (const std::string problem =
          projectfile::SaveAsTargetProblem(chosen, kova::CurrentSession().WorkingCopyName());
      !problem.empty()) {
    Say(problem);
    return false;
  }
  if (!modGlobalizedRoutines::TheAnalystLetsTheChosenFileBeReplaced(chosen))
    return false;
  // The new file is written complete beside the chosen one and only then takes its place;
  // when that fails the chosen file and the open project's path stay as they were.
  bool saved = false;
  ui::RunShowingFailure([&] { saved = modGlobalizedRoutines::SaveTheWorkspaceAs(chosen); });
  if (!saved)
    return false;
  PutOpenProjectFirstInRecentList();
  SetProjectCaption();
  return true;
}

void FileCommands::PageSetupMenu() {
  frmPageSetup dialog;
  dialog.ShowForm();
}

void FileCommands::PrintMenu() {
  try {
    plotprinting::PrintTheCurrentPicture(true);
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString(error.Description() + "."));
    vbrt::Err().Clear();
  }
}

void FileCommands::ShowOpenDialogueAtStartup() {
  // The preference flips once whether or not the menu item already turned its own check mark.
  const bool hidden = settingsfile::StoreHideOpenWizardAtStartup(
      !kova::CurrentSession().Preferences().HideOpenWizardAtStartup());
  if (QAction *item = mHost.MenuItem("mnuShowOpenDialogueAtStartup"))
    item->setChecked(!hidden);
}

bool FileCommands::ExitMenu() {
  if (ProjectIsOpen()) {
    if (!SettleOpenProject())
      return false;
    // Changed reports are saved or dropped before the program ends: when that fails, the
    // analyst is told and the program stays, with the working copies of the reports.
    if (!ui::RunShowingFailure(
            [] { results::CurrentReportWorkingCopies().AskToSaveReportChanges(kova::CurrentSession()); }))
      return false;
  }
  EndTheProgram();
  return true;
}

void FileCommands::EndTheProgram() {
  CloseTheProjectDatabase();
  kova::CurrentSession().ForgetProjectDatabase();
  tempfiles::RemoveIfMadeHere(kova::CurrentSession().WorkingCopyName());
  kova::CurrentSession().SetWorkingCopyName("");
  kova::CurrentSession().SetProjectFileName("");
  vbrt::IgnoreErrors([] {
    if (gdbSettings)
      gdbSettings->Close();
  });
  gdbSettings.reset();
  // No further window event runs: the event loop ends once this command returns.
  QCoreApplication::exit(0);
}

void FileCommands::SetProjectCaption() {
  modGlobalizedRoutines::ShowTheProjectInTheMainTitle();
}

void FileCommands::SaveTool() {
  // A refused or failed save ends with the closing steps too: the message said what went
  // wrong, and the commands and the status bar must not stay as they were during the save.
  mHost.ShowThePlotWindow();
  SaveWorkspace();
}

} // namespace commands
