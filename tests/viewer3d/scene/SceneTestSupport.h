#pragma once
// Helpers of the scene drawing tests: the names a GL_SELECT pass hits at a window point.
#include <GL/gl.h>
#include <functional>
#include <vector>

namespace oxel::test {

// Runs `draw` in selection mode with a 3 x 3 pixel pick box around window (x, y) (y from
// the top) over the current projection, and gives the names of each hit, innermost last.
std::vector<std::vector<GLuint>> PickedNames(int x, int y, const std::function<void()> &draw);

} // namespace oxel::test
