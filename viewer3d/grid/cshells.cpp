/*
 * Builds one shell per distinct level and finds shells by level key or by position from 1. A
 * set-up derives the levels, drops the old shells and adds the new ones one at a time. Each
 * addition extends the shells and their levels together, then ranks the levels again for the
 * drawing order.
 */
#include "viewer3d/grid/cshells.h"

#include "viewer3d/grid/cShellOptions.h"

#include "platform/vbrt/Collection.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <numeric>

namespace oxel {

void cshells::tearDown(IStatusLogger *) {
  for (Entry &e : mShells)
    e.shell->clearArrays();
}

double cshells::getMinShellValue() const {
  if (mShells.empty())
    vbrt::Raise(9);
  double result = mShells.front().shell->dLevel();
  for (const Entry &e : mShells)
    result = std::min(result, e.shell->dLevel());
  return result;
}

double cshells::getMaxShellValue() const {
  if (mShells.empty())
    vbrt::Raise(9);
  double result = mShells.front().shell->dLevel();
  for (const Entry &e : mShells)
    result = std::max(result, e.shell->dLevel());
  return result;
}

void cshells::setUpShells(const cShellOptions &options, std::span<const double> values, double badPointCutoff,
                          bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                          IStatusLogger *statusLogger, bool bDrawIsosurfaceBorderOnCube) {
  const std::vector<double> levels = options.shellLevels();
  tearDown(statusLogger);
  buildShellsForLevels(levels, values, badPointCutoff, bDrawSurfaceBackToFront, grid, statusLogger,
                       bDrawIsosurfaceBorderOnCube);
}

void cshells::buildShellsForLevels(std::span<const double> levels, std::span<const double> values,
                                   double badPointCutoff, bool bDrawSurfaceBackToFront,
                                   const ShellGridDescription &grid, IStatusLogger *statusLogger,
                                   bool bDrawIsosurfaceBorderOnCube) {
  // Repeated after setUpShells because callers can also start here directly.
  tearDown(statusLogger);
  mShells.clear();
  mLevels.clear();
  mOrder.clear();
  mDrawBorder = bDrawIsosurfaceBorderOnCube;
  for (double level : levels)
    addShellForLevel(values, level, badPointCutoff, bDrawSurfaceBackToFront, grid, statusLogger);
}

CShell &cshells::addShellForLevel(std::span<const double> values, double level, double badPointCutoff,
                                  bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                                  IStatusLogger *statusLogger) {
  const std::string key = keyForLevel(level);
  // The test comes before the costly computation. A repeated level gets the held shell as it is,
  // without recomputing it from these values, so levels 5, 5 and 7 leave two shells.
  if (const long held = positionOfKey(key); held > 0)
    return *mShells[static_cast<std::size_t>(held - 1)].shell;
  auto shell = std::make_unique<CShell>();
  // Computed before anything is stored, so an exception here leaves the set unchanged.
  shell->updateShellForLevel(values, level, badPointCutoff, bDrawSurfaceBackToFront, grid, statusLogger);
  mLevels.push_back(level);
  mShells.push_back({key, std::move(shell)});
  rebuildOrder();
  // The shell lives on the heap, so this reference survives later growth of the list but not a
  // rebuild or the shell's removal.
  return *mShells.back().shell;
}

std::string cshells::keyForLevel(double level) {
  return vbrt::GeneralNumber(level);
}

// Returns the position from 1, which leaves 0 free to mean that no shell has the key. Both keys
// are folded, so they match in folded form.
long cshells::positionOfKey(const std::string &key) const {
  const std::string folded = vbrt::FoldKey(key);
  for (std::size_t i = 0; i < mShells.size(); ++i)
    if (vbrt::FoldKey(mShells[i].key) == folded)
      return static_cast<long>(i) + 1;
  return 0;
}

// Matches by key text, not by comparing doubles: a level that formats to the same text finds the
// shell.
CShell &cshells::getShellForLevel(double level) {
  const long position = positionOfKey(keyForLevel(level));
  if (position == 0)
    vbrt::Raise(5);
  return *mShells[static_cast<std::size_t>(position - 1)].shell;
}

CShell &cshells::Item(long index) {
  if (index < 1 || index > Count())
    vbrt::Raise(9);
  return *mShells[static_cast<std::size_t>(index - 1)].shell;
}

// Destroys the shell, and those behind it move down one position.
void cshells::Remove(long index) {
  if (index < 1 || index > Count())
    vbrt::Raise(9);
  mShells.erase(mShells.begin() + (index - 1));
}

// Sorts positions rather than shells, so Item keeps its numbering: levels 2, 8 and 5 give the
// order 2, 3, 1. The stable sort keeps equal levels in the order they were added.
void cshells::rebuildOrder() {
  mOrder.resize(mLevels.size());
  std::iota(mOrder.begin(), mOrder.end(), 1L);
  std::stable_sort(mOrder.begin(), mOrder.end(), [&](long a, long b) {
    return mLevels[static_cast<std::size_t>(a - 1)] > mLevels[static_cast<std::size_t>(b - 1)];
  });
}

} // namespace oxel
