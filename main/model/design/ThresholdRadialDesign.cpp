/*
 * Places rings of new samples around the included samples that a screen against the decision goal
 * marks as exceeding. The ring settings give one step and one starting angle for all rings. Each
 * ring is cut by the polygons of the layer at its sample's depth, and its points then go through
 * the shared placement step. The results and the ring count are set at the end, so a refusal or
 * failure on the way leaves no partial design.
 */
#include "main/model/design/ThresholdRadialDesign.h"

#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ModellingCore.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/modPolygonalCode.h"
#include "main/model/producers/DataScreens.h"
#include "main/model/producers/ProducerContract.h"

namespace design {

namespace {

constexpr long kUserDefined = 4;
constexpr long kByAngle = 1;
constexpr long kBySample = 2;

} // namespace

double CurrentRadialAngle(const clsRadialSampleDesign &radial) {
  switch (radial.RadialType()) {
  case 1:
  case 2:
    return 90;
  case 3:
    return 45;
  case kUserDefined:
    if (radial.UserType() == kByAngle)
      return radial.UserDefinedRadialAngle();
    // The test for 0 guards the division; 8 samples give 45 degrees. Without a usable setting the
    // angle is 0, which the design refuses.
    if (radial.UserType() == kBySample && radial.NumberOfSamples() != 0)
      return 360.0 / double(radial.NumberOfSamples());
    return 0;
  default:
    return 0;
  }
}

double RadialOffset(const clsRadialSampleDesign &radial) {
  if (radial.RadialType() == 1)
    return 45;
  if (radial.RadialType() != kUserDefined)
    return 0;
  const double angle = std::nearbyint(CurrentRadialAngle(radial));
  // fmod by 0 would give NaN, and a ring that starts at NaN has no points.
  if (angle == 0)
    return 0;
  // Half the remainder centres the ring's uneven gap on east. For 100 degrees the remainder is 60
  // and the offset 30: points fall at 30, 130, 230 and 330, with the 60 degree gap from 330 to 30.
  return std::fmod(360.0, angle) / 2;
}

void CalculateRadialPointsAroundACentre(const clsPolygonLevel *level, double centreEasting,
                                        double centreNorthing, double step, double start, double radius,
                                        std::vector<double> &ringEastings,
                                        std::vector<double> &ringNorthings) {
  ringEastings.assign(1, 0.0);
  ringNorthings.assign(1, 0.0);
  // A step of 0 would loop for ever; written this way the test also stops NaN.
  if (!(step > 0))
    return;
  const double toRadians = 8 * std::atan(1.0) / 360;
  for (double theta = start; theta <= 360; theta += step) {
    // The point at 360 would repeat the one at 0. A step of 90 from 0 gives four points, as it
    // does from 45.
    if (theta == 360 && start == 0)
      continue;
    const double x = centreEasting + radius * std::cos(theta * toRadians);
    const double y = centreNorthing + radius * std::sin(theta * toRadians);
    // The polygon test takes the northing before the easting.
    if (!level || modPolygonalCode::PointIsInPolygonLevel(y, x, level)) {
      ringEastings.push_back(x);
      ringNorthings.push_back(y);
    }
  }
}

void CalculateRadiallNestedSampleLocations(const producers::PictureInputs &inputs, model::ModellingCore &core,
                                           const clsRemedialDesign &remedial,
                                           const clsRadialSampleDesign &radial, bool coreSamples,
                                           producers::PictureResults &results, long &centres,
                                           clsErrorReport &errors) {
  centres = 0;
  producers::RunProducer(errors, "CalculateRadiallNestedSampleLocations", [&] {
    const double step = CurrentRadialAngle(radial);
    // The negated comparisons also refuse NaN. An unknown ring type arrives here as 0, and 400
    // samples as 0.9 degrees; both are refused.
    if (!(radial.Distance() > 0) || !(step >= 1) || step > 360) {
      TellAndRefuse(errors, "The threshold radial design needs a ring radius above 0 and between 1 and 360 "
                            "degrees between its points.");
      return;
    }
    producers::PictureOutputs out;
    // Fills the plotted values and include flags that are dereferenced below, so it must succeed
    // first.
    if (!producers::PlotIncludedSamples(inputs, out, errors))
      return;
    std::vector<bool> exceeding;
    {
      ErrorLocationScope manager(errors, "DataScreenManager");
      // The goal is worked out before the screen below reads it.
      core.DetermineDecisionGoal(inputs.session, errors, true);
      if (errors.ErrorID() != 0)
        return;
      long inside = 0, outside = 0;
      modGeneralModeling::ScreenSamplesAgainstGoal(*out.plottedValues, *out.dataIncluded,
                                                   remedial.TheDecisionGoal(), exceeding, inside, outside);
      model::TellAnalyst(modGeneralModeling::DataScreenCountMessage(inside, outside));
    }
    const auto &s = inputs.samples;
    const auto &included = *out.dataIncluded;
    NewSamplePoints points;
    long rings = 0;
    for (std::size_t i = 1; i < s.eastings.size(); ++i) {
      if (!included.at(i) || !exceeding.at(i))
        continue;
      const auto layer = inputs.layers.LayerWherePointIsFound(s.depths[i]);
      // With no layer at the sample's depth the level is null, and the ring is not cut by polygons
      // at this step.
      const clsPolygonLevel *level = layer ? layer->PolygonLevel().get() : nullptr;
      std::vector<double> ringE, ringN;
      CalculateRadialPointsAroundACentre(level, s.eastings[i], s.northings[i], step, RadialOffset(radial),
                                         radial.Distance(), ringE, ringN);
      for (std::size_t p = 1; p < ringE.size(); ++p)
        AppendKeptPoints(inputs.layers, ringE[p], ringN[p], s.depths[i], coreSamples, points);
      // A ring counts even when none of its points were kept.
      ++rings;
    }
    // The count is taken before the points are moved into the results.
    const long placed = points.Count();
    CommitWithNewSamples(std::move(out), std::move(points), results);
    centres = rings;
    model::TellAnalyst(std::to_string(placed) + " new sample locations were identified.");
  });
}

} // namespace design
