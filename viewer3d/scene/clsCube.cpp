/*
 * Measures, bounds and draws a box given by two limits in each of x, y and z. computeVertices
 * turns the limits into tables of 24 vertices and normals; the drawing methods read these without
 * refreshing them, so it has to have run for the present limits. spitOutOpenGL draws an outline
 * with optional spheres and a separate bottom face, while the two block methods send faces with
 * normals and skip a block whose value lies outside the view limits. Corner and bounding spheres
 * are made on request and then kept.
 */
#include "viewer3d/scene/clsCube.h"

#include <GL/gl.h>
#include <cmath>

#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

namespace oxel {

namespace {
// Sides of 3 and 4 give 5. The test also turns a NaN sum into 0, since NaN > 0 is false.
double RootOfSquares(double a, double b, double c = 0) {
  const double s = a * a + b * b + c * c;
  return s > 0 ? std::sqrt(s) : 0.0;
}
} // namespace

double clsCube::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

void clsCube::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

// Returns a new cube owned by the caller, with nothing but the six limits set. The other cube may
// hold its limits in either order, as both are compared at each end: own x from 0 to 10 and
// another with left 15 and right 5 give 0 to 15.
std::unique_ptr<clsCube> clsCube::clsCubeBoundingCube(const clsCube *other) const {
  auto box = std::make_unique<clsCube>();
  if (!other) {
    box->mXLeft = mXLeft, box->mXRight = mXRight;
    box->mYBottom = mYBottom, box->mYTop = mYTop;
    box->mZBottom = mZBottom, box->mZTop = mZTop;
    return box;
  }
  box->mXLeft = std::min({mXLeft, other->mXLeft, other->mXRight});
  box->mXRight = std::max({mXRight, other->mXRight, other->mXLeft});
  box->mYBottom = std::min({mYBottom, other->mYBottom, other->mYTop});
  box->mYTop = std::max({mYTop, other->mYTop, other->mYBottom});
  box->mZBottom = std::min({mZBottom, other->mZBottom, other->mZTop});
  box->mZTop = std::max({mZTop, other->mZTop, other->mZBottom});
  return box;
}

double clsCube::LengthOfDiagonal_XY_Plane() const {
  return RootOfSquares(xLength(), yLength());
}
double clsCube::LengthOfDiagonal_XZ_Plane() const {
  return RootOfSquares(xLength(), zLength());
}
double clsCube::LengthOfDiagonal_YZ_Plane() const {
  return RootOfSquares(yLength(), zLength());
}
double clsCube::LengthOfDiagonal() const {
  return RootOfSquares(xLength(), yLength(), zLength());
}

// Half the diagonal after scaling: sides of 6, 8 and 0 with scales of 1 give 5.
double clsCube::RadiusforBoundingSphereCenteredAtMidPoint_Scaled(double xScale, double yScale,
                                                                 double zScale) const {
  return RootOfSquares(xLength() * xScale / 2, yLength() * yScale / 2, zLength() * zScale / 2);
}

// The radius around a cube whose sides all equal the longest one, so it can exceed half the real
// diagonal: sides of 2, 4 and 6 give about 5.20, where half the diagonal is about 3.74.
double clsCube::RadiusforBoundingSphereCenteredAtMidPoint() const {
  return std::sqrt(3.0) * std::max({xLength(), yLength(), zLength()}) / 2;
}

// Built at first use and then returned as it is; createBoundingSphere puts one for the present
// limits in its place.
clsEllipsoid &clsCube::BoundingSphere() {
  if (!mBoundingSphere)
    createBoundingSphere();
  return *mBoundingSphere;
}

void clsCube::createBoundingSphere() {
  mBoundingSphere = std::make_shared<clsEllipsoid>();
  mBoundingSphere->Center().SendValues(xMidPoint(), yMidPoint(), zMidPoint());
  const double semiAxis = LengthOfDiagonal() / 2;
  mBoundingSphere->setA_x(semiAxis);
  mBoundingSphere->setB_y(semiAxis);
  mBoundingSphere->setC_Z(semiAxis);
  mBoundingSphere->setNumberSlices(20);
  mBoundingSphere->setNumberStacks(20);
}

// Does not create the collection, so a look-up before any sphere exists gives nullptr.
std::shared_ptr<clsSphere> clsCube::getSphereByOpenGLName(long name) const {
  return mSpheres ? mSpheres->GetMemberbyOpenGLName_ReturnNothingIfNotThere(name) : nullptr;
}

// Starts a new collection, so references taken earlier from Spheres() end here.
void clsCube::createCornerSpheres() {
  mSpheres = std::make_unique<clsSpheres>();
  // The bits of corner choose the sides: 1 for x, 2 for y, 4 for z. Corner 5 is 4 + 1, hence top
  // in x, bottom in y and top in z.
  for (int corner = 0; corner < 8; ++corner) {
    auto sphere = mSpheres->Add();
    sphere->Center().SendValues(corner & 1 ? XTop() : XBottom(), corner & 2 ? mYTop : mYBottom,
                                corner & 4 ? mZTop : mZBottom);
  }
  // Half the height of the box, or 10 when the box is flat and the radius would vanish.
  const double radius = std::abs(mZBottom - mZTop) / 2;
  mSpheres->setRadius(radius == 0 ? 10 : radius);
}

// Creates an empty collection at first use, so the reference is valid even before
// createCornerSpheres.
clsSpheres &clsCube::Spheres() {
  if (!mSpheres)
    mSpheres = std::make_unique<clsSpheres>();
  return *mSpheres;
}

void clsCube::computeVertices() {
  const double x1 = mXLeft, x2 = mXRight, y1 = mYBottom, y2 = mYTop, z1 = mZBottom, z2 = mZTop;
  // The sorted limits fix the plane of each face, so the face with normal (0, 0, 1) lies at the
  // higher z even if mZTop is below mZBottom.
  const double xHigh = xMaximum(), xLow = xMinimum(), yHigh = yMaximum(), yLow = yMinimum();
  const double zHigh = zMaximum(), zLow = zMinimum();
  // Per face: the four vertices in drawing order and the outward normal.
  const std::array<std::array<Vertex, 4>, 6> faces{{
      {{{x2, y2, zHigh}, {x2, y1, zHigh}, {x1, y1, zHigh}, {x1, y2, zHigh}}},
      {{{x1, y2, zLow}, {x1, y1, zLow}, {x2, y1, zLow}, {x2, y2, zLow}}},
      {{{x1, yHigh, z2}, {x1, yHigh, z1}, {x2, yHigh, z1}, {x2, yHigh, z2}}},
      {{{x2, yLow, z2}, {x2, yLow, z1}, {x1, yLow, z1}, {x1, yLow, z2}}},
      {{{xHigh, y2, z2}, {xHigh, y2, z1}, {xHigh, y1, z1}, {xHigh, y1, z2}}},
      {{{xLow, y1, z2}, {xLow, y1, z1}, {xLow, y2, z1}, {xLow, y2, z2}}},
  }};
  const std::array<Vertex, 6> normals{{{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}}};
  // A corner of the box is stored three times, once for each face it belongs to, because the faces
  // need different normals. Face 3, vertex 2 goes to 2 * 4 + 1 = 9, which faceVertex knows as 10.
  for (size_t f = 0; f < 6; ++f)
    for (size_t c = 0; c < 4; ++c) {
      mVertices[f * 4 + c] = faces[f][c];
      mNormals[f * 4 + c] = normals[f];
    }
}

// Counts from 1, four to a face: k = 5 is the first vertex of face 2. Values outside 1 to 24 raise
// 9.
const clsCube::Vertex &clsCube::faceVertex(int k) const {
  if (k < 1 || k > 24)
    vbrt::Raise(9);
  return mVertices[static_cast<size_t>(k - 1)];
}

const clsCube::Vertex &clsCube::faceNormal(int k) const {
  if (k < 1 || k > 24)
    vbrt::Raise(9);
  return mNormals[static_cast<size_t>(k - 1)];
}

// Opens its own GL_QUADS, so it must not be called between another glBegin and glEnd.
void clsCube::sendFace(int face, bool reversed, clsImageTextureOxel3D *texture) const {
  GLPrimitive quads(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    // Face 6 runs through k = 21, 22, 23, 24, or 24 down to 21 when reversed. The texture corner
    // follows k, so it stays with its vertex in both directions.
    const int k = 4 * (face - 1) + (reversed ? 4 - i : 1 + i);
    if (texture)
      texture->WriteOpenGLTextureCoordinatesModulo4(k % 4);
    const Vertex &v = mVertices[static_cast<size_t>(k - 1)];
    glVertex3d(v[0], v[1], v[2]);
  }
}

void clsCube::spitOutOpenGL(clsImageTextureOxel3D *texture, bool useTexture, bool fillBottom, double alpha,
                            bool useColour, bool cornerSpheres, bool boundingSphere) {
  if (useColour)
    glColor4d(mColor[1], mColor[2], mColor[3], alpha);
  else
    glColor4d(0, 0, 0, alpha);
  {
    // Limits the line mode and texture set-up to this block. The colour was set before it, so it
    // is back in force for the bottom face, whatever the spheres may have set in between.
    GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
    clsImageTextureOxel3D *pasted = texture && useTexture ? texture : nullptr;
    if (pasted)
      pasted->WriteOpenGLToSetUpTexture(GL_MODULATE);
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_LINE);
    if (boundingSphere)
      BoundingSphere().WriteOpenGL(nullptr, false);
    if (cornerSpheres)
      Spheres().WriteOpenGL_Points();
    sendFace(1, false, pasted);
    sendFace(2, false, pasted);
    sendFace(4, false, pasted);
    sendFace(3, false, pasted);
    sendFace(6, true, pasted);
    sendFace(5, true, pasted);
  }
  // Drawn after the guard has ended, so it uses the caller's polygon mode instead of lines, and no
  // texture coordinates.
  if (fillBottom)
    sendFace(2, false, nullptr);
}

// The limits themselves are inside: with 2 and 5, a value of 5 is shown and 5.1 is not. A limit
// that is not given is not tested.
bool clsCube::outsideView(std::optional<double> minimumView, std::optional<double> maximumView) const {
  return (minimumView && mBlockValue < *minimumView) || (maximumView && mBlockValue > *maximumView);
}

void clsCube::SpitOutOpenGLCode_GivenColor_Assuming_glBeginQuad(double dRed, double dGreen, double dBlue,
                                                                bool bTransparencyBasedOnValue,
                                                                std::optional<double> minimumView,
                                                                std::optional<double> maximumView) const {
  if (outsideView(minimumView, maximumView))
    return;
  glColor4d(dRed, dGreen, dBlue, bTransparencyBasedOnValue ? mAlphaFromValue : mAlpha);
  glEnable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, mMaterial.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, mMaterial.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128);
  // There is no glBegin here; the vertices form faces when the caller has GL_QUADS open.
  for (size_t k = 0; k < 24; ++k) {
    glNormal3d(mNormals[k][0], mNormals[k][1], mNormals[k][2]);
    glVertex3d(mVertices[k][0], mVertices[k][1], mVertices[k][2]);
  }
}

void clsCube::spitOutOpenGLAsBlock(clsImageTextureOxel3D *texture, bool useTexture,
                                   bool transparencyFromValue, bool beginEnd,
                                   std::optional<double> minimumView,
                                   std::optional<double> maximumView) const {
  if (outsideView(minimumView, maximumView))
    return;
  double alpha = mAlphaFromValue;
  // With both limits the alpha runs from 0.2 at the minimum to 1 at the maximum: value 5 between 0
  // and 10 gives 0.2 + 0.8 * 0.5 = 0.6. Equal limits give 0.2 instead of a division by zero.
  if (minimumView && maximumView) {
    const double range = *maximumView - *minimumView;
    alpha = 0.2 + 0.8 * (range != 0 ? (mBlockValue - *minimumView) / range : 0.0);
  }
  // Written as a negated test so that a NaN alpha returns as well.
  if (!(alpha > 0))
    return;
  glColor4d(mColor[1], mColor[2], mColor[3], transparencyFromValue ? alpha : mAlpha);
  // Held in an optional so that the primitive stays open until the method returns, or is left to
  // the caller when beginEnd is false.
  std::optional<GLPrimitive> quads;
  if (beginEnd)
    quads.emplace(GL_QUADS);
  // k counts from 1. The normal and the texture coordinates go out before glVertex3d, because
  // OpenGL attaches the current ones to the vertex at that call.
  const auto send = [&](int k, bool withTexture) {
    const Vertex &n = mNormals[static_cast<size_t>(k - 1)];
    const Vertex &v = mVertices[static_cast<size_t>(k - 1)];
    glNormal3d(n[0], n[1], n[2]);
    if (withTexture)
      texture->WriteOpenGLTextureCoordinatesModulo4(k % 4);
    glVertex3d(v[0], v[1], v[2]);
  };
  if (texture && useTexture) {
    // Faces 2 and 1 go out backwards, which reverses their winding; the others keep the stored
    // order. The texture corner is taken from k, so it still matches its vertex.
    for (int k = 8; k >= 1; --k)
      send(k, true);
    for (int k = 9; k <= 24; ++k)
      send(k, true);
  } else {
    for (int k = 1; k <= 24; ++k)
      send(k, false);
  }
}

} // namespace oxel
