/*
 * Carries out the File menu's work: starting a project, opening one from a path, switching to a
 * recent one, and leaving the program. The open project lives in modGlobalVariables, where an
 * empty gsKOVAFileName means none is open. New, recent-project and exit requests first settle that
 * project, and a cancel there stops them before session state is dropped. A new name is stored
 * only after the reset, and the workspace is opened last.
 */
#include "main/ui/frmTheMainForm.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>

#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/frmPageSetup.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"

void frmTheMainForm::WireFileCommands() {
  SetCommand("NewMenu", [this] { NewMenu_Click(); });
  SetCommand("ExitMenu", [this] { ExitClicked(); });
  SetCommand("PageSetupMenu", [] {
    frmPageSetup dialog;
    dialog.ShowForm();
  });
  SetCommand("mnuShowOpenDialogueAtStartup", [this] { ShowOpenDialogueAtStartupClicked(); });
}

// The name takes the list size before the item is added, so it equals the item's index: with only
// the template present, the new item is mnuPreviousWorkspaceNames_1.
QAction *frmTheMainForm::LoadPreviousWorkspaceItem() {
  auto *item = new QAction(QString(), this);
  item->setObjectName(QString("mnuPreviousWorkspaceNames_%1").arg(mnuPreviousWorkspaceNames.size()));
  FileMenu->insertAction(Separatorbar0, item);
  connect(item, &QAction::triggered, this, [this, item] { PreviousWorkspaceItemClicked(item); });
  mnuPreviousWorkspaceNames.push_back(item);
  return item;
}

void frmTheMainForm::UnloadPreviousWorkspaceItem(long index) {
  // Index 0 is the template and is refused, as is an index past the end.
  if (index < 1 || index >= PreviousWorkspaceItemCount())
    return;
  QAction *item = mnuPreviousWorkspaceNames[static_cast<size_t>(index)];
  FileMenu->removeAction(item);
  mnuPreviousWorkspaceNames.erase(mnuPreviousWorkspaceNames.begin() + index);
  // Deletion waits for the event loop, because the item may still be delivering its own triggered
  // signal.
  item->deleteLater();
}

void frmTheMainForm::TryToOpenKOVAFile() {
  const QString path = QString::fromStdString(modGlobalVariables::gsKOVAFileName);
  const QFileInfo info(path);
  QFile file(path);
  // The file is opened only to prove it can be read; it is closed again before the workspace is
  // opened.
  if (path.isEmpty() || !info.exists() || info.isDir() || !file.open(QIODevice::ReadOnly)) {
    if (path.isEmpty())
      forms::MsgBox("File name was invalid. Try again.");
    else if (!info.exists())
      forms::MsgBox("File was not found. Try again.");
    else
      forms::MsgBox("An error has occured.  Please check the format of the file and file path and retry");
    modGlobalVariables::CreateGlobalObjects();
    return;
  }
  file.close();
  modGlobalVariables::gsUserFolder = info.absolutePath().toStdString();
  // The drive is the folder's first character: C:/Sites/a gives folder C:/Sites and drive C.
  modGlobalVariables::gsUserDrive = modGlobalVariables::gsUserFolder.substr(0, 1);
  modGlobalizedRoutines::OpenTheWorkspace();
}

bool frmTheMainForm::SettleOpenProject() {
  if (modGlobalVariables::gsKOVAFileName.empty())
    return true;
  const int answer = forms::MsgBox(QString::fromStdString("Would you like to save the changes you made to " +
                                                          modGlobalVariables::gsKOVAFileName + "?"),
                                   forms::vbYesNoCancel);
  if (answer == forms::vbCancel)
    return false;
  if (answer == forms::vbYes)
    modGlobalizedRoutines::SaveTheWorkspace();
  // Yes and No both arrive here; No goes on without saving.
  return true;
}

void frmTheMainForm::NewMenu_Click() {
  modMiscellaneousCode::ReturnToUserFolder();
  // Noted before the question, so that a session is reset only if a project was open at the start.
  const bool projectWasOpen = !modGlobalVariables::gsKOVAFileName.empty();
  if (!SettleOpenProject())
    return;
  if (projectWasOpen)
    modMiscellaneousCode::ResetSession();
  ShowCreationStartWindow();
  modGlobalVariables::CreateGlobalObjects();
}

void frmTheMainForm::ShowCreationStartWindow() {
  // A window of its own over the main window, centred on the screen; it hides itself on
  // Cancel and on Next, which leads on to the file type window.
  auto *start = new frmWorkspaceCreationStartupScreen(this);
  // Makes a top-level window although it has a parent, which still owns it.
  start->setWindowFlags(Qt::Window);
  start->adjustSize();
  if (const QScreen *screen = start->screen())
    start->move(screen->availableGeometry().center() - QPoint(start->width() / 2, start->height() / 2));
  start->show();
}

void frmTheMainForm::PreviousWorkspaceItemClicked(QAction *item) {
  modMiscellaneousCode::ReturnToUserFolder();
  if (!SettleOpenProject())
    return;
  // The path is copied out before the reset, so later steps do not depend on the menu item.
  const std::string path = item->text().toStdString();
  modMiscellaneousCode::ResetSession();
  modGlobalVariables::gsKOVAFileName = path;
  modGlobalizedRoutines::OpenTheWorkspace();
}

void frmTheMainForm::ShowOpenDialogueAtStartupClicked() {
  auto &prefs = modGlobalVariables::gclsEnvironmentalPreferences;
  if (!prefs)
    return;
  // The preference is the reverse of the tick: a ticked item stores false for hiding.
  prefs->setHideOpenWizardAtStartup(!mnuShowOpenDialogueAtStartup->isChecked());
  modKOVAINIFileOperations::WriteEnvironmentPreferences(modGlobalVariables::gdbSettings, *prefs);
}

void frmTheMainForm::ExitClicked() {
  using namespace modGlobalVariables;
  if (!gsKOVAFileName.empty()) {
    if (!SettleOpenProject())
      return;
    ReleaseGlobalObjects();
  }
  // The settings database is closed after the project is settled, so a cancelled exit leaves it
  // open.
  if (gdbSettings) {
    gdbSettings->Close();
    gdbSettings.reset();
  }
  close();
}
