/*
 * Runs a database path check, which reports its verdict through a bool and its reason through a
 * prompt, and two helpers that take file names apart. A scripted responder collects the prompts,
 * so each case can compare them as a list.
 */
#include "risklib/common/modFileFunctions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <fstream>

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modFileFunctions;

TEST(CheckDatabaseFileName, AReadableFilePassesSilentlyOthersSayWhy) {
  const std::string folder = kova::test::MakeScratchFolder("filecheck");
  std::ofstream(folder + "/eco.mdb") << "x";
  struct Case {
    std::string path;
    bool ok;
    QStringList messages;
  } cases[] = {{folder + "/eco.mdb", true, {}},
               {folder + "/missing.mdb", false, {"The database you selected was not found."}},
               {folder + "/no folder/eco.mdb", false, {"The database you selected was not found."}},
               {"", false, {"The database you selected was invalid. Try again."}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    // Starts as the opposite of the expected verdict, so a call that leaves the flag unwritten
    // fails.
    bool ok = !c.ok;
    CheckDatabaseFileName(c.path, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(responder.promptTexts(), c.messages);
  }
}

TEST(FileNameParts, DotPositionAndFileName) {
  // Positions count from one, which leaves 0 to mean no dot: "report" takes 1 to 6, the first dot
  // 7.
  EXPECT_EQ(PositionOfFirstDot("report.old.htm"), 7);
  EXPECT_EQ(PositionOfFirstDot("report"), 0);
  EXPECT_EQ(PositionOfFirstDot(""), 0);
  EXPECT_EQ(FileNameFromPath("/home/a/report.htm"), "report.htm");
  EXPECT_EQ(FileNameFromPath("C:\\reports\\r.htm"), "r.htm");
  EXPECT_EQ(FileNameFromPath("r.htm"), "r.htm");
}

} // namespace
