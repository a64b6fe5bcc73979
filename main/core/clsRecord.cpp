/*
 * Holds a shape record's bounds, points, measures and parts in arrays that grow on writing. Each
 * array keeps one spare element at its end, so an index is in use only below size minus one; InUse
 * tests this, and code that sizes an array must add the extra element. Reads outside that range
 * differ by kind: measures and bounds give -1e20, points a fresh point, and parts raise an error.
 * SetClass copies another record by value.
 */
#include "main/core/clsRecord.h"

#include "platform/vbrt/RtError.h"

namespace {

constexpr double kMissing = -1e20;
constexpr int kOverflow = 6;

// An index in use: below the array's upper bound (its size minus one).
template <typename T> bool InUse(const std::vector<T> &values, long index) {
  return index >= 0 && index + 1 < static_cast<long>(values.size());
}

// Type 31 is in both lists, so SetClass copies both Z and M for it.
bool CarriesZ(std::int32_t type) { return type == 11 || type == 13 || type == 15 || type == 18 || type == 31; }
bool CarriesM(std::int32_t type) { return type == 21 || type == 23 || type == 25 || type == 28 || type == 31; }

} // namespace

clsRecord::clsRecord()
    : mPoints{std::make_shared<clsPoint>(), nullptr}, mParts(2, 0), mPartTypes(2, 0), mZ(2, 0.0), mM(2, 0.0) {}

template <typename T> void clsRecord::Store(std::vector<T> &values, long index, T value) {
  if (index < 0)
    vbrt::Raise(9);
  // Two more than the index leaves room for the spare: writing index 5 resizes to 7, and 5 + 1 < 7
  // puts it in use. Existing values are kept.
  if (!InUse(values, index))
    values.resize(static_cast<size_t>(index) + 2, T{});
  values[static_cast<size_t>(index)] = value;
}

// The template's body is in this source file, so the element types used elsewhere are instantiated
// here for the linker.
template void clsRecord::Store<double>(std::vector<double> &, long, double);
template void clsRecord::Store<std::int32_t>(std::vector<std::int32_t> &, long, std::int32_t);

double clsRecord::ReadMeasure(const std::vector<double> &values, long index) {
  return InUse(values, index) ? values[static_cast<size_t>(index)] : kMissing;
}

std::int32_t clsRecord::ReadPart(const std::vector<std::int32_t> &values, long index) {
  if (!InUse(values, index))
    vbrt::Raise(kOverflow);
  return values[static_cast<size_t>(index)];
}

double clsRecord::Bounds(long index) const {
  return index >= 0 && index < 8 ? mBounds[static_cast<size_t>(index)] : kMissing;
}

void clsRecord::setBounds(long index, double value) {
  if (index >= 0 && index < 8)
    mBounds[static_cast<size_t>(index)] = value;
}

// A held point is returned shared, so changes through the pointer alter the record. The substitute
// for an absent one is not stored, and changes to it are lost.
std::shared_ptr<clsPoint> clsRecord::Points(long index) const {
  if (InUse(mPoints, index) && mPoints[static_cast<size_t>(index)])
    return mPoints[static_cast<size_t>(index)];
  return std::make_shared<clsPoint>();
}

void clsRecord::setPoints(long index, const clsPoint &point) {
  if (index < 0)
    vbrt::Raise(9);
  if (!InUse(mPoints, index))
    mPoints.resize(static_cast<size_t>(index) + 2);
  auto &stored = mPoints[static_cast<size_t>(index)];
  if (!stored)
    stored = std::make_shared<clsPoint>();
  // Coordinates are copied into the existing object, so pointers handed out earlier by Points see
  // the new values.
  stored->SetClass(point);
}

void clsRecord::RedimPointArray(long n) {
  if (n < 0)
    vbrt::Raise(9);
  // Old points are dropped, not kept. Each index then gets its own object, and the spare stays
  // null.
  mPoints.assign(static_cast<size_t>(n) + 1, nullptr);
  for (long i = 0; i < n; ++i)
    mPoints[static_cast<size_t>(i)] = std::make_shared<clsPoint>();
}

void clsRecord::RedimPartArray(long n) {
  if (n < 0)
    vbrt::Raise(9);
  mParts.assign(static_cast<size_t>(n) + 1, 0);
}

// The source must be a different record, because the point array is rebuilt before the source's
// points are read. A negative count is copied as it is but sizes the arrays as 0.
void clsRecord::SetClass(const clsRecord &other) {
  mvarShapeType = other.mvarShapeType;
  mBounds = other.mBounds;
  mvarPointNum = other.mvarPointNum;
  const long points = other.mvarPointNum > 0 ? other.mvarPointNum : 0;
  RedimPointArray(points);
  for (long i = 0; i < points; ++i)
    mPoints[static_cast<size_t>(i)]->SetClass(*other.Points(i));
  // For a type without Z this record's old Z values stay; M below works the same way.
  if (CarriesZ(mvarShapeType)) {
    mZ.assign(static_cast<size_t>(points) + 1, 0.0);
    for (long i = 0; i < points; ++i)
      mZ[static_cast<size_t>(i)] = other.ZArray(i);
  }
  if (CarriesM(mvarShapeType)) {
    mM.assign(static_cast<size_t>(points) + 1, 0.0);
    for (long i = 0; i < points; ++i)
      mM[static_cast<size_t>(i)] = other.MArray(i);
  }
  mvarPartNum = other.mvarPartNum;
  const long parts = other.mvarPartNum > 0 ? other.mvarPartNum : 0;
  mParts.assign(static_cast<size_t>(parts) + 1, 0);
  mPartTypes.assign(static_cast<size_t>(parts) + 1, 0);
  for (long k = 0; k < parts; ++k) {
    // Tests the range itself instead of calling ReadPart, so a part count larger than the source's
    // array yields 0 rather than error 6.
    mParts[static_cast<size_t>(k)] = InUse(other.mParts, k) ? other.mParts[static_cast<size_t>(k)] : 0;
    mPartTypes[static_cast<size_t>(k)] = InUse(other.mPartTypes, k) ? other.mPartTypes[static_cast<size_t>(k)] : 0;
  }
}
