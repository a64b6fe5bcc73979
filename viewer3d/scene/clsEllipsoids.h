#pragma once
// A keyed collection of ellipsoids drawn as ellipsoids or as points, each under its own
// selection name so a pick maps back to it.
#include <memory>

#include "viewer3d/scene/SceneCollection.h"
#include "viewer3d/scene/clsEllipsoid.h"

namespace oxel {

class clsEllipsoids : public SceneCollection<clsEllipsoid> {
public:
  std::shared_ptr<clsImageTextureOxel3D> clsImageTexture() const { return mTexture; }
  void setClsImageTexture(std::shared_ptr<clsImageTextureOxel3D> texture) { mTexture = std::move(texture); }
  // Takes a fresh selection name for every member.
  void WriteOpenGL_Points();
  // Draws under the names the members hold; with a texture every member is filled and
  // the caller's flag says so after.
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool &bFill) const;
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha);
  // The new member's selection name is the collection's new count.
  std::shared_ptr<clsEllipsoid> Add(std::shared_ptr<clsEllipsoid> item = nullptr,
                                    const std::string &sKey = {});
  std::shared_ptr<clsEllipsoid> Item(const Ref &indexOrKey) const { return ItemOrNothing(indexOrKey); }
  double PointSize_Pixels() const { return mPointSize; }
  void setPointSize_Pixels(double size) { mPointSize = size; }

private:
  std::shared_ptr<clsImageTextureOxel3D> mTexture;
  double mAlpha = 0;
  double mPointSize = 10;
};

} // namespace oxel
