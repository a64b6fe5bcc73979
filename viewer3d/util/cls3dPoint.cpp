/*
 * Holds a point as three coordinate objects and keeps rho, phi and theta derived from them. The
 * point listens to each coordinate, so a changed value runs updateSpherical, whoever wrote it.
 * Writing a spherical value goes the other way: updateCartesian sets the coordinates, and their
 * announcements derive the spherical side again. The listeners capture this, so each point must
 * install its own and remove them before it dies or lets go of a coordinate.
 */
#include "viewer3d/util/cls3dPoint.h"

#include <algorithm>
#include <cmath>

#include "viewer3d/util/modGeometryCalculations.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {
const double kPi = 4.0 * std::atan(1.0);
const double kDegrees = 180.0 / kPi;
} // namespace

// New coordinates start at 0 and so do the spherical fields, so the two sides already agree
// without an update.
cls3dPoint::cls3dPoint() {
  install(mX, mListenerX, std::make_shared<CValueandDiff>());
  install(mY, mListenerY, std::make_shared<CValueandDiff>());
  install(mZ, mListenerZ, std::make_shared<CValueandDiff>());
}

cls3dPoint::cls3dPoint(double x, double y, double z) : cls3dPoint() {
  SendValues(x, y, z);
}

// Sharing the other point's coordinates would let a write to one point move both. install does not
// compute anything, so the spherical side is derived once all three are in place.
cls3dPoint::cls3dPoint(const cls3dPoint &other) {
  install(mX, mListenerX, other.mX->Clone());
  install(mY, mListenerY, other.mY->Clone());
  install(mZ, mListenerZ, other.mZ->Clone());
  updateSpherical();
}

// The coordinate objects are replaced, not written to, so a reference taken earlier from X(), Y()
// or Z() no longer refers to this point's coordinate.
cls3dPoint &cls3dPoint::operator=(const cls3dPoint &other) {
  if (this != &other) {
    setX(other.mX->Clone());
    setY(other.mY->Clone());
    setZ(other.mZ->Clone());
  }
  return *this;
}

// A coordinate handed in through setX, setY or setZ may outlive the point; a listener left on it
// would call into a destroyed object.
cls3dPoint::~cls3dPoint() {
  release();
}

// The value must not be null. The old listener goes first because its number only means something
// to the old object; the slot is empty only during construction.
void cls3dPoint::install(std::shared_ptr<CValueandDiff> &slot, int &listener,
                         std::shared_ptr<CValueandDiff> value) {
  if (slot)
    slot->removeListener(listener);
  slot = std::move(value);
  listener = slot->addListener([this](CValueandDiff &) { updateSpherical(); });
}

void cls3dPoint::release() {
  mX->removeListener(mListenerX);
  mY->removeListener(mListenerY);
  mZ->removeListener(mListenerZ);
}

void cls3dPoint::setX(std::shared_ptr<CValueandDiff> x) {
  install(mX, mListenerX, std::move(x));
  updateSpherical();
}
void cls3dPoint::setY(std::shared_ptr<CValueandDiff> y) {
  install(mY, mListenerY, std::move(y));
  updateSpherical();
}
void cls3dPoint::setZ(std::shared_ptr<CValueandDiff> z) {
  install(mZ, mListenerZ, std::move(z));
  updateSpherical();
}

void cls3dPoint::updateSpherical() {
  mTheta = modGeometryCalculations::PolarAngle(x(), y());
  const double s = x() * x() + y() * y() + z() * z();
  if (s != 0.0) {
    mRho = std::sqrt(s);
    // Rounding can push the ratio just past 1 or -1, outside the range of the arc cosine. For (0,
    // 3, 4), rho is 5 and phi is the arc cosine of 0.8, about 36.9 degrees.
    mPhi = modGeometryCalculations::ArcCos(std::clamp(z() / mRho, -1.0, 1.0));
  } else {
    // The origin has no direction, so phi is set to 0 rather than dividing by a zero rho.
    mRho = 0.0;
    mPhi = 0.0;
  }
}

void cls3dPoint::updateCartesian() {
  // Each assignment below recomputes the spherical side from the values so far; the
  // written spherical values are what the three coordinates are taken from.
  const double rho = mRho, phi = mPhi, theta = mTheta;
  mX->setValue(rho * std::sin(phi) * std::cos(theta));
  mY->setValue(rho * std::sin(phi) * std::sin(theta));
  mZ->setValue(rho * std::cos(phi));
}

double cls3dPoint::DistancetoPoint_SendCoordinates(double px, double py, double pz) const {
  const double s = (x() - px) * (x() - px) + (y() - py) * (y() - py) + (z() - pz) * (z() - pz);
  // A NaN sum fails the test as well, so the distance is then 0.
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

double cls3dPoint::DistancetoPoint(const cls3dPoint &other) const {
  return DistancetoPoint_SendCoordinates(other.x(), other.y(), other.z());
}

cls3dPoint &cls3dPoint::SendValues(double newX, double newY, double newZ) {
  // Each changed coordinate is announced at once, so a listener on X can see the new x with the
  // old y and z. The closing update covers the case where no value differed.
  mX->setValue(newX);
  mY->setValue(newY);
  mZ->setValue(newZ);
  updateSpherical();
  return *this;
}

void cls3dPoint::setTheta(double radians) {
  mTheta = radians;
  updateCartesian();
}
void cls3dPoint::setPhi(double radians) {
  mPhi = radians;
  updateCartesian();
}
// A negative rho turns into the opposite direction: -2 with phi 0 gives z = -2, which reads back
// as rho 2 and phi 180 degrees. Setting rho to 0 moves the point to the origin and loses phi, so a
// later rho of 5 lies on the z axis.
void cls3dPoint::setRho(double rho) {
  mRho = rho;
  updateCartesian();
}

double cls3dPoint::Theta_Degrees() const {
  return mTheta * kDegrees;
}
double cls3dPoint::phi_Degrees() const {
  return mPhi * kDegrees;
}

std::string cls3dPoint::strWriteOut_Spherical_Degrees() const {
  return "(" + modUtilities::FormatNumber(mRho, "0.00E+0") + ", " +
         modUtilities::FormatNumber(phi_Degrees(), "0.0") + ", " +
         modUtilities::FormatNumber(Theta_Degrees(), "0.0") + ")";
}

std::string cls3dPoint::strWriteOut() const {
  return "(" + modUtilities::FormatNumber(x(), "0.00E+0") + ", " +
         modUtilities::FormatNumber(y(), "0.00E+0") + ", " + modUtilities::FormatNumber(z(), "0.00E+0") + ")";
}

cls3dPoint cls3dPoint::AddPointValues(const cls3dPoint &o) const {
  return cls3dPoint(x() + o.x(), y() + o.y(), z() + o.z());
}
cls3dPoint cls3dPoint::SubtractPointValues(const cls3dPoint &o) const {
  return cls3dPoint(x() - o.x(), y() - o.y(), z() - o.z());
}
// The other point becomes the origin: (5, 5, 5) relative to (2, 3, 4) is (3, 2, 1).
cls3dPoint cls3dPoint::TranslateRelativeTo(const cls3dPoint &o) const {
  return SubtractPointValues(o);
}
cls3dPoint cls3dPoint::TranslatedPoint(double dx, double dy, double dz) const {
  return cls3dPoint(x() + dx, y() + dy, z() + dz);
}
cls3dPoint cls3dPoint::ScaledPoint(double factor) const {
  return cls3dPoint(x() * factor, y() * factor, z() * factor);
}
double cls3dPoint::Norm() const {
  return DistancetoPoint_SendCoordinates(0.0, 0.0, 0.0);
}

} // namespace oxel
