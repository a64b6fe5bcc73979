#pragma once
// The OpenGL plumbing every drawable object of the viewer shares: display-list numbers
// and selection names handed out from the viewer's own counters (never from OpenGL, so
// that contexts sharing lists never collide), window-to-scene unprojection and the
// virtual trackball with which a drag turns the scene.
#include <array>
#include <cstdint>

#include "viewer3d/util/cls3dPoint.h"

namespace oxel::modOpenGLUtilities {

using Vector3 = std::array<double, 3>;
using Quaternion = std::array<double, 4>; // x, y, z, w
// Element (row i, column j) at i + 4j: the column-major order glMultMatrixd takes.
using Matrix4 = std::array<double, 16>;

// The first selection name of a data point and the largest; other pickable objects are
// named from kFirstObjectName on, so the two ranges never overlap.
constexpr std::int32_t kFirstPointName = 2;
constexpr std::int32_t kPointNameLimit = 28000;
constexpr std::int32_t kFirstObjectName = 28002;

// Every counter back to its start (the control's initialisation).
void resetCounters();
// Display-list numbers start again after the highest one still held (from 1 when none
// is): contexts may share lists, and a list another control still draws must never get
// a second owner.
void resetDisplayListCounter();
// Point names from 2 again, other names from 28002 again.
void resetSelectionNameCounters();
// The data-point names start again (all point groups were removed).
void resetPointNameCounter();
// The first of `count` numbers the caller now owns for good.
std::int32_t getNewDisplayListIDs(std::int32_t count);
// The first of `count` numbers held until given back with releaseDisplayListIDs; no
// reset hands them out while held (DisplayListIDs holds them for an object's life).
std::int32_t holdNewDisplayListIDs(std::int32_t count);
void releaseDisplayListIDs(std::int32_t first);
// 2, 3, ... up to the limit, then the limit for every later call.
std::int32_t getNextPointName();
std::int32_t getNextSelectionName();

// The context's formats are chosen when it is made; these only say a format is there.
void SetupPixelFormatForWindow(bool bDrawToBitmap, bool bDoubleBuffer, bool &bOK);
void SetupPixelFormatForBitmap(bool &bOK);

// The scene point under a window position (pixels from the top-left corner; depth 0 at
// the near plane, 1 at the far plane) with the current viewport and matrices; the origin
// when the matrices cannot be inverted. Needs a current context.
cls3dPoint UnProjectWindowPoint(int x, int y, double z);
// The same in eye coordinates (identity model-view).
cls3dPoint UnProjectWithIdentityModelView(int x, int y, double z);

// The rotation of a drag from p1 to p2 in window coordinates normalised to -1..1 (y up)
// on a trackball of radius `size`.
void Trackball(Quaternion &q, double size, double p1x, double p1y, double p2x, double p2y);
// dest = the rotation q1 followed by q2, normalised; dest may be q1 or q2.
void AddQuaternions(const Quaternion &q1, const Quaternion &q2, Quaternion &dest);
void BuildRotationMatrix(Matrix4 &m, const Quaternion &q);
double ProjectToTrackballSphere(double r, double x, double y);
void AxisToQuaternion(Vector3 a, double phi, Quaternion &q);
void NormalizeQuaternion(Quaternion &q);

void VectorZero(Vector3 &v);
void VectorSet(Vector3 &v, double x, double y, double z);
void VectorCopy(const Vector3 &from, Vector3 &to);
void VectorAdd(const Vector3 &a, const Vector3 &b, Vector3 &dest);
void VectorSubtract(const Vector3 &a, const Vector3 &b, Vector3 &dest);
void VectorScale(Vector3 &v, double factor);
double VectorDot(const Vector3 &a, const Vector3 &b);
// a x b; dest may be a or b.
void VectorCross(const Vector3 &a, const Vector3 &b, Vector3 &dest);
double VectorLength(const Vector3 &v);
void VectorNormalize(Vector3 &v);

} // namespace oxel::modOpenGLUtilities
