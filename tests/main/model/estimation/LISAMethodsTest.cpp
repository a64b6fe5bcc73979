// The LISA maps: super blocks handed to the spatial statistics at the block centres,
// results stored per block, Ripley's K judged by each block's own flag. The worked values
// hold for a test double written from the pair formulas of local Moran's I, Geary's C and
// Ripley's K, and for the library's statistics the program uses.
#include "main/model/estimation/LISAMethods.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/LibrarySpatialStatistics.h"
#include "main/model/estimation/SpatialStatistics.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace estimationtest;

namespace {

// Works each statistic out by brute force: Each collects the samples around every block centre and
// passes them to a formula, which returns -1e20 where the statistic has no value. Arrays are
// numbered from 1 with entry 0 unused, but the neighbours collected by Each start at 0.
class FormulaStatistics : public estimation::SpatialStatistics {
public:
  // The mean and the variance come from all samples, not from the neighbours, and the variance
  // divides by n. Geary's C below divides by n - 1 instead.
  void ReturnLISAMoransI3D(const estimation::LISANodes &n, std::vector<double> &r, bool &ok) override {
    Each(n, 1, r,
         [&](const std::vector<double> &c) { return Moran(c, Mean(n.values), Variance(n.values, 0)); });
    ok = true;
  }
  void ReturnLISAGearysC3D(const estimation::LISANodes &n, std::vector<double> &r, bool &ok) override {
    Each(n, 1, r, [&](const std::vector<double> &c) { return Geary(c, Variance(n.values, 1)); });
    ok = true;
  }
  // The plain number of neighbours, so a block without any gets 0, not the missing value. Only
  // here do the block flags matter.
  void ReturnRipleysK3D(const estimation::LISANodes &n, long depth, const std::vector<bool> &includes,
                        std::vector<double> &r, bool &ok) override {
    Each(n, depth, r, [](const std::vector<double> &c) { return double(c.size()); });
    // The flags run through the layers one after another, so those of this depth start after w * h
    // * (depth - 1) entries.
    for (std::size_t i = 1; i < r.size(); ++i)
      if (!includes[std::size_t(n.w * n.h * (depth - 1)) + i])
        r[i] = -1e20;
    ok = true;
  }
  // Unlike the plain Moran's I, this one takes mean and variance from the neighbours themselves.
  void ReturnLISAMoransIProduct3D(const estimation::LISANodes &n, const std::vector<double> &e,
                                  std::vector<double> &r, bool &ok) override {
    Each(n, 1, r, [&](const std::vector<double> &c) {
      // Mean and Variance skip entry 0, so the neighbours are moved up by one. Without neighbours
      // both give 0 / 0, but Moran looks at the number of neighbours first and returns -1e20.
      std::vector<double> own{0};
      own.insert(own.end(), c.begin(), c.end());
      return Moran(c, Mean(own), Variance(own, 0));
    });
    // A missing value on either side stays exactly -1e20; multiplied, it would become a large
    // number no longer recognised as missing.
    for (std::size_t i = 1; i < r.size(); ++i)
      r[i] = (r[i] == -1e20 || e[i] == -1e20) ? -1e20 : r[i] * e[i];
    ok = true;
  }
  // Keeps the variance of all samples, so it can reuse the plain Geary's C and only multiply.
  void ReturnLISAGearysCProduct3D(const estimation::LISANodes &n, const std::vector<double> &e,
                                  std::vector<double> &r, bool &ok) override {
    ReturnLISAGearysC3D(n, r, ok);
    for (std::size_t i = 1; i < r.size(); ++i)
      r[i] = (r[i] == -1e20 || e[i] == -1e20) ? -1e20 : r[i] * e[i];
  }

private:
  static double Mean(const std::vector<double> &v) {
    double s = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
      s += v[i];
    return s / double(v.size() - 1);
  }
  // lessDivisor 0 divides by n, 1 by n - 1. The values 1, 2, 3 and 6 have mean 3 and squares
  // summing to 14, hence 14 / 4 = 3.5 or 14 / 3.
  static double Variance(const std::vector<double> &v, int lessDivisor) {
    const double m = Mean(v);
    double s = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
      s += (v[i] - m) * (v[i] - m);
    return s / double(v.size() - 1 - lessDivisor);
  }
  // The mean product of deviations over all pairs, divided by the variance. Neighbours 2 and 6
  // with mean 3 give (-1)(3) / 1 / 3.5 = -3 / 3.5. Writing !(v > 0) turns away a NaN variance as
  // well as zero.
  static double Moran(const std::vector<double> &c, double m, double v) {
    if (c.size() < 2 || !(v > 0))
      return -1e20;
    double s = 0, pairs = 0;
    for (std::size_t a = 0; a < c.size(); ++a)
      for (std::size_t b = a + 1; b < c.size(); ++b, ++pairs)
        s += (c[a] - m) * (c[b] - m);
    return s / pairs / v;
  }
  // The mean squared difference of the pairs, halved and divided by the variance: (2 - 6)² / 2 /
  // (14 / 3) for the neighbours 2 and 6.
  static double Geary(const std::vector<double> &c, double s2) {
    if (c.size() < 2)
      return -1e20;
    double q = 0, pairs = 0;
    for (std::size_t a = 0; a < c.size(); ++a)
      for (std::size_t b = a + 1; b < c.size(); ++b, ++pairs)
        q += (c[a] - c[b]) * (c[a] - c[b]);
    return q / (2 * pairs) / s2;
  }
  // Visits the blocks row by row and stores block q of a row at (row - 1) * w + q. All samples are
  // scanned, so neighbours outside the super block count too.
  template <class F>
  static void Each(const estimation::LISANodes &n, long depth, std::vector<double> &r, F value) {
    r.assign(std::size_t(n.w * n.h) + 1, 0.0);
    for (long row = 1; row <= n.h; ++row)
      for (long q = 1; q <= n.w; ++q) {
        // x0 and y0 are taken as the centre of the first block, so no half block is added.
        const double x = n.x0 + double(q - 1) * n.dx, y = n.y0 + double(row - 1) * n.dy,
                     z = n.depths[std::size_t(depth)];
        std::vector<double> c;
        for (std::size_t i = 1; i < n.values.size(); ++i)
          if (std::hypot(n.x[i] - x, n.y[i] - y, n.z[i] - z) <= n.searchRadius)
            c.push_back(n.values[i]);
        r[std::size_t((row - 1) * n.w + q)] = value(c);
      }
  }
};

struct LISARun {
  std::shared_ptr<clsGeospatialParameters> settings = MakeSettings(0, 3, 1, 1, 2);
  // Values 1, 2, 3 and 6; 2 and 6 lie within 0.6 of the centre (3, 1) of block 2 only.
  estimation::SampleArrays samples =
      MakeSamples({{10, 10, 0, 1}, {2.5, 1, 0, 2}, {20, 20, 0, 3}, {3.5, 1, 0, 6}});
  std::vector<bool> included{false, true, false, true};
  std::vector<double> result;
  clsErrorReport errors;
  bool success = false;
  ProgressRecorder progress;
  // The context points at members of this struct, so the run must outlive it, and changes to
  // samples or flags belong before the call.
  estimation::EstimationContext Context() {
    estimation::EstimationContext c(samples, *settings, included, errors);
    c.showMessages = false;
    c.progress = &progress;
    c.folder = estimation::EstimationWorkFolder();
    return c;
  }
};

// The destructor body runs before the members are destroyed, so the double is withdrawn while it
// still exists.
struct Installed {
  FormulaStatistics statistics;
  estimation::SpatialStatistics *previous = estimation::SetSpatialStatistics(&statistics);
  ~Installed() { estimation::SetSpatialStatistics(nullptr); }
};

void ExpectWorkedValues() {
  struct Case {
    long choice;
    double radius;
    std::vector<double> expected;
  } cases[] = {
      {1, 0.6, {0, -1e20, -3.0 / 3.5, -1e20}},
      {3, 0.6, {0, -1e20, 16.0 / 2 / (14.0 / 3), -1e20}},
      {2, 0.6, {0, 0, -1e20, 0}}, // block 2 is not included
      // A negative radius gives no block a neighbour (an empty box, -999, is refused).
      {2, -1, {0, 0, -1e20, 0}},
      {1, -1, {0, -1e20, -1e20, -1e20}},
      {0, 0.6, {0, 0, 0, 0}},
  };
  for (const auto &c : cases) {
    LISARun run;
    run.settings->setLISAModelChoice(c.choice);
    run.settings->setLISASearchRadius(c.radius);
    run.success = modGeneralModeling::LISAMethod(run.Context(), run.result);
    ASSERT_EQ(run.errors.ErrorID(), 0) << c.choice;
    EXPECT_TRUE(run.success);
    ASSERT_EQ(run.result.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(run.result[i], c.expected[i], 1e-12) << "choice " << c.choice << " block " << i;
  }
}

TEST(LISAMethodTest, WorkedValuesAtTheBlockCentres) {
  Installed installed;
  ExpectWorkedValues();
}

TEST(LISAMethodTest, TheLibrarysStatisticsGiveTheWorkedValues) {
  ExpectWorkedValues();
}

// Choices 4 and 5 are the products; choice 1 is no product and leaves zeros here. Blocks 1 and 3
// stay missing whatever their estimate, for want of two neighbours.
void ExpectWorkedProducts() {
  struct Case {
    long choice;
    std::vector<double> estimates, expected;
  } cases[] = {
      // Neighbours 2 and 6: own mean 4, own variance 4, S/P = -4: -1 times the estimate 5.
      {4, {0, 1, 5, 1}, {0, -1e20, -5, -1e20}},
      {4, {0, 1, -1e20, 1}, {0, -1e20, -1e20, -1e20}},
      // Geary's C (6 - 2)² / 2 / s² with s² = 14/3 of all four values, times the estimate 5.
      {5, {0, 1, 5, 1}, {0, -1e20, 5 * (16.0 / 2 / (14.0 / 3)), -1e20}},
      {5, {0, 1, -1e20, 1}, {0, -1e20, -1e20, -1e20}},
      {1, {0, 1, 5, 1}, {0, 0, 0, 0}},
  };
  for (const auto &c : cases) {
    LISARun run;
    run.settings->setLISAModelChoice(c.choice);
    run.settings->setLISASearchRadius(0.6);
    run.success = modGeneralModeling::LISAProductMethod(run.Context(), c.estimates, run.result);
    ASSERT_EQ(run.errors.ErrorID(), 0);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(run.result[i], c.expected[i], 1e-12) << "choice " << c.choice << " block " << i;
  }
}

TEST(LISAProductMethodTest, BothProductsMultiplyByTheEstimate) {
  Installed installed;
  ExpectWorkedProducts();
}

TEST(LISAProductMethodTest, TheLibrarysStatisticsGiveTheWorkedProducts) {
  ExpectWorkedProducts();
}

// The library's statistics, noting what each call was handed: Prepare (one library object
// per run) is asked once, and every super block's call gets its result.
class PreparedRecorder : public estimation::LibrarySpatialStatistics {
public:
  // Keeps the bare address while the caller owns the object. The addresses are only compared
  // afterwards, never followed, as the object may be gone by then.
  std::shared_ptr<const estimation::LISASamples> Prepare(const estimation::LISANodes &n) override {
    auto prepared = LibrarySpatialStatistics::Prepare(n);
    made.push_back(prepared.get());
    return prepared;
  }
  void ReturnLISAMoransI3D(const estimation::LISANodes &n, std::vector<double> &r, bool &ok) override {
    handed.push_back(n.prepared);
    LibrarySpatialStatistics::ReturnLISAMoransI3D(n, r, ok);
    // The same call without the run's object must give the same values.
    estimation::LISANodes own = n;
    // Cleared on a copy, so the caller's nodes keep the shared object.
    own.prepared = nullptr;
    std::vector<double> unprepared;
    bool unpreparedOk = false;
    LibrarySpatialStatistics::ReturnLISAMoransI3D(own, unprepared, unpreparedOk);
    // One differing super block keeps this false for the rest of the run. The values must be equal
    // exactly, without a tolerance.
    sameAsUnprepared = sameAsUnprepared && unprepared == r;
  }
  std::vector<const estimation::LISASamples *> made, handed;
  bool sameAsUnprepared = true;
};

TEST(LISAMethodTest, OneLibraryObjectServesEverySuperBlockOfARun) {
  PreparedRecorder recorder;
  estimation::SetSpatialStatistics(&recorder);
  LISARun run;
  run.settings = MakeSettings(0, 120, 60, 2); // 3 x 2 super blocks in each of two layers
  run.settings->setLISAModelChoice(1);
  run.settings->setLISASearchRadius(15);
  std::vector<std::vector<double>> xyzv;
  for (int i = 0; i < 40; ++i)
    xyzv.push_back({double(i * 37 % 120), double(i * 23 % 60), 0, double(i % 7)});
  run.samples = MakeSamples(xyzv);
  // 120 * 60 blocks in two layers and the unused entry 0.
  run.included.assign(120 * 60 * 2 + 1, true);
  run.success = modGeneralModeling::LISAMethod(run.Context(), run.result);
  // Withdrawn before the assertions, since a failing ASSERT leaves the test at once and would keep
  // a pointer to the destroyed recorder.
  estimation::SetSpatialStatistics(nullptr);
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  ASSERT_EQ(recorder.made.size(), 1u);
  ASSERT_NE(recorder.made[0], nullptr);
  // 3 x 2 super blocks in two layers make 12 calls. The set below then shows that they all got the
  // one prepared object.
  EXPECT_EQ(recorder.handed.size(), 12u);
  EXPECT_EQ(std::set<const estimation::LISASamples *>(recorder.handed.begin(), recorder.handed.end()),
            std::set<const estimation::LISASamples *>{recorder.made[0]});
  EXPECT_TRUE(recorder.sameAsUnprepared);
}

} // namespace
