/*
 * Returns folders fixed at compile time by two macros, deriving the fixtures from the source
 * folder.
 */
#include "tests/support/TestPaths.h"

namespace kova::test {
std::string SourceDir() {
  return KOVA_SOURCE_DIR;
}
std::string BinaryDir() {
  return KOVA_BINARY_DIR;
}
std::string FixturesDir() {
  return SourceDir() + "/tests/fixtures";
}
} // namespace kova::test
