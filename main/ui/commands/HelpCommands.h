#pragma once
// The Help menu's commands: the help pages, the program's web pages and the About window.

namespace commands {

class HelpCommands {
public:
  // Shows the help contents; a missing help file is named with the folder it belongs in.
  void ContentsandIndexMenu();
  void mnuKOVAWebSite();
  void mnuReportAProblem();
  void AboutKOVAMenu();
};

} // namespace commands
