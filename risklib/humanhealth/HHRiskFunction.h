#pragma once
// What the risk engine, the report documentation and the combinations of pathways ask of
// every entry of the collection of human-health pathway models: the carcinogenic term (the
// concentration at which the risk is 1) and, where a model has a hazard side, the
// noncarcinogenic term (the concentration at which the hazard quotient is 1), and the risks
// and risk-based concentrations (PRGs) that follow from them.
//
// No member raises to its caller: a step that divides by zero, is invalid or overflows
// makes the member give 0, and a member built on another works on the 0 it got. So 0 also
// stands for "not computable"; the ...TermDefined members tell the two apart for a result
// grid that shows "NA". Risks above 0.01 are corrected to 1 - e^(-risk); chemical
// carcinogenic PRGs and every noncarcinogenic PRG are limited to 1000000.
//
// The members that take many concentrations compute the term once per call and divide each
// concentration by it; their results are those of the one-concentration members, bit for bit.
#include <cmath>
#include <span>
#include <string>

namespace hhmodel {

inline constexpr double kPRGLimit = 1000000;
inline constexpr double kCorrectionThreshold = 0.01;

// The smaller value, the first when both are equal; 0 when the two cannot be compared.
double Min(double firstNumber, double secondNumber);
// c / term by the failure rule: 0 when term is 0 or the quotient is not finite.
inline double Ratio(double c, double term) {
  if (term == 0)
    return 0;
  const double r = c / term;
  return std::isfinite(r) ? r : 0;
}
// The high-risk correction: r above 0.01 becomes 1 - e^(-r).
double CorrectRisk(double r);
// term x target by the failure rule: 0 when the product is not finite.
double Scaled(double term, double target);

} // namespace hhmodel

// The carcinogenic side every entry of the model collection has.
class HHRiskFunction {
public:
  virtual ~HHRiskFunction() = default;

  // The key under which the model is filed ("213", "7", ...).
  std::string Key;
  // The pathway takes part in the current evaluation (read by the combinations).
  bool Included = false;
  // Selects the radionuclide or the chemical formulas.
  bool Radionuclide = false;

  virtual double CarcinogenicTerm() const = 0;

  double UnCorrectedCarcinogenicRisk(double representativeConcentration) const;
  double CorrectedCarcinogenicRisk(double representativeConcentration) const;
  double CarcinogenicPRG(double targetRisk) const;
  // Whether the carcinogenic results are real numbers: false when the term failed (and the
  // results therefore are the failure's 0).
  bool CarcinogenicTermDefined() const { return CarcinogenicTerm() != 0; }

  // The risks of many concentrations at once (out has the size of concentrations).
  void UnCorrectedCarcinogenicRisks(std::span<const double> concentrations, std::span<double> out) const;
  void CorrectedCarcinogenicRisks(std::span<const double> concentrations, std::span<double> out) const;

  double Min(double firstNumber, double secondNumber) const {
    return hhmodel::Min(firstNumber, secondNumber);
  }

protected:
  // The bounds of the carcinogenic PRG: 1000000 for a chemical, none for a radionuclide.
  virtual double BoundCarcinogenicPRG(double prg) const {
    return Radionuclide ? prg : hhmodel::Min(prg, hhmodel::kPRGLimit);
  }
};

// The hazard side of the models that have one. Age-dependent models (milk) take an age
// group: 1 child, 2 adult; 0 (or none given) means the adult, and such a model writes the
// 2 back into the caller's variable. Models without age groups ignore it.
class HHNoncarcinogenicRisk {
public:
  virtual ~HHNoncarcinogenicRisk() = default;

  double NoncarcinogenicTerm() const {
    long adult = 0;
    return NoncarcinogenicTermForAge(adult);
  }
  double NoncarcinogenicTerm(long &age) const { return NoncarcinogenicTermForAge(age); }
  double NonCarcinogenicRisk(double representativeConcentration) const;
  double NonCarcinogenicRisk(double representativeConcentration, long &age) const;
  double NoncarcinogenicPRG(double targetHealthIndex) const;
  double NoncarcinogenicPRG(double targetHealthIndex, long &age) const;
  bool NoncarcinogenicTermDefined() const { return NoncarcinogenicTerm() != 0; }
  bool NoncarcinogenicTermDefined(long age) const { return NoncarcinogenicTermForAge(age) != 0; }

  void NonCarcinogenicRisks(std::span<const double> concentrations, std::span<double> out) const;
  // The hazard quotients of one age group (written back as NonCarcinogenicRisk does).
  void NonCarcinogenicRisks(std::span<const double> concentrations, std::span<double> out, long &age) const;

protected:
  virtual double NoncarcinogenicTermForAge(long &age) const = 0;
  // The bounds of the noncarcinogenic PRG: 1000000.
  virtual double BoundNoncarcinogenicPRG(double prg) const { return hhmodel::Min(prg, hhmodel::kPRGLimit); }
};
