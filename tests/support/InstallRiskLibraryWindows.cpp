// The tests that reach the risk library run with its windows installed, as the program's
// start-up installs them: a class the library's windows implement is made, and a note of
// its computations is a message box the tests answer.
#include <gtest/gtest.h>

#include "risklib/ui/LibraryWindows.h"

namespace {

class RiskLibraryWindowsEnvironment : public ::testing::Environment {
public:
  void SetUp() override { plova::InstallLibraryWindows(); }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new RiskLibraryWindowsEnvironment);

} // namespace
