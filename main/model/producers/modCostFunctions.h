#pragma once
// The cost-benefit curve of the cost-effectiveness picture: what remediation would cost
// against the cleanup decision. At block scale the curve sweeps the cleanup goal over the
// range of the block values and prices the blocks above each goal; at site scale it follows
// the site average as the highest blocks are cleaned one after the other. Curves are 1-based
// (entry 0 unused); costs are cleaned volumes times the cost per unit volume.
#include <vector>

#include "main/analysis/modUnivariateStatistics.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsGeospatialParameters;
class clsGridDefinition;
class clsRemedialDesign;
class colLayer;

namespace kova {
class Feedback;
}
namespace producers {
struct PooledRiskRequest;
}

namespace modCostFunctions {

using CostCurve = modGeneralModeling::CostCurve;

// N points from just below the smallest included value (1 % of its size below it; -1e-10
// when it is 0)
// to the largest; at each goal the volume of the blocks the block-scale rule cleans, priced.
// The design is not changed. False (curve untouched) when no included block has a value.
bool CalculateBlockScaleCostCurve(long points, const std::vector<double> &values,
                                  const std::vector<bool> &included, const clsRemedialDesign &design,
                                  const clsGeospatialParameters &settings, double costPerUnitVolume,
                                  CostCurve &curve);

// The site average after cleaning the 0, 1, 2 ... highest blocks (a cleaned block counting
// with its post-remediation value; a block at or below it is never cleaned) against the
// priced cleaned volume, measured as the area of concern measures it (with the overburden
// when it is removed too); with more than N points every c-th of them, c = ceil(points /
// N), and always the last (every block cleaned), in the place of the N-th when there would
// be more than N (N = 1 keeps the first alone). A curve of the site as it is alone (no block's
// value above its post-remediation value) is told as one that holds no cleanup. Without a valid
// block the curve and the success flag are untouched; a cancelled sort leaves success false.
void CalculateSiteScaleCostCurve(const clsGridDefinition &grid, const colLayer &layers,
                                 const std::vector<double> &values, const std::vector<bool> &included,
                                 double costPerUnitVolume, CostCurve &curve,
                                 const std::vector<double> &backfill, long points, bool overburden,
                                 bool &success, kova::Feedback &progress);

struct CostBenefitRequest {
  long contaminantNumber = 0;
  long numberOfContaminants = 0;
  double costPerUnitVolume = 0;
  long points = 100;
  // The pooled run of a pooled entry (contaminant number above the number of contaminants).
  const producers::PooledRiskRequest *pooled = nullptr;
};

// The curve of the contaminant's block estimates (or of the pooled entry's summed risk) at
// the design's decision scale. success is true when the curve was built; failures are in
// the record (a site without a valid block or a cancelled sort: -1).
void CalculateCostBenefitCurve(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                               const std::vector<bool> &blockIncluded, const CostBenefitRequest &request,
                               const clsRemedialDesign &design, CostCurve &curve, bool &success,
                               clsErrorReport &errors);

// Entries 1 to 21 of a statistics array from the included values other than -1e20 (the
// block values of a map): the mean, the range and the smallest and largest value; the other
// entries -1e20, and all of them when no value is included. Entry 0 is left as it is.
void CalculateIncludedValueStatistics(const std::vector<double> &values, const std::vector<bool> &included,
                                      modStatisticalFunctions::StatisticsArray &statistics);

} // namespace modCostFunctions
