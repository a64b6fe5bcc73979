#include "platform/vbrt/FileSizeLimit.h"

#include "platform/vbrt/FileReplacement.h"
#include "tests/support/FullDisks.h"
#include "tests/support/ReplacedFile.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

namespace {

// Writes 64 KiB over the file; 0 written, 1 refused with "File too large", 2 refused otherwise.
int WriteLargeFile(const std::string &path) {
  vbrt::FileReplacement file(path);
  if (file.Write(std::string(64 << 10, 'n')) && file.Commit())
    return 0;
  return file.Error() == "File too large" ? 1 : 2;
}

// Under a file-size limit the first write past it raises SIGXFSZ. Left at its default that
// signal ends the program at once; after the start the writer says "File too large" and the
// old file stays.
TEST(FileSizeLimit, AWritePastTheLimitIsToldInsteadOfEndingTheProgram) {
  const std::string path = kova::test::MakeScratchFolder("file-size") + "/export.csv";
  std::ofstream(path) << "the old export";
  const kova::test::FaultedRun unprotected =
      kova::test::RunStartedUnderFileSizeLimit(16 << 10, nullptr, [&] { return WriteLargeFile(path); });
  EXPECT_EQ(unprotected.signal, SIGXFSZ) << "the limit does not end a program that does nothing about it";
  const kova::test::FaultedRun started = kova::test::RunStartedUnderFileSizeLimit(
      16 << 10, vbrt::KeepRunningPastTheFileSizeLimit, [&] { return WriteLargeFile(path); });
  EXPECT_TRUE(started.exited) << "ended by signal " << started.signal;
  EXPECT_EQ(started.code, 1);
  EXPECT_EQ(kova::test::BytesOf(path), "the old export");
  EXPECT_EQ(kova::test::FileNamesIn(std::filesystem::path(path).parent_path().string()),
            std::vector<std::string>{"export.csv"});
}

void CountSignal(int) {}

// A host that handles the signal itself keeps its handler.
TEST(FileSizeLimit, AHostsOwnHandlerStays) {
  const kova::test::FaultedRun run = kova::test::RunUnderFileSizeLimit(1 << 20, [] {
    std::signal(SIGXFSZ, CountSignal);
    vbrt::KeepRunningPastTheFileSizeLimit();
    struct sigaction now {};
    ::sigaction(SIGXFSZ, nullptr, &now);
    return now.sa_handler == CountSignal ? 0 : 1;
  });
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.code, 0);
}

} // namespace
