#pragma once
// One nested structure of a cutoff's variogram model: the model type, its contribution
// (partial sill), its ranges and its orientation. A numeric member equal to the missing
// value of the last reset counts as not set; a StructureID equal to it marks a structure
// that is not used.
#include <string>

class clsCorrelationStructure {
public:
  // 1 Spherical, 2 Exponential, 3 Gaussian.
  double StructureID = 0;
  double Contribution = 0, MajorRange = 0, MinorRange = 0, HorizontalAngle = 0;
  double VerticalAngle = 0, RotationAboutMajorAxis = 0, ZRange = 0;
  // The model has a vertical part: the vertical range and angle are then required.
  bool ThreeDimensionalModel = false;

  // Minor over major range; 1 when either range is 0.
  double Anisotropy() const;
  // Vertical over major range; -999 unless the major range is positive.
  double ZAnisotropy() const;
  // "Spherical", "Exponential" or "Gaussian" for the rounded StructureID, else empty.
  std::string StructureName() const;
  // Ranges, horizontal angle and contribution given, and in 3D the vertical range and angle.
  bool IsComplete() const;
  // Every value the missing value, StructureID 0 and the model two-dimensional.
  void ReSetClass(double missingValue);
  // Copies every member of the source (the anisotropies as computed); the missing value stays.
  void SetClass(const clsCorrelationStructure &source);
  double MissingValue() const { return mMissing; }

private:
  // Copies kept by SetClass; the getters compute their values afresh.
  double mAnisotropy = 0, mZAnisotropy = 0;
  double mMissing = 0;
};
