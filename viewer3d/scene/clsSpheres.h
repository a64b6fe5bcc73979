#pragma once
// A keyed collection of spheres: the corner points of the bounding cube. It draws them
// all, as points under the names they hold or as spheres under fresh names, sets a
// radius or transparency for all at once, and finds a member by its selection name.
#include <memory>

#include "viewer3d/scene/SceneCollection.h"
#include "viewer3d/scene/clsSphere.h"

namespace oxel {

class clsSpheres : public SceneCollection<clsSphere> {
public:
  std::shared_ptr<clsImageTextureOxel3D> clsImageTexture() const { return mTexture; }
  void setClsImageTexture(std::shared_ptr<clsImageTextureOxel3D> texture) { mTexture = std::move(texture); }
  void setDefaultColor();
  void WriteOpenGL_Points() const;
  // With a texture every sphere is drawn filled, and the caller's flag says so after.
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool &bfill);
  double Radius() const { return mRadius; }
  // Applies to the members present now only.
  void setRadius(double radius);
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha);
  // Nothing for an unknown position or key.
  std::shared_ptr<clsSphere> Item(const Ref &indexOrKey) const { return ItemOrNothing(indexOrKey); }
  double PointSize_Pixels() const { return mPointSize; }
  void setPointSize_Pixels(double size) { mPointSize = size; }

private:
  std::shared_ptr<clsImageTextureOxel3D> mTexture;
  double mPointSize = 10;
  double mRadius = 0;
  double mAlpha = 0;
};

} // namespace oxel
