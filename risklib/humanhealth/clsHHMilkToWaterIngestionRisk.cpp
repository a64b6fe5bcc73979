/*
 * Describes the cattle's water intake and the milk transfer coefficient for the reports and picks
 * the equation picture by contaminant kind; the tables show the fields as stored, without the
 * 0.001 that enters a radionuclide's risk factor.
 */
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"

using namespace hhmodel;

void clsHHMilkToWaterIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  ExtendScenarioTable(parameterAttributes,
                      {{"Quantity of Water Ingested", "L/day", "Qp", QuantityOfWaterIngestedByDairyCattle}});
}

void clsHHMilkToWaterIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(parameterAttributes,
                           {{"Milk Transfer Coefficient", "day/kg", "Fb", MilkTransferCoefficient}});
}

std::string clsHHMilkToWaterIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion_milk.jpg" : "water_nonrad_ingestion_milk.jpg");
}
