#pragma once
// The box of a small site for the viewer's camera tests: x 0 to 100, y 0 to 40, z 0 to 20.
#include "viewer3d/scene/clsCube.h"

namespace oxel::test {

inline clsCube siteCube() {
  clsCube cube;
  cube.setxleft(0);
  cube.setxRight(100);
  cube.setyBottom(0);
  cube.setytop(40);
  cube.setzBottom(0);
  cube.setZTop(20);
  return cube;
}

} // namespace oxel::test
