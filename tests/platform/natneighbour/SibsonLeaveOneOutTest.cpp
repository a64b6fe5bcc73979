// Leave-one-out natural neighbour against its definition: for every sample, a
// SibsonInterpolator built from the other samples alone, on scattered samples with points
// on the hull's edges, lattice points (four on a circle) and samples sharing a location.
#include "platform/natneighbour/SibsonLeaveOneOut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

using natneighbour::Sample;
using natneighbour::SibsonInterpolator;
using natneighbour::SibsonLeaveOneOut;

namespace {

std::vector<Sample> MixedSamples(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(0, 100), value(-5, 20);
  std::vector<Sample> s;
  for (int i = 0; i < 250; ++i)
    s.push_back({place(random), place(random), value(random)});
  for (int i = 0; i <= 10; ++i) { // the west and south edges of the hull, collinear
    s.push_back({-10, 10.0 * i, value(random)});
    s.push_back({10.0 * i, -10, value(random)});
  }
  for (int gx = 0; gx < 4; ++gx) // a small lattice: cocircular quadruples
    for (int gy = 0; gy < 4; ++gy)
      s.push_back({40 + 2.0 * gx, 40 + 2.0 * gy, value(random)});
  for (int i = 0; i < 12; ++i) { // pairs and triples at one location, some on the hull
    const Sample at = s[static_cast<std::size_t>(i * 19 % 260)];
    s.push_back({at.x, at.y, value(random)});
    if (i % 4 == 0)
      s.push_back({at.x, at.y, value(random)});
  }
  return s;
}

std::vector<Sample> Without(const std::vector<Sample> &s, std::size_t k) {
  std::vector<Sample> rest = s;
  rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
  return rest;
}

struct Estimate {
  bool found = false;
  double value = 0;
};

Estimate FromTheOthers(const std::vector<Sample> &s, std::size_t k, double x, double y) {
  const SibsonInterpolator others(Without(s, k));
  SibsonInterpolator::Cursor cursor;
  Estimate e;
  e.found = others.Interpolate(x, y, cursor, e.value);
  return e;
}

void ExpectSame(const Estimate &got, const Estimate &want, const std::string &where) {
  ASSERT_EQ(got.found, want.found) << where;
  if (want.found) {
    EXPECT_NEAR(got.value, want.value, 1e-11 * (1 + std::fabs(want.value))) << where;
  }
}

TEST(SibsonLeaveOneOutTest, EachSampleIsEstimatedAsFromTheOtherSamplesAlone) {
  const std::vector<Sample> s = MixedSamples(5);
  const SibsonLeaveOneOut loo(s);
  SibsonLeaveOneOut::Worker worker;
  int found = 0, missing = 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    Estimate got;
    got.found = loo.Interpolate(static_cast<int>(k), s[k].x, s[k].y, worker, got.value);
    ExpectSame(got, FromTheOthers(s, k, s[k].x, s[k].y), "sample " + std::to_string(k));
    (got.found ? found : missing) += 1;
  }
  // Both kinds occur: the hull's corners have no value once left out.
  EXPECT_GT(found, 250);
  EXPECT_GT(missing, 0);
}

TEST(SibsonLeaveOneOutTest, AQueryElsewhereAndAQueryWithNothingLeftOutAreAnsweredToo) {
  const std::vector<Sample> s = MixedSamples(9);
  const SibsonLeaveOneOut loo(s);
  SibsonLeaveOneOut::Worker worker;
  const SibsonInterpolator all(s);
  SibsonInterpolator::Cursor cursor;
  for (std::size_t k = 0; k < s.size(); k += 7) {
    const double x = s[k].x + 1.5, y = s[k].y - 0.75;
    Estimate got;
    got.found = loo.Interpolate(static_cast<int>(k), x, y, worker, got.value);
    ExpectSame(got, FromTheOthers(s, k, x, y), "near sample " + std::to_string(k));
    Estimate whole, want;
    whole.found = loo.Interpolate(-1, x, y, worker, whole.value);
    want.found = all.Interpolate(x, y, cursor, want.value);
    ExpectSame(whole, want, "all samples near " + std::to_string(k));
  }
}

TEST(SibsonLeaveOneOutTest, WorkersOnSeveralThreadsGiveTheSameAsOneWorker) {
  const std::vector<Sample> s = MixedSamples(13);
  const SibsonLeaveOneOut loo(s);
  std::vector<Estimate> alone(s.size()), shared(s.size());
  {
    SibsonLeaveOneOut::Worker worker;
    for (std::size_t k = 0; k < s.size(); ++k)
      alone[k].found = loo.Interpolate(static_cast<int>(k), s[k].x, s[k].y, worker, alone[k].value);
  }
  for (int round = 0; round < 2; ++round) { // the second round reuses the handed-back copies
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        SibsonLeaveOneOut::Worker worker;
        for (std::size_t k = t; k < s.size(); k += 4)
          shared[k].found = loo.Interpolate(static_cast<int>(k), s[k].x, s[k].y, worker, shared[k].value);
      });
    for (auto &thread : threads)
      thread.join();
    for (std::size_t k = 0; k < s.size(); ++k)
      ExpectSame(shared[k], alone[k], "round " + std::to_string(round) + ", sample " + std::to_string(k));
  }
}

TEST(SibsonLeaveOneOutTest, SamplesThatDoNotSpanAnAreaGiveNoValue) {
  const std::vector<Sample> line = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}};
  const std::vector<Sample> triangle = {{0, 0, 1}, {4, 0, 2}, {0, 4, 3}, {1, 1, 7}};
  SibsonLeaveOneOut::Worker lineWorker, triangleWorker;
  const SibsonLeaveOneOut onLine(line), inTriangle(triangle);
  double value = 0;
  EXPECT_FALSE(onLine.Interpolate(1, 1, 1, lineWorker, value));
  // Without the inner sample, (1, 1) lies in the triangle of the corners, whose three
  // natural neighbours take the barycentric weights 1/2, 1/4 and 1/4.
  ASSERT_TRUE(inTriangle.Interpolate(3, 1, 1, triangleWorker, value));
  EXPECT_NEAR(value, 0.5 * 1 + 0.25 * 2 + 0.25 * 3, 1e-12);
  // Without the corner (0, 4), that corner lies outside the hull of the others.
  EXPECT_FALSE(inTriangle.Interpolate(2, 0, 4, triangleWorker, value));
}

} // namespace
