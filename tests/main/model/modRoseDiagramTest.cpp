// The rose computation: resampling, table values, time texts, azimuths of the canvas, and a
// whole rose against the single-direction variogram computed at each azimuth.
#include "main/model/modRoseDiagram.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/CutoffVariograms.h"
#include "main/model/ExperimentalVariogram.h"
#include "main/model/clsSampleData.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

namespace {

using modRoseDiagram::LagRows;

// A lag below the first row's distance lies on a line from (0, 0) to that row: 0.4 / 10 * 2 =
// 0.08. Between two rows their values are joined, so 15 gives 3. The last row's distance still
// counts as covered; past it the result is -1, the mark for no value.
TEST(RoseDiagram, ValuesAtLagsAreInterpolatedFromTheOrigin) {
  const LagRows rows = {{10, 2}, {20, 4}, {30, 5}};
  struct Case {
    double h, expected;
  } cases[] = {{0.4, 0.08}, {10, 2}, {15, 3}, {30, 5}, {30.0001, -1}};
  for (const Case &c : cases)
    EXPECT_NEAR(modRoseDiagram::InterpolateValueAtLag(c.h, rows), c.expected, 1e-12) << c.h;
  // Without rows the result is 0 and not -1, which is why the azimuth without lags below ends up
  // with a row of zeros.
  EXPECT_EQ(modRoseDiagram::InterpolateValueAtLag(5, {}), 0);

  // Two azimuths over a lag step of 0.4: column 0 stays 0, the one without lags is all 0.
  modRoseDiagram::RoseTable table(2, std::vector<double>(76, 0.0));
  bool ok = true;
  clsErrorReport errors;
  // Column k stands for lag k * 0.4: column 1 is 0.4, and column 75 is 30, exactly the largest
  // lag, so it still gives 5 and not -1.
  modRoseDiagram::InterpolateRoseValues({rows, {}}, table, 0.4, ok, errors);
  EXPECT_TRUE(ok);
  EXPECT_EQ(table[0][0], 0);
  EXPECT_DOUBLE_EQ(table[0][1], 0.08);
  EXPECT_DOUBLE_EQ(table[0][75], 5);
  EXPECT_EQ(table[1], std::vector<double>(76, 0.0));
  // No lags at all: no lag step to resample with.
  modRoseDiagram::InterpolateRoseValues({{}, {}}, table, 0, ok, errors);
  // The call before left ok true, so the false must come from the call with a step of 0.
  EXPECT_FALSE(ok);
  EXPECT_NE(errors.ErrorID(), 0);
}

// Rounding goes by six significant digits, not by a fixed number of decimals. The mark -1 must
// pass through unchanged, while another negative value such as -0.5 becomes 0.
TEST(RoseDiagram, TableValuesKeepTheirClassOfPrecision) {
  struct Case {
    double a, expected;
  } cases[] = {{0.1234567, 0.123457},
               {12.345678, 12.3457},
               {1234.5678, 1234.57},
               {1, 1},
               {1000, 1000},
               {-1, -1},
               {-0.5, 0},
               {0, 0},
               // Small values keep six significant digits instead of vanishing.
               {4.2e-7, 4.2e-7},
               {1.23456789e-5, 1.23457e-5}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(modRoseDiagram::RoseTableValue(c.a), c.expected) << c.a;
}

// The estimate is seconds * increments. 0.05 * 72 = 3.6 is cut to 3, and 0.072 is raised to the
// same 3; 100 seconds are 1.66 minutes, cut to 1.6 and not rounded to 1.7.
TEST(RoseDiagram, TimeEstimateTexts) {
  const std::string start = "For the current resolution, the Rose Diagram needs about: ";
  struct Case {
    double seconds, increments;
    std::string text;
  } cases[] = {{0.05, 72, start + "3 seconds to display"},
               {0.001, 72, start + "3 seconds to display"},
               {1, 60, start + "1 minutes to display."},
               {1, 100, start + "1.6 minutes to display."}};
  for (const Case &c : cases)
    EXPECT_EQ(modRoseDiagram::RoseTimeEstimateText(c.seconds, c.increments), c.text);
}

// The share of one azimuth is the extra time of the second pass divided by the extra azimuths:
// (0.28 - 0.1) / 9 = 0.02. With one azimuth that divisor would be 0, and with a faster second pass
// the share would be negative; both cases fall back to the first time alone.
TEST(RoseDiagram, RoseSecondsCountThePairSearchOnceAndEachAzimuthsShare) {
  struct Case {
    double one, several, azimuths, increments, seconds;
  } cases[] = {{0.1, 0.28, 10, 72, 0.1 + 0.02 * 72},
               {0.5, 0.5, 10, 36, 0.5}, // azimuths cost nothing beyond the search
               {0.4, 0.3, 10, 36, 0.4}, // a faster second pass (noise) adds nothing
               {0.2, 0.9, 1, 72, 0.2}}; // one azimuth gives no share
  for (const Case &c : cases)
    EXPECT_NEAR(modRoseDiagram::RoseSeconds(c.one, c.several, c.azimuths, c.increments), c.seconds, 1e-12)
        << c.one << "," << c.several;
}

// Azimuths run clockwise from the positive y axis, and a point and its mirror through the centre
// share one, so (-1, -1) gives 45 like (0.5, 0.5). The result is rounded to a tenth: the
// arctangent of 0.3 is 16.699 degrees, giving 16.7.
TEST(RoseDiagram, AzimuthOfACanvasPoint) {
  struct Case {
    double x, y, azimuth;
  } cases[] = {{1, 0, 90},   {0.5, 0.5, 45}, {-1, 1, 135}, {-1, -1, 45},
               {1, -1, 135}, {0, 1, 0},      {0, -1, 0},   {0.3, 1, 16.7}};
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(modRoseDiagram::CalculateAzimuth(c.x, c.y), c.azimuth) << c.x << "," << c.y;
}

// Second method: the rose rows of each azimuth straight from the single-direction
// variogram routine, and the table value they give at lag step k.
struct SingleDirectionRose {
  // One entry per Add call, in call order, so the index is the azimuth number that Value takes.
  // Rows are added even when the routine reports an error, which keeps the numbering in step.
  std::vector<LagRows> azimuths;
  // Grows with each Add and sets the lag step for all azimuths in Value. Add every azimuth before
  // the first Value call, or the columns would stand for shorter lags than those of the table
  // under test.
  double largest = 0;
  std::vector<double> lastDistances; // the lags of the azimuth added last

  // Adds the azimuth of the settings; gives the routine's error number.
  long Add(long n, const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
           const std::vector<double> &v, const modGeneralModeling::VariogramDirection &s) {
    std::vector<double> distances, values;
    std::vector<long> pairs;
    long count = 0;
    clsErrorReport single;
    modGeneralModeling::CalculateSingleVariogram({n, x, y, z, v}, s, 0, false, distances, values, count,
                                                 pairs, true, true, single);
    LagRows rows;
    // Lags are numbered from 1. A lag whose distance and value are both 0 is dropped, as it would
    // otherwise put a false (0, 0) point among the rows that are interpolated.
    for (long j = 1; j <= count; ++j)
      if (distances[size_t(j)] > 0 || values[size_t(j)] > 0) {
        rows.emplace_back(distances[size_t(j)], values[size_t(j)]);
        largest = std::max(largest, distances[size_t(j)]);
      }
    azimuths.push_back(rows);
    // Unlike the rows, this copy keeps the empty lags too, so position j still belongs to lag
    // number j + 1 when it is compared with the direction's own lags.
    lastDistances.assign(distances.begin() + 1, distances.begin() + count + 1);
    return single.ErrorID();
  }
  // Step 75 is the largest lag of the whole rose, so an azimuth whose own lags end earlier gives
  // -1 in its outer steps. Rounding comes last, after the interpolation.
  double Value(size_t d, int k) const {
    return modRoseDiagram::RoseTableValue(
        modRoseDiagram::InterpolateValueAtLag(k * largest / 75, azimuths[d]));
  }
};

class RoseComputationTest : public ::testing::Test {
protected:
  void SetUp() override {
    cutoff.ReSetClass(-999, false);
    cutoff.Cutoff = 0;
    clsVariographyDirection &d = cutoff.Major;
    d.LagNumber = 6;
    d.LagLength = 3;
    d.LagTolerance = 1.5;
    // 33 is none of the azimuths computed in these tests (multiples of 45, 90 or 2.5), so a rose
    // that left its last angle in the direction would be noticed.
    d.HorizontalAngle = 33;
    d.HorizontalAngleTolerance = 22.5;
    // Far wider than the grid, which spans about 17 units, so the bandwidth excludes no pair.
    d.HorizontalBandwidth = 1e10;
    // A 9 x 9 grid of samples with a trend along x.
    samples.setNumberOfSamples(81);
    long i = 0;
    for (int gx = 0; gx < 9; ++gx)
      for (int gy = 0; gy < 9; ++gy) {
        ++i;
        samples.setEasting(i, 2.0 * gx + 0.1 * gy);
        samples.setNorthing(i, 2.0 * gy + 0.05 * gx);
        samples.setDepth(i, 0);
        // The remainder term keeps samples along a north-south line from all being equal. Sample 1
        // gets the value 1, and the largest value is 9, at gx = 8.
        samples.setValue(i, 1 + gx + 0.3 * ((gx * gy) % 4));
      }
  }
  // Plays the user's choice of resolution: it gives back n, where -1 cancels, and checks that 72
  // was offered. n is captured by value because the function returned here outlives the parameter.
  modRoseDiagram::ResolutionChooser Choose(double n) {
    return [n](double initial, const modRoseDiagram::RoseInput &, clsVariographyDirection &) {
      EXPECT_EQ(initial, 72);
      return n;
    };
  }

  // Must stay declared before scoped, which is built from it: members are destroyed in reverse
  // order, so scoped ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  clsVariographyCutoff cutoff;
  clsSampleData samples;
  QTemporaryDir folder;
  clsErrorReport errors;
  modRoseDiagram::RoseTable table;
};

TEST_F(RoseComputationTest, EveryAzimuthIsTheVariogramOfThatDirectionResampled) {
  bool ok = false;
  cutoff.DirectionIndex = 2; // both: the major direction
  modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(4),
                                                folder.path().toStdString());
  ASSERT_TRUE(ok) << errors.ErrorDescription();
  // Four increments make five rows, since both ends, 0 and 180, are computed.
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(cutoff.Major.HorizontalAngle, 33);
  // Second method: the variogram of each azimuth straight from the variogram routine.
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  for (long i = 1; i <= 81; ++i) {
    x.push_back(samples.Easting(i));
    y.push_back(samples.Northing(i));
    z.push_back(0);
    v.push_back(samples.Value(i));
  }
  SingleDirectionRose expected;
  for (int d = 0; d <= 4; ++d) {
    modGeneralModeling::VariogramDirection s;
    s.lagCount = 6;
    s.lagLength = 3;
    s.lagTolerance = 1.5;
    s.horizontalAngle = 45.0 * d;
    s.horizontalTolerance = 22.5;
    s.horizontalBandwidth = 1e10;
    s.verticalBandwidth = 1e10;
    expected.Add(81, x, y, z, v, s);
  }
  for (int d = 0; d <= 4; ++d)
    for (int k = 1; k <= 75; ++k)
      EXPECT_DOUBLE_EQ(table[size_t(d)][size_t(k)], expected.Value(size_t(d), k)) << d << "," << k;
  // Azimuths 0 and 180 are the same axis.
  EXPECT_EQ(table[0], table[4]);
  // Binary mode keeps the carriage return, and getline removes only the line feed, so the line
  // ending can be checked as well.
  std::ifstream major(folder.path().toStdString() + "/Major.out", std::ios::binary);
  std::string line;
  std::getline(major, line);
  EXPECT_EQ(line, " 0  0  0 \r");
  std::ifstream data(folder.path().toStdString() + "/Data.out", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(data)), {});
  // The settings in the file carry 180, the last azimuth computed, and not the 33 of the
  // direction.
  EXPECT_NE(text.find("Parms\r\n6,3,1.5\r\n0,False\r\n180,22.5,10000000000\r\n0,90,10000000000\r\nvalues"),
            std::string::npos);
}

// Whatever ends the computation, ok must come back false and the angle must be the one set before.
// A negative direction index does so without an error, so callers cannot rely on the error number
// alone.
TEST_F(RoseComputationTest, RefusalsLeaveTheDirectionsAngle) {
  struct Case {
    const char *what;
    long directionIndex;
    double chosen;
    bool logNormal;
    double firstValue;
    long errorId;
    const char *description;
  } cases[] = {
      {"no direction", 3, 4, false, 1, 22, "Neither Variogram Direction was selected"},
      {"cancelled", 0, -1, false, 1, -1, "Process was interuppted"},
      {"no logarithm", 0, 4, true, -2, 5,
       "A sample value of -2 has no logarithm; log-normal data must be greater "
       "than zero."},
      {"below zero: nothing", -1, 4, false, 1, 0, ""},
  };
  for (const Case &c : cases) {
    cutoff.DirectionIndex = c.directionIndex;
    cutoff.LogNormal = c.logNormal;
    // 1 is the value SetUp gave this sample. Writing it in each case also takes back the -2 of the
    // logarithm case before the next one runs.
    samples.setValue(1, c.firstValue);
    // The error object is shared by the cases; without the reset the last case would still see
    // error 5 where it expects 0.
    errors.Reset();
    bool ok = true;
    modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(c.chosen),
                                                  folder.path().toStdString());
    EXPECT_FALSE(ok) << c.what;
    EXPECT_EQ(errors.ErrorID(), c.errorId) << c.what;
    EXPECT_EQ(errors.ErrorDescription(), c.description) << c.what;
    EXPECT_EQ(cutoff.Major.HorizontalAngle, 33) << c.what;
  }
}

TEST_F(RoseComputationTest, IndicatorCutoffsAreNeverLogged) {
  // The same rose with the log-normal flag on an indicator cutoff: the indicators of the
  // raw values, not of their logarithms.
  cutoff.setIndicatorVariogram(true);
  // Samples run from 1 to 9, so 5 splits them. Their logarithms stay below 2.2, so with logged
  // values all indicators would be alike and the second table could not match the first.
  cutoff.Cutoff = 5;
  cutoff.DirectionIndex = 0;
  bool ok = false;
  modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(2),
                                                folder.path().toStdString());
  ASSERT_TRUE(ok);
  // A copy is needed because the second call writes into the same table.
  const modRoseDiagram::RoseTable plain = table;
  cutoff.LogNormal = true;
  modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(2),
                                                folder.path().toStdString());
  ASSERT_TRUE(ok);
  EXPECT_EQ(table, plain);
}

TEST_F(RoseComputationTest, ManySamplesAtFineResolutionGiveEachAzimuthsOwnVariogramExactly) {
  // Enough samples for the pair search to run in parallel; every table value must be the
  // one made from the single-direction variogram of its azimuth.
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> u(0.0, 60.0);
  const long n = 2300;
  samples.setNumberOfSamples(double(n));
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  for (long i = 1; i <= n; ++i) {
    // Each draw has a statement of its own, so the order of draws is fixed and the seed gives the
    // same samples on every run with the same library.
    x.push_back(u(rng));
    y.push_back(u(rng));
    z.push_back(0);
    v.push_back(std::sin(x.back() / 7) + y.back() / 20 + 0.05 * u(rng));
    samples.setEasting(i, x.back());
    samples.setNorthing(i, y.back());
    samples.setDepth(i, 0);
    samples.setValue(i, v.back());
  }
  cutoff.DirectionIndex = 1;
  clsVariographyDirection &minor = cutoff.Minor;
  // minor is a reference, so this copies Major's settings into the cutoff itself. The angle 71 set
  // below lies between the azimuths 70 and 72.5 of the 2.5 degree step.
  minor = cutoff.Major;
  minor.HorizontalAngleTolerance = 5;
  minor.HorizontalAngle = 71;
  const long increments = 72;
  bool ok = false;
  modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(increments),
                                                folder.path().toStdString());
  ASSERT_TRUE(ok) << errors.ErrorDescription();
  ASSERT_EQ(table.size(), size_t(increments) + 1);
  EXPECT_EQ(minor.HorizontalAngle, 71);
  SingleDirectionRose expected;
  for (long d = 0; d <= increments; ++d) {
    modGeneralModeling::VariogramDirection s = modGeneralModeling::DirectionSettings(minor, false);
    s.horizontalAngle = 180.0 / increments * d;
    // An azimuth that failed would still add rows and blur the comparison below, so the test stops
    // at the first error.
    ASSERT_EQ(expected.Add(n, x, y, z, v, s), 0) << d;
  }
  for (long d = 0; d <= increments; ++d)
    for (int k = 1; k <= 75; ++k)
      ASSERT_EQ(table[size_t(d)][size_t(k)], expected.Value(size_t(d), k)) << d << "," << k;
  // The direction keeps the lags of azimuth 180.
  ASSERT_GE(expected.lastDistances.size(), 2u);
  // Lags counts from 1 and the vector from 0, hence the + 1.
  for (size_t j = 0; j < expected.lastDistances.size(); ++j)
    EXPECT_EQ(minor.Lags(long(j) + 1), expected.lastDistances[j]) << j;
}

// Every pair points along azimuth 0, which is 45 degrees from the second azimuth and outside its
// tolerance of 22.5. Five samples are above the minimum of 3, so the refusal comes from the
// missing pairs.
TEST_F(RoseComputationTest, AnAzimuthWithoutPairsEndsTheRoseThere) {
  // Samples on a north-south line: azimuth 0 has pairs, azimuth 45 none.
  samples.setNumberOfSamples(5);
  for (long i = 1; i <= 5; ++i) {
    samples.setEasting(i, 4);
    samples.setNorthing(i, 3.0 * i);
    samples.setDepth(i, 0);
    samples.setValue(i, double(i * i));
  }
  cutoff.DirectionIndex = 0;
  bool ok = true;
  // The call appends its path to the location set here, so the expected text below starts with it.
  errors.setErrorLocation("\\Home");
  modRoseDiagram::CalculateRoseCovarianceValues(cutoff, samples, errors, false, table, ok, Choose(4),
                                                folder.path().toStdString());
  EXPECT_FALSE(ok);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(),
            "No paired points were found for any lag under the given constraints.");
  EXPECT_EQ(errors.ErrorLocation(),
            "\\Home\\CalculateRoseCovarianceValues\\CalculateSingleRoseDirection\\CalculateSingleVariogram");
  // Exactly one prompt: azimuths 90 and 135 have no pairs either and would have asked again had
  // the rose gone on.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"No paired points were found for any lag under the given constraints."});
  EXPECT_EQ(cutoff.Major.HorizontalAngle, 33);
  // The direction file holds the refused azimuth: no lag at all.
  std::ifstream major(folder.path().toStdString() + "/Major.out", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(major)), {});
  // Azimuth 0 did have pairs 3 apart, so rows left over from it would show up here.
  EXPECT_EQ(text.find(" 1  3 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 1  0  0 \r\n"), std::string::npos) << text;
}

TEST_F(RoseComputationTest, TimingTooFewSamplesAsksOnce) {
  modRoseDiagram::RoseInput input;
  for (double y : {0.0, 3.0}) {
    input.eastings.push_back(1);
    input.northings.push_back(y);
    input.depths.push_back(0);
    input.values.push_back(y);
  }
  // Two samples are one short of the minimum. The timing must report this with a single prompt and
  // still return a number that is not negative.
  input.count = 2;
  const double seconds = modRoseDiagram::TimeRoseIncrement(input, cutoff.Major, 72, errors);
  EXPECT_GE(seconds, 0);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Not enough data to perform variography. Need a minimum of 3 data points."});
}

TEST(SampleData, CountStartsFreshArraysAndItemsGrowThem) {
  clsSampleData s;
  s.setNumberOfSamples(2.5); // halves to even: 2
  EXPECT_EQ(s.Easting(2), 0);
  // Setting item 4 grows the array of values only: the eastings keep their two items, so reading
  // Easting(3) still throws.
  s.setValue(4, 7);
  EXPECT_EQ(s.Value(4), 7);
  EXPECT_THROW(s.Easting(3), vbrt::RtError);
  // The count is given back as it was set; neither the rounding for the arrays nor the added item
  // changes it.
  EXPECT_EQ(s.NumberOfSamples(), 2.5);
}

} // namespace
