#pragma once
// A keyed collection of boxes with a bounding box of all of them.
#include <memory>

#include "viewer3d/scene/SceneCollection.h"
#include "viewer3d/scene/clsCube.h"

namespace oxel {

class clsCubes : public SceneCollection<clsCube> {
public:
  clsCube &clsBoundingCube() { return mBoundingCube; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha);
  // Nothing changes for an empty collection.
  void UpdateBoundingCube();

private:
  clsCube mBoundingCube;
  double mAlpha = 0;
};

} // namespace oxel
