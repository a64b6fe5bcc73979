/*
 * Computes how much contaminant vegetables hold per unit of concentration in the irrigation water.
 * The two loss constants feed the balances for the root zone and for the plant surface; the root
 * zone balance is used twice, with a different fraction each time, and the three contributions are
 * summed. Each contribution is guarded separately, so one that cannot be computed leaves the
 * others standing.
 */
#include "risklib/humanhealth/clsHHVegToWaterIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

// Decay and leaching remove contaminant side by side, so their rates add. Both must be per day,
// because Tb is in days. HalfLife is read only for a radionuclide, so a chemical may leave it at
// 0.
double clsHHVegToWaterIngestionRisk::SoilLossConstant() const {
  return Radionuclide ? vbrt::Add(Quotient(kLn2, HalfLife), SoilLeachingRate) : SoilLeachingRate;
}

// A weathering half-life of 14 days gives 0.693 / 14 = 0.0495 per day; a radioactive half-life of
// 7 days adds 0.099, in all 0.1485.
double clsHHVegToWaterIngestionRisk::PlantLossConstant() const {
  const double weathering = Quotient(kLn2, WeatheringHalfLife);
  return Radionuclide ? vbrt::Add(Quotient(kLn2, HalfLife), weathering) : weathering;
}

double clsHHVegToWaterIngestionRisk::BuiltUpInRootZone(double fraction) const {
  return Guarded([&] {
    const double loss = SoilLossConstant();
    // Share of the steady state reached after Tb: loss 0.01 and Tb 100 give 1 - e^-1 = 0.632. With
    // Ir 4, F 0.25, fraction 0.1 and P 200 the result is 0.0632 / 2 = 0.0316.
    const double builtUp = vbrt::Sub(1, vbrt::Exp(-Product({loss, LongTermDepositionAndBuildup})));
    return Quotient(Product({IrrigationRate, IrrigationPeriod, fraction, builtUp}),
                    Product({loss, AreaDensityForRootZone}));
  });
}

double clsHHVegToWaterIngestionRisk::InterceptionTerm() const {
  return Guarded([&] {
    const double loss = PlantLossConstant();
    const double kept = vbrt::Sub(1, vbrt::Exp(-Product({loss, AboveGroundExposureTime})));
    return Quotient(
        Product({IrrigationRate, IrrigationPeriod, InterceptionFraction, TranslocationFactor, kept}),
        Product({loss, WetPlantYield}));
  });
}

double clsHHVegToWaterIngestionRisk::RootUptakeTerm() const {
  return BuiltUpInRootZone(SoilToPlantUptakeWetWeight);
}

double clsHHVegToWaterIngestionRisk::MassLoadingTerm() const {
  return BuiltUpInRootZone(PlantMassLoadingFactor);
}

// For a chemical with a leaching rate of 0 both root zone terms count as 0 and only interception
// remains.
double clsHHVegToWaterIngestionRisk::PlantConcentrationFactor() const {
  return vbrt::Add(vbrt::Add(MassLoadingTerm(), InterceptionTerm()), RootUptakeTerm());
}

double clsHHVegToWaterIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    const double factor = PlantConcentrationFactor();
    // Scaling the sum gives all three contributions the same unit change: 12 becomes 0.012.
    return Radionuclide ? Product({factor, 0.001}) : factor;
  });
}

double clsHHVegToWaterIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] { return Radionuclide ? 0.0 : PlantConcentrationFactor(); });
}

void clsHHVegToWaterIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  ExtendScenarioTable(parameterAttributes,
                      {{"Irrigation Rate", "L/(m2-day)", "Ir", IrrigationRate},
                       {"Long Term Deposition and Buildup", "day", "Tb", LongTermDepositionAndBuildup},
                       {"Soil Leaching Rate'", "1/day", "SLR", SoilLeachingRate},
                       {"Irrigation Period", "unitless", "F", IrrigationPeriod},
                       {"Area Density for Root Zone", "kg/m2", "P", AreaDensityForRootZone},
                       {"Plant Mass Loading Factor", "unitless", "MLF", PlantMassLoadingFactor},
                       {"Plant Yield (Wet)", "kg/m2", "Yv", WetPlantYield},
                       {"Above Ground Exposure Time", "day", "Tv", AboveGroundExposureTime},
                       {"Weathering Half Life", "day", "Tw", WeatheringHalfLife},
                       {"Translocation Factor", "unitless", "T", TranslocationFactor},
                       {"Interception Fraction", "unitless", "If", InterceptionFraction}});
}

void clsHHVegToWaterIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(parameterAttributes, {{"Soil To Plant Uptake (Wet Weight)", "kg/kg", "BvWet",
                                                  SoilToPlantUptakeWetWeight}});
}

std::string clsHHVegToWaterIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion_produce.jpg"
                                       : "water_nonrad_ingestion_produce.jpg");
}
