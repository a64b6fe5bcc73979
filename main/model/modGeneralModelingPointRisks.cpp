#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"

#include <cmath>
#include <exception>

namespace modGeneralModeling {

namespace {

constexpr double kMissing = -1e20;

// The first sample (1-based) at exactly the point's place, or 0.
size_t FirstSampleAt(const MemberSamples &s, double e, double n, double d) {
  for (size_t k = 1; k <= static_cast<size_t>(s.count); ++k)
    if (s.eastings[k] == e && s.northings[k] == n && (!s.threeD || s.depths[k] == d))
      return k;
  return 0;
}

void AddRisksOfMember(long contaminant, long numberOfPoints, const std::vector<double> &eastings,
                      const std::vector<double> &northings, const std::vector<double> &depths,
                      const RetrievePooledMember &retrieve, const ProduceContaminantRisks &risksOf,
                      std::vector<double> &pointRisks) {
  MemberSamples samples;
  retrieve(contaminant, samples);
  std::vector<double> risks;
  risksOf(contaminant, samples.values, risks);
  for (long i = 1; i <= numberOfPoints; ++i) {
    const auto p = static_cast<size_t>(i);
    const size_t k = FirstSampleAt(samples, eastings.at(p), northings.at(p), depths.at(p));
    if (k == 0)
      continue;
    if (pointRisks[p] == kMissing)
      pointRisks[p] = 0.0;
    pointRisks[p] += risks.at(k);
  }
}

} // namespace

void ApplyHighRiskCorrection(std::vector<double> &risks) {
  for (double &r : risks)
    if (r != kMissing && r > 0.01)
      r = 1.0 - std::exp(-r);
}

void CalculatePointRisks(long numberOfPoints, const std::vector<double> &eastings,
                         const std::vector<double> &northings, const std::vector<double> &depths,
                         const clsRiskParameters &riskParameters, long mediaId,
                         const std::vector<std::vector<long>> &contaminantsOfMedium, const colLayer &layers,
                         const RetrievePooledMember &retrieve, const ProduceContaminantRisks &risksOf,
                         std::vector<double> &pointRisks, std::vector<bool> &included, bool &ok) {
  ok = false;
  try {
    pointRisks.assign(static_cast<size_t>(std::max(0L, numberOfPoints)) + 1, kMissing);
    pointRisks[0] = 0.0;
    long count = 0;
    std::vector<long> list;
    model::CurrentModellingCore().SelectPooledContaminantsByRiskType(
        riskParameters.RadId(), riskParameters.CarcId(), mediaId, contaminantsOfMedium, count, list);
    for (long c = 1; c <= count; ++c)
      AddRisksOfMember(list.at(static_cast<size_t>(c)), numberOfPoints, eastings, northings, depths, retrieve,
                       risksOf, pointRisks);
    if (riskParameters.CarcId() == 1)
      ApplyHighRiskCorrection(pointRisks);
    clsErrorReport inclusionErrors;
    DetermineDataInclusion(eastings, northings, depths, included, layers, mediaId, inclusionErrors);
    for (long i = 1; i <= numberOfPoints; ++i)
      if (pointRisks[static_cast<size_t>(i)] == kMissing)
        included.at(static_cast<size_t>(i)) = false;
    ok = true;
  } catch (const std::exception &) {
    ok = false;
  }
}

} // namespace modGeneralModeling
