// The leave-one-out functions against their definition: the array functions run on the
// samples with the left-out one removed, for searches with and without octants, a radius
// inside the data, anisotropy, depth and repeated samples.
#include "platform/gislib/LeaveOneOut.h"
#include "platform/gislib/WorkFiles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Generates seeded random samples, runs each leave-one-out function once over the whole set, and
// compares every result with the matching array function run on a copy that lacks one sample. Data
// holds parallel arrays in which one index means one sample, and the helpers keep the four arrays
// equally long. A table of search settings drives the two broad comparisons, and the smaller tests
// borrow its first two rows. Those smaller tests cover a point that leaves nothing out, a point
// with no neighbour left, and conflicting samples at one place.
struct Data {
  std::vector<double> x, y, z, v;
};

// Scattered samples; `repeats` of them copied to the end with their own place and value.
Data Scattered(int count, bool threeD, int repeats, unsigned seed) {
  // A fixed seed gives the same samples on every run, so a failing sample index can be reproduced.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> place(0, 100), depth(0, 10), value(0, 20);
  Data d;
  for (int i = 0; i < count; ++i) {
    d.x.push_back(place(random));
    d.y.push_back(place(random));
    // Depth is drawn only for threeD, so one seed gives different x, y and v sequences in the flat
    // and the deep case.
    d.z.push_back(threeD ? depth(random) : 0);
    d.v.push_back(value(random));
  }
  for (int i = 0; i < repeats; ++i) {
    // Steps of 7 spread the copies: 9 repeats of 120 samples copy 0, 7, 14 up to 56. The values
    // are copied too, because kriging throws on samples that share a place but differ in value.
    // Needs count above zero when repeats are asked for.
    const auto k = static_cast<std::size_t>(i * 7 % count);
    d.x.push_back(d.x[k]);
    d.y.push_back(d.y[k]);
    d.z.push_back(d.z[k]);
    d.v.push_back(d.v[k]);
  }
  return d;
}

Data Without(const Data &d, int leftOut) {
  Data kept;
  // The remaining samples keep their order, so equally distant ones still rank alike by index,
  // although each index after the left-out one drops by one.
  for (std::size_t i = 0; i < d.v.size(); ++i)
    if (static_cast<int>(i) != leftOut) {
      kept.x.push_back(d.x[i]);
      kept.y.push_back(d.y[i]);
      kept.z.push_back(d.z[i]);
      kept.v.push_back(d.v[i]);
    }
  return kept;
}

// Point i leaves out sample i.
std::vector<int> EachInTurn(std::size_t count) {
  std::vector<int> leftOut(count);
  for (std::size_t i = 0; i < count; ++i)
    leftOut[i] = static_cast<int>(i);
  return leftOut;
}

struct Case {
  const char *name;
  int ndmin, ndmax, noct;
  double radius, ang1, anis1, anis2;
  bool threeD;
  int repeats;
};

// Places span 0 to 100 in x and y, at most about 141 apart, so radius 1000 excludes nothing while
// 15 cuts most samples off. Later tests use rows 0 and 1 by index, so new rows belong at the end.
const Case kCases[] = {
    {"nearest 16, all in reach", 1, 16, 0, 1000, 0, 1, 1, false, 0},
    {"radius inside the data", 1, 12, 0, 15, 0, 1, 1, false, 0},
    {"two per octant", 1, 10, 2, 40, 0, 1, 1, false, 0},
    {"anisotropic and rotated", 3, 8, 0, 50, 30, 0.4, 1, false, 0},
    {"three-dimensional", 1, 16, 0, 60, 0, 1, 0.5, true, 0},
    {"repeated samples", 1, 6, 0, 1000, 0, 1, 1, false, 9},
    {"repeated samples, octants", 1, 12, 1, 1000, 0, 1, 1, false, 9},
};

gislib::SearchParameters SearchOf(const Case &c) {
  gislib::SearchParameters s;
  s.ndmin = c.ndmin;
  s.ndmax = c.ndmax;
  s.noct = c.noct;
  s.radius = c.radius;
  s.ang1 = c.ang1;
  s.anis1 = c.anis1;
  s.anis2 = c.anis2;
  return s;
}

void ExpectSame(const gislib::PointEstimate &got, const gislib::PointEstimate &want,
                const std::string &where) {
  // A failed ASSERT leaves only this helper; the calling loop goes on to the next sample.
  ASSERT_EQ(got.estimated, want.estimated) << where;
  if (!want.estimated)
    return;
  // The tolerance is absolute near zero and relative for large values: an expected 19 allows a
  // difference of 2e-9.
  EXPECT_NEAR(got.estimate, want.estimate, 1e-10 * (1 + std::abs(want.estimate))) << where;
  EXPECT_NEAR(got.variance, want.variance, 1e-10 * (1 + std::abs(want.variance))) << where;
}

TEST(LeaveOneOutTest, EachSampleIsEstimatedAsFromTheOthersAlone) {
  const std::vector<gislib::ArrayStructure> model = {{1, 35, 1.5, 20, 0, 0, 0.6, 1}, {2, 10, 0.5}};
  for (const Case &c : kCases) {
    const Data d = Scattered(120, c.threeD, c.repeats, 7);
    const gislib::SearchParameters search = SearchOf(c);
    // Sized from the data, not from the requested 120, so the copies are left out in turn as well.
    // Leaving out sample 0 in a repeated case still leaves its copy at the very point being
    // estimated.
    const std::vector<int> leftOut = EachInTurn(d.v.size());
    const auto kriged =
        gislib::KrigeLeavingOneOut(d.x, d.y, d.z, d.v, search, 0.2, model, d.x, d.y, d.z, leftOut);
    const auto weighted =
        gislib::InverseDistanceLeavingOneOut(d.x, d.y, d.z, d.v, search, 2, d.x, d.y, d.z, leftOut);
    // Stops before the loop indexes a result that is too short.
    ASSERT_EQ(kriged.size(), d.v.size()) << c.name;
    for (std::size_t i = 0; i < d.v.size(); ++i) {
      const Data rest = Without(d, static_cast<int>(i));
      const std::string where = std::string(c.name) + ", sample " + std::to_string(i);
      ExpectSame(kriged[i],
                 gislib::KrigeAtPoints(rest.x, rest.y, rest.z, rest.v, search, 0.2, model, {d.x[i]}, {d.y[i]},
                                       {d.z[i]})[0],
                 "kriging, " + where);
      ExpectSame(weighted[i],
                 gislib::InverseDistanceAtPoints(rest.x, rest.y, rest.z, rest.v, search, 2, {d.x[i]},
                                                 {d.y[i]}, {d.z[i]})[0],
                 "inverse distance, " + where);
    }
  }
}

// The fraction of the samples not above the threshold.
double Fraction(const std::vector<double> &v, double threshold) {
  // A value equal to the threshold counts as not above it. An empty v would give 0/0, but the
  // callers pass at least 89 values.
  double count = 0;
  for (double value : v)
    count += value <= threshold ? 1 : 0;
  return count / static_cast<double>(v.size());
}

TEST(LeaveOneOutTest, IndicatorKrigingEstimatesEachSampleFromTheOthersWithTheirGlobalFractions) {
  // Cutoffs 1 and 3 share a model; cutoff 2 has no sill and takes the global fraction.
  std::vector<gislib::ArrayCutoff> cutoffs = {{6, 0, 0.05, {{1, 30, 0.2, 20, 0, 0, 0.6, 1}}},
                                              {10, 0, 0, {}},
                                              {14, 0, 0.05, {{1, 30, 0.2, 20, 0, 0, 0.6, 1}}}};
  for (const Case &c : kCases) {
    const Data d = Scattered(90, c.threeD, c.repeats, 11);
    const gislib::SearchParameters search = SearchOf(c);
    const std::vector<int> leftOut = EachInTurn(d.v.size());
    // The cutoffs passed here still hold the fractions set for the last sample of the previous
    // case. The results can match only if each point's fractions come from its remaining samples
    // and not from these.
    const auto got =
        gislib::IndicatorKrigeLeavingOneOut(d.x, d.y, d.z, d.v, search, cutoffs, d.x, d.y, d.z, leftOut);
    ASSERT_EQ(got.size(), d.v.size()) << c.name;
    for (std::size_t i = 0; i < d.v.size(); ++i) {
      const Data rest = Without(d, static_cast<int>(i));
      // Leaving out a sample shifts the fraction, so it is recomputed each time: with 45 of 90
      // values not above the threshold, it becomes 44/89 or 45/89, depending on which side the
      // left-out value lies.
      for (auto &cutoff : cutoffs)
        cutoff.globalCdf = Fraction(rest.v, cutoff.threshold);
      const auto want = gislib::IndicatorKrigeAtPoints(rest.x, rest.y, rest.z, rest.v, search, cutoffs,
                                                       {d.x[i]}, {d.y[i]}, {d.z[i]})[0];
      const std::string where = std::string(c.name) + ", sample " + std::to_string(i);
      ASSERT_EQ(got[i].size(), want.size()) << where;
      for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[i][k], want[k], 1e-12) << where << ", cutoff " << k;
    }
  }
}

TEST(LeaveOneOutTest, APointWithNothingLeftOutIsEstimatedFromAllSamples) {
  const Data d = Scattered(40, false, 0, 3);
  gislib::SearchParameters search = SearchOf(kCases[0]);
  // An index of -1 matches no sample, so the expected value comes from the full set.
  const auto got =
      gislib::InverseDistanceLeavingOneOut(d.x, d.y, d.z, d.v, search, 2, {50.5}, {49.5}, {0}, {-1});
  ExpectSame(got[0], gislib::InverseDistanceAtPoints(d.x, d.y, d.z, d.v, search, 2, {50.5}, {49.5}, {0})[0],
             "");
}

TEST(LeaveOneOutTest, APointWithoutOtherSamplesInReachIsNotEstimated) {
  // The two samples lie 1000 apart and the radius is 15. Were a sample not left out at its own
  // point, it would lie at distance 0 and meet the minimum of one.
  const Data d{{0, 1000}, {0, 0}, {0, 0}, {3, 4}};
  gislib::SearchParameters search = SearchOf(kCases[1]);
  const auto got = gislib::InverseDistanceLeavingOneOut(d.x, d.y, d.z, d.v, search, 2, d.x, d.y, d.z, {0, 1});
  EXPECT_FALSE(got[0].estimated);
  EXPECT_FALSE(got[1].estimated);
}

TEST(LeaveOneOutTest, KrigingRefusesSamplesAtOnePlaceWithDifferentValues) {
  Data d = Scattered(30, false, 0, 5);
  // Sample 30 lands on sample 3 with a value higher by 1; its depth of 0 matches because the set
  // is flat.
  d.x.push_back(d.x[3]);
  d.y.push_back(d.y[3]);
  d.z.push_back(0);
  d.v.push_back(d.v[3] + 1);
  // Leaves out sample 0, which is neither of the conflicting pair, so both remain among the
  // samples used.
  std::vector<int> leftOut = {0};
  EXPECT_THROW(gislib::KrigeLeavingOneOut(d.x, d.y, d.z, d.v, SearchOf(kCases[0]), 0.2, {{1, 30, 1}},
                                          {d.x[0]}, {d.y[0]}, {0}, leftOut),
               gislib::InputError);
}

} // namespace
