// The variograms of a cutoff: both directions into their objects and the shared result
// arrays, the file of the major direction, and the sample rules.
#include "main/model/CutoffVariograms.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/ExperimentalVariogram.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

using namespace estimationtest;

namespace {

// Fills one direction so that only lags and azimuth select pairs: both bandwidths are far larger
// than the data, and a vertical tolerance of 90 shuts out no dip.
void SetDirection(clsVariographyDirection &d, long lags, double angle, double tolerance) {
  d.Parameterized = true;
  d.LagNumber = lags;
  d.LagLength = 4;
  d.LagTolerance = 2;
  d.HorizontalAngle = angle;
  d.HorizontalAngleTolerance = tolerance;
  d.HorizontalBandwidth = 1e20;
  d.ZAngleTolerance = 90;
  d.ZBandwidth = 1e20;
}

TEST(VariogramModelTest, FillsBothDirectionsAndTheSharedResultsAsTheSingleVariogramDoes) {
  const auto s = ReferenceSamples();
  // Sized from the value array, so it also has the unused entry 0.
  const std::vector<bool> included(s.values.size(), true);
  clsVariographyCutoff cutoff;
  // The directions are perpendicular (30 and 120) and differ in lag count. The shared arrays must
  // fit the larger one: 10 lags, 4 spare and the unused entry 0 make the 15 checked below.
  SetDirection(cutoff.Major, 10, 30, 22.5);
  SetDirection(cutoff.Minor, 6, 120, 22.5);
  modGeneralModeling::VariogramResults results;
  clsErrorReport errors;
  QTemporaryDir dir;
  modGeneralModeling::VariogramSamples samples{s.Count(), false,    s.eastings, s.northings,
                                               s.depths,  s.values, included};
  // The 2 is the cutoff index under which the shared results are read below.
  modGeneralModeling::VariogramModel(samples, false, false, 2, cutoff, 0, results, false, false, errors,
                                     dir.path().toStdString());
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  for (const auto &[direction, object] : std::vector<std::pair<long, const clsVariographyDirection *>>{
           {1, &cutoff.Major}, {2, &cutoff.Minor}}) {
    // The reference sets only lags and horizontal angles. Its bandwidth and vertical fields keep
    // their defaults, which must admit the same pairs as the wide limits of SetDirection for the
    // comparison to hold.
    modGeneralModeling::VariogramDirection d;
    d.lagCount = object->LagNumber;
    d.lagLength = 4;
    d.lagTolerance = 2;
    d.horizontalAngle = object->HorizontalAngle;
    d.horizontalTolerance = 22.5;
    std::vector<double> distances, values;
    std::vector<long> pairs;
    long count = 0;
    clsErrorReport single;
    modGeneralModeling::CalculateSingleVariogram({s.Count(), s.eastings, s.northings, s.depths, s.values}, d,
                                                 0, false, distances, values, count, pairs, false, false,
                                                 single);
    // Stops the test on a mismatch, because the loop below uses this count to index both sets of
    // results.
    ASSERT_EQ(results.counts[2][std::size_t(direction)], count);
    for (long i = 1; i <= count; ++i) {
      EXPECT_EQ(object->Lags(i), distances[std::size_t(i)]);
      EXPECT_EQ(object->LagValues(i), values[std::size_t(i)]);
      EXPECT_EQ(object->NumberOfPairs(i), pairs[std::size_t(i)]);
      EXPECT_EQ(results.variogramValues[2][std::size_t(direction)][std::size_t(i)], values[std::size_t(i)]);
    }
  }
  // The lag range holds the larger direction: 10 lags + 4 spare.
  EXPECT_EQ(results.lagDistances[0][1].size(), 15u);
  // Binary mode keeps the carriage return on every platform; getline removes only the newline, so
  // the expected texts end in \r.
  std::ifstream in(dir.path().toStdString() + "/DataStraight.out", std::ios::binary);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, "Data\r");
  // The first sample of samples.csv, depth 0 for two-dimensional data.
  EXPECT_EQ(second, "42.19199,48.479342,0,17.515234\r");
}

// Runs the same samples twice, once with a vertical cone open to every dip and once with -999 in
// all three vertical fields, and expects equal pair counts in each lag.
TEST(VariogramModelTest, TwoDimensionalDataIgnoreAnUnsetVerticalCone) {
  const auto s = ReferenceSamples();
  const std::vector<bool> included(s.values.size(), true);
  modGeneralModeling::VariogramSamples samples{s.Count(), false,    s.eastings, s.northings,
                                               s.depths,  s.values, included};
  auto run = [&](double dip, double dipTolerance, double band) {
    clsVariographyCutoff cutoff;
    SetDirection(cutoff.Major, 10, 30, 22.5);
    // These three lines must follow SetDirection, which writes the vertical tolerance and
    // bandwidth itself.
    cutoff.Major.ZAngle = dip;
    cutoff.Major.ZAngleTolerance = dipTolerance;
    cutoff.Major.ZBandwidth = band;
    modGeneralModeling::VariogramResults results;
    clsErrorReport errors;
    QTemporaryDir dir;
    modGeneralModeling::VariogramModel(samples, false, false, 0, cutoff, 0, results, false, false, errors,
                                       dir.path().toStdString());
    // An ASSERT macro cannot stand here: it returns without a value, and this lambda returns a
    // vector.
    EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    std::vector<long> pairs;
    for (long i = 1; i <= results.counts[0][1]; ++i)
      pairs.push_back(cutoff.Major.NumberOfPairs(i));
    return pairs;
  };
  const std::vector<long> horizontal = run(0, 90, 1e10);
  // Without this check, two runs that found no lags would count as equal.
  ASSERT_FALSE(horizontal.empty());
  EXPECT_EQ(run(-999, -999, -999), horizontal);
}

TEST(VariogramModelTest, FewerThanThreeIncludedSamplesOrAValueWithoutLogarithmAreRefused) {
  const auto s = MakeSamples({{0, 0, 0, 1}, {1, 0, 0, 0}, {2, 0, 0, 4}, {3, 0, 0, 5}});
  struct Case {
    // Flags start with the unused entry 0. The first row includes samples 1 and 3, two where three
    // are needed; the second includes all four, among them sample 2, whose value 0 has no
    // logarithm.
    std::vector<bool> included;
    bool useFlags, log;
    long expectedID;
  } cases[] = {{{false, true, false, true, false}, true, false, -1},
               {{false, true, true, true, true}, false, true, 5}};
  for (const auto &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    clsVariographyCutoff cutoff;
    // A tolerance of 90 to either side accepts every azimuth, so the direction cannot be the
    // reason for a refusal.
    SetDirection(cutoff.Major, 3, 0, 90);
    modGeneralModeling::VariogramResults results;
    clsErrorReport errors;
    QTemporaryDir dir;
    modGeneralModeling::VariogramSamples samples{s.Count(), c.useFlags, s.eastings, s.northings,
                                                 s.depths,  s.values,   c.included};
    modGeneralModeling::VariogramModel(samples, c.log, false, 0, cutoff, 0, results, true, true, errors,
                                       dir.path().toStdString());
    EXPECT_EQ(errors.ErrorID(), c.expectedID);
    EXPECT_EQ(responder.promptTexts().size(), 1);
    // A refused run must leave no data file behind. The directory is new for each row, so a file
    // found here could only come from this run.
    EXPECT_FALSE(std::filesystem::exists(dir.path().toStdString() + "/DataStraight.out"));
  }
}

} // namespace
