/*
 * Compares the counters and the trackball mathematics of modOpenGLUtilities with values worked out
 * independently. Quaternions are stored as x, y, z, w and matrices column by column. Rotated and
 * Times apply the two forms to a vector, so that a quaternion and the matrix built from it can be
 * checked against each other. The counters are state shared by the whole module, so their test
 * resets them first and depends on the order of its calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "viewer3d/util/modOpenGLUtilities.h"

using namespace oxel::modOpenGLUtilities;

namespace {
// v rotated by the unit quaternion q: v + 2w (u x v) + 2 u x (u x v), u = q.xyz.
Vector3 Rotated(const Quaternion &q, const Vector3 &v) {
  const Vector3 u{q[0], q[1], q[2]};
  auto cross = [](const Vector3 &a, const Vector3 &b) {
    return Vector3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  const Vector3 uv = cross(u, v), uuv = cross(u, uv);
  return {v[0] + 2 * q[3] * uv[0] + 2 * uuv[0], v[1] + 2 * q[3] * uv[1] + 2 * uuv[1],
          v[2] + 2 * q[3] * uv[2] + 2 * uuv[2]};
}

// Element (row, column) lies at row + 4 * column, so row 1, column 2 is index 9. The fourth row
// and column are left out.
Vector3 Times(const Matrix4 &m, const Vector3 &v) {
  Vector3 out{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      out[static_cast<size_t>(row)] +=
          m[static_cast<size_t>(row + 4 * column)] * v[static_cast<size_t>(column)];
  return out;
}
} // namespace

TEST(modOpenGLUtilities, CountersStartAgainAfterAReset) {
  resetCounters();
  // Returns the first number of the reserved block: 1000 from 1 take 1 to 1000, so the next block
  // starts at 1001.
  EXPECT_EQ(getNewDisplayListIDs(1000), 1);
  EXPECT_EQ(getNewDisplayListIDs(1000), 1001);
  EXPECT_EQ(getNewDisplayListIDs(1), 2001);
  EXPECT_EQ(getNextSelectionName(), 28002);
  EXPECT_EQ(getNextSelectionName(), 28003);
  EXPECT_EQ(getNextPointName(), 2);
  // These 27996 calls hand out names 3 to 27998. Names then stop at 28000, which later points
  // share, below the selection names that start at 28002.
  for (int i = 2; i < 27998; ++i)
    getNextPointName();
  EXPECT_EQ(getNextPointName(), 27999) << "the 27998th point";
  EXPECT_EQ(getNextPointName(), 28000) << "the 27999th point";
  EXPECT_EQ(getNextPointName(), 28000);
  EXPECT_EQ(getNextSelectionName(), 28004) << "point names never reach the other names";
  resetPointNameCounter();
  EXPECT_EQ(getNextPointName(), 2);
  EXPECT_EQ(getNewDisplayListIDs(1), 2002) << "display lists are not reset with the point names";
}

TEST(modOpenGLUtilities, PixelFormatsAreAlwaysThere) {
  bool ok = false;
  SetupPixelFormatForWindow(false, true, ok);
  EXPECT_TRUE(ok);
  ok = false;
  SetupPixelFormatForBitmap(ok);
  EXPECT_TRUE(ok);
}

TEST(modOpenGLUtilities, TrackballSphereAndHyperbolicSheet) {
  EXPECT_DOUBLE_EQ(ProjectToTrackballSphere(0.8, 0, 0), 0.8);
  // d = 0.6 >= 0.8 / sqrt 2: on the sheet, z = (0.8^2 / 2) / d = 0.32 / 0.6.
  EXPECT_NEAR(ProjectToTrackballSphere(0.8, 0.6, 0), 0.32 / 0.6, 1e-12);
  // d = 0.5 is less than 0.8 / sqrt 2 = 0.566, so the point is on the sphere: z = sqrt(0.8^2 -
  // 0.5^2).
  EXPECT_NEAR(ProjectToTrackballSphere(0.8, 0.3, 0.4), std::sqrt(0.64 - 0.25), 1e-12);
}

TEST(modOpenGLUtilities, ARightwardDragTurnsTheFrontToTheRight) {
  Quaternion q{};
  Trackball(q, 0.8, 0, 0, 0.1, 0);
  // By hand: p1 = (0, 0, 0.8), p2 = (0.1, 0, sqrt(0.63)); the axis p2 x p1 is -y, the
  // angle -2 asin(t) with t = |p1 - p2| / 1.6, so q = (0, t, 0, sqrt(1 - t^2)).
  const double t = std::hypot(0.1, 0.8 - std::sqrt(0.63)) / 1.6;
  EXPECT_NEAR(t, 0.062623, 1e-6);
  EXPECT_NEAR(q[0], 0, 1e-15);
  EXPECT_NEAR(q[1], t, 1e-12);
  EXPECT_NEAR(q[2], 0, 1e-15);
  EXPECT_NEAR(q[3], std::sqrt(1 - t * t), 1e-12);
  Matrix4 m{};
  BuildRotationMatrix(m, q);
  const Vector3 front = Times(m, {0, 0, 1});
  // The front turns by 2 asin(t): x = 2t sqrt(1 - t^2) = 0.125 and z = 1 - 2t^2 = 0.992157.
  EXPECT_NEAR(front[0], 0.125, 1e-6);
  EXPECT_NEAR(front[1], 0, 1e-12);
  EXPECT_NEAR(front[2], 0.992157, 1e-6);
  Quaternion still{};
  // A drag without movement has no axis and must give the exact identity.
  Trackball(still, 0.8, 0.3, 0.3, 0.3, 0.3);
  EXPECT_EQ(still, (Quaternion{0, 0, 0, 1}));
}

TEST(modOpenGLUtilities, RotationMatrixAgreesWithQuaternionRotation) {
  Quaternion q{};
  AxisToQuaternion({1, 2, 3}, 0.7, q);
  Matrix4 m{};
  BuildRotationMatrix(m, q);
  // A transposed matrix would turn the vectors the other way and fail here.
  for (const Vector3 &v : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0.3, -2, 5}}) {
    const Vector3 expected = Rotated(q, v), actual = Times(m, v);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(actual[i], expected[i], 1e-12);
  }
  EXPECT_EQ(m[3], 0);
  EXPECT_EQ(m[15], 1);
  Matrix4 identity{};
  BuildRotationMatrix(identity, {0, 0, 0, 1});
  // In flat storage the diagonal is at 0, 5, 10 and 15.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(identity[static_cast<size_t>(i)], i % 5 == 0 ? 1.0 : 0.0);
}

TEST(modOpenGLUtilities, AddingQuaternionsAppliesTheFirstRotationThenTheSecond) {
  Quaternion q1{}, q2{}, sum{};
  AxisToQuaternion({0, 0, 1}, 0.4, q1);
  AxisToQuaternion({1, 0, 0}, -1.1, q2);
  // Turns about different axes do not commute, so a swapped order fails.
  AddQuaternions(q1, q2, sum);
  const Vector3 v{0.2, 0.5, -1.0};
  const Vector3 expected = Rotated(q2, Rotated(q1, v)), actual = Rotated(sum, v);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-12);
  AddQuaternions(sum, q2, sum); // the destination may be an input
  const Vector3 twice = Rotated(sum, v), expectedTwice = Rotated(q2, expected);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(twice[i], expectedTwice[i], 1e-12);
}

TEST(modOpenGLUtilities, VectorRoutines) {
  Vector3 a{1, 2, 3}, b{4, 5, 6};
  // The destination is also an input. Storing -3 in a[0] too early would make the second component
  // 3 * 4 + 3 * 6 = 30 instead of 6.
  VectorCross(a, b, a);
  EXPECT_EQ(a, (Vector3{-3, 6, -3}));
  EXPECT_EQ(VectorDot({1, 2, 3}, b), 32);
  Vector3 zero{};
  // A zero vector has no direction and stays zero instead of being divided by its length.
  VectorNormalize(zero);
  EXPECT_EQ(zero, (Vector3{0, 0, 0}));
  EXPECT_EQ(VectorLength(zero), 0);
  Vector3 v{3, 0, 4};
  VectorNormalize(v);
  EXPECT_DOUBLE_EQ(VectorLength(v), 1);
  Quaternion big{0, 0, 0, 2};
  NormalizeQuaternion(big);
  EXPECT_EQ(big[3], 1);
}
