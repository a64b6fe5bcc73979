/*
 * Drives the trace with a clock the test sets by hand, so the written times are exact. Calls go to
 * a file in a temporary folder, to the announce callback, or to both, and the tests compare the
 * two records. The depth rises on entry and falls on exit, and the later tests cover tracing that
 * is off or cannot write.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "viewer3d/control/Oxel3DTrace.h"

using namespace oxel;

namespace {

// The folder and the clock are declared before the trace because members are built in that order
// and the trace's path comes from the folder.
struct TraceFixture {
  QTemporaryDir folder;
  double now = 0;
  std::vector<std::string> announced;
  Oxel3DTrace trace{folder.filePath("3dControl.out").toStdString(), [this] { return now; }};
  TraceFixture() {
    trace.announce = [this](const std::string &text) { announced.push_back(text); };
  }
  // A file that cannot be opened reads as empty text.
  std::string written() const {
    QFile file(QString::fromStdString(trace.traceFile()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
};

} // namespace

TEST(Oxel3DTrace, EntryAndExitLinesCarryTheDepthAndTheTimes) {
  TraceFixture f;
  f.trace.setbLogMessagesToFile(true);
  f.now = 1.25; // seconds since the control was made
  f.trace.logEnter("A");
  f.now = 1.5;
  f.trace.logLeave("B");
  // The columns are the time and the time since the line before: 1.5 - 1.25 = 0.250. The exit is
  // announced, the entry is not.
  EXPECT_EQ(f.written(), "1.250\t1.250\t\t1->A\r\n1.500\t0.250\t\t1<-B\r\n");
  EXPECT_EQ(f.announced, std::vector<std::string>{"\tB"});
  EXPECT_EQ(f.trace.depth(), 0);
}

TEST(Oxel3DTrace, AnExitWithoutAnEntryCountsAsDepthOne) {
  TraceFixture f;
  f.trace.setbLogMessagesToFile(true);
  f.trace.logLeave("B");
  f.trace.announceRenderingMessage("R");
  EXPECT_EQ(f.written(), "0.000\t0.000\t\t1<-B\r\n0.000\t0.000\t1\tR\r\n");
  EXPECT_EQ(f.announced, (std::vector<std::string>{"\tB", "\tR"}));
  EXPECT_EQ(f.trace.depth(), 1) << "a rendering message leaves the depth it raised";
}

TEST(Oxel3DTrace, WithTracingOffNothingIsWrittenButTheLoadingMessageGrows) {
  TraceFixture f;
  int dots = 0;
  bool settingUp = true;
  f.trace.bSettingUpGrid = [&] { return settingUp; };
  f.trace.addLoadingDot = [&] { ++dots; };
  f.trace.logEnter("x");
  f.trace.announceMessage("y");
  settingUp = false;
  f.trace.logMessage("z");
  // One dot each for logEnter and announceMessage; logMessage comes after the set-up flag is
  // cleared and adds none.
  EXPECT_EQ(dots, 2);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(f.trace.traceFile())));
  EXPECT_EQ(f.announced, std::vector<std::string>{"y"});
}

TEST(Oxel3DTrace, AnUnwritableTraceFileIsReportedOnceAndTracingStops) {
  TraceFixture f;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  // A folder where the file should be: every append fails.
  ASSERT_TRUE(QDir(f.folder.path()).mkdir("3dControl.out"));
  int reports = 0;
  f.trace.reportWriteFailure = [&](const std::string &) { ++reports; };
  f.trace.setbLogMessagesToFile(true);
  for (int i = 0; i < 5; ++i)
    f.trace.logMessage("line");
  // The first failure switches tracing off, so the other four lines never reach the file.
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(f.trace.bLogMessagesToFile());
}
