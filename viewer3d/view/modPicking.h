#pragma once
// What lies under a screen position: the scene is painted once more in OpenGL's
// selection mode over a small square around the position, and of all the named things
// that cross it the one nearest the eye is taken. The hit buffer grows until every hit
// fits, so a click among many samples still finds the right one.
#include <cstdint>
#include <functional>
#include <optional>

namespace oxel::modPicking {

// The name of the nearest thing hit and how far from the eye it lies: its window depth,
// 0 on the near plane and 1 on the far one.
struct Hit {
  std::uint32_t name = 0;
  double depth = 0;
};

// `selectPaint` paints the scene in selection mode (the caller sets the pick region); its
// names are loaded with glLoadName after a glPushName. Nothing when no name was hit.
std::optional<Hit> PickNearest(const std::function<void()> &selectPaint, int initialCapacity = 64);

} // namespace oxel::modPicking
