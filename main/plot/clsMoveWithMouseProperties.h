#pragma once
// A rotation of the 3D scene about an axis through a centre point, as the mouse turns it:
// kept as centre, axis vector (not normalised) and angle in radians, and written as the
// OpenGL transformation that turns the scene about that centre.

class clsMoveWithMouseProperties {
public:
  // The angle in degrees.
  double AngleOfRotation_Degrees() const;
  // The view needs nothing beyond the rotation itself.
  void getParametersNeededToUpdateView() const {}
  // When enabled, multiplies the current OpenGL matrix by the rotation about the centre:
  // move the centre to the origin's place, turn about the axis, move it back.
  void spitOutOpenGLForRotation(bool bEnabled) const;

  double angleofRotation_Radians() const { return mAngleRadians; }
  void setAngleofRotation_Radians(double value) { mAngleRadians = value; }

  void setVectorForAxisOfRotation(double x, double y, double z) {
    mAxisX = x;
    mAxisY = y;
    mAxisZ = z;
  }
  double getVectorForAxisOfRotation_X() const { return mAxisX; }
  void setVectorForAxisOfRotation_X(double value) { mAxisX = value; }
  double getVectorForAxisOfRotation_Y() const { return mAxisY; }
  void setVectorForAxisOfRotation_Y(double value) { mAxisY = value; }
  double getVectorForAxisOfRotation_Z() const { return mAxisZ; }
  void setVectorForAxisOfRotation_Z(double value) { mAxisZ = value; }

  void setCenterPoint(double x, double y, double z) {
    mCenterX = x;
    mCenterY = y;
    mCenterZ = z;
  }
  double getCenterPoint_X() const { return mCenterX; }
  void setCenterPoint_X(double value) { mCenterX = value; }
  double getCenterPoint_Y() const { return mCenterY; }
  void setCenterPoint_Y(double value) { mCenterY = value; }
  double getCenterPoint_Z() const { return mCenterZ; }
  void setCenterPoint_Z(double value) { mCenterZ = value; }

private:
  double mCenterX = 0, mCenterY = 0, mCenterZ = 0;
  double mAxisX = 0, mAxisY = 0, mAxisZ = 0;
  double mAngleRadians = 0;
};
