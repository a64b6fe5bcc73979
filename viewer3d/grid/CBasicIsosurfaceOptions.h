#pragma once
// The grid's isosurface options as the cut builders receive them: the isosurface method
// (0, the only one the grid ever sets), which lets a plane parallel to two axes split its
// cells into triangles.
#include <cstdint>

namespace oxel {

struct CBasicIsosurfaceOptions {
  std::int32_t isosurfaceMethod = 0;
};

} // namespace oxel
