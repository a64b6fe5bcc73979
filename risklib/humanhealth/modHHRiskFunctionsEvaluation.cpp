// The evaluation of a risk choice for one contaminant, and the engine's small number routines.
#include <cmath>

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modMain.h"
#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

namespace {

// Marks the pathways of the choice and gives the model that answers it: the total of the
// media and scenario over the listed components, or the chosen model, whose mark is added
// to the marks already set. A missing model raises.
const HHRiskFunction &MarkAndFind(colHHRiskFunctions &models, long scenarioId, long mediaId, long pathwayId,
                                  const std::vector<long> &componentPathways) {
  if (pathwayId == kTotalPathway)
    MarkIncludedPathways(models, componentPathways, scenarioId, mediaId, 0);
  HHRiskFunction &model = *models.Item(PathwayModelKey(mediaId, scenarioId, pathwayId));
  if (pathwayId != kTotalPathway)
    model.Included = true;
  return model;
}

// The hazard side of a model; none (the external gamma model) counts as no value.
const HHNoncarcinogenicRisk *HazardSide(const HHRiskFunction &model) {
  return dynamic_cast<const HHNoncarcinogenicRisk *>(&model);
}

double PowerOfTen(int exponent) {
  return std::pow(10.0, exponent);
}

// a x 10^e, dividing for negative exponents so that powers of ten stay exact.
double TimesPowerOfTen(double a, int e) {
  return e >= 0 ? a * PowerOfTen(e) : a / PowerOfTen(-e);
}

} // namespace

double EvaluatePRG(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice, long age,
                   double targetRisk, double targetIndex, const HHScenarioParameterSets &sets,
                   const clsHHToxicologicalProfile &profile,
                   const std::shared_ptr<colHHRiskFunctions> &models,
                   const std::vector<long> &componentPathways) {
  BindScenarioParametersToModels(models, sets, profile);
  const HHRiskFunction &model = MarkAndFind(*models, scenarioId, mediaId, pathwayId, componentPathways);
  if (carcinogenicChoice == kCarcinogenic)
    return model.CarcinogenicPRG(targetRisk);
  if (carcinogenicChoice == kNoncarcinogenic) {
    const HHNoncarcinogenicRisk *hazard = HazardSide(model);
    // Every model with age groups takes the chosen one; the others have one receptor.
    return hazard ? hazard->NoncarcinogenicPRG(targetIndex, age) : 0;
  }
  return 0;
}

void EvaluateRiskValues(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice, long age,
                        const HHScenarioParameterSets &sets, const clsHHToxicologicalProfile &profile,
                        const std::shared_ptr<colHHRiskFunctions> &models, bool correctedRisk,
                        const std::vector<long> &componentPathways, std::span<const double> concentrations,
                        std::vector<double> &results) {
  if (concentrations.empty())
    return;
  const HHRiskFunction *model = nullptr;
  vbrt::IgnoreErrors(
      [&] { model = &MarkAndFind(*models, scenarioId, mediaId, pathwayId, componentPathways); });
  results.assign(concentrations.size(), 0.0);
  BindScenarioParametersToModels(models, sets, profile);
  if (!model)
    return;
  if (carcinogenicChoice == kCarcinogenic) {
    if (correctedRisk)
      model->CorrectedCarcinogenicRisks(concentrations, results);
    else
      model->UnCorrectedCarcinogenicRisks(concentrations, results);
  } else if (carcinogenicChoice == kNoncarcinogenic) {
    if (const HHNoncarcinogenicRisk *hazard = HazardSide(*model))
      hazard->NonCarcinogenicRisks(concentrations, results, age);
  }
  for (double &r : results)
    r = modMain::MaximumOfTwo(r, 0);
}

std::string SoilInhalationGap(const colHHRiskFunctions &models, long scenarioId, long mediaId,
                              const clsHHToxicologicalProfile &profile) {
  constexpr long kInhalation = 2;
  if (!IsSoilMedia(mediaId))
    return {};
  const std::string key = PathwayModelKey(mediaId, scenarioId, kInhalation);
  if (!models.Contains(key))
    return {};
  const auto *inhalation = dynamic_cast<const clsHHSoilInhalationRisk *>(models.Item(key).get());
  const std::string reason =
      inhalation ? inhalation->MissingEmissionFactor(profile.VolatileOrganicString()) : std::string();
  if (reason.empty())
    return {};
  // Only where the factor is what is missing: with one, the contaminant's toxicity values
  // would give a value.
  clsHHSoilInhalationRisk withFactor = *inhalation;
  withFactor.ParticulateEmissionFactor = 1;
  if (!withFactor.CarcinogenicTermDefined() && !withFactor.NoncarcinogenicTermDefined())
    return {};
  return "Inhalation from " + EngineNames().media.at(static_cast<size_t>(mediaId)) + " gives no value for " +
         profile.Name() + ": " + reason + ".";
}

double CorrectHighRisk(double value) {
  return value > 0.01 ? 1 - std::exp(-value) : value;
}

void RoundToTwoSignificantDigits(double &value) {
  const double a = std::fabs(value);
  if (a == 0 || !std::isfinite(a) || a < 1e-300)
    return;
  int e = 0;
  while (TimesPowerOfTen(a, e) < 1)
    ++e;
  while (TimesPowerOfTen(a, e) >= 10)
    --e;
  double x = TimesPowerOfTen(a, e);
  const std::string text = vbrt::Str(x);
  if (text.size() > 4 && text[4] >= '5' && text[4] <= '9')
    x += 0.1;
  // The two digits read back with their power of ten, so that the result is the double
  // nearest to the decimal (0.00013, not 1.3 x 0.0001).
  const double rounded = vbrt::Val(vbrt::Str(x).substr(0, 4) + "E" + std::to_string(-e));
  value = value < 0 ? -rounded : rounded;
}

std::string FormatRiskValue(double &value) {
  if (!(value > 0) || !std::isfinite(value))
    return {};
  RoundToTwoSignificantDigits(value);
  // Both digits always: a value of one significant digit reads 1.0E+3, not 1.E+3.
  return vbrt::Format(value, "0.0E+0");
}

} // namespace modHHRiskFunctions
