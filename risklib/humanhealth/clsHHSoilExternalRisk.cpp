/*
 * Works out the carcinogenic term for external gamma radiation from soil, which applies to
 * radionuclides only. CarcinogenicTerm is the plain inverse of the denominator: no body weight or
 * life time enters, since nothing is taken into the body.
 */
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHSoilExternalRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (!Radionuclide)
      return 0.0;
    // Dividing by 365 turns days per year into a share of the year, to suit a slope factor per
    // year: 30 years at 350 day/yr count as 28.77 years.
    const double perYear = Quotient(Product({ExternalSlopeFactor, ExposureDuration, ExposureFrequency}), 365);
    // The shielding factor is the part held back, so 0.2 lets 0.8 through and 1 brings the
    // denominator to 0.
    return Product({perYear, vbrt::Sub(1, GammaShieldingFactor), GammaExposureFactor});
  });
}

double clsHHSoilExternalRisk::CarcinogenicTerm() const {
  return Guarded([&] { return Quotient(1, CarcinogenicDenominatorTerm()); });
}

void clsHHSoilExternalRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Gamma Shielding Factor", "unitless", "Se", GammaShieldingFactor},
                      {"Gamma Exposure Factor", "hr/hr", "Te", GammaExposureFactor}});
}

void clsHHSoilExternalRisk::SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"External Slope Factor", "(risk/yr)/(pCi/g)", "SFX", ExternalSlopeFactor}});
}

std::string clsHHSoilExternalRisk::IntakeEquation() const {
  return RiskModelPicture("soil_rad_external.jpg");
}
