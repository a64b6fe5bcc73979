// The modelling tests run with the teller the program installs at start-up: what the
// modelling chain tells the analyst opens the message box, which the tests script and
// record through the forms layer's responder.
#include <gtest/gtest.h>

#include <QString>

#include "main/model/AnalystMessages.h"
#include "platform/forms/MsgBox.h"

namespace {

class ProgramTellerEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    model::SetAnalystTeller([](const std::string &text) { forms::MsgBox(QString::fromStdString(text)); });
  }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new ProgramTellerEnvironment);

} // namespace
