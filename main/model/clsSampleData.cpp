#include "main/model/clsSampleData.h"

#include <cmath>

#include "platform/vbrt/RtError.h"

void clsSampleData::setNumberOfSamples(double count) {
  const double n = std::max(0.0, std::nearbyint(count));
  for (auto *a : {&mEastings, &mNorthings, &mDepths, &mValues})
    a->assign(static_cast<size_t>(n) + 1, 0.0);
  mCount = count;
}

double clsSampleData::At(const std::vector<double> &a, long i) {
  if (i < 0 || static_cast<size_t>(i) >= a.size())
    vbrt::Raise(9);
  return a[static_cast<size_t>(i)];
}

void clsSampleData::Put(std::vector<double> &a, long i, double v) {
  if (i < 0)
    return;
  if (static_cast<size_t>(i) >= a.size())
    a.resize(static_cast<size_t>(i) + 1, 0.0);
  a[static_cast<size_t>(i)] = v;
}
