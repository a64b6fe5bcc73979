// The shells outside the notch of a box cut through the shells, drawn range by range.
#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/CBlocksAroundBoxCut.h"
#include "viewer3d/grid/CutColours.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/cshells.h"

#include "platform/vbrt/Format.h"

#include <GL/gl.h>

namespace oxel {

void cshells::drawShellsAroundBoxCut(const CBlocksAroundBoxCut &blocks, const CutDrawingArguments &a) const {
  if (!a.loops)
    return;
  const GridDrawingOrder &o = *a.loops;
  const int sides[3] = {o.iMaxSide, o.iMaxSideSecond, o.iMaxSideThird};
  int axes[3];
  std::int32_t start[3], stop[3], step[3];
  for (int p = 0; p < 3; ++p) {
    const auto s = static_cast<std::size_t>(sides[p]);
    axes[p] = o.RelevantLoopVariable[s];
    const std::int32_t low = blocks.getBoxCutIndex(axes[p], 1), high = blocks.getBoxCutIndex(axes[p], 2);
    // An empty range on any axis draws nothing.
    if (high < low)
      return;
    step[p] = o.LoopStepFactorforSide[s] > 0 ? 1 : -1;
    start[p] = step[p] > 0 ? low : high;
    stop[p] = step[p] > 0 ? high : low;
  }
  const auto within = [](std::int32_t v, std::int32_t last, std::int32_t s) {
    return s > 0 ? v <= last : v >= last;
  };
  const double outerValues = o.NumberValues[static_cast<std::size_t>(axes[0])];
  for (const Entry &entry : mShells) {
    const CShell &shell = *entry.shell;
    applyLevelColour(a, levelColour(a, shell.dLevel()),
                     alphaForValue(shell.dLevel(), a.dMinimumViewValue, a.dMaximumViewValue));
    if (shell.numberTriangles() == 0 || !shell.hasCellRanges())
      continue;
    std::int32_t count = 0;
    std::int32_t cell[3];
    glBegin(GL_TRIANGLES);
    for (cell[axes[0]] = start[0]; within(cell[axes[0]], stop[0], step[0]); cell[axes[0]] += step[0]) {
      ++count;
      if (a.statusLogger && outerValues > 0)
        a.statusLogger->setStatusText(" Surface (" + vbrt::Format(count / outerValues, "0%"));
      for (cell[axes[1]] = start[1]; within(cell[axes[1]], stop[1], step[1]); cell[axes[1]] += step[1])
        for (cell[axes[2]] = start[2]; within(cell[axes[2]], stop[2], step[2]); cell[axes[2]] += step[2])
          shell.testSpitOutTriangles(cell[0], cell[1], cell[2]);
    }
    glEnd();
  }
}

} // namespace oxel
