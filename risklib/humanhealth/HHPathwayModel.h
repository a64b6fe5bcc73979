#pragma once
// One exposure pathway of the human-health risk calculation (soil dermal contact, external
// gamma, fish, beef, milk ...): the exposure and toxicological parameters of one pathway for
// one medium and scenario, its denominator terms, the tables of its parameters for the
// report and the pictures of its equations. The models hold only their properties and
// compute every result anew from them.
#include <initializer_list>
#include <string>

#include "platform/vbrt/Array.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HHRiskFunction.h"

// A report table of parameters: rows 0 to n + 1 by columns 0 to 4, row 0 and column 0
// empty, row 1 the headings, then per parameter its name, unit, symbol and value.
using HHAttributeTable = vbrt::Array2<std::string>;

class HHPathwayModel : public HHRiskFunction {
public:
  // Caption of the model's tables in the report.
  std::string Title;
  // Stored flags; no calculation reads them.
  bool Noncarcinogen = false;
  bool Carcinogen = false;

  virtual double CarcinogenicDenominatorTerm() const = 0;

  // The scenario and the toxicological parameter tables (rows by the model's parameters).
  virtual void SetParameterAttributes(HHAttributeTable &parameterAttributes) const = 0;
  virtual void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const = 0;

  // Full path of the picture of the intake equation (by Radionuclide where it differs).
  virtual std::string IntakeEquation() const = 0;
  // Full path of the picture of the risk equation, the same for every model.
  std::string RiskEquation() const;
  // The bare file name of the picture of the PRG equation in the risk support folder.
  std::string PRGEquation() const { return "hazard.jpg"; }

protected:
  explicit HHPathwayModel(std::string title) : Title(std::move(title)) {}
};

namespace hhmodel {

// Runs a calculation by the failure rule: a run-time error (division by zero, overflow,
// a missing inner model) gives 0.
template <class Calculation> double Guarded(Calculation &&calculation) {
  try {
    return calculation();
  } catch (const vbrt::RtError &) {
    return 0;
  }
}
// The term of an age group (1 the child, 2 the adult) from the group's calculation; 0 (none
// given) means the adult and is written back as 2; another group has no term (0).
template <class Child, class Adult> double AgeGroupTerm(long &age, Child &&child, Adult &&adult) {
  if (age == 0)
    age = 2;
  return age == 1 ? child() : age == 2 ? adult() : 0;
}
// The product of the factors from left to right; an overflow raises 6.
double Product(std::initializer_list<double> factors);
// a / b; b = 0 raises 11 (0 / 0 raises 6).
double Quotient(double a, double b);
// One age group's intake per body weight, IR x ED / BW; a group without intake (IR or ED 0,
// such as the child of a worker scenario) adds 0 whatever its body weight.
double GroupIntakePerBodyWeight(double ingestionRate, double exposureDuration, double bodyWeight);
// The reference dose of an exposure duration: the subchronic one below 6 years when it is
// not 0, else the chronic one.
double ReferenceDose(double exposureDuration, double chronic, double subchronic);

// The terms of a model whose intake is per kg of body weight: the carcinogenic one
// BW x LT x 365 / the denominator for a chemical and 1 / the denominator for a radionuclide,
// the noncarcinogenic one BW x ED x 365 / its denominator.
double CarcinogenicTermPerBodyWeight(bool radionuclide, double bodyWeight, double lifeTime,
                                     double denominator);
double NoncarcinogenicTermPerBodyWeight(double bodyWeight, double exposureDuration, double denominator);
// The hazard denominator (1 / RfD) x the factors from left to right, with the reference dose
// of the exposure duration; 0 for a radionuclide, which has no hazard side.
double HazardDenominator(bool radionuclide, double exposureDuration, double chronic, double subchronic,
                         std::initializer_list<double> factors);

struct AttributeRow {
  const char *name;
  const char *unit;
  const char *symbol;
  double value;
};
// The unit of an oral slope factor: per pCi for a radionuclide, per mg/kg-day for a chemical.
const char *OralSlopeFactorUnit(bool radionuclide);
// The "Chemical Parameters" table of an oral model: the slope factor, and for a chemical the
// chronic and the subchronic reference dose, the subchronic first where subchronicFirst.
void FillOralToxicityTable(HHAttributeTable &table, bool radionuclide, double slopeFactor, double chronic,
                           double subchronic, bool subchronicFirst);
// Makes the table hold the heading row ("Scenario Parameters" or "Chemical Parameters",
// "Units", "Symbol", "Value") and the rows, values in the general number form.
void FillAttributeTable(HHAttributeTable &table, const char *heading,
                        std::initializer_list<AttributeRow> rows);
// Makes the table a copy of rows 1 to U (columns 1 to 4) of the inner table followed by
// the rows.
void ExtendAttributeTable(const HHAttributeTable &inner, HHAttributeTable &table,
                          std::initializer_list<AttributeRow> rows);

// The picture of a model in the folder "RiskModels" of the shipped data, and one that lies
// in the shipped data folder itself.
std::string RiskModelPicture(const std::string &fileName);
std::string DataFolderPicture(const std::string &fileName);

} // namespace hhmodel
