/*
 * Checks CRotation by comparing its quaternion or matrix with a result worked out separately, by
 * Eigen or by hand. CRotation orders a quaternion x, y, z, w while Eigen's constructor takes w
 * first, so values are reordered wherever the two meet. Readings and quaternion are separate
 * state: a new reading turns the quaternion by its difference from the old one, whereas a
 * trackball drag turns the quaternion and leaves the readings alone. Tests about notification
 * count ValuesChanged calls and connect or clear the counter after their setup.
 */
#include <gtest/gtest.h>

#include <eigen3/Eigen/Geometry>

#include <cmath>

#include "viewer3d/view/CRotation.h"

using namespace oxel;
using Quaternion = CRotation::Quaternion;

namespace {
constexpr double kDegree = M_PI / 180.0;

// The same orientation from Eigen (which stores w first): a sign flip of all four parts is
// the same rotation.
void expectSameRotation(const Quaternion &q, const Eigen::Quaterniond &e, double tolerance = 1e-12) {
  // The sign comes from the dot product of the two quaternions. If q is exactly -e the product is
  // -1, so each part of e is negated and the four comparisons still hold.
  const double sign = (q[3] * e.w() + q[0] * e.x() + q[1] * e.y() + q[2] * e.z()) < 0 ? -1.0 : 1.0;
  EXPECT_NEAR(q[0], sign * e.x(), tolerance);
  EXPECT_NEAR(q[1], sign * e.y(), tolerance);
  EXPECT_NEAR(q[2], sign * e.z(), tolerance);
  EXPECT_NEAR(q[3], sign * e.w(), tolerance);
}

// The axis must have length 1, because AngleAxisd does not normalise it.
Eigen::Quaterniond about(const Eigen::Vector3d &axis, double degrees) {
  return Eigen::Quaterniond(Eigen::AngleAxisd(degrees * kDegree, axis));
}

const Eigen::Quaterniond kStart(0.0, 0.0, 0.0, 1.0); // w, x, y, z: a half turn about z

Eigen::Matrix4d matrixOf(const CRotation &rotation) {
  const auto m = rotation.getRotationMatrix();
  // The Map is just a view of m's storage; returning a Matrix4d by value copies the sixteen
  // numbers before m goes out of scope.
  return Eigen::Map<const Eigen::Matrix4d>(m.data()); // column-major, as OpenGL reads it
}
} // namespace

TEST(CRotation, ANewRecordTurnsHalfAboutZ) {
  CRotation rotation;
  Eigen::Matrix4d expected = Eigen::Matrix4d::Identity();
  // A half turn about z sends x to -x and y to -y and leaves z, hence -1, -1, 1 on the diagonal.
  // Its w part is cos 90 = 0, which gives the angle of 180 degrees below.
  expected(0, 0) = expected(1, 1) = -1.0;
  EXPECT_TRUE(matrixOf(rotation).isApprox(expected, 1e-12));
  EXPECT_NEAR(rotation.getQuaternionAngle_Degrees(), 180.0, 1e-9);
}

TEST(CRotation, ReadingChangesComposeInTheObjectsAxes) {
  struct Step {
    char axis;
    double degrees;
  };
  struct Case {
    const char *name;
    std::vector<Step> steps;
    // For "x 90" the start k times (cos 45 + i sin 45) is 0.7071 k + 0.7071 j, which is (0,
    // 0.7071, 0.7071, 0) in this order.
    Quaternion expected; // worked by hand (x, y, z, w); NaN when only Eigen is compared
  };
  const double nan = std::nan("");
  const std::vector<Case> cases = {
      {"x 90", {{'x', 90}}, {0, 0.70710678118654752, 0.70710678118654752, 0}},
      {"reset view: x 55 then z -122.5",
       {{'x', 55}, {'z', -122.5}},
       {-0.404827, 0.222096, 0.426642, 0.777666}},
      {"overview: z -110 then x -90", {{'z', -110}, {'x', -90}}, {-0.579228, -0.405580, 0.405580, 0.579228}},
      {"x 30 then y 40", {{'x', 30}, {'y', 40}}, {nan, nan, nan, nan}},
      {"x 10 then x 25 (one turn of 25)", {{'x', 10}, {'x', 25}}, {nan, nan, nan, nan}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CRotation rotation;
    Eigen::Quaterniond expected = kStart;
    double readings[3] = {0, 0, 0};
    for (const Step &step : c.steps) {
      const int axis = step.axis - 'x';
      const Eigen::Vector3d unit = Eigen::Vector3d::Unit(axis);
      // A reading is absolute, so only its change is turned: x 10 then x 25 turns by 10 and then
      // by 15. The new turn is multiplied on the right, which makes it act in the object's already
      // turned axes; on the left it would act in fixed axes.
      expected = expected * about(unit, step.degrees - readings[axis]);
      readings[axis] = step.degrees;
      if (axis == 0)
        rotation.setXAngle_Degrees(step.degrees);
      else if (axis == 1)
        rotation.setYAngle_Degrees(step.degrees);
      else
        rotation.setZAngle_Degrees(step.degrees);
    }
    expectSameRotation(rotation.quaternion(), expected);
    // Absolute values are enough here, since a quaternion's overall sign is free and the
    // comparison with Eigen above already fixes the signs of the parts relative to each other.
    if (!std::isnan(c.expected[0]))
      for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(std::abs(rotation.quaternion()[i]), std::abs(c.expected[i]), 1e-6) << i;
    EXPECT_EQ(rotation.getXAngle_Degrees(), readings[0]);
  }
}

TEST(CRotation, XNinetySwapsYAndZAndReversesX) {
  CRotation rotation;
  rotation.setXAngle_Degrees(90);
  const Eigen::Matrix4d m = matrixOf(rotation);
  // The x turn acts first and the starting half turn second: y goes to z, which the half turn
  // leaves; z goes to -y and then to y; x stays and then becomes -x. The fourth component is 0
  // because these are directions, not points.
  EXPECT_TRUE((m * Eigen::Vector4d(0, 1, 0, 0)).isApprox(Eigen::Vector4d(0, 0, 1, 0), 1e-12));
  EXPECT_TRUE((m * Eigen::Vector4d(0, 0, 1, 0)).isApprox(Eigen::Vector4d(0, 1, 0, 0), 1e-12));
  EXPECT_TRUE((m * Eigen::Vector4d(1, 0, 0, 0)).isApprox(Eigen::Vector4d(-1, 0, 0, 0), 1e-12));
}

TEST(CRotation, OrderOfReadingsMatters) {
  CRotation xFirst, yFirst;
  xFirst.setXAngle_Degrees(30);
  xFirst.setYAngle_Degrees(40);
  yFirst.setYAngle_Degrees(40);
  yFirst.setXAngle_Degrees(30);
  // Both records end with the readings x 30 and y 40, so the readings alone do not determine the
  // orientation.
  EXPECT_FALSE(matrixOf(xFirst).isApprox(matrixOf(yFirst), 1e-6));
}

TEST(CRotation, StepsMoveReadingsAndTellOnlyOnChange) {
  struct Case {
    const char *name;
    void (CRotation::*command)();
    int axis;
    double reading;
  };
  // Pitch runs against its reading: incrementPitch lowers the x reading by the default step of
  // 2.5, while roll (z) and heading (y) rise with their increments.
  const Case cases[] = {
      {"incrementPitch", &CRotation::incrementPitch, 0, -2.5},
      {"decrementPitch", &CRotation::decrementPitch, 0, 2.5},
      {"incrementRoll", &CRotation::incrementRoll, 2, 2.5},
      {"decrementRoll", &CRotation::decrementRoll, 2, -2.5},
      {"incrementHeading", &CRotation::incrementHeading, 1, 2.5},
      {"decrementHeading", &CRotation::decrementHeading, 1, -2.5},
  };
  for (const Case &c : cases) {
    CRotation rotation;
    int changes = 0;
    rotation.ValuesChanged.connect([&changes](CRotation &) { ++changes; });
    (rotation.*c.command)();
    const double readings[3] = {rotation.getXAngle_Degrees(), rotation.getYAngle_Degrees(),
                                rotation.getZAngle_Degrees()};
    EXPECT_EQ(readings[c.axis], c.reading) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
  }
  CRotation still;
  int changes = 0;
  still.ValuesChanged.connect([&changes](CRotation &) { ++changes; });
  still.setXangleDelta_Degrees(0.0);
  // Clearing the counter here leaves out whatever setting the step size may have reported, so the
  // zero check covers just the two calls below.
  changes = 0;
  const Quaternion before = still.quaternion();
  still.incrementXAngle_Degrees();
  // The reading is already 0, so this must neither notify nor touch the quaternion.
  still.setYAngle_Degrees(0.0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(still.quaternion(), before);
}

TEST(CRotation, ResetKeepsStepsAndTrackballAndIsSilent) {
  CRotation rotation;
  rotation.setXAngle_Degrees(20);
  rotation.setZAngleDelta_Degrees(5);
  rotation.setTrackBallSize(1.2);
  // The listener is connected after the setters, which would otherwise add to the count.
  int changes = 0;
  rotation.ValuesChanged.connect([&changes](CRotation &) { ++changes; });
  rotation.resetQuaternionToDefault();
  EXPECT_EQ(rotation.quaternion(), CRotation::kDefaultQuaternion);
  EXPECT_EQ(rotation.getXAngle_Degrees(), 0.0);
  EXPECT_EQ(rotation.getZAngleDelta_Degrees(), 5.0);
  EXPECT_EQ(rotation.getTrackBallSize(), 1.2);
  EXPECT_EQ(changes, 0);
}

TEST(CRotation, TrackballDragTurnsTheLiftedStartOntoTheLiftedEnd) {
  // Box 200 x 100 px: (110, 40) and (125, 52.5) lie at (0.1, 0.2) and (0.25, -0.05).
  struct Case {
    double x1, y1, x2, y2;
  };
  // This must equal CRotation's default trackball size, because the record below keeps its
  // default.
  const double size = 0.8;
  for (const Case &c : {Case{110, 40, 125, 52.5}, Case{100, 50, 130, 30}, Case{60, 70, 90, 65}}) {
    CRotation rotation;
    rotation.resetQuaternionToDefault();
    // The default is k, and k times -k is 1. Starting from the identity makes the matrix below the
    // drag's own turn and nothing else.
    rotation.postMultiplyQuaternion({0, 0, -1, 0}); // back to the identity
    rotation.applyTrackballDrag(c.x1, c.y1, c.x2, c.y2, 200, 100);
    // Lifts a point onto a sphere of radius 0.8: (0.1, 0.2) gets z = sqrt(0.64 - 0.01 - 0.04),
    // about 0.768. The root needs x² + y² to be at most 0.64, so new cases must stay inside that
    // circle.
    const auto lift = [size](double x, double y) {
      return Eigen::Vector3d(x, y, std::sqrt(size * size - x * x - y * y));
    };
    // Pixels become -1 to 1 across the box, with y flipped because pixel rows count downwards.
    const Eigen::Vector3d p1 = lift(2 * c.x1 / 200 - 1, 1 - 2 * c.y1 / 100);
    const Eigen::Vector3d p2 = lift(2 * c.x2 / 200 - 1, 1 - 2 * c.y2 / 100);
    const Eigen::Matrix3d m = matrixOf(rotation).topLeftCorner<3, 3>();
    // Both lifted points have length 0.8, so a pure rotation can carry one exactly onto the other.
    EXPECT_TRUE((m * p1).isApprox(p2, 1e-12)) << (m * p1).transpose() << " vs " << p2.transpose();
    const auto &q = rotation.quaternion();
    EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0, 1e-12);
  }
}

TEST(CRotation, TrackballDragTurnsInTheEyesAxesAndLeavesReadings) {
  CRotation rotation;
  rotation.setXAngle_Degrees(55);
  const Quaternion before = rotation.quaternion();
  int changes = 0;
  rotation.ValuesChanged.connect([&changes](CRotation &) { ++changes; });
  // A drag that ends where it began must leave the quaternion exactly equal, not just close.
  rotation.applyTrackballDrag(100, 50, 100, 50, 200, 100);
  EXPECT_EQ(rotation.quaternion(), before);
  rotation.applyTrackballDrag(100, 50, 120, 50, 200, 100);
  Quaternion spin;
  // In the 200 x 100 box, pixel (100, 50) is the centre (0, 0) and (120, 50) is (0.2, 0), the same
  // drag as the one above.
  modOpenGLUtilities::Trackball(spin, 0.8, 0.0, 0.0, 0.2, 0.0);
  // The spin stands on the left, so it acts in the eye's axes after the existing turn; readings
  // compose on the right instead.
  const Eigen::Quaterniond expected = Eigen::Quaterniond(spin[3], spin[0], spin[1], spin[2]) *
                                      Eigen::Quaterniond(before[3], before[0], before[1], before[2]);
  expectSameRotation(rotation.quaternion(), expected);
  EXPECT_EQ(rotation.getXAngle_Degrees(), 55.0);
  EXPECT_EQ(changes, 0);
}

TEST(CRotation, ATrackballSizeOfZeroOrLessBecomesTheDefault) {
  // A zero size divides by zero in every drag: the picture would vanish into NaN.
  for (const double size : {0.0, -1.0}) {
    CRotation rotation;
    rotation.setTrackBallSize(size);
    EXPECT_EQ(rotation.getTrackBallSize(), 0.8);
    CViewSaver saver;
    // No prefix was set on this record, so the key begins at its underscore. The load path needs
    // the same correction as the setter, since a saved value can carry the bad size too.
    saver.saveDoubleValue("_ROTATION_TrackBallSize", size);
    rotation.loadProperties(saver);
    EXPECT_EQ(rotation.getTrackBallSize(), 0.8);
    rotation.applyTrackballDrag(100, 50, 130, 20, 200, 100);
    for (const double part : rotation.quaternion())
      EXPECT_FALSE(std::isnan(part));
  }
}

TEST(CRotation, SavedKeysRoundTripAndMissingKeysGiveDefaults) {
  CRotation rotation;
  rotation.setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D_clsOrientationOfObject");
  rotation.setXAngle_Degrees(12.5);
  rotation.setZAngleDelta_Degrees(1.0);
  rotation.setTrackBallSize(0.6);
  CViewSaver saver;
  rotation.saveProperties(saver);
  EXPECT_EQ(saver.keys().front(), "Oxel3D_CVIEW3D_clsOrientationOfObject_ROTATION_X_ANGLE_DEGREES");
  EXPECT_EQ(saver.keys()[6], "Oxel3D_CVIEW3D_clsOrientationOfObject_ROTATION_Quaternion_0");
  EXPECT_EQ(saver.keys().back(), "Oxel3D_CVIEW3D_clsOrientationOfObject_ROTATION_TrackBallSize");
  // With Quaternion_0 at index 6 and the trackball size last at index 10, a key added or moved
  // shows up here.
  EXPECT_EQ(saver.keys().size(), 11u);

  CRotation loaded;
  // The prefix is part of each key, so the loading record needs the same one to find the values.
  loaded.setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D_clsOrientationOfObject");
  int changes = 0;
  loaded.ValuesChanged.connect([&changes](CRotation &) { ++changes; });
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.quaternion(), rotation.quaternion());
  EXPECT_EQ(loaded.getXAngle_Degrees(), 12.5);
  EXPECT_EQ(loaded.getZAngleDelta_Degrees(), 1.0);
  EXPECT_EQ(loaded.getTrackBallSize(), 0.6);
  EXPECT_EQ(changes, 0);

  // Moves the record away from its defaults first, so the checks below show that missing keys
  // reset values rather than keep them.
  loaded.setXAngle_Degrees(40);
  CViewSaver empty;
  loaded.loadProperties(empty);
  EXPECT_EQ(loaded.quaternion(), CRotation::kDefaultQuaternion);
  EXPECT_EQ(loaded.getXAngle_Degrees(), 0.0);
  EXPECT_EQ(loaded.getYAngleDelta_Degrees(), 2.5);
  EXPECT_EQ(loaded.getTrackBallSize(), 0.8);
}
