// Program entry of KOVA4: start-up runs once, then the program lives in the window
// message loop until the main window closes.
#include <string>

#include "main/app/KovaApplication.h"
#include "main/app/ProgramFolderCheck.h"
#include "main/app/RandomStart.h"
#include "main/app/modGeneralModelingMain.h"
#include "main/core/Session.h"
#include "platform/vbrt/FileSizeLimit.h"

int main(int argc, char **argv) {
  // A file-size limit makes a write fail with "File too large" instead of ending the program.
  vbrt::KeepRunningPastTheFileSizeLimit();
  app::KovaApplication app(argc, argv);
  app.setApplicationName("KOVA4");
  // Without its program folder the program can keep nothing: it says why and ends.
  if (!app::ProgramFolderIsUsable())
    return 1;
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1)
      commandLine += ' ';
    commandLine += argv[i];
  }
  // A design drawn without a seed is another one at every start.
  app::StartTheRandomSequence();
  // The analyst's one session, from the first window to the last.
  kova::Session session;
  kova::InstallSession(&session);
  modGeneralModeling::Main(commandLine);
  const int rc = app.exec();
  kova::InstallSession(nullptr);
  return rc;
}
