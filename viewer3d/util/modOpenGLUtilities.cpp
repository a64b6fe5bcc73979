#include "viewer3d/util/modOpenGLUtilities.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "viewer3d/util/modGeometryCalculations.h"

namespace oxel::modOpenGLUtilities {

namespace {
std::int32_t gDisplayListCounter = 1;
// Held numbers: first number -> one past the last.
std::map<std::int32_t, std::int32_t> gHeldDisplayLists;
std::int32_t gPointNameCounter = kFirstPointName - 1;
std::int32_t gObjectNameCounter = kFirstObjectName - 1;

cls3dPoint UnProject(int x, int y, double z, bool identityModelView) {
  GLint viewport[4];
  GLdouble modelView[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  if (identityModelView) {
    for (int i = 0; i < 16; ++i)
      modelView[i] = i % 5 == 0 ? 1.0 : 0.0;
  } else {
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  }
  // Window rows count from the top, OpenGL's from the bottom.
  const double flippedY = viewport[3] - y - 1;
  GLdouble px = 0, py = 0, pz = 0;
  if (gluUnProject(x, flippedY, z, modelView, projection, viewport, &px, &py, &pz) != GL_TRUE)
    return cls3dPoint();
  return cls3dPoint(px, py, pz);
}
} // namespace

void resetCounters() {
  resetDisplayListCounter();
  resetSelectionNameCounters();
}

void resetDisplayListCounter() {
  gDisplayListCounter = 1;
  for (const auto &[first, end] : gHeldDisplayLists)
    gDisplayListCounter = std::max(gDisplayListCounter, end);
}

void resetSelectionNameCounters() {
  gObjectNameCounter = kFirstObjectName - 1;
  resetPointNameCounter();
}

void resetPointNameCounter() {
  gPointNameCounter = kFirstPointName - 1;
}

std::int32_t getNewDisplayListIDs(std::int32_t count) {
  const std::int32_t first = gDisplayListCounter;
  gDisplayListCounter += count;
  return first;
}

std::int32_t holdNewDisplayListIDs(std::int32_t count) {
  const std::int32_t first = getNewDisplayListIDs(count);
  gHeldDisplayLists[first] = first + std::max(count, 0);
  return first;
}

void releaseDisplayListIDs(std::int32_t first) {
  gHeldDisplayLists.erase(first);
}

std::int32_t getNextPointName() {
  if (gPointNameCounter < kPointNameLimit)
    return ++gPointNameCounter;
  gPointNameCounter = kPointNameLimit;
  return kPointNameLimit;
}

std::int32_t getNextSelectionName() {
  return ++gObjectNameCounter;
}

void SetupPixelFormatForWindow(bool, bool, bool &bOK) {
  bOK = true;
}

void SetupPixelFormatForBitmap(bool &bOK) {
  bOK = true;
}

cls3dPoint UnProjectWindowPoint(int x, int y, double z) {
  return UnProject(x, y, z, false);
}

cls3dPoint UnProjectWithIdentityModelView(int x, int y, double z) {
  return UnProject(x, y, z, true);
}

double ProjectToTrackballSphere(double r, double x, double y) {
  const double d = (x == 0.0 && y == 0.0) ? 0.0 : std::sqrt(x * x + y * y);
  if (d < r * 0.707106781186548)
    return std::sqrt(r * r - d * d);
  const double t = r / 1.4142135623731;
  return t * t / d;
}

void Trackball(Quaternion &q, double size, double p1x, double p1y, double p2x, double p2y) {
  if (p1x == p2x && p1y == p2y) {
    q = {0.0, 0.0, 0.0, 1.0};
    return;
  }
  const Vector3 p1{p1x, p1y, ProjectToTrackballSphere(size, p1x, p1y)};
  const Vector3 p2{p2x, p2y, ProjectToTrackballSphere(size, p2x, p2y)};
  Vector3 axis;
  VectorCross(p2, p1, axis);
  Vector3 d;
  VectorSubtract(p1, p2, d);
  double t = VectorLength(d) / (2.0 * size);
  t = std::clamp(t, -1.0, 1.0);
  AxisToQuaternion(axis, -2.0 * modGeometryCalculations::ArcSin(t), q);
}

void AxisToQuaternion(Vector3 a, double phi, Quaternion &q) {
  VectorNormalize(a);
  const double s = std::sin(phi / 2.0);
  q = {a[0] * s, a[1] * s, a[2] * s, std::cos(phi / 2.0)};
}

void AddQuaternions(const Quaternion &q1, const Quaternion &q2, Quaternion &dest) {
  const Vector3 v1{q1[0], q1[1], q1[2]};
  const Vector3 v2{q2[0], q2[1], q2[2]};
  Vector3 t1 = v1, t2 = v2, t3, sum;
  VectorScale(t1, q2[3]);
  VectorScale(t2, q1[3]);
  VectorCross(v2, v1, t3);
  VectorAdd(t1, t2, sum);
  VectorAdd(t3, sum, sum);
  const double w = q1[3] * q2[3] - VectorDot(v1, v2);
  dest = {sum[0], sum[1], sum[2], w};
  NormalizeQuaternion(dest);
}

void NormalizeQuaternion(Quaternion &q) {
  const double square = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  if (square > 0.0) {
    const double length = std::sqrt(square);
    for (double &part : q)
      part /= length;
  }
}

void BuildRotationMatrix(Matrix4 &m, const Quaternion &q) {
  const double x = q[0], y = q[1], z = q[2], w = q[3];
  const auto at = [&m](int row, int column) -> double & { return m[static_cast<size_t>(row + 4 * column)]; };
  m.fill(0.0);
  at(0, 0) = 1.0 - 2.0 * (y * y + z * z);
  at(0, 1) = 2.0 * (x * y - z * w);
  at(0, 2) = 2.0 * (z * x + y * w);
  at(1, 0) = 2.0 * (x * y + z * w);
  at(1, 1) = 1.0 - 2.0 * (z * z + x * x);
  at(1, 2) = 2.0 * (y * z - x * w);
  at(2, 0) = 2.0 * (z * x - y * w);
  at(2, 1) = 2.0 * (y * z + x * w);
  at(2, 2) = 1.0 - 2.0 * (y * y + x * x);
  at(3, 3) = 1.0;
}

void VectorZero(Vector3 &v) {
  v = {0.0, 0.0, 0.0};
}
void VectorSet(Vector3 &v, double x, double y, double z) {
  v = {x, y, z};
}
void VectorCopy(const Vector3 &from, Vector3 &to) {
  to = from;
}
void VectorAdd(const Vector3 &a, const Vector3 &b, Vector3 &dest) {
  dest = {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
void VectorSubtract(const Vector3 &a, const Vector3 &b, Vector3 &dest) {
  dest = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
void VectorScale(Vector3 &v, double factor) {
  for (double &part : v)
    part *= factor;
}
double VectorDot(const Vector3 &a, const Vector3 &b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
void VectorCross(const Vector3 &a, const Vector3 &b, Vector3 &dest) {
  const Vector3 cross{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  dest = cross;
}
double VectorLength(const Vector3 &v) {
  const double square = VectorDot(v, v);
  return square > 0.0 ? std::sqrt(square) : 0.0;
}
void VectorNormalize(Vector3 &v) {
  const double length = VectorLength(v);
  if (length > 0.0)
    VectorScale(v, 1.0 / length);
}

} // namespace oxel::modOpenGLUtilities
