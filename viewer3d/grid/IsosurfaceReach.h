#pragma once
// Whether an isosurface's level is reached by any block: a level above the largest block value
// or below the smallest draws no surface, and the viewer says so instead of an empty picture.
#include <cstddef>
#include <span>
#include <string>

namespace oxel {

// The first numberBlocks values, less those at or below the bad point cutoff (missing), give
// the blocks' own range. Empty when the level lies within it or no block has a value; else
// "No surface at 9.3E+1: blocks 5.8E+0 to 6.2E+1".
std::string IsosurfaceBeyondTheBlocksNote(std::span<const double> values, std::size_t numberBlocks,
                                          double level, double badPointCutoff);

} // namespace oxel
