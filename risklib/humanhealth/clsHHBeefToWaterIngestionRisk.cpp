/*
 * Lists the water drunk and the beef transfer coefficient for the report and picks the equation
 * picture; the factor itself is computed inline in the class.
 */
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"

using namespace hhmodel;

void clsHHBeefToWaterIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  // The row shows the stored L/day value; the 0.001 for radionuclides is not applied to it.
  ExtendScenarioTable(parameterAttributes,
                      {{"Quantity of Water Ingested", "L/day", "Qp", QuantityOfWaterIngestedByBeefCattle}});
}

void clsHHBeefToWaterIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(parameterAttributes,
                           {{"Beef Transfer Coefficient", "day/kg", "Fb", BeefTransferCoefficient}});
}

std::string clsHHBeefToWaterIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion_beef.jpg" : "water_nonrad_ingestion_beef.jpg");
}
