#pragma once
// How a view is turned. Three angle readings (each with its step) are what the analyst
// sees and steps; the unit quaternion is what drawing uses. Each change of a reading
// turns the quaternion by the difference about that axis, in the object's own axes, so the
// readings are a history of moves rather than a description of the orientation. A
// trackball drag turns the quaternion in the eye's axes and leaves the readings alone.
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/view/ChangeSignal.h"
#include "viewer3d/view/PrefixedSerializable.h"

namespace oxel {

class cls3dPoint;

class CRotation : public PrefixedSerializable {
public:
  using Quaternion = modOpenGLUtilities::Quaternion;
  using Matrix4 = modOpenGLUtilities::Matrix4;
  // A half turn about z: the scene as the analyst first sees it.
  static constexpr Quaternion kDefaultQuaternion{0.0, 0.0, 1.0, 0.0};
  static constexpr double kDefaultTrackBallSize = 0.8;

  double getXAngle_Degrees() const { return mAngles[0]; }
  double getYAngle_Degrees() const { return mAngles[1]; }
  double getZAngle_Degrees() const { return mAngles[2]; }
  void setXAngle_Degrees(double degrees) { setAngle(0, degrees); }
  void setYAngle_Degrees(double degrees) { setAngle(1, degrees); }
  void setZAngle_Degrees(double degrees) { setAngle(2, degrees); }
  double getXangleDelta_Degrees() const { return mSteps[0]; }
  double getYAngleDelta_Degrees() const { return mSteps[1]; }
  double getZAngleDelta_Degrees() const { return mSteps[2]; }
  void setXangleDelta_Degrees(double step) { setStep(0, step); }
  void setYAngleDelta_Degrees(double step) { setStep(1, step); }
  void setZAngleDelta_Degrees(double step) { setStep(2, step); }

  void incrementXAngle_Degrees() { setAngle(0, mAngles[0] + mSteps[0]); }
  void decrementXAngle_Degrees() { setAngle(0, mAngles[0] - mSteps[0]); }
  void incrementYAngle_Degrees() { setAngle(1, mAngles[1] + mSteps[1]); }
  void decrementYAngle_Degrees() { setAngle(1, mAngles[1] - mSteps[1]); }
  void incrementZAngle_Degrees() { setAngle(2, mAngles[2] + mSteps[2]); }
  void decrementZAngle_Degrees() { setAngle(2, mAngles[2] - mSteps[2]); }
  void incrementRoll() { incrementZAngle_Degrees(); }
  void decrementRoll() { decrementZAngle_Degrees(); }
  // Pitching up lowers the x reading.
  void incrementPitch() { decrementXAngle_Degrees(); }
  void decrementPitch() { incrementXAngle_Degrees(); }
  void incrementHeading() { incrementYAngle_Degrees(); }
  void decrementHeading() { decrementYAngle_Degrees(); }

  // The default orientation with readings 0; steps and trackball size stay. Silent.
  void resetQuaternionToDefault();

  const Quaternion &quaternion() const { return mQuaternion; }
  cls3dPoint getQuaternionVector() const;
  double getQuaternionAngle_Radians() const;
  double getQuaternionAngle_Degrees() const;
  // quaternion := quaternion * r (r in the object's turned axes); silent.
  void postMultiplyQuaternion(const Quaternion &r);
  // quaternion := r * quaternion (r in the eye's axes); silent.
  void preMultiplyQuaternion(const Quaternion &r);
  Matrix4 getRotationMatrix() const;

  double getTrackBallSize() const { return mTrackBallSize; }
  // A size of 0 or less would divide by zero in every drag; it becomes the default.
  void setTrackBallSize(double size);
  // Turns the view by a drag between two pointer positions inside the drawing box (pixels
  // from its top-left corner). Silent: the caller repaints.
  void applyTrackballDrag(double previousX, double previousY, double currentX, double currentY,
                          double boxWidth, double boxHeight);

  void saveProperties(CViewSaver &saver) override;
  // The quaternion is taken as saved: a view restores the orientation it was saved with.
  void loadProperties(CViewSaver &saver) override;

  ChangeSignal<CRotation> ValuesChanged;

private:
  void setAngle(int axis, double degrees);
  void setStep(int axis, double step);
  std::string keyOf(const std::string &name) const;

  double mAngles[3] = {0, 0, 0};
  double mSteps[3] = {2.5, 2.5, 2.5};
  double mTrackBallSize = kDefaultTrackBallSize;
  Quaternion mQuaternion = kDefaultQuaternion;
};

} // namespace oxel
