#pragma once
// The exit code of a test run: a run in which every case that ran passed but some were
// skipped (a display, a device or a tool this machine lacks) ends with kSkippedExitCode,
// which ctest reports as "Skipped" (the tests' SKIP_RETURN_CODE) instead of "Passed".
#include <gtest/gtest.h>

namespace kova::test {

inline constexpr int kSkippedExitCode = 77;

inline int ExitCodeOfRun(int result) {
  if (result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0)
    return kSkippedExitCode;
  return result;
}

} // namespace kova::test
