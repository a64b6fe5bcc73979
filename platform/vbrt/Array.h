#pragma once
// The runtime's dynamic arrays: declared without bounds they are unallocated, and asking
// for a bound or an element then raises 9, as does an index outside the bounds. ReDim
// allocates afresh, ReDimPreserve keeps the elements (only the last dimension of a
// two-dimensional array may change), and At() grows a one-dimensional array on demand
// for lists that are written by index.
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <vector>

namespace vbrt {

template <class T> class Array {
public:
  Array() = default;
  Array(long lower, long upper) { ReDim(lower, upper); }

  bool IsAllocated() const { return mAllocated; }
  long LBound() const {
    RequireAllocated();
    return mLower;
  }
  long UBound() const {
    RequireAllocated();
    return mLower + static_cast<long>(mItems.size()) - 1;
  }
  // Number of elements; 0 when unallocated.
  long Count() const { return static_cast<long>(mItems.size()); }

  void ReDim(long upper) { ReDim(0, upper); }
  void ReDim(long lower, long upper) {
    if (upper < lower)
      Raise(9);
    mItems.assign(static_cast<size_t>(upper - lower + 1), T{});
    mLower = lower;
    mAllocated = true;
  }
  void ReDimPreserve(long upper) {
    if (!mAllocated) {
      ReDim(0, upper);
      return;
    }
    if (upper < mLower)
      Raise(9);
    mItems.resize(static_cast<size_t>(upper - mLower + 1));
  }
  void Erase() {
    mItems.clear();
    mItems.shrink_to_fit();
    mAllocated = false;
    mLower = 0;
  }

  T &operator()(long index) { return mItems[Offset(index)]; }
  const T &operator()(long index) const { return mItems[Offset(index)]; }

  // The element at `index`, growing the array (from lower bound 0 when unallocated) so
  // that it exists; an index below the lower bound raises 9.
  T &At(long index) {
    if (!mAllocated || index > UBound()) {
      if (mAllocated && mItems.capacity() <= static_cast<size_t>(index - mLower))
        mItems.reserve(static_cast<size_t>(index - mLower + 1) * 2);
      ReDimPreserve(index);
    }
    return (*this)(index);
  }

  auto begin() { return mItems.begin(); }
  auto end() { return mItems.end(); }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

private:
  void RequireAllocated() const {
    if (!mAllocated)
      Raise(9);
  }
  size_t Offset(long index) const {
    RequireAllocated();
    if (index < mLower || index - mLower >= static_cast<long>(mItems.size()))
      Raise(9);
    return static_cast<size_t>(index - mLower);
  }

  std::vector<T> mItems;
  long mLower = 0;
  bool mAllocated = false;
};

template <class T> class Array2 {
public:
  Array2() = default;
  Array2(long lower1, long upper1, long lower2, long upper2) { ReDim(lower1, upper1, lower2, upper2); }

  bool IsAllocated() const { return mAllocated; }
  // dimension is 1 or 2; any other dimension raises 9.
  long LBound(int dimension = 1) const {
    RequireAllocated(dimension);
    return dimension == 1 ? mLower1 : mLower2;
  }
  long UBound(int dimension = 1) const {
    RequireAllocated(dimension);
    return dimension == 1 ? mLower1 + mCount1 - 1 : mLower2 + mCount2 - 1;
  }

  void ReDim(long upper1, long upper2) { ReDim(0, upper1, 0, upper2); }
  void ReDim(long lower1, long upper1, long lower2, long upper2) {
    if (upper1 < lower1 || upper2 < lower2)
      Raise(9);
    mLower1 = lower1;
    mLower2 = lower2;
    mCount1 = upper1 - lower1 + 1;
    mCount2 = upper2 - lower2 + 1;
    mItems.assign(static_cast<size_t>(mCount1) * static_cast<size_t>(mCount2), T{});
    mAllocated = true;
  }
  // Changes the upper bound of the last dimension, keeping every element.
  void ReDimPreserve(long upper2) {
    if (!mAllocated || upper2 < mLower2)
      Raise(9);
    long newCount2 = upper2 - mLower2 + 1;
    std::vector<T> items(static_cast<size_t>(mCount1) * static_cast<size_t>(newCount2));
    long keep = std::min(mCount2, newCount2);
    for (long j = 0; j < keep; ++j)
      for (long i = 0; i < mCount1; ++i)
        items[static_cast<size_t>(j * mCount1 + i)] = std::move(mItems[static_cast<size_t>(j * mCount1 + i)]);
    mItems = std::move(items);
    mCount2 = newCount2;
  }
  void Erase() {
    mItems.clear();
    mAllocated = false;
    mCount1 = mCount2 = 0;
  }

  T &operator()(long i, long j) { return mItems[Offset(i, j)]; }
  const T &operator()(long i, long j) const { return mItems[Offset(i, j)]; }

private:
  void RequireAllocated(int dimension) const {
    if (!mAllocated || dimension < 1 || dimension > 2)
      Raise(9);
  }
  // Column-major, like the runtime, so that preserving the last dimension is a copy of
  // whole columns.
  size_t Offset(long i, long j) const {
    RequireAllocated(1);
    if (i < mLower1 || i - mLower1 >= mCount1 || j < mLower2 || j - mLower2 >= mCount2)
      Raise(9);
    return static_cast<size_t>((j - mLower2) * mCount1 + (i - mLower1));
  }

  std::vector<T> mItems;
  long mLower1 = 0, mLower2 = 0, mCount1 = 0, mCount2 = 0;
  bool mAllocated = false;
};

} // namespace vbrt
