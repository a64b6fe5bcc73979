#include "main/app/ProgramFolderCheck.h"

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <fstream>
#include <string>

namespace {

// A start whose program folder is a file: the analyst is told which folder and why, in a
// message box and on the standard error, and the start ends. A usable folder says nothing.
TEST(ProgramFolderCheck, AStartWithoutAUsableProgramFolderSaysWhichAndWhy) {
  const std::string scratch = kova::test::MakeScratchFolder("program-folder-check");
  const QByteArray saved = qgetenv("KOVA4_HOME");
  const std::string file = scratch + "/home-is-a-file";
  std::ofstream(file) << "not a folder";
  struct Case {
    std::string home;
    bool usable;
  };
  for (const Case &c : {Case{file, false}, Case{file + "/home", false}, Case{scratch + "/home", true}}) {
    SCOPED_TRACE(c.home);
    qputenv("KOVA4_HOME", QByteArray::fromStdString(c.home));
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::ProgramFolderIsUsable(), c.usable);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    if (c.usable) {
      EXPECT_TRUE(responder.promptTexts().isEmpty());
      EXPECT_EQ(stderrText, "");
      continue;
    }
    ASSERT_EQ(responder.promptTexts().size(), 1);
    const std::string told = responder.promptTexts()[0].toStdString();
    EXPECT_NE(told.find("KOVA cannot start: its program folder " + c.home + " is "), std::string::npos)
        << told;
    EXPECT_NE(told.find("KOVA4_HOME"), std::string::npos) << told;
    EXPECT_EQ(stderrText, told + "\n");
  }
  qputenv("KOVA4_HOME", saved);
}

} // namespace
