/*
 * Turns variogram tables and cost curves into the numbered lines of a clsGraphStructure. In a
 * variogram the model curves take the first line numbers and the experimental directions follow,
 * major before minor. The number of lines is set before any line is sized, and each line is sized
 * before its points are stored. Lines, points and directions count from 1, so element 0 of the
 * value arrays is not plotted.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <algorithm>
#include <cmath>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsVariographyCutoff.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr double kNotUsed = -999;
// Given to the curve calculation and also used as the size of each model line. The two must agree,
// or reading the calculated arrays could go past their end.
constexpr long kModelPoints = 21;
// Red is in the lowest byte, then green, then blue, so pure green is 255 * 256 = 65280.
constexpr long kBlue = 255L * 65536;
constexpr long kGreen = 255L * 256;

// Element i of a 1-based array the fillers read; outside it raises 9.
template <class T> const T &Element(const std::vector<T> &values, long i) {
  // Index 0 passes, although the lists start at 1. In a vector of 22 elements the last valid index
  // is 21, and 22 raises the error.
  if (i < 0 || static_cast<size_t>(i) >= values.size())
    vbrt::Raise(9);
  return values[static_cast<size_t>(i)];
}

// The lag table entry [lag][direction][cutoff].
template <class T>
const T &LagEntry(const std::vector<std::vector<std::vector<T>>> &table, long lag, long direction,
                  long cutoff) {
  return Element(Element(Element(table, lag), direction), cutoff);
}

bool Used(const clsCorrelationStructure &s) {
  // An exact comparison of doubles is sound here because -999 has an exact binary form.
  return s.StructureID != kNotUsed;
}

// How far a structure reaches: the range for spherical, three times it for exponential,
// root three times it for Gaussian.
double PracticalRange(const clsCorrelationStructure &s) {
  // The ID is a double and is rounded to choose the case. With a major range of 100, ID 2 gives
  // 300, ID 3 about 173.2 and any other ID 100; the minor range plays no part.
  switch (static_cast<long>(std::nearbyint(s.StructureID))) {
  case 2:
    return 3 * s.MajorRange;
  case 3:
    return std::sqrt(3.0) * s.MajorRange;
  default:
    return s.MajorRange;
  }
}

// One model curve per range that differs: 2 when a used structure is anisotropic.
long ModelCurveCount(const clsVariographyCutoff &cutoff) {
  long count = 0;
  if (Used(cutoff.CorrelationFirst))
    count = cutoff.CorrelationFirst.MajorRange != cutoff.CorrelationFirst.MinorRange ? 2 : 1;
  // The maximum keeps a 2 found for the first structure when the second is isotropic. With neither
  // structure used the count is 0.
  if (Used(cutoff.CorrelationSecond))
    count =
        cutoff.CorrelationSecond.MajorRange != cutoff.CorrelationSecond.MinorRange ? 2 : std::max(count, 1L);
  return count;
}

double LargestPracticalRange(const clsVariographyCutoff &cutoff) {
  double largest = 0;
  for (const clsCorrelationStructure *s : {&cutoff.CorrelationFirst, &cutoff.CorrelationSecond})
    if (Used(*s))
      largest = std::max(largest, PracticalRange(*s));
  return largest;
}

void SetLine(clsGraphStructure &graph, long line, long type, long style, long colour,
             const std::string &name) {
  graph.setLineType(line, type);
  graph.setLineStyle(line, style);
  graph.setLineWidth(line, 1);
  graph.setcolor(line, colour);
  graph.setLegendName(line, name);
}

// The legend name of a direction's points: its caption, or which direction it is when the
// caption is empty (an unnamed legend entry would look like one more point).
std::string DirectionName(const clsVariographyCutoff &cutoff, long direction) {
  const std::string &caption = direction == 1 ? cutoff.Major.Caption : cutoff.Minor.Caption;
  if (!caption.empty())
    return caption;
  return direction == 1 ? "Major direction" : "Minor direction";
}

// A single model curve holds in every direction; two curves are named by the direction
// whose range each follows.
std::string ModelCurveName(const clsVariographyCutoff &cutoff, long curve, long curves) {
  // The curve number doubles as the direction number: curve 1 is named after the major direction,
  // curve 2 after the minor.
  return curves == 1 ? "Model" : "Model, " + DirectionName(cutoff, curve);
}

} // namespace

void LoadVariogramGraphLines(const clsVariographyCutoff &cutoff, const VariogramLagTables &tables,
                             long cutoffIndex, long &modelCurveCount, clsGraphStructure &graph,
                             std::vector<double> &modelDistances,
                             std::vector<std::vector<double>> &modelValues, bool showPairCounts,
                             bool showExperimental, bool showModel) {
  const VariogramLagCounts &lagCounts = tables.lagCounts;
  const VariogramTable &lagDistances = tables.lagDistances, &variogramValues = tables.variogramValues;
  const VariogramPairTable &pairCounts = tables.pairCounts;
  // The experimental directions shown, major first.
  std::vector<long> directions;
  double largestLag = 0;
  if (showExperimental) {
    const clsVariographyDirection *both[] = {&cutoff.Major, &cutoff.Minor};
    for (long d = 1; d <= 2; ++d) {
      if (!both[d - 1]->Parameterized)
        continue;
      directions.push_back(d);
      const long lags = Element(Element(lagCounts, d), cutoffIndex);
      for (long j = 1; j <= lags; ++j)
        largestLag = std::max(largestLag, LagEntry(lagDistances, j, d, cutoffIndex));
    }
  }
  const bool model = showModel && cutoff.IsComplete();
  // Written back to the caller in every case, as 0 when the model is not wanted or the cutoff is
  // incomplete.
  modelCurveCount = model ? ModelCurveCount(cutoff) : 0;
  const long curves = modelCurveCount;
  const long experimental = static_cast<long>(directions.size());
  graph.setNumberOfLines(experimental + curves);
  if (model) {
    // The model runs a quarter past the data: a largest lag of 40 takes it to 50. Without
    // experimental points the practical range takes its place, so a spherical range of 100 gives
    // 125.
    const double reach = showExperimental && experimental > 0 ? largestLag : LargestPracticalRange(cutoff);
    CalculateCorrelationModelCurves(cutoff, 1.25 * reach, kModelPoints, modelValues, modelDistances, curves);
    for (long i = 1; i <= curves; ++i)
      graph.setNumberOfValues(i, kModelPoints);
  }
  for (long x = 1; x <= experimental; ++x)
    graph.setNumberOfValues(curves + x, Element(Element(lagCounts, directions[x - 1]), cutoffIndex));
  for (long i = 1; i <= curves; ++i) {
    for (long j = 1; j <= kModelPoints; ++j) {
      graph.setXValues(i, j, Element(modelDistances, j));
      graph.setYValues(i, j, Element(Element(modelValues, i), j));
    }
    // Model lines have type 1 and experimental points type 0. Blue goes with the major direction
    // and green with the minor in both loops, so a curve matches its points; a single curve is
    // blue. The second curve also gets style 1.
    SetLine(graph, i, 1, i - 1, i == 1 ? kBlue : kGreen, ModelCurveName(cutoff, i, curves));
  }
  for (long x = 1; x <= experimental; ++x) {
    const long d = directions[x - 1], line = curves + x;
    for (long j = 1; j <= graph.NumberOfValues(line); ++j) {
      graph.setXValues(line, j, LagEntry(lagDistances, j, d, cutoffIndex));
      graph.setYValues(line, j, LagEntry(variogramValues, j, d, cutoffIndex));
      const long pairs = LagEntry(pairCounts, j, d, cutoffIndex);
      graph.setPairCount(line, j, pairs);
      // The pair count is stored in any case; the flag decides only whether it is also written
      // beside the point.
      if (showPairCounts)
        graph.setPointText(line, j, std::to_string(pairs));
    }
    SetLine(graph, line, 0, 0, d == 1 ? kBlue : kGreen, DirectionName(cutoff, d));
  }
  graph.CreateLegend = true;
}

std::string CostCurveLegendName(const clsGeospatialParameters &estimation) {
  // For any scheme but 3 and 4 the name is empty, whatever the estimation option says.
  const long scheme = estimation.ChosenInterpolationScheme();
  if (scheme != 3 && scheme != 4)
    return {};
  switch (estimation.EstimationOption()) {
  case 1:
    return "Mean Estimate";
  case 2:
    return "Percentile Estimate (" + vbrt::GeneralNumber(estimation.GSLIBEstimationParameter()) + ")";
  default:
    return {};
  }
}

void LoadCostCurveGraphLines(clsGraphStructure &graph, const std::vector<double> &costX,
                             const std::vector<double> &costY, const clsGeospatialParameters &estimation) {
  // Element 0 is not a point, so 22 elements make 21 points. The test for an empty array keeps the
  // count from becoming -1. costX has to be at least as long as costY, or Element raises 9.
  const long count = costY.empty() ? 0 : static_cast<long>(costY.size()) - 1;
  graph.setNumberOfLines(1);
  graph.setNumberOfValues(1, count);
  SetLine(graph, 1, 1, 0, 0, "");
  for (long j = 1; j <= count; ++j) {
    graph.setXValues(1, j, Element(costX, j));
    graph.setYValues(1, j, Element(costY, j));
  }
  graph.CreateLegend = false;
  // Replaces the empty name that SetLine stored above.
  graph.setLegendName(1, CostCurveLegendName(estimation));
}

} // namespace modGraphicFunctionsLibrary
