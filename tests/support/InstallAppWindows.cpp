// The test executables of the main program run with the program's windows installed, as
// start-up installs them, so that the program-wide state creates its step forms and the
// project code reaches the main form. As at start-up, the main window is loaded with its
// step panel before anything else runs, so no test sees that first load reset its state.
#include <gtest/gtest.h>

#include "main/app/AppWindows.h"
#include "main/core/Session.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace {

class AppWindowsEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    app::InstallAppWindows(kova::CurrentSession());
    frmTheMainForm::DefaultInstance().ControlPanel();
  }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new AppWindowsEnvironment);

} // namespace
