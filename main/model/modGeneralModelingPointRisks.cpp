#include "main/analysis/modRiskFunctions.h"
#include "main/core/ExactPlace.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsRiskParameters.h"
#include "main/model/ModellingCore.h"
#include "main/model/NotEstimated.h"
#include "main/model/modGeneralModeling.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <unordered_map>

namespace modGeneralModeling {

namespace {

constexpr double kMissing = -1e20;

// A sample's place as matched against the pooled points: easting, northing and, for
// three-dimensional samples, depth (0 otherwise).
using Place = kova::ExactPlace;
using PlaceHash = kova::ExactPlaceHash;

// The first sample (1-based, in retrieval order) at each place of one contaminant.
class FirstSamples {
public:
  explicit FirstSamples(const MemberSamples &s) : threeD_(s.threeD) {
    first_.reserve(static_cast<std::size_t>(std::max(0L, s.count)));
    for (std::size_t k = 1; k <= static_cast<std::size_t>(std::max(0L, s.count)); ++k)
      first_.try_emplace(PlaceOf(s.eastings.at(k), s.northings.at(k), s.depths.at(k)), k);
  }
  // The first sample at the point's place, or 0.
  std::size_t At(double e, double n, double d) const {
    const auto found = first_.find(PlaceOf(e, n, d));
    return found == first_.end() ? 0 : found->second;
  }

private:
  Place PlaceOf(double e, double n, double d) const { return {e, n, threeD_ ? d : 0.0}; }
  bool threeD_;
  std::unordered_map<Place, std::size_t, PlaceHash> first_;
};

// Adds the contaminant's risk at its first sample at each point's place; a sample whose risk is
// not available marks its point as sampled and adds nothing.
void AddRisksOfMember(long contaminant, long numberOfPoints, const std::vector<double> &eastings,
                      const std::vector<double> &northings, const std::vector<double> &depths,
                      const RetrievePooledMember &retrieve, const ProduceContaminantRisks &risksOf,
                      std::vector<double> &pointRisks, std::vector<bool> &sampled) {
  MemberSamples samples;
  retrieve(contaminant, samples);
  std::vector<double> risks;
  risksOf(contaminant, samples.values, risks);
  const FirstSamples first(samples);
  for (long i = 1; i <= numberOfPoints; ++i) {
    const auto p = static_cast<size_t>(i);
    const size_t k = first.At(eastings.at(p), northings.at(p), depths.at(p));
    if (k == 0)
      continue;
    sampled[p] = true;
    if (IsNotEstimated(risks.at(k)))
      continue;
    if (pointRisks[p] == kMissing)
      pointRisks[p] = 0.0;
    pointRisks[p] += risks.at(k);
  }
}

} // namespace

void ApplyHighRiskCorrection(std::vector<double> &risks) {
  modRiskFunctions::ApplyHighRiskCorrection(risks);
}

void CalculatePointRisks(const kova::Session &session, const PooledPoints &points,
                         const clsRiskParameters &riskParameters, long mediaId,
                         const std::vector<std::vector<long>> &contaminantsOfMedium, const colLayer &layers,
                         const RetrievePooledMember &retrieve, const ProduceContaminantRisks &risksOf,
                         std::vector<double> &pointRisks, std::vector<bool> &included, bool &ok,
                         clsErrorReport &errors) {
  const long numberOfPoints = points.numberOfPoints;
  const std::vector<double> &eastings = points.eastings, &northings = points.northings;
  const std::vector<double> &depths = points.depths;
  ok = false;
  ErrorLocationScope scope(errors, "CalculatePointRisks");
  try {
    pointRisks.assign(static_cast<size_t>(std::max(0L, numberOfPoints)) + 1, kMissing);
    pointRisks[0] = 0.0;
    long count = 0;
    std::vector<long> list;
    model::CurrentModellingCore().SelectPooledContaminantsByRiskType(
        session, riskParameters.RadId(), riskParameters.CarcId(), mediaId, contaminantsOfMedium, count, list,
        errors);
    if (errors.ErrorID() != 0)
      return;
    std::vector<bool> sampled(pointRisks.size(), false);
    for (long c = 1; c <= count; ++c)
      AddRisksOfMember(list.at(static_cast<size_t>(c)), numberOfPoints, eastings, northings, depths, retrieve,
                       risksOf, pointRisks, sampled);
    if (riskParameters.CarcId() == 1)
      ApplyHighRiskCorrection(pointRisks);
    // Include flags that could not be decided would show points as in or out at random.
    clsErrorReport inclusionErrors;
    DetermineDataInclusion(eastings, northings, depths, included, layers, mediaId, inclusionErrors);
    if (inclusionErrors.ErrorID() != 0) {
      errors.setErrorDescription(inclusionErrors.ErrorDescription());
      errors.setErrorID(inclusionErrors.ErrorID());
      return;
    }
    // A point no pooled contaminant was sampled at is not one of the picture's; one whose samples
    // have no risk available stays in it, without a value.
    for (long i = 1; i <= numberOfPoints; ++i)
      if (!sampled[static_cast<size_t>(i)])
        included.at(static_cast<size_t>(i)) = false;
    ok = true;
  } catch (const std::exception &) {
    ok = false;
  }
}

} // namespace modGeneralModeling
