#pragma once
// The contents of a shape file as its translation gives them: shape type, version, the
// file's box with Z and M ranges, the records and the colour it is drawn in.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "main/core/clsRecord.h"

class clsShape {
public:
  clsShape();
  // A new record array (0 to n) with a new, empty record at 0 to n - 1.
  void DimRecArray(long n);
  // 0 X min, 1 Y min, 2 X max, 3 Y max, 4 Z min, 5 Z max, 6 M min, 7 M max; -1e20 past 7,
  // where setting is ignored.
  double Bounds(long index) const;
  void setBounds(long index, double value);
  double Xmin() const { return mBounds[0]; }
  double Ymin() const { return mBounds[1]; }
  double Xmax() const { return mBounds[2]; }
  double Ymax() const { return mBounds[3]; }
  double Zmin() const { return mBounds[4]; }
  double Zmax() const { return mBounds[5]; }
  double Mmin() const { return mBounds[6]; }
  double Mmax() const { return mBounds[7]; }
  // The stored record, or a new empty record that is not stored past the end.
  std::shared_ptr<clsRecord> Records(long index) const;
  // Makes the stored record a copy of the given one, growing the array past the end.
  void setRecords(long index, const clsRecord &record);
  std::int32_t Version() const { return mvarVersion; }
  void setVersion(std::int32_t value) { mvarVersion = value; }
  std::int32_t FileLength() const { return mvarFileLength; }
  void setFileLength(std::int32_t value) { mvarFileLength = value; }
  std::int32_t NumOfRecs() const { return mvarNumOfRecs; }
  void setNumOfRecs(std::int32_t value) { mvarNumOfRecs = value; }
  std::int32_t ShapeType() const { return mvarShapeType; }
  void setShapeType(std::int32_t value) { mvarShapeType = value; }
  // Red in the low byte, then green, then blue.
  long color() const { return mvarColor; }
  void setcolor(long value) { mvarColor = value; }

private:
  std::int32_t mvarShapeType = 0;
  std::int32_t mvarVersion = 0;
  std::int32_t mvarFileLength = 0;
  std::int32_t mvarNumOfRecs = 0;
  std::array<double, 8> mBounds{};
  std::vector<std::shared_ptr<clsRecord>> mRecords;
  long mvarColor = 0;
};
