#pragma once
// One record (feature) of a shape file: its type, box, parts and points. The arrays hold
// one element more than they use (an array made for n items has indices 0 to n) and an
// index is in use while it is below that upper bound.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "main/core/clsPoint.h"

class clsRecord {
public:
  clsRecord();
  // A deep copy of the other record.
  void SetClass(const clsRecord &other);
  // A new point array (0 to n) with a new point at 0 to n - 1.
  void RedimPointArray(long n);
  // A new part array (0 to n) of zeros.
  void RedimPartArray(long n);

  // Z and M values: -1e20 past the end; setting past the end grows the array.
  double ZArray(long index) const { return ReadMeasure(mZ, index); }
  void setZArray(long index, double value) { Store(mZ, index, value); }
  double MArray(long index) const { return ReadMeasure(mM, index); }
  void setMArray(long index, double value) { Store(mM, index, value); }
  // Part starts and part types: reading past the end raises overflow (6).
  std::int32_t PartTypes(long index) const { return ReadPart(mPartTypes, index); }
  void setPartTypes(long index, std::int32_t value) { Store(mPartTypes, index, value); }
  std::int32_t Parts(long index) const { return ReadPart(mParts, index); }
  void setParts(long index, std::int32_t value) { Store(mParts, index, value); }
  // Box: 0 X min, 1 Y min, 2 X max, 3 Y max; -1e20 past index 7, where setting is ignored.
  double Bounds(long index) const;
  void setBounds(long index, double value);
  // The stored point, or a new point (0, 0) that is not stored when the index is past the end.
  std::shared_ptr<clsPoint> Points(long index) const;
  // Copies X and Y of the given point into the stored one, growing the array past the end.
  void setPoints(long index, const clsPoint &point);
  std::int32_t PointNum() const { return mvarPointNum; }
  void setPointNum(std::int32_t value) { mvarPointNum = value; }
  std::int32_t PartNum() const { return mvarPartNum; }
  void setPartNum(std::int32_t value) { mvarPartNum = value; }
  std::int32_t ShapeType() const { return mvarShapeType; }
  void setShapeType(std::int32_t value) { mvarShapeType = value; }

private:
  template <typename T> static void Store(std::vector<T> &values, long index, T value);
  static double ReadMeasure(const std::vector<double> &values, long index);
  static std::int32_t ReadPart(const std::vector<std::int32_t> &values, long index);

  std::int32_t mvarShapeType = 0;
  std::array<double, 8> mBounds{};
  std::int32_t mvarPointNum = 0;
  std::int32_t mvarPartNum = 0;
  std::vector<std::shared_ptr<clsPoint>> mPoints;
  std::vector<std::int32_t> mParts;
  std::vector<std::int32_t> mPartTypes;
  std::vector<double> mZ;
  std::vector<double> mM;
};
