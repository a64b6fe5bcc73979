#pragma once
#include "platform/natneighbour/SibsonInterpolator.h"

#include <memory>
#include <mutex>
#include <vector>

namespace natneighbour {

// Sibson's interpolation from all samples but one, as a SibsonInterpolator of the other
// samples gives it, for cross validation: the triangulation of all samples is built once,
// and each query takes the left-out sample's vertex out of a working copy (CGAL
// re-triangulates only its cavity), interpolates, and puts the vertex back. A sample that
// shares its location with others leaves the vertex in place with the mean of the others'
// values. Queries run on several threads at once, each through its own Worker.
class SibsonLeaveOneOut {
public:
  explicit SibsonLeaveOneOut(std::vector<Sample> samples);
  ~SibsonLeaveOneOut();
  SibsonLeaveOneOut(const SibsonLeaveOneOut &) = delete;
  SibsonLeaveOneOut &operator=(const SibsonLeaveOneOut &) = delete;

  struct Copy;

  // The working copy of the triangulation of one thread of queries: taken from the
  // interpolator's spare copies (made on first need) and handed back when the worker
  // ends. A worker must end before its interpolator.
  class Worker {
  public:
    Worker();
    ~Worker();
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

  private:
    friend class SibsonLeaveOneOut;
    const SibsonLeaveOneOut *mOwner = nullptr;
    std::unique_ptr<Copy> mCopy;
  };

  // The value at (x, y) from the samples other than the one at position `leftOut` (-1 for
  // none); false when there is none.
  bool Interpolate(int leftOut, double x, double y, Worker &worker, double &value) const;

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  mutable std::mutex mSpareMutex;
  mutable std::vector<std::unique_ptr<Copy>> mSpares;
};

} // namespace natneighbour
