/*
 * Holds the arithmetic and table building that pathway models share. Factors go through Product
 * and Quotient, whose run-time errors climb to the caller, where Guarded can turn them into 0. The
 * table functions place headings and rows by fixed position, so columns 1 to 4 carry the same
 * meaning in each table. Nothing is kept between calls.
 */
#include "risklib/humanhealth/HHPathwayModel.h"

#include "platform/forms/AppPaths.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Format.h"

std::string HHPathwayModel::RiskEquation() const {
  return hhmodel::RiskModelPicture("risk.jpg");
}

namespace hhmodel {

namespace {

constexpr long kColumns = 4;

void PutRow(HHAttributeTable &table, long row, const AttributeRow &r) {
  table(row, 1) = r.name;
  table(row, 2) = r.unit;
  table(row, 3) = r.symbol;
  table(row, 4) = vbrt::GeneralNumber(r.value);
}

} // namespace

// Starts from 1, so an empty list gives 1. Overflow is checked at each step: a product too large
// halfway raises 6 even if a later small factor would bring it back into range.
double Product(std::initializer_list<double> factors) {
  double product = 1;
  for (double factor : factors)
    product = vbrt::Mul(product, factor);
  return product;
}

double Quotient(double a, double b) {
  return vbrt::Div(a, b);
}

const char *OralSlopeFactorUnit(bool radionuclide) {
  return radionuclide ? "risk/pCi" : "(mg/kg-day)^-1";
}

// The zero test comes before the division, so a group with no intake and body weight 0 gives 0
// instead of raising 11. IR 100, ED 6 and BW 15 give 600 / 15 = 40.
double GroupIntakePerBodyWeight(double ingestionRate, double exposureDuration, double bodyWeight) {
  const double intake = Product({ingestionRate, exposureDuration});
  return intake == 0 ? 0 : Quotient(intake, bodyWeight);
}

// A duration of exactly 6 already takes the chronic dose.
double ReferenceDose(double exposureDuration, double chronic, double subchronic) {
  return exposureDuration < 6 && subchronic != 0 ? subchronic : chronic;
}

double CarcinogenicTermPerBodyWeight(bool radionuclide, double bodyWeight, double lifeTime,
                                     double denominator) {
  const double numerator = radionuclide ? 1.0 : Product({bodyWeight, lifeTime, 365});
  return Quotient(numerator, denominator);
}

double NoncarcinogenicTermPerBodyWeight(double bodyWeight, double exposureDuration, double denominator) {
  return Quotient(Product({bodyWeight, exposureDuration, 365}), denominator);
}

// The radionuclide test must come before the division, which raises 11 when the reference dose is
// 0. Duration 30, chronic dose 0.5 and factors 2 and 3 give 1 / 0.5 x 2 x 3 = 12.
double HazardDenominator(bool radionuclide, double exposureDuration, double chronic, double subchronic,
                         std::initializer_list<double> factors) {
  if (radionuclide)
    return 0.0;
  double product = Quotient(1, ReferenceDose(exposureDuration, chronic, subchronic));
  for (double factor : factors)
    product = vbrt::Mul(product, factor);
  return product;
}

void FillOralToxicityTable(HHAttributeTable &table, bool radionuclide, double slopeFactor, double chronic,
                           double subchronic, bool subchronicFirst) {
  const AttributeRow slope{"Oral Slope Factor", OralSlopeFactorUnit(radionuclide), "SFo", slopeFactor};
  if (radionuclide) {
    FillAttributeTable(table, "Chemical Parameters", {slope});
    return;
  }
  const AttributeRow chronicRow{"Oral Reference Dose", "mg/kg-day", "RfDo", chronic};
  const AttributeRow subchronicRow{"Subchronic Reference Dose", "mg/kg-day", "SRfDo", subchronic};
  if (subchronicFirst)
    FillAttributeTable(table, "Chemical Parameters", {slope, subchronicRow, chronicRow});
  else
    FillAttributeTable(table, "Chemical Parameters", {slope, chronicRow, subchronicRow});
}

void FillAttributeTable(HHAttributeTable &table, const char *heading,
                        std::initializer_list<AttributeRow> rows) {
  table.Erase();
  table.ReDim(0, static_cast<long>(rows.size()) + 1, 0, kColumns);
  table(1, 1) = heading;
  table(1, 2) = "Units";
  table(1, 3) = "Symbol";
  table(1, 4) = "Value";
  long row = 2;
  for (const AttributeRow &r : rows)
    PutRow(table, row++, r);
}

// The result is built in its own array and moved in last, so inner and table may be the same
// object. An inner upper bound of 4 plus two rows gives 6, with the new rows at 5 and 6.
void ExtendAttributeTable(const HHAttributeTable &inner, HHAttributeTable &table,
                          std::initializer_list<AttributeRow> rows) {
  const long innerRows = inner.UBound(1);
  HHAttributeTable extended(0, innerRows + static_cast<long>(rows.size()), 0, kColumns);
  for (long i = 1; i <= innerRows; ++i)
    for (long j = 1; j <= kColumns; ++j)
      extended(i, j) = inner(i, j);
  long row = innerRows + 1;
  for (const AttributeRow &r : rows)
    PutRow(extended, row++, r);
  table = std::move(extended);
}

std::string RiskModelPicture(const std::string &fileName) {
  return forms::AppPaths::installDataFolder().toStdString() + "/RiskModels/" + fileName;
}

std::string DataFolderPicture(const std::string &fileName) {
  return forms::AppPaths::installDataFolder().toStdString() + "/" + fileName;
}

} // namespace hhmodel
