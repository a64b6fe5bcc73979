/*
 * Turns the one term a model supplies into risks and target concentrations: a concentration is
 * divided by the term, a target is multiplied by it and the product then bounded. Arithmetic that
 * fails becomes 0 before the correction or the bound is applied. The hazard side also passes the
 * caller's age by reference through to the model.
 */
#include "risklib/humanhealth/HHRiskFunction.h"

#include <cmath>

namespace hhmodel {

double Min(double firstNumber, double secondNumber) {
  if (firstNumber <= secondNumber)
    return firstNumber;
  if (secondNumber < firstNumber)
    return secondNumber;
  // Reached only when a number is NaN, since both comparisons are then false.
  return 0;
}

double CorrectRisk(double r) {
  // A risk of 0.5 becomes about 0.393, while exactly 0.01 stays as it is.
  return r > kCorrectionThreshold ? 1 - std::exp(-r) : r;
}

double Scaled(double term, double target) {
  const double product = term * target;
  return std::isfinite(product) ? product : 0;
}

} // namespace hhmodel

using hhmodel::Ratio;

double HHRiskFunction::UnCorrectedCarcinogenicRisk(double representativeConcentration) const {
  return Ratio(representativeConcentration, CarcinogenicTerm());
}

double HHRiskFunction::CorrectedCarcinogenicRisk(double representativeConcentration) const {
  return hhmodel::CorrectRisk(Ratio(representativeConcentration, CarcinogenicTerm()));
}

double HHRiskFunction::CarcinogenicPRG(double targetRisk) const {
  // An overflowing product is already 0 when the bound sees it, so the result is 0 and not the
  // limit. With the default bound, a chemical's term of 5e8 and target of 0.01 give 5e6, cut to
  // 1000000.
  return BoundCarcinogenicPRG(hhmodel::Scaled(CarcinogenicTerm(), targetRisk));
}

void HHRiskFunction::UnCorrectedCarcinogenicRisks(std::span<const double> concentrations,
                                                  std::span<double> out) const {
  const double term = CarcinogenicTerm();
  // The index into out is not checked, so out must hold at least as many values as concentrations.
  for (size_t i = 0; i < concentrations.size(); ++i)
    out[i] = Ratio(concentrations[i], term);
}

void HHRiskFunction::CorrectedCarcinogenicRisks(std::span<const double> concentrations,
                                                std::span<double> out) const {
  const double term = CarcinogenicTerm();
  for (size_t i = 0; i < concentrations.size(); ++i)
    out[i] = hhmodel::CorrectRisk(Ratio(concentrations[i], term));
}

double HHNoncarcinogenicRisk::NonCarcinogenicRisk(double representativeConcentration) const {
  return Ratio(representativeConcentration, NoncarcinogenicTerm());
}

double HHNoncarcinogenicRisk::NonCarcinogenicRisk(double representativeConcentration, long &age) const {
  return Ratio(representativeConcentration, NoncarcinogenicTermForAge(age));
}

double HHNoncarcinogenicRisk::NoncarcinogenicPRG(double targetHealthIndex) const {
  long adult = 0;
  return NoncarcinogenicPRG(targetHealthIndex, adult);
}

double HHNoncarcinogenicRisk::NoncarcinogenicPRG(double targetHealthIndex, long &age) const {
  return BoundNoncarcinogenicPRG(hhmodel::Scaled(NoncarcinogenicTermForAge(age), targetHealthIndex));
}

void HHNoncarcinogenicRisk::NonCarcinogenicRisks(std::span<const double> concentrations,
                                                 std::span<double> out) const {
  long adult = 0;
  NonCarcinogenicRisks(concentrations, out, adult);
}

void HHNoncarcinogenicRisk::NonCarcinogenicRisks(std::span<const double> concentrations,
                                                 std::span<double> out, long &age) const {
  // The term is asked for before the loop, so a model can write the age back even when there are
  // no concentrations.
  const double term = NoncarcinogenicTermForAge(age);
  for (size_t i = 0; i < concentrations.size(); ++i)
    out[i] = Ratio(concentrations[i], term);
}
