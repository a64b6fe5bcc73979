/*
 * Runs the Help menu's commands: the contents come from the shared help viewer, the two web pages
 * open at addresses held by the program information, and the About window is given the open
 * project's database and the version text.
 */
#include "main/ui/commands/HelpCommands.h"

#include <QFileInfo>

#include "main/core/ProgramInfo.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmAbout.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/OpenUrl.h"

namespace commands {

namespace {

// The folder that should hold the help file.
QString HelpFolder() {
  const QString helpFile = forms::HelpViewer::instance().helpFile();
  // With no help file set in the viewer, the message names the installation's data folder;
  // otherwise it names the folder of the file that was set.
  return helpFile.isEmpty() ? forms::AppPaths::installDataFolder() : QFileInfo(helpFile).absolutePath();
}

} // namespace

void HelpCommands::ContentsandIndexMenu() {
  try {
    forms::HelpViewer::instance().showContents();
  } catch (const std::exception &) {
    forms::MsgBox(
        "An error has occurred accessing the help file (DARAD4_1ORIZ.ARA).  Make sure that the file "
        "exists and is in the application directory (" +
        HelpFolder() + ").");
  }
}

void HelpCommands::mnuKOVAWebSite() {
  forms::OpenWebAddress(QString::fromStdString(kova::WebSiteAddress()));
}

void HelpCommands::mnuReportAProblem() {
  forms::OpenWebAddress(QString::fromStdString(kova::ProblemReportAddress()));
}

void HelpCommands::AboutKOVAMenu() {
  frmAbout about;
  // The window borrows the database pointer, which is null while the session has no project
  // database.
  about.ShowAboutInformation(kova::CurrentSession().ProjectDatabase().get(),
                             QString::fromStdString(modGlobalVariables::gsVersionText));
}

} // namespace commands
