/*
 * Drops samples that repeat an earlier one, by sorting sample numbers along x and comparing each
 * sample only with those close behind it in that order. The unmarked samples are copied in their
 * original order, or the given set is passed on when nothing is marked. The last input and its
 * result are remembered under a mutex.
 */
#include "platform/gislib/CoincidentSamples.h"

#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

namespace gislib {

namespace {

std::mutex cacheMutex;
// Holding the input keeps it alive, so no new set can take its address and be mistaken for it in
// the pointer comparison.
std::shared_ptr<const SampleSet> cachedInput, cachedOutput;

std::string Place(const SampleSet &s, std::size_t i) {
  std::string out = "(";
  AppendNumber(out, s.x[i]);
  out += ", ";
  AppendNumber(out, s.y[i]);
  out += ", ";
  AppendNumber(out, s.z[i]);
  return out + ")";
}

[[noreturn]] void RefuseContradiction(const SampleSet &s, std::size_t a, std::size_t b) {
  std::string values;
  AppendNumber(values, s.v[a]);
  values += " and ";
  AppendNumber(values, s.v[b]);
  throw InputError("two samples lie at one place " + Place(s, a) + " with different values (" + values +
                   "): resolve the duplicates before kriging");
}

// Marks every sample that repeats an earlier one (same place within `tol2`, same
// value); refuses a repeat with another value.
std::vector<char> FindRepeats(const SampleSet &s, double tol2) {
  std::vector<std::size_t> order(s.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return s.x[a] != s.x[b] ? s.x[a] < s.x[b] : a < b; });
  const double tol = std::sqrt(tol2);
  std::vector<char> repeat(s.size(), 0);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t a = order[i];
    if (repeat[a])
      continue;
    // The order is by x, so the first sample more than `tol` away along x ends the scan: none
    // after it can lie within the distance either.
    for (std::size_t j = i + 1; j < order.size() && s.x[order[j]] - s.x[a] <= tol; ++j) {
      const std::size_t b = order[j];
      const double dx = s.x[a] - s.x[b], dy = s.y[a] - s.y[b], dz = s.z[a] - s.z[b];
      if (dx * dx + dy * dy + dz * dz > tol2)
        continue;
      if (s.v[a] != s.v[b])
        RefuseContradiction(s, std::min(a, b), std::max(a, b));
      // The higher number is marked, whichever comes first along x: for a = 7 and b = 3, sample 7
      // goes and 3 stays.
      repeat[std::max(a, b)] = 1;
    }
  }
  return repeat;
}

std::shared_ptr<const SampleSet> Merge(const std::shared_ptr<const SampleSet> &samples) {
  const SampleSet &s = *samples;
  const std::vector<char> repeat = FindRepeats(s, CoincidenceTolerance2(s));
  if (std::find(repeat.begin(), repeat.end(), 1) == repeat.end())
    return samples;
  auto merged = std::make_shared<SampleSet>();
  merged->linesRead = s.linesRead;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (repeat[i])
      continue;
    merged->x.push_back(s.x[i]);
    merged->y.push_back(s.y[i]);
    merged->z.push_back(s.z[i]);
    merged->v.push_back(s.v[i]);
  }
  return merged;
}

} // namespace

std::shared_ptr<const SampleSet> WithoutCoincidentSamples(std::shared_ptr<const SampleSet> samples) {
  {
    std::lock_guard lock(cacheMutex);
    if (samples == cachedInput)
      return cachedOutput;
  }
  // Merging runs without the lock, so other threads are not held up; two of them may merge the
  // same set at once, and the later one's result stays remembered. When Merge throws, the
  // remembered pair is unchanged.
  auto result = Merge(samples);
  std::lock_guard lock(cacheMutex);
  cachedInput = samples;
  cachedOutput = result;
  return result;
}

} // namespace gislib
