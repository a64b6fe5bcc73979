#pragma once
// The viewer's point and vector: positions, directions, box corners and viewpoints. It
// keeps its cartesian coordinates and the spherical coordinates of the same position in
// step: a change to either side updates the other. Operations that produce a point give a
// new one carrying the coordinates only.
#include <memory>
#include <string>

#include "viewer3d/util/CValueandDiff.h"

namespace oxel {

class cls3dPoint {
public:
  cls3dPoint();
  cls3dPoint(double x, double y, double z);
  // A copy owns clones of the coordinates (values and steps).
  cls3dPoint(const cls3dPoint &other);
  cls3dPoint &operator=(const cls3dPoint &other);
  ~cls3dPoint();

  double DistancetoPoint_SendCoordinates(double x, double y, double z) const;
  double DistancetoPoint(const cls3dPoint &other) const;
  cls3dPoint Clone() const { return *this; }
  cls3dPoint &SendValues(double newX, double newY, double newZ);

  double Theta() const { return mTheta; }
  void setTheta(double radians);
  double Theta_Degrees() const;
  double phi() const { return mPhi; }
  void setPhi(double radians);
  double phi_Degrees() const;
  double rho() const { return mRho; }
  void setRho(double rho);

  // "(rho, phi, theta)" with rho as "0.00E+0" and the angles in degrees as "0.0".
  std::string strWriteOut_Spherical_Degrees() const;
  // "(x, y, z)", each as "0.00E+0".
  std::string strWriteOut() const;

  // The coordinate objects themselves: writing their Value moves the point.
  CValueandDiff &X() const { return *mX; }
  CValueandDiff &Y() const { return *mY; }
  CValueandDiff &Z() const { return *mZ; }
  void setX(std::shared_ptr<CValueandDiff> x);
  void setY(std::shared_ptr<CValueandDiff> y);
  void setZ(std::shared_ptr<CValueandDiff> z);
  double x() const { return mX->Value(); }
  double y() const { return mY->Value(); }
  double z() const { return mZ->Value(); }

  cls3dPoint AddPointValues(const cls3dPoint &other) const;
  cls3dPoint SubtractPointValues(const cls3dPoint &other) const;
  cls3dPoint TranslateRelativeTo(const cls3dPoint &other) const;
  cls3dPoint TranslatedPoint(double dx, double dy, double dz) const;
  cls3dPoint ScaledPoint(double factor) const;
  double Norm() const;

private:
  void install(std::shared_ptr<CValueandDiff> &slot, int &listener, std::shared_ptr<CValueandDiff> value);
  void release();
  void updateSpherical();
  void updateCartesian();

  std::shared_ptr<CValueandDiff> mX, mY, mZ;
  int mListenerX = 0, mListenerY = 0, mListenerZ = 0;
  double mRho = 0.0, mPhi = 0.0, mTheta = 0.0;
};

} // namespace oxel
