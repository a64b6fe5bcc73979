#pragma once
// Which block of the grid a line of sight meets first: the analyst points at a block of the
// picture and learns its value. Only blocks that the picture draws count: included ones
// whose value lies inside the window of values shown. The blocks of a flat layer (equal
// levels, as a map of one layer "0-0" gives) count as faces where the line crosses them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace oxel {

class CMorvelGrid;

struct PickedBlock {
  std::int32_t i = 0, j = 0, k = 0; // column, row and layer from 1
  std::int32_t index = 0;           // in the host's block arrays, from 1
  double value = 0;
  double along = 0; // where the line enters the block: 0 at `from`, 1 at `to`
};

namespace modBlockPicking {

// The first drawn block met going from `from` to `to` (scene coordinates); none when the
// line meets none. `include` may be empty (every block counts as included); arrays shorter
// than the grid's block count leave the blocks beyond them out.
std::optional<PickedBlock> FirstBlockOnLine(const CMorvelGrid &grid, const std::array<double, 3> &from,
                                            const std::array<double, 3> &to, std::span<const double> values,
                                            const std::vector<bool> &include, double minimumView,
                                            double maximumView);

} // namespace modBlockPicking
} // namespace oxel
