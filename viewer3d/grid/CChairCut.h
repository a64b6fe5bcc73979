#pragma once
// The painted part of one cut plane that belongs to one value level: the triangles of the
// band from that level up to the next, the level, and the plane's normal. Its owner turns
// the triangles to face the outside and draws them in the level's colour.
#include "viewer3d/grid/CutPoint.h"
#include "viewer3d/grid/ICanSpitOutOpenGL.h"

#include <array>
#include <cstdint>
#include <vector>

namespace oxel {

class CChairCut {
public:
  // x, y, z of the first vertex, then of the second, then of the third.
  using Triangle = std::array<double, 9>;

  const CutPoint &planeMidpoint() const { return mMidpoint; }
  void setPlaneMidpoint(double x, double y, double z) { mMidpoint = {x, y, z}; }
  void setNormalVector(double n_x, double n_y, double n_z) { mNormal = {n_x, n_y, n_z}; }
  const std::array<double, 3> &normalVector() const { return mNormal; }
  void setLevel(double dLevel) { mLevel = dLevel; }
  double dLevel() const { return mLevel; }
  void addTriangle(const Triangle &pointsValues) { mTriangles.push_back(pointsValues); }
  // Every triangle whose normal (by the right-hand rule) does not point toward the outside
  // point, degenerate ones included, gets its first and third vertex swapped.
  void fixTriangleOrderBasedOnPointOutsidePlane(const CutPoint &outside);
  std::int32_t numberTriangles() const { return static_cast<std::int32_t>(mTriangles.size()); }
  const std::vector<Triangle> &triangles() const { return mTriangles; }
  void tearDown() { mTriangles.clear(); }

  // Draws the triangles in the level's colour; its transparency follows the level within
  // the range of values shown. Texture coordinates, when a texture is used, come from the
  // two axes of the texture plane (0 x and y, 1 x and z, 2 y and z) across the cube.
  void spitOutOpenGL(const CutDrawingArguments &arguments, const clsCube *boundingCube,
                     int whichPlaneToDoTextureAgainst, double widthScale, double heightScale) const;

private:
  double mLevel = 0;
  std::vector<Triangle> mTriangles;
  std::array<double, 3> mNormal{};
  CutPoint mMidpoint;
};

} // namespace oxel
