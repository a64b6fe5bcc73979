/*
 * Computes the derived values of one variogram structure and handles its missing values.
 * ReSetClass chooses the value that means "not set", IsComplete compares with it, and SetClass
 * copies another structure without taking over that choice.
 */
#include "main/core/clsCorrelationStructure.h"

#include <cmath>

double clsCorrelationStructure::Anisotropy() const {
  // The test avoids a division by zero; otherwise ranges of 50 and 200 give 0.25.
  if (MinorRange == 0 || MajorRange == 0)
    return 1;
  return MinorRange / MajorRange;
}

double clsCorrelationStructure::ZAnisotropy() const {
  return MajorRange > 0 ? ZRange / MajorRange : -999;
}

std::string clsCorrelationStructure::StructureName() const {
  if (!std::isfinite(StructureID))
    return {};
  // An ID that is not whole is rounded first, so 2.2 reads as "Exponential".
  const double id = std::nearbyint(StructureID);
  if (id == 1)
    return "Spherical";
  if (id == 2)
    return "Exponential";
  if (id == 3)
    return "Gaussian";
  return {};
}

bool clsCorrelationStructure::IsComplete() const {
  // The comparison is exact, so a value counts as missing only if it equals mMissing to the last
  // bit of its value. RotationAboutMajorAxis is not required.
  for (double v : {MajorRange, MinorRange, HorizontalAngle, Contribution})
    if (v == mMissing)
      return false;
  return !ThreeDimensionalModel || (VerticalAngle != mMissing && ZRange != mMissing);
}

void clsCorrelationStructure::ReSetClass(double missingValue) {
  mAnisotropy = mZAnisotropy = missingValue;
  Contribution = HorizontalAngle = MajorRange = MinorRange = missingValue;
  RotationAboutMajorAxis = VerticalAngle = ZRange = missingValue;
  StructureID = 0;
  ThreeDimensionalModel = false;
  mMissing = missingValue;
}

void clsCorrelationStructure::SetClass(const clsCorrelationStructure &source) {
  // The assignment below overwrites mMissing too, so this structure's own value is saved first and
  // put back at the end.
  const double missing = mMissing;
  *this = source;
  mAnisotropy = source.Anisotropy();
  mZAnisotropy = source.ZAnisotropy();
  mMissing = missing;
}
