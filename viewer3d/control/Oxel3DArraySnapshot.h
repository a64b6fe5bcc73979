#pragma once
// The blocks of a host array as the grid takes them: elements 1..n of the host's array
// (element 0 is unused), shared. The grid reuses its built faces while it is handed the
// same snapshot, so an answer whose content did not change gives the snapshot of the last
// answer back instead of a new copy; changed content always gives a new one.
#include <memory>
#include <vector>

namespace oxel {

template <class T> class Oxel3DArraySnapshot {
public:
  std::shared_ptr<const std::vector<T>> take(const std::vector<T> &hostArray) {
    const auto first = hostArray.empty() ? hostArray.end() : hostArray.begin() + 1;
    if (!mLast || !std::equal(first, hostArray.end(), mLast->begin(), mLast->end()))
      mLast = std::make_shared<const std::vector<T>>(first, hostArray.end());
    return mLast;
  }
  void clear() { mLast.reset(); }
  // The blocks of the last answer (block 1 at index 0); none since the last clear.
  const std::shared_ptr<const std::vector<T>> &last() const { return mLast; }

private:
  std::shared_ptr<const std::vector<T>> mLast;
};

} // namespace oxel
