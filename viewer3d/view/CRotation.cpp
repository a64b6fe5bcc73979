/*
 * Maintains the angle readings and the orientation quaternion side by side: setAngle moves both,
 * while drags and the raw multiplications touch the quaternion alone. Only the reading and step
 * setters raise ValuesChanged; after the other changes the caller must see to the repaint.
 */
#include "viewer3d/view/CRotation.h"

#include <cmath>

#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modGeometryCalculations.h"

namespace oxel {

namespace {
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr const char *kAxisNames[3] = {"_X", "_Y", "_Z"};
} // namespace

void CRotation::setAngle(int axis, double degrees) {
  if (degrees == mAngles[axis])
    return;
  // The difference is taken before the reading is overwritten. Going from 10 to 12.5 degrees turns
  // by 2.5 degrees, a half angle of about 0.0218 radians; its sine goes to the chosen axis and its
  // cosine to the last element.
  const double half = (degrees - mAngles[axis]) * kRadiansPerDegree / 2.0;
  mAngles[axis] = degrees;
  Quaternion r{0.0, 0.0, 0.0, std::cos(half)};
  r[static_cast<size_t>(axis)] = std::sin(half);
  postMultiplyQuaternion(r);
  ValuesChanged.raise(*this);
}

void CRotation::setStep(int axis, double step) {
  if (step == mSteps[axis])
    return;
  mSteps[axis] = step;
  ValuesChanged.raise(*this);
}

void CRotation::resetQuaternionToDefault() {
  mQuaternion = kDefaultQuaternion;
  for (double &angle : mAngles)
    angle = 0.0;
}

cls3dPoint CRotation::getQuaternionVector() const {
  cls3dPoint point;
  point.X().setValue(mQuaternion[0]);
  point.Y().setValue(mQuaternion[1]);
  point.Z().setValue(mQuaternion[2]);
  return point;
}

double CRotation::getQuaternionAngle_Radians() const {
  // The last element is the cosine of half the turn, hence the doubling. The default quaternion
  // has 0 there, which gives 2 * pi/2, a half turn.
  return 2.0 * modGeometryCalculations::ArcCos(mQuaternion[3]);
}

double CRotation::getQuaternionAngle_Degrees() const {
  return getQuaternionAngle_Radians() * kDegreesPerRadian;
}

void CRotation::postMultiplyQuaternion(const Quaternion &r) {
  // The operand order is the whole difference from preMultiplyQuaternion; swapping it would turn
  // about the eye's axes instead of the object's.
  modOpenGLUtilities::AddQuaternions(r, mQuaternion, mQuaternion);
}

void CRotation::preMultiplyQuaternion(const Quaternion &r) {
  modOpenGLUtilities::AddQuaternions(mQuaternion, r, mQuaternion);
}

CRotation::Matrix4 CRotation::getRotationMatrix() const {
  Matrix4 m;
  modOpenGLUtilities::BuildRotationMatrix(m, mQuaternion);
  return m;
}

void CRotation::setTrackBallSize(double size) {
  mTrackBallSize = size > 0.0 ? size : kDefaultTrackBallSize;
}

void CRotation::applyTrackballDrag(double previousX, double previousY, double currentX, double currentY,
                                   double boxWidth, double boxHeight) {
  // An empty box would divide by zero in the mapping below.
  if (boxWidth <= 0.0 || boxHeight <= 0.0)
    return;
  // Maps pixels to -1..1 with y pointing up: in a box 800 wide, x = 0 gives -1, 400 gives 0 and
  // 800 gives 1, while y = 0 gives 1.
  const auto across = [boxWidth](double x) { return 2.0 * x / boxWidth - 1.0; };
  const auto up = [boxHeight](double y) { return 1.0 - 2.0 * y / boxHeight; };
  Quaternion spin;
  modOpenGLUtilities::Trackball(spin, mTrackBallSize, across(previousX), up(previousY), across(currentX),
                                up(currentY));
  preMultiplyQuaternion(spin);
}

std::string CRotation::keyOf(const std::string &name) const {
  return extraPrefixForNextSaveLoad() + "_ROTATION" + name;
}

void CRotation::saveProperties(CViewSaver &saver) {
  for (int axis = 0; axis < 3; ++axis)
    saver.saveDoubleValue(keyOf(std::string(kAxisNames[axis]) + "_ANGLE_DEGREES"), mAngles[axis]);
  for (int axis = 0; axis < 3; ++axis)
    saver.saveDoubleValue(keyOf(std::string(kAxisNames[axis]) + "_ANGLE_DEGREES_DELTA"), mSteps[axis]);
  for (int i = 0; i < 4; ++i)
    saver.saveDoubleValue(keyOf("_Quaternion_" + std::to_string(i)), mQuaternion[static_cast<size_t>(i)]);
  saver.saveDoubleValue(keyOf("_TrackBallSize"), mTrackBallSize);
}

void CRotation::loadProperties(CViewSaver &saver) {
  // Written straight into the fields, since setAngle would turn the quaternion and raise the
  // signal.
  for (int axis = 0; axis < 3; ++axis)
    mAngles[axis] = saver.getDoubleValue(keyOf(std::string(kAxisNames[axis]) + "_ANGLE_DEGREES"), 0.0);
  for (int axis = 0; axis < 3; ++axis)
    mSteps[axis] = saver.getDoubleValue(keyOf(std::string(kAxisNames[axis]) + "_ANGLE_DEGREES_DELTA"), 2.5);
  // Goes through the setter, so a saved size of 0 or less becomes the default.
  setTrackBallSize(saver.getDoubleValue(keyOf("_TrackBallSize"), kDefaultTrackBallSize));
  for (int i = 0; i < 4; ++i)
    mQuaternion[static_cast<size_t>(i)] = saver.getDoubleValue(keyOf("_Quaternion_" + std::to_string(i)),
                                                               kDefaultQuaternion[static_cast<size_t>(i)]);
}

} // namespace oxel
