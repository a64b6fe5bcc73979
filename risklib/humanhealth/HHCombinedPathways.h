#pragma once
// The "Total" pathway (code 9) of one media and scenario: the included pathway models of the
// same media and scenario, looked up in the model collection, give one carcinogenic and one
// noncarcinogenic term, 1 / (1/t1 + 1/t2 + ...), so that the total risk and the hazard
// index are the sums of the included components' risks and hazard quotients. Components
// that are missing, not included, without that side (external gamma has no hazard side) or
// with a term of 0 or less are left out. The terms are collected anew at every call.
#include <memory>
#include <vector>

#include "risklib/humanhealth/HHRiskFunction.h"

class colHHRiskFunctions;

namespace hhmodel {
// 1 / (1/t1 + ... + 1/tn) of positive terms, evaluated against the smallest term so that
// no reciprocal or sum can overflow; one term is given back unchanged, none gives 0.
double CombineTerms(const std::vector<double> &terms);
} // namespace hhmodel

class HHCombinedPathways : public HHRiskFunction, public HHNoncarcinogenicRisk {
public:
  // Pathway codes 1 to NumberOfPathways - 1 are combined (the engine sets 9).
  long NumberOfPathways = 0;
  long MediaId = 0;
  long ScenarioId = 0;
  // Where the components are looked up; held, not owned.
  std::weak_ptr<const colHHRiskFunctions> RiskFunctionsToCombine;

  double CarcinogenicTerm() const override;

protected:
  // The components' adult terms: the combination passes no age group on.
  double NoncarcinogenicTermForAge(long &age) const override;

private:
  template <class TermOf> double CollectAndCombine(TermOf termOf) const;
};
