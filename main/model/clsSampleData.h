#pragma once
// The samples of one rose computation: eastings, northings, depths and values from index 1
// (index 0 unused). Setting the number of samples starts four fresh arrays of zeros; setting
// an item beyond an array's end enlarges that array.
#include <vector>

class clsSampleData {
public:
  double NumberOfSamples() const { return mCount; }
  void setNumberOfSamples(double count);
  double Easting(long i) const { return At(mEastings, i); }
  double Northing(long i) const { return At(mNorthings, i); }
  double Depth(long i) const { return At(mDepths, i); }
  double Value(long i) const { return At(mValues, i); }
  void setEasting(long i, double v) { Put(mEastings, i, v); }
  void setNorthing(long i, double v) { Put(mNorthings, i, v); }
  void setDepth(long i, double v) { Put(mDepths, i, v); }
  void setValue(long i, double v) { Put(mValues, i, v); }

private:
  // An index beyond the array raises error 9.
  static double At(const std::vector<double> &a, long i);
  static void Put(std::vector<double> &a, long i, double v);
  std::vector<double> mEastings{0.0}, mNorthings{0.0}, mDepths{0.0}, mValues{0.0};
  double mCount = 0;
};
