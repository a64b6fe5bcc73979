#include "main/plot/modGraphicFunctionsLibrary.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsVariographyCutoff.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

constexpr long kBlue = 255L * 65536;
constexpr long kGreen = 255L * 256;

// A cutoff as the variography step resets it (-999 for every value not given).
clsVariographyCutoff NewCutoff(double nugget) {
  clsVariographyCutoff cutoff;
  cutoff.ReSetClass(-999, false);
  cutoff.Nugget = nugget;
  return cutoff;
}

void SetStructure(clsCorrelationStructure &s, double id, double contribution, double major, double minor) {
  s.StructureID = id;
  s.Contribution = contribution;
  s.MajorRange = major;
  s.MinorRange = minor;
  s.HorizontalAngle = 0;
}

// Lag tables [lag][direction][cutoff] with room for 4 lags, 2 directions, cutoffs 0..1.
struct Lags {
  lib::VariogramTable distances =
      lib::VariogramTable(5, std::vector<std::vector<double>>(3, std::vector<double>(2)));
  lib::VariogramTable values = distances;
  lib::VariogramPairTable pairs =
      lib::VariogramPairTable(5, std::vector<std::vector<long>>(3, std::vector<long>(2)));
  lib::VariogramLagCounts counts = lib::VariogramLagCounts(3, std::vector<long>(2));
  void Set(long direction, long cutoff, std::vector<double> h, std::vector<double> g, std::vector<long> n) {
    counts[direction][cutoff] = static_cast<long>(h.size());
    for (size_t j = 0; j < h.size(); ++j) {
      distances[j + 1][direction][cutoff] = h[j];
      values[j + 1][direction][cutoff] = g[j];
      pairs[j + 1][direction][cutoff] = n[j];
    }
  }
};

struct VariogramRun {
  clsGraphStructure graph;
  long curves = -1;
  std::vector<double> distances;
  std::vector<std::vector<double>> values;
  void Load(const clsVariographyCutoff &cutoff, const Lags &lags, long cutoffIndex, bool pairs,
            bool experimental, bool model) {
    lib::LoadVariogramGraphLines(cutoff, {lags.counts, lags.distances, lags.values, lags.pairs}, cutoffIndex,
                                 curves, graph, distances, values, pairs, experimental, model);
  }
};

// gamma by case, from gstat's variogramLine (tests/fixtures/plot/gstat_variogram_lines.csv).
std::map<std::string, std::vector<std::pair<double, double>>> GstatCurves() {
  std::ifstream in(kova::test::SourceDir() + "/tests/fixtures/plot/gstat_variogram_lines.csv");
  std::map<std::string, std::vector<std::pair<double, double>>> curves;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream row(line);
    std::string name, h, g;
    std::getline(row, name, ',');
    std::getline(row, h, ',');
    std::getline(row, g, ',');
    curves[name.substr(1, name.size() - 2)].emplace_back(std::stod(h), std::stod(g));
  }
  return curves;
}

// Compares a model line with gstat beyond distance 0, where gstat gives 0 and the graph the
// nugget.
void ExpectLineMatchesGstat(const clsGraphStructure &graph, long line,
                            const std::vector<std::pair<double, double>> &reference, double nugget) {
  ASSERT_EQ(graph.NumberOfValues(line), 21);
  ASSERT_EQ(reference.size(), 21u);
  EXPECT_DOUBLE_EQ(graph.YValues(line, 1), nugget);
  for (long j = 2; j <= 21; ++j) {
    EXPECT_NEAR(graph.XValues(line, j), reference[static_cast<size_t>(j - 1)].first, 1e-12);
    EXPECT_NEAR(graph.YValues(line, j), reference[static_cast<size_t>(j - 1)].second, 1e-12) << "point " << j;
  }
}

TEST(VariogramGraphLines, IsotropicSphericalModelMatchesGstat) {
  clsVariographyCutoff cutoff = NewCutoff(0.1);
  SetStructure(cutoff.CorrelationFirst, 1, 1, 10, 10);
  ASSERT_TRUE(cutoff.IsComplete());
  VariogramRun run;
  run.Load(cutoff, Lags(), 0, false, false, true);
  EXPECT_EQ(run.curves, 1);
  ASSERT_EQ(run.graph.NumberOfLines(), 1);
  EXPECT_EQ(run.graph.LegendName(1), "Model") << "one curve for every direction";
  EXPECT_EQ(run.graph.color(1), kBlue);
  EXPECT_EQ(run.graph.LineType(1), 1);
  EXPECT_EQ(run.graph.LineStyle(1), 0);
  EXPECT_TRUE(run.graph.CreateLegend);
  EXPECT_DOUBLE_EQ(run.graph.XValues(1, 21), 12.5) << "1.25 times the range";
  EXPECT_NEAR(run.graph.YValues(1, 9), 0.7875, 1e-12) << "h = 5";
  ExpectLineMatchesGstat(run.graph, 1, GstatCurves().at("sph"), 0.1);
}

TEST(VariogramGraphLines, ExponentialReachesThreeRangesAndMatchesGstat) {
  clsVariographyCutoff cutoff = NewCutoff(0.1);
  SetStructure(cutoff.CorrelationFirst, 2, 1, 10, 10);
  VariogramRun run;
  run.Load(cutoff, Lags(), 0, false, false, true);
  EXPECT_DOUBLE_EQ(run.graph.XValues(1, 21), 37.5);
  EXPECT_NEAR(run.graph.YValues(1, 11), 0.1 + 0.84664503, 1e-8) << "h = 18.75";
  ExpectLineMatchesGstat(run.graph, 1, GstatCurves().at("exp"), 0.1);
}

TEST(VariogramGraphLines, AnisotropicGaussianGivesDashedGreenMinorCurve) {
  clsVariographyCutoff cutoff = NewCutoff(0.3);
  SetStructure(cutoff.CorrelationFirst, 3, 2, 8, 4);
  VariogramRun run;
  run.Load(cutoff, Lags(), 0, false, false, true);
  EXPECT_EQ(run.curves, 2);
  ASSERT_EQ(run.graph.NumberOfLines(), 2);
  EXPECT_EQ(run.graph.LegendName(1), "Model, Major direction");
  EXPECT_EQ(run.graph.LegendName(2), "Model, Minor direction");
  EXPECT_EQ(run.graph.color(2), kGreen);
  EXPECT_EQ(run.graph.LineStyle(2), 1);
  const auto gstat = GstatCurves();
  ExpectLineMatchesGstat(run.graph, 1, gstat.at("gau_major_range8"), 0.3);
  ExpectLineMatchesGstat(run.graph, 2, gstat.at("gau_minor_range4"), 0.3);
}

TEST(VariogramGraphLines, NestedModelReachesOverTheLargestLagAndMatchesGstat) {
  clsVariographyCutoff cutoff = NewCutoff(0.2);
  SetStructure(cutoff.CorrelationFirst, 1, 1, 10, 10);
  SetStructure(cutoff.CorrelationSecond, 2, 0.5, 3, 3);
  cutoff.Major.Parameterized = true;
  cutoff.Major.Caption = "Azimuth 0";
  Lags lags;
  lags.Set(1, 1, {2.5, 5, 7.5, 10}, {0.3, 0.6, 0.9, 1.1}, {12, 30, 41, 7});
  VariogramRun run;
  run.Load(cutoff, lags, 1, true, true, true);
  EXPECT_EQ(run.curves, 1);
  ASSERT_EQ(run.graph.NumberOfLines(), 2);
  EXPECT_DOUBLE_EQ(run.graph.XValues(1, 21), 12.5) << "1.25 times the largest lag";
  ExpectLineMatchesGstat(run.graph, 1, GstatCurves().at("nested"), 0.2);
  // The experimental points follow the model curve.
  EXPECT_EQ(run.graph.LineType(2), 0);
  EXPECT_EQ(run.graph.color(2), kBlue);
  EXPECT_EQ(run.graph.LegendName(2), "Azimuth 0");
  ASSERT_EQ(run.graph.NumberOfValues(2), 4);
  EXPECT_DOUBLE_EQ(run.graph.XValues(2, 3), 7.5);
  EXPECT_DOUBLE_EQ(run.graph.YValues(2, 3), 0.9);
  EXPECT_EQ(run.graph.PointText(2, 3), "41");
}

TEST(VariogramGraphLines, ExperimentalLinesOnlyWithoutModelOrIncompleteCutoff) {
  clsVariographyCutoff cutoff = NewCutoff(0.2);
  SetStructure(cutoff.CorrelationFirst, 1, 1, 10, 10);
  cutoff.Major.Parameterized = true;
  cutoff.Minor.Parameterized = true;
  cutoff.Minor.Caption = "Azimuth 90";
  Lags lags;
  lags.Set(1, 0, {1, 2}, {0.1, 0.2}, {3, 4});
  lags.Set(2, 0, {1, 2, 3}, {0.15, 0.25, 0.35}, {5, 6, 7});
  struct Case {
    const char *name;
    bool model;
    bool complete;
  };
  for (const Case c : {Case{"model not shown", false, true}, Case{"cutoff incomplete", true, false}}) {
    clsVariographyCutoff shown = cutoff;
    if (!c.complete)
      shown.CorrelationFirst.HorizontalAngle = -999; // the model is not complete
    VariogramRun run;
    run.Load(shown, lags, 0, false, true, c.model);
    EXPECT_EQ(run.curves, 0) << c.name;
    ASSERT_EQ(run.graph.NumberOfLines(), 2) << c.name;
    EXPECT_EQ(run.graph.NumberOfValues(1), 2) << c.name;
    EXPECT_EQ(run.graph.NumberOfValues(2), 3) << c.name;
    EXPECT_EQ(run.graph.color(2), kGreen) << c.name;
    EXPECT_EQ(run.graph.LegendName(2), "Azimuth 90") << c.name;
    EXPECT_DOUBLE_EQ(run.graph.YValues(2, 3), 0.35) << c.name;
    EXPECT_EQ(run.graph.PointText(2, 3), "") << c.name << ": pair counts not asked for";
    // The description keeps the pairs of every point all the same, for the picture's list.
    EXPECT_EQ(run.graph.PairCount(1, 2), 4) << c.name;
    EXPECT_EQ(run.graph.PairCount(2, 3), 7) << c.name;
  }
}

// Every legend entry says what it shows: the points of a direction by its caption, or by
// which direction they are when it has none, and each model curve by its direction.
TEST(VariogramGraphLines, EveryLineIsNamedByItsDirection) {
  struct Case {
    std::string major, minor;
    std::vector<std::string> names; // model major, model minor, points major, points minor
  } cases[] = {
      {"", "", {"Model, Major direction", "Model, Minor direction", "Major direction", "Minor direction"}},
      {"Azimuth 30", "Azimuth 120", {"Model, Azimuth 30", "Model, Azimuth 120", "Azimuth 30", "Azimuth 120"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.major);
    clsVariographyCutoff cutoff = NewCutoff(0.1);
    SetStructure(cutoff.CorrelationFirst, 1, 1, 10, 5);
    cutoff.Major.Parameterized = cutoff.Minor.Parameterized = true;
    cutoff.Major.Caption = c.major;
    cutoff.Minor.Caption = c.minor;
    Lags lags;
    lags.Set(1, 0, {1, 2}, {0.1, 0.2}, {3, 4});
    lags.Set(2, 0, {1, 2}, {0.15, 0.25}, {5, 6});
    VariogramRun run;
    run.Load(cutoff, lags, 0, false, true, true);
    ASSERT_EQ(run.graph.NumberOfLines(), 4);
    for (long i = 1; i <= 4; ++i)
      EXPECT_EQ(run.graph.LegendName(i), c.names[static_cast<size_t>(i - 1)]) << "line " << i;
  }
}

TEST(VariogramGraphLines, ModelWithoutParameterizedDirectionsReachesThePracticalRange) {
  clsVariographyCutoff cutoff = NewCutoff(0);
  SetStructure(cutoff.CorrelationFirst, 1, 1, 4, 4);
  SetStructure(cutoff.CorrelationSecond, 3, 1, 10, 10);
  VariogramRun run;
  run.Load(cutoff, Lags(), 0, false, true, true);
  ASSERT_EQ(run.graph.NumberOfLines(), 1);
  EXPECT_NEAR(run.graph.XValues(1, 21), 1.25 * std::sqrt(3.0) * 10, 1e-12);
}

TEST(CostCurveGraphLine, OneBlackLineNamedByTheEstimate) {
  struct Case {
    long scheme, option;
    double percentile;
    const char *name;
  };
  const Case cases[] = {{3, 1, 0, "Mean Estimate"},
                        {4, 2, 0.95, "Percentile Estimate (0.95)"},
                        {3, 7, 0, ""},
                        {2, 1, 0, ""},
                        {1, 2, 0.5, ""}};
  for (const Case &c : cases) {
    clsGeospatialParameters estimation;
    estimation.setChosenInterpolationScheme(c.scheme);
    estimation.setEstimationOption(c.option);
    estimation.setEstimationPercentile(c.percentile);
    clsGraphStructure graph;
    lib::LoadCostCurveGraphLines(graph, {0, 1, 2, 4}, {0, 300, 200, 100}, estimation);
    ASSERT_EQ(graph.NumberOfLines(), 1);
    ASSERT_EQ(graph.NumberOfValues(1), 3);
    EXPECT_DOUBLE_EQ(graph.XValues(1, 3), 4);
    EXPECT_DOUBLE_EQ(graph.YValues(1, 1), 300);
    EXPECT_EQ(graph.color(1), 0);
    EXPECT_EQ(graph.LineType(1), 1);
    EXPECT_FALSE(graph.CreateLegend);
    EXPECT_EQ(graph.LegendName(1), c.name) << "scheme " << c.scheme << " option " << c.option;
  }
}

} // namespace
