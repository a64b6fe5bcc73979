// The engine's PRGs and risks, through the collection, the binding and the evaluation of a
// risk choice, against the published screening level equations written out here in their
// own arrangement: the EPA Regional Screening Levels (RSL) User's Guide (resident and
// composite worker, ET 24 h for residents), RAGS Part B (residential water), RAGS Part E
// (dermal absorbed dose of inorganics from water), the radionuclide PRG calculator (soil
// ingestion and inhalation, tapwater, produce) and NRC Regulatory Guide 1.109 (irrigated
// produce). Each case is one pathway and receptor for one contaminant; 1e-12 relative.
#include "risklib/humanhealth/modHHRiskFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using namespace modHHRiskFunctions;
using hhtest::Near12;

constexpr double kATc = 70 * 365.0; // carcinogenic averaging time, days
constexpr double kPEF = 1.359344e9; // m3/kg
constexpr double kK = 0.5;          // L/m3
constexpr double kTR = 1e-6, kTHQ = 1;

// RSL exposure defaults: resident child, adult, composite worker.
struct Receptor {
  double bw, ed, ef, irs, irw, saWater, tEvent;
};
constexpr Receptor kChild{15, 6, 350, 200, 0.78, 6365, 0.54};
constexpr Receptor kAdult{80, 20, 350, 100, 2.5, 19652, 0.71};
constexpr Receptor kWorker{80, 25, 250, 100, 0, 0, 0};

enum Scenario : long { kResidential = 1, kIndustrial = 2, kAgricultural = 3, kRecreational = 4 };

clsHHToxicologicalProfile Arsenic() {
  clsHHToxicologicalProfile p;
  p.SetName("Arsenic");
  p.SetAnatype("Inorganics");
  p.SetHealthType("Both");
  p.SetVolatileOrganicString("NO");
  p.SetOralSlopeFactorSoil(1.5 * 0.6); // SFo x RBA as the RSL soil ingestion takes it
  p.SetOralReferenceDoseSoil(3e-4 * 0.6);
  p.SetOralSlopeFactorWater(1.5);
  p.SetOralReferenceDoseWater(3e-4);
  p.SetInhalationSlopeFactorSoil(4.3e-3 * 1000); // IUR per ug/m3 x 1000
  p.SetInhalationReferenceDoseSoil(1.5e-5);
  p.SetParticulateEmissionFactor(kPEF);
  p.SetDermalSlopeFactorSoil(1.5);
  p.SetDermalReferenceDoseSoil(3e-4);
  p.SetAbsorptionFactor(0.03);
  p.SetOralSlopeFactorDiet(1.5);
  p.SetOralReferenceDoseDiet(3e-4);
  p.SetBvWet(0.01);
  return p;
}

clsHHToxicologicalProfile Antimony() {
  clsHHToxicologicalProfile p;
  p.SetName("Antimony");
  p.SetAnatype("Inorganics");
  p.SetHealthType("Noncarcinogen");
  p.SetOralReferenceDoseWater(4e-4);
  p.SetOralReferenceDoseSoil(4e-4);
  p.SetDermalReferenceDoseWater(4e-4 * 0.15); // RfD x GIABS
  p.SetPermeabilityConstant(1e-3);
  p.SetOralReferenceDoseDiet(4e-4);
  p.SetBvWet(0.05);
  return p;
}

clsHHToxicologicalProfile Benzene() {
  clsHHToxicologicalProfile p;
  p.SetName("Benzene");
  p.SetAnatype("Organics");
  p.SetHealthType("Both");
  p.SetVolatileOrganicString("YES");
  p.SetOralSlopeFactorWater(0.055);
  p.SetOralReferenceDoseWater(4e-3);
  p.SetInhalationSlopeFactorWater(7.8e-6 * 1000);
  p.SetInhalationReferenceDoseWater(0.03);
  p.SetInhalationSlopeFactorSoil(7.8e-6 * 1000);
  p.SetInhalationReferenceDoseSoil(0.03);
  p.SetVolatilizationFactor(3500);
  p.SetParticulateEmissionFactor(kPEF);
  p.SetSoilSaturation(1800);
  return p;
}

clsHHToxicologicalProfile Cesium() {
  clsHHToxicologicalProfile p;
  p.SetName("Cesium-137");
  p.SetAnatype("Radionuclides");
  p.SetHealthType("Carcinogen");
  p.SetOralSlopeFactorWater(3.04e-11);
  p.SetOralSlopeFactorSoil(4.33e-11);
  p.SetInhalationSlopeFactorSoil(1.19e-11);
  p.SetInhalationSlopeFactorWater(1.19e-11);
  p.SetRadionuclideWaterInhalationExposureFactor(12);
  p.SetParticulateEmissionFactor(kPEF);
  p.SetOralSlopeFactorDiet(4.33e-11);
  p.SetBvWet(0.04);
  p.SetHalfLife(10990);
  return p;
}

class PublishedScreeningLevels : public ::testing::Test {
protected:
  void SetUp() override {
    CreatePathwayModels(models, EngineNames());
    auto &soil = sets.Soil;
    soil.SetChildBodyWeight(kResidential, 1, kChild.bw);
    soil.SetChildExposureDuration(kResidential, 1, kChild.ed);
    soil.SetChildIngestionRate(kResidential, 1, kChild.irs);
    soil.SetAdultBodyWeight(kResidential, 1, kAdult.bw);
    soil.SetAdultExposureDuration(kResidential, 1, kAdult.ed);
    soil.SetAdultIngestionRate(kResidential, 1, kAdult.irs);
    soil.SetExposureFrequency(kResidential, 1, 350);
    soil.SetFractionIngested(kResidential, 1, 1);
    soil.SetLifeTime(kResidential, 1, 70);
    soil.SetExposureDuration(kResidential, 1, 26);
    soil.SetInhalationRate(kResidential, 1, 20);
    soil.SetAdultSurfaceArea(kResidential, 1, 0.6032);
    soil.SetAdherenceFactor(kResidential, 1, 0.07);
    soil.SetAdultBodyWeight(kIndustrial, 1, kWorker.bw);
    soil.SetAdultExposureDuration(kIndustrial, 1, kWorker.ed);
    soil.SetAdultIngestionRate(kIndustrial, 1, kWorker.irs);
    soil.SetExposureFrequency(kIndustrial, 1, kWorker.ef);
    soil.SetFractionIngested(kIndustrial, 1, 1);
    soil.SetLifeTime(kIndustrial, 1, 70);
    soil.SetExposureDuration(kIndustrial, 1, kWorker.ed);
    auto &water = sets.Water;
    // Groundwater (kind 2): residential child tapwater, recreational a RAGS B adult.
    water.SetBodyWeight(kResidential, 2, kChild.bw);
    water.SetExposureDuration(kResidential, 2, kChild.ed);
    water.SetExposureFrequency(kResidential, 2, 350);
    water.SetWaterIngestionRate(kResidential, 2, kChild.irw);
    water.SetSurfaceArea(kResidential, 2, kChild.saWater * 1e-4);
    water.SetExposureTime(kResidential, 2, kChild.tEvent);
    water.SetLifeTime(kResidential, 2, 70);
    water.SetBodyWeight(kRecreational, 2, 70);
    water.SetExposureDuration(kRecreational, 2, 30);
    water.SetExposureFrequency(kRecreational, 2, 350);
    water.SetWaterIngestionRate(kRecreational, 2, 2);
    water.SetLifeTime(kRecreational, 2, 70);
    water.SetInhalationRate(kRecreational, 2, 20);
    auto &food = sets.Food;
    food.SetBodyWeight(70);
    food.SetLifeTime(70);
    food.SetExposureDuration(30);
    food.SetExposureFrequency(350);
    food.SetVegetableIngestionRate(0.2);
    food.SetFractionIngestedVegetable(0.25);
    sets.ResidentialFarmingSoil.SetPlantMassLoadingFactorForVegetables(kResidential, 1, 0.25);
    auto &farm = sets.AgriculturalFarmingWater;
    farm.SetIrrigationRate(kAgricultural, 2, 3);
    farm.SetIrrigationPeriod(kAgricultural, 2, 0.5);
    farm.SetInterceptionFraction(kAgricultural, 2, 0.4);
    farm.SetTranslocationFactor(kAgricultural, 2, 1);
    farm.SetWeatherHalfLife(kAgricultural, 2, 14);
    farm.SetAboveGroundExposureTimeForVegetables(kAgricultural, 2, 60);
    farm.SetWetPlantYield(kAgricultural, 2, 2);
    farm.SetSoilLeachingRate(kAgricultural, 2, 0.001);
    farm.SetLongTermDepositionAndBuildup(kAgricultural, 2, 10950);
    farm.SetAreaDensityForRootZone(kAgricultural, 2, 240);
    farm.SetPlantMassLoadingFactorForVegetables(kAgricultural, 2, 0.25);
  }

  double PRG(const clsHHToxicologicalProfile &p, long media, long scenario, long pathway, long choice,
             long age, const std::vector<long> &components = {}) {
    return EvaluatePRG(scenario, media, pathway, choice, age, kTR, kTHQ, sets, p, models, components);
  }
  double Risk(const clsHHToxicologicalProfile &p, long media, long scenario, long pathway, long choice,
              long age, double concentration) {
    std::vector<double> risks;
    const double c[] = {concentration};
    EvaluateRiskValues(scenario, media, pathway, choice, age, sets, p, models, false, {}, c, risks);
    return risks.at(0);
  }

  std::shared_ptr<colHHRiskFunctions> models;
  HHScenarioParameterSets sets;
};

// The irrigated produce factor of RG 1.109 Eq. C-5 with mass loading, at the fixture's farm.
double IrrigationFactor(double bvWet, double halfLife) {
  const double decay = halfLife > 0 ? 0.693 / halfLife : 0;
  const double lv = 0.693 / 14 + decay, ls = 0.001 + decay;
  return 3 * 0.5 *
         (0.4 * 1 * (1 - std::exp(-lv * 60)) / (2 * lv) +
          (bvWet + 0.25) * (1 - std::exp(-ls * 10950)) / (240 * ls));
}

TEST_F(PublishedScreeningLevels, SoilPathwaysOfEveryReceptor) {
  const auto arsenic = Arsenic(), antimony = Antimony(), benzene = Benzene(), cesium = Cesium();
  const double ifsAdj =
      kChild.ef * kChild.ed * kChild.irs / kChild.bw + kAdult.ef * kAdult.ed * kAdult.irs / kAdult.bw;
  struct Case {
    const char *what;
    double engine, published;
  } cases[] = {
      // RSL resident soil ingestion, carcinogen: TR x ATc / (SFo x RBA x 1e-6 x IFS_adj)
      {"arsenic ingestion, resident", PRG(arsenic, 2, kResidential, 1, kCarcinogenic, 2),
       kTR * kATc / (1.5 * 0.6 * 1e-6 * ifsAdj)},
      // RSL composite worker soil ingestion: TR x BW x ATc / (SFo x EF x ED x IRS x 1e-6)
      {"arsenic ingestion, worker", PRG(arsenic, 2, kIndustrial, 1, kCarcinogenic, 2),
       kTR * kWorker.bw * kATc / (1.5 * 0.6 * kWorker.ef * kWorker.ed * kWorker.irs * 1e-6)},
      // RSL noncancer: THQ x BW x ED x 365 / (EF x ED x (1/RfD) x IRS x 1e-6)
      {"antimony ingestion, child", PRG(antimony, 2, kResidential, 1, kNoncarcinogenic, 1),
       kTHQ * kChild.bw * kChild.ed * 365 / (kChild.ef * kChild.ed * (1 / 4e-4) * kChild.irs * 1e-6)},
      {"antimony ingestion, adult", PRG(antimony, 2, kResidential, 1, kNoncarcinogenic, 2),
       kTHQ * kAdult.bw * kAdult.ed * 365 / (kAdult.ef * kAdult.ed * (1 / 4e-4) * kAdult.irs * 1e-6)},
      {"antimony ingestion, worker", PRG(antimony, 2, kIndustrial, 1, kNoncarcinogenic, 2),
       kTHQ * kWorker.bw * kWorker.ed * 365 / (kWorker.ef * kWorker.ed * (1 / 4e-4) * kWorker.irs * 1e-6)},
      {"antimony hazard at 100 mg/kg, child", Risk(antimony, 2, kResidential, 1, kNoncarcinogenic, 1, 100),
       100 / (kTHQ * kChild.bw * 365 / (kChild.ef * (1 / 4e-4) * kChild.irs * 1e-6))},
      // Radionuclide PRG soil ingestion: TR / (SF x 1e-3 g/mg x (EF EDc IRc + EF EDa IRa))
      {"cesium ingestion, resident", PRG(cesium, 2, kResidential, 1, kCarcinogenic, 2),
       kTR / (4.33e-11 * 1e-3 * (350.0 * 6 * 200 + 350.0 * 20 * 100))},
      // RSL soil inhalation, particulates: TR x ATc / (IUR x 1000 x EF x ED x (1/PEF))
      {"arsenic inhalation, resident", PRG(arsenic, 2, kResidential, 2, kCarcinogenic, 2),
       kTR * kATc / (4.3e-3 * 1000 * 350 * 26 * (1 / kPEF))},
      {"arsenic inhalation hazard, resident", PRG(arsenic, 2, kResidential, 2, kNoncarcinogenic, 2),
       kTHQ * 26 * 365 * 1.5e-5 / (350 * 26 * (1 / kPEF))},
      // a volatile: vapour and dust, under its saturation limit of 1800 mg/kg
      {"benzene inhalation, resident", PRG(benzene, 2, kResidential, 2, kCarcinogenic, 2),
       kTR * kATc / (7.8e-6 * 1000 * 350 * 26 * (1 / 3500.0 + 1 / kPEF))},
      {"benzene inhalation hazard, resident", PRG(benzene, 2, kResidential, 2, kNoncarcinogenic, 2),
       kTHQ * 26 * 365 * 0.03 / (350 * 26 * (1 / 3500.0 + 1 / kPEF))},
      // Radionuclide PRG soil inhalation: TR / (SFi x EF x ED x IR x 1000 g/kg / PEF)
      {"cesium inhalation, resident", PRG(cesium, 2, kResidential, 2, kCarcinogenic, 2),
       kTR / (1.19e-11 * 350 * 26 * 20 * 1000 / kPEF)},
      // RSL soil dermal, adult single receptor: TR x BW x ATc / (SFd x EF x ED x SA x AF x ABS x 1e-6)
      {"arsenic dermal, adult", PRG(arsenic, 2, kResidential, 3, kCarcinogenic, 2),
       kTR * 80 * kATc / (1.5 * 350 * 26 * 6032 * 0.07 * 0.03 * 1e-6)},
      // produce from soil: C_soil = TR x BW x ATc / (SFo x IR x FI x EF x ED x (MLF + Bv))
      {"arsenic vegetables from soil", PRG(arsenic, 2, kResidential, 6, kCarcinogenic, 2),
       kTR * 70 * kATc / (1.5 * 0.2 * 0.25 * 350 * 30 * (0.25 + 0.01))},
      {"antimony vegetables from soil", PRG(antimony, 2, kResidential, 6, kNoncarcinogenic, 2),
       kTHQ * 4e-4 * 70 * 30 * 365 / (0.2 * 0.25 * 350 * 30 * (0.25 + 0.05))},
      {"cesium vegetables from soil", PRG(cesium, 2, kResidential, 6, kCarcinogenic, 2),
       kTR / (4.33e-11 * 0.2 * 1000 * 0.25 * 350 * 30 * (0.25 + 0.04))},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.engine, c.published)) << c.what;
  EXPECT_TRUE(Near12(cases[0].engine, 0.7724867724867725))
      << "RSL calculator ingestion-only arsenic 0.77 mg/kg";
  EXPECT_TRUE(Near12(cases[2].engine, 31.285714285714285)) << "RSL resident soil antimony 31 mg/kg";
  EXPECT_TRUE(Near12(cases[4].engine, 467.2)) << "RSL industrial soil antimony 470 mg/kg";
  EXPECT_TRUE(Near12(cases[7].engine, 887.5859749552772)) << "RSL calculator arsenic inhalation 8.9E+02";
}

TEST_F(PublishedScreeningLevels, WaterPathwaysOfEveryReceptor) {
  const auto arsenic = Arsenic(), antimony = Antimony(), benzene = Benzene(), cesium = Cesium();
  struct Case {
    const char *what;
    double engine, published;
  } cases[] = {
      // RAGS B: C = TR x BW x ATc / (EF x ED x IRW x SFo)
      {"arsenic ingestion, RAGS B adult", PRG(arsenic, 3, kRecreational, 1, kCarcinogenic, 2),
       kTR * 70 * kATc / (350 * 30 * 2 * 1.5)},
      {"benzene ingestion, RAGS B adult", PRG(benzene, 3, kRecreational, 1, kCarcinogenic, 2),
       kTR * 70 * kATc / (350 * 30 * 2 * 0.055)},
      // RSL resident child tapwater: THQ x RfD x BW x ED x 365 / (EF x ED x IRW)
      {"antimony ingestion, child", PRG(antimony, 3, kResidential, 1, kNoncarcinogenic, 2),
       kTHQ * 4e-4 * kChild.bw * kChild.ed * 365 / (350 * kChild.ed * kChild.irw)},
      // RAGS E inorganic DA_event = Kp Cw t_event; SL = THQ RfD GIABS BW ATnc / (EV EF ED SA Kp t_event 1e-3)
      {"antimony dermal, child", PRG(antimony, 3, kResidential, 3, kNoncarcinogenic, 2),
       kTHQ * 4e-4 * 0.15 * kChild.bw * kChild.ed * 365 /
           (1 * 350 * kChild.ed * kChild.saWater * 1e-3 * 0.54 * 1e-3)},
      // RSL tapwater inhalation, ET 24: TR x ATc / (IUR x 1000 x K x EF x ED); THQ x ATnc x RfC / (K EF ED)
      {"benzene inhalation, RAGS B adult", PRG(benzene, 3, kRecreational, 2, kCarcinogenic, 2),
       kTR * kATc / (7.8e-6 * 1000 * kK * 350 * 30)},
      {"benzene inhalation hazard", PRG(benzene, 3, kRecreational, 2, kNoncarcinogenic, 2),
       kTHQ * 30 * 365 * 0.03 / (kK * 350 * 30)},
      // Radionuclide tapwater: TR / (SF x IRW x EF x ED); inhalation TR / (SFi x EF x ED x K x IRa)
      {"cesium ingestion", PRG(cesium, 3, kRecreational, 1, kCarcinogenic, 2),
       kTR / (3.04e-11 * 2 * 350 * 30)},
      {"cesium inhalation", PRG(cesium, 3, kRecreational, 2, kCarcinogenic, 2),
       kTR / (1.19e-11 * 350 * 30 * kK * 20)},
      // RG 1.109 irrigated produce: C_w = C_veg / factor (0.001 for pCi/g)
      {"arsenic irrigated vegetables", PRG(arsenic, 3, kAgricultural, 6, kCarcinogenic, 2),
       kTR * 70 * kATc / (1.5 * 0.2 * 0.25 * 350 * 30) / IrrigationFactor(0.01, 0)},
      {"cesium irrigated vegetables", PRG(cesium, 3, kAgricultural, 6, kCarcinogenic, 2),
       kTR / (4.33e-11 * 0.2 * 1000 * 0.25 * 350 * 30) / (IrrigationFactor(0.04, 10990) * 1e-3)},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.engine, c.published)) << c.what;
  EXPECT_TRUE(Near12(cases[2].engine * 1000, 8.021978021978022)) << "ug/L";
  EXPECT_TRUE(Near12(cases[3].engine * 1000, 273.0707365428497)) << "ug/L";
}

TEST_F(PublishedScreeningLevels, TheTapwaterTotalOfAntimonyIsThePublishedValue) {
  // RSL total: 1 / (1/SL_ing + 1/SL_derm) = 7.793042 ug/L, the tapwater table's 7.8 ug/L.
  const double total = PRG(Antimony(), 3, kResidential, 9, kNoncarcinogenic, 2, {1, 3});
  EXPECT_TRUE(Near12(total * 1000, 7.793042414433995));
  EXPECT_EQ(std::round(total * 1000 * 10) / 10, 7.8);
  // Total risk is the sum of the components' risks (no correction below 0.01).
  const auto arsenic = Arsenic();
  const double sum = Risk(arsenic, 2, kResidential, 1, kCarcinogenic, 2, 0.5) +
                     Risk(arsenic, 2, kResidential, 2, kCarcinogenic, 2, 0.5) +
                     Risk(arsenic, 2, kResidential, 3, kCarcinogenic, 2, 0.5);
  std::vector<double> risks;
  const double c[] = {0.5};
  EvaluateRiskValues(kResidential, 2, 9, kCarcinogenic, 2, sets, arsenic, models, false, {1, 2, 3}, c, risks);
  EXPECT_TRUE(Near12(risks.at(0), sum));
  // With the adult soil dermal terms this model uses, the total PRG is 0.7245 mg/kg against
  // the published resident RSL of 0.68, which uses the age-adjusted dermal factor: the gap is
  // that convention.
  const double soilTotal = PRG(arsenic, 2, kResidential, 9, kCarcinogenic, 2, {1, 2, 3});
  EXPECT_NEAR(soilTotal, 0.7245, 5e-5);
}

} // namespace
