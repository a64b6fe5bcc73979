#pragma once
// `make test` runs the suites with a preloaded library that turns fsync and its kin into
// nothing (it spares the disk). A test of what a writer does when a sync fails must see its
// syncs reach the system, so it runs itself again in a child process without that library:
//
//   if (kova::test::SyncsAreElided())
//     return kova::test::ExpectPassingWithRealSyncs();
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kova::test {

inline bool ElidesSyncs(const std::string &library) {
  return library.find("eatmydata") != std::string::npos;
}

inline bool SyncsAreElided() {
  const char *preload = std::getenv("LD_PRELOAD");
  return preload && ElidesSyncs(preload);
}

// LD_PRELOAD without the libraries that elide syncs; every other variable as it is.
inline std::vector<std::string> EnvironmentWithRealSyncs() {
  std::vector<std::string> environment;
  for (char **entry = environ; *entry; ++entry) {
    std::string variable = *entry;
    if (variable.rfind("LD_PRELOAD=", 0) != 0) {
      environment.push_back(variable);
      continue;
    }
    std::string kept;
    size_t from = std::strlen("LD_PRELOAD=");
    while (from <= variable.size()) {
      const size_t end = std::min(variable.find_first_of(": ", from), variable.size());
      const std::string library = variable.substr(from, end - from);
      if (!library.empty() && !ElidesSyncs(library))
        kept += (kept.empty() ? "" : ":") + library;
      from = end + 1;
    }
    if (!kept.empty())
      environment.push_back("LD_PRELOAD=" + kept);
  }
  return environment;
}

// Runs the current test alone in a fresh copy of this test program without the libraries
// that elide syncs, and expects it to pass there; its output goes to this test's output.
inline void ExpectPassingWithRealSyncs() {
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<std::string> environment = EnvironmentWithRealSyncs();
  std::vector<char *> envp, argv;
  for (std::string &variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe", selected = filter;
  argv = {program.data(), selected.data(), nullptr};
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << "no child process";
  if (child == 0) {
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the test without elided syncs was killed";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the test failed with real syncs (its output is above)";
}

} // namespace kova::test
