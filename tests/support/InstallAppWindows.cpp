// The test executables of the main program run with the program's windows installed, as
// start-up installs them, so that the program-wide state creates its step forms and the
// project code reaches the main form.
#include <gtest/gtest.h>

#include "main/app/AppWindows.h"

namespace {

class AppWindowsEnvironment : public ::testing::Environment {
public:
  void SetUp() override { app::InstallAppWindows(); }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new AppWindowsEnvironment);

} // namespace
