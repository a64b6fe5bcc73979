/*
 * Runs the GoogleTest suite in a fresh program folder, then removes it, ignoring cleanup errors
 * through ec.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/SkippedExit.h"
#include "tests/support/TestHome.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string home = kova::test::MakeFreshProgramFolder();
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return kova::test::ExitCodeOfRun(rc);
}
