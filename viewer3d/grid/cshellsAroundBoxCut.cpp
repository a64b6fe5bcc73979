// The shells outside the notch of a box cut through the shells, drawn range by range.
#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/CBlocksAroundBoxCut.h"
#include "viewer3d/grid/CutCellWalk.h"
#include "viewer3d/grid/CutColours.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/cshells.h"

#include "platform/vbrt/Format.h"

#include <GL/gl.h>

namespace oxel {

// Takes the cell ranges from the box cut once, then draws the shells one after another over those
// same ranges. The walk from back to front therefore orders triangles within a shell, not between
// shells.
void cshells::drawShellsAroundBoxCut(const CBlocksAroundBoxCut &blocks, const CutDrawingArguments &a) const {
  if (!a.loops)
    return;
  const GridDrawingOrder &o = *a.loops;
  std::array<std::array<std::int32_t, 2>, 3> cells{};
  for (int axis = 0; axis < 3; ++axis) {
    cells[static_cast<std::size_t>(axis)] = {blocks.getBoxCutIndex(axis, 1), blocks.getBoxCutIndex(axis, 2)};
    // An empty range on any axis draws nothing.
    if (cells[static_cast<std::size_t>(axis)][1] < cells[static_cast<std::size_t>(axis)][0])
      return;
  }
  // Held as a double so that the progress share below is fractional: 5 of 20 shows as 25%.
  const double outerValues = o.NumberValues[static_cast<std::size_t>(outerLoopAxis(o))];
  for (const Entry &entry : mShells) {
    const CShell &shell = *entry.shell;
    // Applied before the emptiness test, so even a shell that draws nothing sets its colour.
    applyLevelColour(a, levelColour(a, shell.dLevel()),
                     alphaForValue(shell.dLevel(), a.dMinimumViewValue, a.dMaximumViewValue));
    if (shell.numberTriangles() == 0 || !shell.hasCellRanges())
      continue;
    // One batch serves the whole shell. Until glEnd, OpenGL accepts little beyond vertex data, so
    // the callbacks must not change other state.
    glBegin(GL_TRIANGLES);
    walkCellsBackToFront(
        o, cells,
        [&](std::int32_t count) {
          if (a.statusLogger && outerValues > 0)
            a.statusLogger->setStatusText(" Surface (" + vbrt::Format(count / outerValues, "0%"));
        },
        [&](std::int32_t k, std::int32_t j, std::int32_t l) {
          shell.testSpitOutTriangles(k, j, l, a.origin);
        });
    glEnd();
  }
}

} // namespace oxel
