#pragma once
// An array handed over the viewer's public interface as the host's runtime hands it: any
// number of dimensions, each with its own lower and upper bound, so that the checks on
// dimensions and bounds the viewer makes on the host's arrays keep their meaning. The
// elements are stored flat, first dimension fastest.
#include <utility>
#include <vector>

namespace oxel {

template <class T> class VariantArrayOf;
using VariantArray = VariantArrayOf<double>;

template <class T> class VariantArrayOf {
public:
  VariantArrayOf() = default; // dimensioned never: no storage
  // One dimension from lower to upper.
  VariantArrayOf(long lower, long upper)
      : VariantArrayOf(std::vector<std::pair<long, long>>{{lower, upper}}) {}
  explicit VariantArrayOf(std::vector<std::pair<long, long>> bounds) : mBounds(std::move(bounds)) {
    size_t count = mBounds.empty() ? 0 : 1;
    for (const auto &[lower, upper] : mBounds)
      count *= upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0;
    mItems.assign(count, T{});
  }

  bool HasStorage() const { return !mBounds.empty(); }
  short Dimensions() const { return static_cast<short>(mBounds.size()); }
  // Dimension numbers from 1, as the runtime numbers them.
  long LBound(int dimension = 1) const { return mBounds.at(static_cast<size_t>(dimension - 1)).first; }
  long UBound(int dimension = 1) const { return mBounds.at(static_cast<size_t>(dimension - 1)).second; }

  // One-dimensional element access by the array's own index.
  // The vector's own reference types, so that an array of flags (a packed vector) hands out
  // its proxy or its value rather than a reference to a temporary.
  typename std::vector<T>::reference operator()(long index) {
    return mItems.at(static_cast<size_t>(index - LBound()));
  }
  typename std::vector<T>::const_reference operator()(long index) const {
    return mItems.at(static_cast<size_t>(index - LBound()));
  }
  const std::vector<T> &Items() const { return mItems; }
  std::vector<T> &Items() { return mItems; }

private:
  std::vector<std::pair<long, long>> mBounds;
  std::vector<T> mItems;
};

} // namespace oxel
