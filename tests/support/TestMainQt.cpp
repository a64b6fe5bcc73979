#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "tests/support/SkippedExit.h"
#include "tests/support/TestHome.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Tests of OpenGL widgets draw on the display the tests run under, when there is one.
  const char *display = std::getenv("DISPLAY");
  if (std::getenv("KOVA_TEST_GL_WIDGETS") != nullptr && display != nullptr && *display != '\0')
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  const std::string home = kova::test::MakeFreshProgramFolder();
  QApplication app(argc, argv);
  // As the program does after creating its application object (see KovaApplication).
  std::setlocale(LC_NUMERIC, "C");
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return kova::test::ExitCodeOfRun(rc);
}
