// The main window's Help menu: the help pages, the program's web pages and the About
// window.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QFileInfo>

#include "main/core/ProgramInfo.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmAbout.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/OpenUrl.h"

namespace {

// The folder that should hold the help file.
QString HelpFolder() {
  // The viewer's own setting comes first, and the install data folder stands in while no help file
  // is set. absolutePath drops the file name, so a setting of /data/guide.hlp gives /data.
  const QString helpFile = forms::HelpViewer::instance().helpFile();
  return helpFile.isEmpty() ? forms::AppPaths::installDataFolder() : QFileInfo(helpFile).absolutePath();
}

} // namespace

// The names are the object names that the rows under HelpMenu carry in kMenuTree, so a row renamed
// there needs the same change here.
void frmTheMainForm::WireHelpCommands() {
  SetCommand("ContentsandIndexMenu", [this] { ContentsandIndexMenu_Click(); });
  SetCommand("mnuKOVAWebSite", [this] { mnuKOVAWebSite_Click(); });
  SetCommand("mnuReportAProblem", [this] { mnuReportAProblem_Click(); });
  SetCommand("AboutKOVAMenu", [this] { AboutKOVAMenu_Click(); });
}

void frmTheMainForm::ContentsandIndexMenu_Click() {
  try {
    forms::HelpViewer::instance().showContents();
  } catch (const std::exception &) {
    // Reached for exceptions derived from std::exception; others pass on to the caller. The folder
    // is worked out afresh, so the message names the place where the file is expected now.
    forms::MsgBox("An error has occured accessing the help file (DARAD4_1ORIZ.ARA).  Make sure that the file "
                  "exists and is in the application directory (" +
                  HelpFolder() + ").");
  }
}

void frmTheMainForm::mnuKOVAWebSite_Click() {
  forms::OpenWebAddress(QString::fromStdString(kova::WebSiteAddress()));
}

void frmTheMainForm::mnuReportAProblem_Click() {
  forms::OpenWebAddress(QString::fromStdString(kova::ProblemReportAddress()));
}

void frmTheMainForm::AboutKOVAMenu_Click() {
  // The window is a local object and is destroyed when the handler returns. It gets gdbKOVAFile as
  // a plain pointer, so ownership stays with the global.
  frmAbout about;
  about.ShowAboutInformation(modGlobalVariables::gdbKOVAFile.get(),
                             QString::fromStdString(modGlobalVariables::gsVersionText));
}
