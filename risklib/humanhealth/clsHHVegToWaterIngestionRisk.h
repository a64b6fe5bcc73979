#pragma once
// Vegetables irrigated with contaminated surface water or groundwater. The plant
// concentration factor (L/kg: vegetable concentration per unit water concentration) adds
// three ways in: water caught by the plants and carried to the edible parts while
// weathering removes it (interception), the contaminant built up in the root zone over the
// deposition time while leaching removes it and taken up by the roots (root uptake), and
// that built-up soil resting on the plants (mass loading). A radionuclide also decays: its
// loss constants add 0.693 / half-life, and its carcinogenic factor is times 0.001 (pCi/L to
// pCi/g). A contribution that cannot be computed (a loss constant of 0) counts as 0.
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"

class clsHHVegToWaterIngestionRisk : public HHFoodChainModel<clsHHVegetableIngestionRisk> {
public:
  // The constant of the loss rates (ln 2 as the published equations round it).
  static constexpr double kLn2 = 0.693;

  clsHHVegToWaterIngestionRisk() : HHFoodChainModel("Vegetable Ingestion") {}

  double IrrigationRate = 0;               // Ir, L/(m2-day)
  double IrrigationPeriod = 0;             // F, unitless
  double LongTermDepositionAndBuildup = 0; // Tb, day
  double SoilLeachingRate = 0;             // SLR, 1/day
  double AreaDensityForRootZone = 0;       // P, kg/m2
  double PlantMassLoadingFactor = 0;       // MLF, unitless
  double WetPlantYield = 0;                // Yv, kg/m2
  double AboveGroundExposureTime = 0;      // Tv, day
  double WeatheringHalfLife = 0;           // Tw, day
  double TranslocationFactor = 0;          // T, unitless
  double InterceptionFraction = 0;         // If, unitless
  double SoilToPlantUptakeWetWeight = 0;   // BvWet, kg/kg
  double HalfLife = 0;                     // radioactive half-life, day

  // Ir x F x If x T x (1 - e^(-Lv x Tv)) / (Lv x Yv).
  double InterceptionTerm() const;
  // Ir x F x BvWet x (1 - e^(-Ls x Tb)) / (Ls x P).
  double RootUptakeTerm() const;
  // Ir x F x MLF x (1 - e^(-Ls x Tb)) / (Ls x P).
  double MassLoadingTerm() const;
  // The sum of the three; for a radionuclide times 0.001.
  double CarcinogenicDenominatorTerm() const override;
  // The sum of the three; 0 for a radionuclide.
  double NonCarcinogenicDenominatorTerm() const override;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

private:
  double PlantConcentrationFactor() const;
  // The soil loss constant Ls (leaching) and the plant loss constant Lv (weathering), each
  // with the radioactive decay for a radionuclide.
  double SoilLossConstant() const;
  double PlantLossConstant() const;
  double BuiltUpInRootZone(double fraction) const;
};
