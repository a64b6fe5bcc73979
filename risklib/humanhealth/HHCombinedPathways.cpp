#include "risklib/humanhealth/HHCombinedPathways.h"

#include <algorithm>
#include <cmath>

#include "risklib/humanhealth/colHHRiskFunctions.h"

std::string PathwayModelKey(long mediaId, long scenarioId, long pathwayId) {
  return std::to_string(mediaId) + std::to_string(scenarioId) + std::to_string(pathwayId);
}

namespace hhmodel {

double CombineTerms(const std::vector<double> &terms) {
  if (terms.empty())
    return 0;
  if (terms.size() == 1)
    return terms.front();
  const double smallest = *std::min_element(terms.begin(), terms.end());
  double sum = 0;
  for (double t : terms)
    sum += smallest / t;
  const double combined = smallest / sum;
  return std::isfinite(combined) ? combined : 0;
}

} // namespace hhmodel

template <class TermOf> double HHCombinedPathways::CollectAndCombine(TermOf termOf) const {
  const std::shared_ptr<const colHHRiskFunctions> models = RiskFunctionsToCombine.lock();
  if (!models)
    return 0;
  std::vector<double> terms;
  for (long k = 1; k < NumberOfPathways; ++k) {
    const std::string key = PathwayModelKey(MediaId, ScenarioId, k);
    if (!models->Contains(key))
      continue;
    const HHRiskFunction &component = *models->Item(key);
    if (&component == this || !component.Included)
      continue;
    const double term = termOf(component);
    if (term > 0)
      terms.push_back(term);
  }
  return hhmodel::CombineTerms(terms);
}

double HHCombinedPathways::CarcinogenicTerm() const {
  return CollectAndCombine([](const HHRiskFunction &component) { return component.CarcinogenicTerm(); });
}

double HHCombinedPathways::NoncarcinogenicTermForAge(long &) const {
  return CollectAndCombine([](const HHRiskFunction &component) {
    const auto *hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(&component);
    return hazard ? hazard->NoncarcinogenicTerm() : 0.0;
  });
}
