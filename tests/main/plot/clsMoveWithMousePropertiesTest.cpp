/*
 * Follows a rotation from its stored centre, axis and angle to the OpenGL calls it issues. The
 * angle is set in radians and leaves in degrees, while centre and axis go out as they were set.
 * The recorder is created before the rotation is issued and keeps the name and arguments of each
 * call in order, so the tests can compare the sequence as well as the numbers.
 */
#include "main/plot/clsMoveWithMouseProperties.h"

#include <gtest/gtest.h>

#include "tests/main/plot/OpenGL11Recorder.h"

namespace {

TEST(clsMoveWithMouseProperties, StartsWithEveryValueZero) {
  const clsMoveWithMouseProperties rotation;
  EXPECT_EQ(rotation.angleofRotation_Radians(), 0.0);
  EXPECT_EQ(rotation.getCenterPoint_X(), 0.0);
  EXPECT_EQ(rotation.getCenterPoint_Y(), 0.0);
  EXPECT_EQ(rotation.getCenterPoint_Z(), 0.0);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_X(), 0.0);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_Y(), 0.0);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_Z(), 0.0);
}

TEST(clsMoveWithMouseProperties, DegreesAreConvertedWithPi) {
  // Hand-worked: pi/2 is 90 degrees, pi is 180, -pi/4 is -45, 1 radian 57.29577951308232.
  struct Case {
    double radians;
    double degrees;
  };
  const Case cases[] = {{0, 0},
                        {1.5707963267948966, 90},
                        {3.141592653589793, 180},
                        {-0.7853981633974483, -45},
                        {1, 57.29577951308232},
                        {6.283185307179586, 360}};
  for (const Case &c : cases) {
    clsMoveWithMouseProperties rotation;
    rotation.setAngleofRotation_Radians(c.radians);
    // The product with 180 / pi is rounded, so the comparison allows 1e-12 instead of asking for
    // equality.
    EXPECT_NEAR(rotation.AngleOfRotation_Degrees(), c.degrees, 1e-12) << c.radians;
  }
}

TEST(clsMoveWithMouseProperties, RotationTurnsAboutTheCentreInThreeCalls) {
  kova::test::OpenGL11Recorder gl;
  clsMoveWithMouseProperties rotation;
  rotation.setCenterPoint(10, -20, 2.5);
  rotation.setVectorForAxisOfRotation(0, 0, 3); // not normalised: passed on as it is
  rotation.setAngleofRotation_Radians(3.141592653589793);
  rotation.spitOutOpenGLForRotation(true);
  // OpenGL applies the last call to a vertex first: the centre (10, -20, 2.5) is moved to the
  // origin, turned there and moved back, so it stays where it was. With the two translations
  // exchanged the turn would be about another point.
  ASSERT_EQ(gl.Names(), (std::vector<std::string>{"Translated", "Rotated", "Translated"}));
  EXPECT_EQ(gl.calls[0].args, (std::vector<double>{10, -20, 2.5}));
  ASSERT_EQ(gl.calls[1].args.size(), 4u);
  // The angle is a computed value and gets a tolerance; the axis components are copied through and
  // must match exactly.
  EXPECT_NEAR(gl.calls[1].args[0], 180.0, 1e-12);
  EXPECT_EQ(std::vector<double>(gl.calls[1].args.begin() + 1, gl.calls[1].args.end()),
            (std::vector<double>{0, 0, 3}));
  EXPECT_EQ(gl.calls[2].args, (std::vector<double>{-10, 20, -2.5}));
}

TEST(clsMoveWithMouseProperties, DisabledRotationIssuesNoCall) {
  kova::test::OpenGL11Recorder gl;
  clsMoveWithMouseProperties rotation;
  rotation.setCenterPoint(1, 2, 3);
  rotation.setAngleofRotation_Radians(1);
  // Centre and angle are set, so the false argument alone keeps the calls from being issued.
  rotation.spitOutOpenGLForRotation(false);
  EXPECT_TRUE(gl.calls.empty());
}

TEST(clsMoveWithMouseProperties, AZeroAxisIsPassedOnUnchanged) {
  kova::test::OpenGL11Recorder gl;
  clsMoveWithMouseProperties rotation;
  // Only x is set; y and z keep their starting zeros. The rotation still issues its three calls
  // and puts no default axis in place of the zero one.
  rotation.setVectorForAxisOfRotation_X(0);
  rotation.setAngleofRotation_Radians(0.5);
  rotation.spitOutOpenGLForRotation(true);
  ASSERT_EQ(gl.calls.size(), 3u);
  EXPECT_EQ(gl.calls[1].args[1], 0.0);
  EXPECT_EQ(gl.calls[1].args[2], 0.0);
  EXPECT_EQ(gl.calls[1].args[3], 0.0);
}

TEST(clsMoveWithMouseProperties, SingleComponentSettersReachTheirOwnComponent) {
  // Six different values make a setter that writes to a neighbouring component, or to the other
  // vector, show up in the reads below.
  clsMoveWithMouseProperties rotation;
  rotation.setCenterPoint_X(1);
  rotation.setCenterPoint_Y(2);
  rotation.setCenterPoint_Z(3);
  rotation.setVectorForAxisOfRotation_X(4);
  rotation.setVectorForAxisOfRotation_Y(5);
  rotation.setVectorForAxisOfRotation_Z(6);
  EXPECT_EQ(rotation.getCenterPoint_X(), 1);
  EXPECT_EQ(rotation.getCenterPoint_Y(), 2);
  EXPECT_EQ(rotation.getCenterPoint_Z(), 3);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_X(), 4);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_Y(), 5);
  EXPECT_EQ(rotation.getVectorForAxisOfRotation_Z(), 6);
}

} // namespace
