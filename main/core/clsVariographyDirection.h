#pragma once
// One experimental variogram direction of a cutoff (the major or the minor one): the lag and
// search-cone settings an experimental variogram is computed with, and the lags, variogram
// values and pair counts the last computation left. A numeric member equal to the missing
// value of the last reset counts as not set.
#include <string>
#include <vector>

class clsVariographyDirection {
public:
  std::string Caption;
  long LagNumber = 0;
  double LagLength = 0, LagTolerance = 0;
  double HorizontalAngle = 0, HorizontalAngleTolerance = 0, HorizontalBandwidth = 0;
  double ZAngle = 0, ZAngleTolerance = 0, ZBandwidth = 0;
  // The direction is in use for the next picture.
  bool Parameterized = false;
  bool UseOnlySelectedData = false;
  // Whether the vertical values count for IsParameterized.
  bool ThreeDimensional = false;

  // Every setting unset (the missing value; the lag number rounded), the caption empty, the
  // flags off but ThreeDimensional, and no computed lags.
  void ReSetClass(double missingValue);
  // Copies every member of the source, computed lags included; the missing value stays.
  void SetClass(const clsVariographyDirection &source);
  // Every horizontal setting given, and in 3D the vertical ones too.
  bool IsParameterized() const;
  double MissingValue() const { return mMissing; }
  // The vertical bandwidth under its older name.
  double ZAngleBandwidth() const { return ZBandwidth; }

  // Computed lags 1..NumOfLags. The arrays keep four spare elements above the highest lag
  // written; reading beyond their end raises error 9.
  long NumOfLags() const { return static_cast<long>(mLags.size()) - 5; }
  double Lags(long index) const;
  void setLags(long index, double value);
  double LagValues(long index) const;
  void setLagValues(long index, double value);
  long NumberOfPairs(long index) const;
  void setNumberOfPairs(long index, long value);
  void ReSetLagArray();
  void ReSetLagValueArray();
  void ReSetNumPairsArray();

private:
  std::vector<double> mLags = std::vector<double>(5, 0.0);
  std::vector<double> mLagValues = std::vector<double>(5, 0.0);
  std::vector<long> mNumberOfPairs = std::vector<long>(5, 0L);
  double mMissing = 0;
};
