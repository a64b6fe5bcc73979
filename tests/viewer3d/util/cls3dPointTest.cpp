/*
 * Tests cls3dPoint, whose Cartesian and spherical coordinates describe one position and must agree
 * after a write to either, and the angle, vector and matrix functions of modGeometryCalculations.
 * A point's coordinates are objects reached through X(), Y() and Z(), while x(), y() and z() give
 * plain numbers. Several cases therefore write through an object and then read the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modGeometryCalculations.h"

using namespace oxel;
using namespace oxel::modGeometryCalculations;

namespace {
const double kPi = std::acos(-1.0);
}

// Phi is measured from the +z axis and theta about it from +x, in the range 0 to just under a full
// turn: (0, -2, 0) has theta 1.5 pi, not -pi/2. For (1, 1, sqrt 2), rho is sqrt(1 + 1 + 2) = 2 and
// phi is acos(sqrt 2 / 2) = pi/4. The origin has no direction, and its angles are given as 0.
TEST(cls3dPoint, SphericalCoordinatesFollowTheCartesianOnes) {
  struct Case {
    double x, y, z, rho, phi, theta;
  };
  for (const Case &c :
       {Case{0, 0, 5, 5, 0, 0}, Case{-1, 0, 0, 1, kPi / 2, kPi}, Case{0, -2, 0, 2, kPi / 2, 1.5 * kPi},
        Case{1, 1, std::sqrt(2.0), 2, kPi / 4, kPi / 4}, Case{0, 0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z);
    cls3dPoint p;
    p.SendValues(c.x, c.y, c.z);
    EXPECT_NEAR(p.rho(), c.rho, 1e-12);
    EXPECT_NEAR(p.phi(), c.phi, 1e-12);
    EXPECT_NEAR(p.Theta(), c.theta, 1e-12);
  }
}

TEST(cls3dPoint, WritingACoordinateObjectMovesThePoint) {
  cls3dPoint p(3, 0, 0);
  p.Y().setValue(4);
  EXPECT_DOUBLE_EQ(p.rho(), 5);
  p.Z().setDelta(2);
  p.Z().IncrementByDelta();
  EXPECT_DOUBLE_EQ(p.z(), 2);
  // The point is now (3, 4, 2), so rho is the root of 9 + 16 + 4.
  EXPECT_NEAR(p.rho(), std::sqrt(29.0), 1e-12);
}

TEST(cls3dPoint, WritingThetaTurnsThePointAboutTheZAxis) {
  cls3dPoint p(1, 0, 0);
  p.setTheta(kPi / 2);
  EXPECT_NEAR(p.x(), 0, 1e-12);
  EXPECT_NEAR(p.y(), 1, 1e-12);
  EXPECT_NEAR(p.z(), 0, 1e-12);
  EXPECT_NEAR(p.rho(), 1, 1e-12);
  EXPECT_NEAR(p.phi(), kPi / 2, 1e-12);
  // Each spherical write keeps the other two values: the point goes from (0, 1, 0) to (0, 3, 0),
  // and phi 0 then lifts it to (0, 0, 3).
  p.setRho(3);
  EXPECT_NEAR(p.y(), 3, 1e-12);
  p.setPhi(0);
  EXPECT_NEAR(p.z(), 3, 1e-12);
  EXPECT_NEAR(p.y(), 0, 1e-12);
}

TEST(cls3dPoint, ACloneOwnsItsCoordinates) {
  cls3dPoint p(1, 2, 3);
  p.X().setDelta(0.5);
  cls3dPoint copy = p.Clone();
  EXPECT_EQ(copy.X().delta(), 0.5);
  // The copy must keep x = 1, which it would not if both points held the same coordinate object.
  p.X().setValue(10);
  EXPECT_EQ(copy.x(), 1);
  EXPECT_EQ(copy.strWriteOut(), "(1.00E+0, 2.00E+0, 3.00E+0)");
}

TEST(cls3dPoint, SharedCoordinateObjectsMoveEveryPointHoldingThem) {
  cls3dPoint a(1, 0, 0), b(0, 0, 0);
  auto shared = std::make_shared<CValueandDiff>();
  a.setX(shared);
  // setX keeps the object it is given instead of copying its value, so the later write through
  // shared reaches both points and their rho.
  b.setX(shared);
  shared->setValue(4);
  EXPECT_DOUBLE_EQ(a.rho(), 4);
  EXPECT_DOUBLE_EQ(b.rho(), 4);
}

TEST(cls3dPoint, TextsUseTheScientificAndOneDecimalPatterns) {
  EXPECT_EQ(cls3dPoint(1234.5, -0.00123, 0).strWriteOut(), "(1.23E+3, -1.23E-3, 0.00E+0)");
  // Rho has the scientific pattern; phi and theta are in degrees with one decimal.
  EXPECT_EQ(cls3dPoint(0, -2, 0).strWriteOut_Spherical_Degrees(), "(2.00E+0, 90.0, 270.0)");
}

TEST(cls3dPoint, ArithmeticGivesNewPoints) {
  const cls3dPoint a(1, 2, 3), b(4, 6, 3);
  EXPECT_EQ(a.AddPointValues(b).strWriteOut(), "(5.00E+0, 8.00E+0, 6.00E+0)");
  EXPECT_EQ(b.SubtractPointValues(a).strWriteOut(), b.TranslateRelativeTo(a).strWriteOut());
  // The points differ by (3, 4, 0), hence 5.
  EXPECT_DOUBLE_EQ(a.DistancetoPoint(b), 5);
  EXPECT_EQ(a.DistancetoPoint(a), 0);
  EXPECT_EQ(cls3dPoint().Norm(), 0);
  EXPECT_DOUBLE_EQ(a.ScaledPoint(2).Norm(), 2 * std::sqrt(14.0));
  EXPECT_DOUBLE_EQ(a.TranslatedPoint(-1, -2, 1).z(), 4);
  // The sum's coordinates start with a step of 0.
  EXPECT_EQ(a.AddPointValues(b).X().delta(), 0);
}

TEST(modGeometryCalculations, ArcFunctionsAreExactAtTheirEnds) {
  EXPECT_EQ(ArcCos(1), 0.0);
  EXPECT_DOUBLE_EQ(ArcCos(-1), kPi);
  // The end value is a 13-decimal constant, about 3e-15 above pi/2. That is too far for
  // EXPECT_DOUBLE_EQ against kPi / 2, so the literal itself is compared.
  EXPECT_EQ(ArcSin(1), 1.5707963267949);
  EXPECT_EQ(ArcSin(-1), -1.5707963267949);
  for (double x : {-0.9, -0.3, 0.0, 0.5, 0.99}) {
    EXPECT_NEAR(ArcCos(x), std::acos(x), 1e-12) << x;
    EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-12) << x;
  }
  EXPECT_THROW(ArcSin(1.5), vbrt::RtError);
}

TEST(modGeometryCalculations, PolarAngleCoversAFullTurn) {
  struct Case {
    double x, y, expected;
  };
  // Angles run counterclockwise from +x and are not negative: (1, -1) gives 7 pi/4 instead of
  // -pi/4. The zero vector gives 0.
  for (const Case &c : {Case{1, -1, 7 * kPi / 4}, Case{0, 0, 0}, Case{0, 3, kPi / 2}, Case{0, -3, 1.5 * kPi},
                        Case{-1, 1, 3 * kPi / 4}, Case{-1, -1, 5 * kPi / 4}, Case{2, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_NEAR(PolarAngle(c.x, c.y), c.expected, 1e-12);
  }
}

TEST(modGeometryCalculations, AngleBetweenVectors) {
  EXPECT_NEAR(AngleBetweenVectors(1, 0, 0, 0, 2, 0), kPi / 2, 1e-12);
  EXPECT_EQ(AngleBetweenVectors(1, 0, 0, 3, 0, 0), 0);
  EXPECT_NEAR(AngleBetweenVectors(1, 0, 0, -2, 0, 0), kPi, 1e-12);
  // A zero-length vector has no angle to another one and raises an error.
  EXPECT_THROW(AngleBetweenVectors(0, 0, 0, 1, 0, 0), vbrt::RtError);
}

TEST(modGeometryCalculations, ParallelVectorsWhoseCosineRoundsPastOneGiveZero) {
  // (0.1, 0.1, 0.3) and 0.3 times it: the cosine computes a rounding step above 1.
  const double a[3] = {0.1, 0.1, 0.3}, b[3] = {a[0] * 0.3, a[1] * 0.3, a[2] * 0.3};
  const double lengthA = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const double lengthB = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  const double cosine = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (lengthB * lengthA);
  // Guards the test itself: if the cosine came out at 1 or below, the check that follows would no
  // longer cover the out-of-range case.
  ASSERT_GT(cosine, 1.0) << "the fixture no longer rounds past 1";
  // The tolerance is loose because acos is steep near 1: a cosine one rounding step below 1
  // already gives an angle of about 1.5e-8.
  EXPECT_NEAR(AngleBetweenVectors(a[0], a[1], a[2], b[0], b[1], b[2]), 0.0, 1e-7);
}

TEST(modGeometryCalculations, CrossProductLengthIsTwiceTheTriangleArea) {
  EXPECT_DOUBLE_EQ(CrossProductLength(3, 0, 0, 0, 4, 0), 12);
  // Parallel vectors span no area, so the length is exactly 0.
  EXPECT_EQ(CrossProductLength(1, 2, 3, 2, 4, 6), 0);
}

TEST(modGeometryCalculations, AProductOfMatricesAppliesTheRightOneFirst) {
  // Column-major: a translation by (1, 2, 3) and a scaling by 2.
  const Matrix4 translation{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
  const Matrix4 scaling{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  const Matrix4 scaledThenMoved = MultiplyMatrices(translation, scaling);
  // The translation is applied first and then doubled, so the origin ends at (2, 4, 6). Elements
  // 12 to 14 hold the translation in column-major order.
  const Matrix4 movedThenScaled = MultiplyMatrices(scaling, translation);
  // The origin goes to the translation, or to twice the translation.
  EXPECT_EQ((std::array<double, 3>{scaledThenMoved[12], scaledThenMoved[13], scaledThenMoved[14]}),
            (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ((std::array<double, 3>{movedThenScaled[12], movedThenScaled[13], movedThenScaled[14]}),
            (std::array<double, 3>{2, 4, 6}));
  EXPECT_EQ(scaledThenMoved[0], 2);
  const Matrix4 identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  EXPECT_EQ(MultiplyMatrices(identity, translation), translation);
}
