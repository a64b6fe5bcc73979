/*
 * Turns block values into a cost curve: cleanup levels against priced volumes.
 * CalculateCostBenefitCurve first gathers a CurveBasis, from a pooled risk run or from block
 * estimates, then passes it to the block-scale or the site-scale calculation as the design's
 * decision scale asks. Both calculations fill a local curve and move it out only at the end, so a
 * failure on the way leaves the caller's curve as it was. Block arrays and curves are 1-based.
 */
#include "main/model/producers/modCostFunctions.h"

#include <algorithm>
#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modCostFunctions {

namespace {

// Marks a block without a value. The comparison with it is exact, so it has to match the number
// stored in the block values.
constexpr double kMissing = -1e20;
constexpr long kSiteScale = 2;

std::size_t At(long i) {
  return static_cast<std::size_t>(i);
}

// One entry more than the points, because entry 0 stays unused: 3 points give 4 entries. A
// negative count is taken as 0.
void SizeCurve(CostCurve &curve, long points) {
  curve.levels.assign(At(std::max(points, 0L)) + 1, 0.0);
  curve.costs.assign(At(std::max(points, 0L)) + 1, 0.0);
}

// Stops at the end of the shorter array, so blocks beyond either one count as not valid.
long CountValidBlocks(const std::vector<double> &values, const std::vector<bool> &included, long blocks) {
  long m = 0;
  for (long b = 1; b <= blocks && At(b) < values.size() && At(b) < included.size(); ++b)
    m += included[At(b)] && values[At(b)] != kMissing ? 1 : 0;
  return m;
}

// The points of the site-scale curve, numbered 1 (nothing cleaned) to `available` (the
// lowest site average the cleaning reaches): every stride-th point from the first, no more
// than `points` of them, and always the last, which takes the place of the last stride
// point when they are as many as asked for. The curve thus runs from nothing cleaned to the
// lowest average.
std::vector<long> CurvePoints(long available, long points) {
  // Both counts have to be at least 1, or the division or the chosen.back() below has nothing to
  // work on. The stride is rounded up: 11 available and 4 asked for give (11 + 3) / 4 = 3, hence
  // 1, 4, 7, 10.
  const long stride = points < available ? (available + points - 1) / points : 1;
  std::vector<long> chosen;
  for (long point = 1; point <= available && static_cast<long>(chosen.size()) < points; point += stride)
    chosen.push_back(point);
  if (chosen.back() == available)
    return chosen;
  // With 9 available and 4 asked for, 1, 4, 7 leaves room and 9 is appended; with 11, the list 1,
  // 4, 7, 10 is full and its 10 becomes 11. A single point asked for stays point 1.
  if (static_cast<long>(chosen.size()) < points)
    chosen.push_back(available);
  else if (chosen.size() > 1)
    chosen.back() = available;
  return chosen;
}

// The values the curve is built on and where they lie.
struct CurveBasis {
  // Not owned: it points into the picture inputs or the pooled request, which have to outlive the
  // basis.
  const clsGeospatialParameters *settings = nullptr;
  std::vector<double> values, backfill;
  std::vector<bool> included;
};

bool PooledBasis(const CostBenefitRequest &request, CurveBasis &basis, clsErrorReport &errors) {
  producers::PooledRiskRequest pooled = *request.pooled;
  pooled.pictureContent = producers::kCostBenefitPicture;
  producers::PooledRiskResults sums;
  if (!producers::PooledRiskMap(pooled, sums, errors))
    return false;
  // The settings of the pooled run, so that the block count and the volumes taken later fit its
  // arrays rather than the current picture's.
  basis.settings = &request.pooled->pooledSettings;
  basis.values = std::move(sums.pooledBlockRisk);
  basis.included = std::move(sums.blockIncluded);
  basis.backfill = std::move(sums.residualRiskSum);
  return true;
}

bool EstimatedBasis(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                    const std::vector<bool> &blockIncluded, const CostBenefitRequest &request,
                    const clsRemedialDesign &design, CurveBasis &basis, clsErrorReport &errors) {
  const double concentration = design.PostRemediationConcentration(request.contaminantNumber);
  // Only the site average needs a value to put in a cleaned block. At block scale a missing one
  // passes, since that curve is not given the backfill.
  if (design.DecisionFrameworkScale() == kSiteScale && concentration == clsRemedialDesign::kMissing) {
    producers::Refuse(errors, producers::kPostRemediationMissingText);
    return false;
  }
  basis.settings = &inputs.settings;
  basis.included = blockIncluded;
  std::vector<double> variance;
  producers::EstimateBlocks(inputs, data, blockIncluded, inputs.settings.GSLIBEstimationOption(),
                            inputs.settings.GSLIBEstimationParameter(), basis.values, variance, errors);
  basis.backfill.assign(basis.values.size(), concentration);
  return errors.ErrorID() == 0;
}

} // namespace

bool CalculateBlockScaleCostCurve(long points, const std::vector<double> &values,
                                  const std::vector<bool> &included, const clsRemedialDesign &design,
                                  const clsGeospatialParameters &settings, double costPerUnitVolume,
                                  CostCurve &curve) {
  double smallest = 0, largest = 0;
  modGeneralModeling::FindMinimumAndMaximumOfIncludedValues(values, included, smallest, largest);
  if (smallest > largest)
    return false;
  const double start = smallest != 0 ? smallest - 0.01 * std::fabs(smallest) : -1e-10;
  // Smallest 100 and largest 199 with 3 points: start 99, step (199 - 99) / 2 = 50, goals 99, 149
  // and 199. The lower bound of 1 keeps a single point from dividing by 0; its goal is then the
  // start.
  const double step = std::fabs(largest - start) / double(std::max(1L, points - 1));
  CostCurve built;
  SizeCurve(built, points);
  // Each goal is set in this copy, and the volume is read back from it, so the caller's design
  // keeps its own goal.
  clsRemedialDesign clone = design;
  std::vector<double> flags;
  // Carried from goal to goal, so that a warning already shown is not asked for again.
  bool warningShown = false;
  for (long i = 1; i <= points; ++i) {
    // The last goal is the largest value itself, not a sum of steps rounded below it.
    built.levels[At(i)] = i == points && points > 1 ? largest : start + double(i - 1) * step;
    clone.setTheDecisionGoal(built.levels[At(i)]);
    modGeneralModeling::CalculateBlockScaleRemediation(settings, included, values, clone, flags,
                                                       !warningShown, warningShown);
    built.costs[At(i)] = clone.VolumeToClean() * costPerUnitVolume;
  }
  curve = std::move(built);
  return true;
}

void CalculateSiteScaleCostCurve(const clsGridDefinition &grid, const colLayer &layers,
                                 const std::vector<double> &values, const std::vector<bool> &included,
                                 double costPerUnitVolume, CostCurve &curve,
                                 const std::vector<double> &backfill, long points, bool overburden,
                                 bool &success, kova::Feedback &progress) {
  const long blocks = modGeneralModeling::NumberOfBlocks(grid.NumberOfX(), grid.NumberOfY(), layers.Count());
  if (CountValidBlocks(values, included, blocks) == 0)
    return;
  std::vector<double> averages, volumes;
  modGeneralModeling::CalculateRemediationVolumesForCost(layers, grid, included, values, averages, volumes,
                                                         backfill, overburden, success, progress);
  const long available = volumes.empty() ? 0 : long(volumes.size()) - 1;
  if (!success || available == 0) {
    success = false;
    return;
  }
  // Error 11 (division by zero) is raised before the points are chosen, because their stride
  // divides by this count.
  if (points < 1)
    vbrt::Raise(11);
  // The site as it is alone: no cleaning lowers its average.
  if (available == 1)
    model::TellAnalyst(
        "The cost curve holds no cleanup: " + modGeneralModeling::NoBlockLiesAboveItsPostRemediationValue() +
        ", so no cleaning lowers the site average of " + vbrt::ShortestNumber(averages[1]) + ".");
  const std::vector<long> chosen = CurvePoints(available, points);
  const long kept = static_cast<long>(chosen.size());
  CostCurve built;
  SizeCurve(built, kept);
  for (long k = 1; k <= kept; ++k) {
    const long point = chosen[At(k - 1)];
    built.levels[At(k)] = averages[At(point)];
    built.costs[At(k)] = volumes[At(point)] * costPerUnitVolume;
  }
  curve = std::move(built);
}

void CalculateCostBenefitCurve(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                               const std::vector<bool> &blockIncluded, const CostBenefitRequest &request,
                               const clsRemedialDesign &design, CostCurve &curve, bool &success,
                               clsErrorReport &errors) {
  // Becomes true only as the last step, so every early return below leaves it false.
  success = false;
  ErrorLocationScope scope(errors, "CalculateCostBenefitCurve");
  model::TrapErrors(errors, [&] {
    CurveBasis basis;
    // With 3 contaminants, number 4 is a pooled entry, provided a pooled request came with it;
    // otherwise the block estimates are used.
    const bool pooled = request.contaminantNumber > request.numberOfContaminants && request.pooled;
    if (pooled ? !PooledBasis(request, basis, errors)
               : !EstimatedBasis(inputs, data, blockIncluded, request, design, basis, errors))
      return;
    CostCurve built;
    const long blocks = modGeneralModeling::NumberOfBlocks(*basis.settings);
    // Checked ahead of both calculations, since neither enters an error when no block is valid.
    if (CountValidBlocks(basis.values, basis.included, blocks) == 0) {
      producers::Refuse(errors, producers::kNoDataText);
      return;
    }
    if (design.DecisionFrameworkScale() == kSiteScale) {
      bool done = false;
      CalculateSiteScaleCostCurve(*basis.settings->GridDefinition(), *basis.settings->Layers(), basis.values,
                                  basis.included, request.costPerUnitVolume, built, basis.backfill,
                                  request.points, design.CalculateOverBurden(), done,
                                  inputs.status ? *inputs.status : kova::NoFeedback());
      if (!done) {
        errors.setErrorID(-1);
        return;
      }
    } else {
      // The result is not needed here: a valid block has already been found above.
      CalculateBlockScaleCostCurve(request.points, basis.values, basis.included, design, *basis.settings,
                                   request.costPerUnitVolume, built);
    }
    curve = std::move(built);
    success = true;
  });
}

void CalculateIncludedValueStatistics(const std::vector<double> &values, const std::vector<bool> &included,
                                      modStatisticalFunctions::StatisticsArray &statistics) {
  modStatisticalFunctions::IncludedValueStatistics(values, included, 1, statistics);
}

} // namespace modCostFunctions
