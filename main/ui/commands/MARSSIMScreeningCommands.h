#pragma once
// The commands of the Zarn DCGL screening values (analysis type 4): set up from a MARSSIM
// set-up file through the risk library, the values table, the screening of the registered
// contaminants against it, and its removal.
namespace commands {

class MainWindowHost;

class MARSSIMScreeningCommands {
public:
  explicit MARSSIMScreeningCommands(MainWindowHost &host) : mHost(host) {}
  void mnuSetupDCGLScreens();
  void mnuViewDCGLScreens();
  void mnuScreenDCGLScreens();
  void mnuDeleteDCGLScreens();

private:
  void AfterTheAnalysisTypesChanged();
  MainWindowHost &mHost;
};

} // namespace commands
