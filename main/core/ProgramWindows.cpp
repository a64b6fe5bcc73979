/*
 * Keeps one implementation in a function-local static that is never null; installing another
 * destroys the former, ending references taken from Windows().
 */
#include "main/core/ProgramWindows.h"

namespace kova {

namespace {

std::unique_ptr<ProgramWindows> &Installed() {
  static std::unique_ptr<ProgramWindows> windows = std::make_unique<ProgramWindows>();
  return windows;
}

} // namespace

ProgramWindows &Windows() {
  return *Installed();
}

void InstallProgramWindows(std::unique_ptr<ProgramWindows> windows) {
  Installed() = windows ? std::move(windows) : std::make_unique<ProgramWindows>();
}

} // namespace kova
