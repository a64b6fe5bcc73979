// The modelling tests run with the prompts the program installs at start-up: what the
// modelling chain tells the analyst opens the message box, which the tests script and
// record through the forms layer's responder.
#include <gtest/gtest.h>

#include "main/ui/AnalystPromptWindows.h"

namespace {

class ProgramTellerEnvironment : public ::testing::Environment {
public:
  void SetUp() override { ui::InstallAnalystPromptWindows(); }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new ProgramTellerEnvironment);

} // namespace
