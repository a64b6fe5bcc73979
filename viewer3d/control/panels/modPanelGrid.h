#pragma once
// What the panels read of the control's block grid. Kept in a unit of its own: the grid's
// header and the view's header each declare a shell-mode type of the same name, so no
// unit can include both.
#include <cstdint>

namespace oxel {

class CMorvelGrid;

namespace modPanelGrid {

struct GridCounts {
  std::int32_t numberXValues = 0;
  std::int32_t numberYValues = 0;
  std::int32_t numberZValues = 0;
  std::int64_t numberBlocks = 0;
  bool bMultipleShells = false;
};

GridCounts countsOf(const CMorvelGrid &grid);
// An isosurface runs between the centres of neighbouring blocks: it needs two blocks (three
// levels) in each direction, or nothing would be drawn.
bool bIsosurfacePossible(const GridCounts &counts);

} // namespace modPanelGrid
} // namespace oxel
