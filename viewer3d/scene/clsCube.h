#pragma once
// An axis-aligned box of the scene: above all the bounding cube of the block grid, whose
// extents the axes, the camera and the cuts read and which draws itself as a wire frame
// with optional corner points and bounding sphere. The two extents of an axis are kept as
// given; the minimum and maximum members order them. The face table (24 vertices with
// their normals) is filled by computeVertices, so the wire frame has its real extent.
#include <array>
#include <memory>
#include <optional>

#include "viewer3d/scene/IBox.h"
#include "viewer3d/scene/clsEllipsoid.h"
#include "viewer3d/scene/clsSpheres.h"
#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsImageTextureOxel3D;

class clsCube : public IBox {
public:
  using Vertex = std::array<double, 3>;

  double xMidPoint() const override { return (mXLeft + mXRight) / 2; }
  double yMidPoint() const override { return (mYBottom + mYTop) / 2; }
  double zMidPoint() const override { return (mZBottom + mZTop) / 2; }
  double XTop() const { return mXRight; }
  void setXTop(double value) { mXRight = value; }
  double XBottom() const { return mXLeft; }
  void setXBottom(double value) { mXLeft = value; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  double ColorArray(int index) const;
  void setColorArray(int index, double value);

  double xMinimum() const { return std::min(mXLeft, mXRight); }
  double yMinimum() const { return std::min(mYBottom, mYTop); }
  double zMinimum() const { return std::min(mZBottom, mZTop); }
  double xMaximum() const { return std::max(mXLeft, mXRight); }
  double yMaximum() const { return std::max(mYBottom, mYTop); }
  double zMaximum() const { return std::max(mZBottom, mZTop); }
  double zBottom() const { return mZBottom; }
  void setzBottom(double value) { mZBottom = value; }
  double ZTop() const { return mZTop; }
  void setZTop(double value) { mZTop = value; }
  double yBottom() const { return mYBottom; }
  void setyBottom(double value) { mYBottom = value; }
  double ytop() const { return mYTop; }
  void setytop(double value) { mYTop = value; }
  double xRight() const { return mXRight; }
  void setxRight(double value) { mXRight = value; }
  double xleft() const { return mXLeft; }
  void setxleft(double value) { mXLeft = value; }
  double MaximumZValue() const { return zMaximum(); }
  double MinimumZValue() const { return zMinimum(); }
  double MaximumYValue() const { return yMaximum(); }
  double MinimumYValue() const { return yMinimum(); }
  double MaximumXValue() const { return xMaximum(); }
  double MinimumXValue() const { return xMinimum(); }

  // A new box covering this one and the other (a copy of this one without another).
  std::unique_ptr<clsCube> clsCubeBoundingCube(const clsCube *other) const;
  double LengthOfDiagonal_XY_Plane() const;
  double LengthOfDiagonal_XZ_Plane() const;
  double LengthOfDiagonal_YZ_Plane() const;
  double LengthOfDiagonal() const;
  cls3dPoint CenterPoint() const { return cls3dPoint(xMidPoint(), yMidPoint(), zMidPoint()); }
  double RadiusforBoundingSphereCenteredAtMidPoint_Scaled(double xScale, double yScale, double zScale) const;
  // The sphere around a cube whose edge is the box's longest edge.
  double RadiusforBoundingSphereCenteredAtMidPoint() const;

  double xMin() const override { return xMinimum(); }
  double yMin() const override { return yMinimum(); }
  double zMin() const override { return zMinimum(); }
  double xMax() const override { return xMaximum(); }
  double yMax() const override { return yMaximum(); }
  double zMax() const override { return zMaximum(); }
  void setXMin(double value) override { mXLeft = value; }
  void setYMin(double value) override { mYBottom = value; }
  void setZMin(double value) override { mZBottom = value; }
  void setXMax(double value) override { mXRight = value; }
  void setYMax(double value) override { mYTop = value; }
  void setZMax(double value) override { mZTop = value; }

  // Made on first access, centred on the box, once.
  clsEllipsoid &BoundingSphere();
  void setBoundingSphere(std::shared_ptr<clsEllipsoid> sphere) { mBoundingSphere = std::move(sphere); }
  std::shared_ptr<clsSphere> getSphereByOpenGLName(long name) const;
  // Eight new corner points, radius half the z extent (10 for a flat box).
  void createCornerSpheres();
  clsSpheres &Spheres();

  // The wire frame with optional corner points, bounding sphere and filled bottom.
  void spitOutOpenGL(clsImageTextureOxel3D *texture, bool useTexture, bool fillBottom, double alpha,
                     bool useColour, bool cornerSpheres, bool boundingSphere);
  // The box as one solid block.
  void spitOutOpenGLAsBlock(clsImageTextureOxel3D *texture, bool useTexture, bool transparencyFromValue,
                            bool beginEnd, std::optional<double> minimumView = std::nullopt,
                            std::optional<double> maximumView = std::nullopt) const;
  // The box as a solid block inside the caller's GL_QUADS.
  void
  SpitOutOpenGLCode_GivenColor_Assuming_glBeginQuad(double dRed, double dGreen, double dBlue,
                                                    bool bTransparencyBasedOnValue,
                                                    std::optional<double> minimumView = std::nullopt,
                                                    std::optional<double> maximumView = std::nullopt) const;
  void computeVertices();
  // Vertex k from 1 to 24 and its normal.
  const Vertex &faceVertex(int k) const;
  const Vertex &faceNormal(int k) const;
  double getBlockValue() const { return mBlockValue; }
  void setBlockValue(double value) { mBlockValue = value; }
  bool bInViewRange() const { return mInViewRange; }
  void setbInViewRange(bool value) { mInViewRange = value; }
  double dAlphaFromValue() const { return mAlphaFromValue; }
  void setdAlphaFromValue(double value) { mAlphaFromValue = value; }
  double xLength() const { return std::abs(mXLeft - mXRight); }
  double yLength() const { return std::abs(mYTop - mYBottom); }
  double zLength() const { return std::abs(mZTop - mZBottom); }
  void createBoundingSphere();

private:
  bool outsideView(std::optional<double> minimumView, std::optional<double> maximumView) const;
  void sendFace(int face, bool reversed, clsImageTextureOxel3D *texture) const;

  double mXLeft = 0, mXRight = 0, mYBottom = 0, mYTop = 0, mZBottom = 0, mZTop = 0;
  std::array<double, 4> mColor{0, 1, 1, 1};
  double mAlpha = 1;
  std::array<float, 4> mMaterial{1, 1, 1, 1};
  double mBlockValue = 0;
  double mAlphaFromValue = 0;
  bool mInViewRange = false;
  std::array<Vertex, 24> mVertices{};
  std::array<Vertex, 24> mNormals{};
  std::unique_ptr<clsSpheres> mSpheres;
  std::shared_ptr<clsEllipsoid> mBoundingSphere;
};

} // namespace oxel
