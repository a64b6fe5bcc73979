// Program entry of KOVA4: start-up runs once, then the program lives in the window
// message loop until the main window closes.
#include <string>

#include "main/app/KovaApplication.h"
#include "main/app/modGeneralModelingMain.h"

int main(int argc, char **argv) {
  app::KovaApplication app(argc, argv);
  app.setApplicationName("KOVA4");
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1)
      commandLine += ' ';
    commandLine += argv[i];
  }
  modGeneralModeling::Main(commandLine);
  return app.exec();
}
