/*
 * Checks the starting of an outside program and the wait for its end, using real shell commands
 * and the steady clock. A command line is split into program and arguments, the program is
 * started, and the wait ends with 0 when it finishes or 258 when the time is up. Marker files show
 * how far the program had come.
 */
#include "main/results/ReportShellAndWait.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "platform/vbrt/RtError.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

long Milliseconds(Clock::time_point since) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

TEST(ReportShellAndWait, CommandLineSplitsOnBlanksOutsideQuotes) {
  using V = std::vector<std::string>;
  // Runs of blanks and tabs count as one separator. Quotes keep blanks and semicolons inside one
  // argument, and an empty pair still gives an empty argument.
  const std::pair<std::string, V> cases[] = {
      {R"("/opt/k/Convert.exe" "/r/a b.bmp" "/r/a b.jpg")",
       {"/opt/k/Convert.exe", "/r/a b.bmp", "/r/a b.jpg"}},
      {"/bin/true  one\ttwo", {"/bin/true", "one", "two"}},
      {R"(/bin/echo "x;rm -rf y" "")", {"/bin/echo", "x;rm -rf y", ""}},
      {"", {}},
  };
  for (const auto &[line, parts] : cases)
    EXPECT_EQ(modShellandWait::SplitCommandLine(line), parts) << line;
}

TEST(ReportShellAndWait, GivesZeroOnlyAfterTheProgramEnded) {
  const fs::path marker = fs::path(::testing::TempDir()) / "shell_and_wait_marker";
  fs::remove(marker);
  const auto start = Clock::now();
  // The program writes its marker at its very end: it must be there when the wait returns.
  const long result =
      modShellandWait::ShellAndWait("/bin/sh -c \"sleep 0.3; echo done > '" + marker.string() + "'\"", 6, -1);
  EXPECT_EQ(result, 0);
  // A little under the 300 ms sleep, to allow for timer differences.
  EXPECT_GE(Milliseconds(start), 250);
  EXPECT_TRUE(fs::exists(marker));
  fs::remove(marker);
}

TEST(ReportShellAndWait, TimeOutGives258AndLeavesTheProgramRunning) {
  const fs::path marker = fs::path(::testing::TempDir()) / "shell_and_wait_late";
  fs::remove(marker);
  const auto start = Clock::now();
  const long result = modShellandWait::ShellAndWait(
      "/bin/sh -c \"sleep 1.6; echo late > '" + marker.string() + "'\"", 6, 1000);
  const long waited = Milliseconds(start);
  // The value of Win32's WAIT_TIMEOUT.
  EXPECT_EQ(result, 258);
  EXPECT_GE(waited, 950);
  // Below the program's 1.6 s, so the wait cannot have lasted until its end.
  EXPECT_LT(waited, 1500);
  EXPECT_FALSE(fs::exists(marker));
  // Polls for up to 2 s; the program needs about 0.6 s more after the time-out.
  for (int i = 0; i < 40 && !fs::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(fs::exists(marker)) << "the program was stopped at the time-out";
  fs::remove(marker);
}

TEST(ReportShellAndWait, AMissingProgramRaisesTheStartErrorWithoutWaiting) {
  const auto start = Clock::now();
  try {
    modShellandWait::ShellAndWait("\"/no/such/folder/Convert.exe\" \"a.bmp\" \"a.jpg\"");
    FAIL() << "no error";
  } catch (const vbrt::RtError &e) {
    // Visual Basic's "Path not found".
    EXPECT_EQ(e.Number(), 76);
  }
  EXPECT_LT(Milliseconds(start), 500);
}

} // namespace
