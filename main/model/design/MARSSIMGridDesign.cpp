/*
 * Settles a survey unit's design values through the risk library and then places its samples. A
 * locked design skips all of that and returns the locations it has stored. Otherwise the order
 * matters: the survey area is set before the library reads it, and the layout reads the number of
 * samples the library wrote back. Errors travel in the shared error object, and the stored
 * locations are replaced only once a layout has succeeded.
 */
#include "main/model/design/MARSSIMGridDesign.h"

#include <cmath>
#include <string>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/model/design/SimpleGridDesign.h"
#include "main/model/design/SimpleRandomDesign.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Random.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/marssim/MARSSIM.h"

namespace design {

namespace {

// The number Class() holds for class III, which is not its Roman numeral. Any other value is laid
// out on a grid.
constexpr long kClassIII = 2;

// The hot spot handed to the library: the area a new library object reports (0), on the
// grid of the area the design used last.
clsElipGrid HotSpotOf(const MARSSIM &marssim, const clsMARSSIMSampleDesign &survey) {
  clsElipGrid hotSpot;
  hotSpot.HotSpotArea = marssim.HotSpotGridArea();
  // The side of a square with the area used: 400 gives 20. Before any area has been used the
  // spacing is 0.
  hotSpot.XLength = survey.GridAreaUsed() > 0 ? std::sqrt(survey.GridAreaUsed()) : 0;
  hotSpot.Shape = 1;
  hotSpot.GridType = static_cast<double>(survey.GridType());
  hotSpot.Angle = 0;
  hotSpot.Ratio = 1;
  hotSpot.GridDef = true;
  hotSpot.HotSpotDef = true;
  const double pi = 4 * std::atan(1.0);
  // Solves area = pi * shape * axis² for the axis. With shape 1 this is a circle's radius, so an
  // area of 314.16 would give about 10; an area of 0 gives an axis of 0.
  hotSpot.AxisLength = hotSpot.HotSpotArea > 0 ? std::sqrt(hotSpot.HotSpotArea / (pi * hotSpot.Shape)) : 0;
  return hotSpot;
}

// The library settles the survey's values; false after a cancel or a refusal.
[[nodiscard]] bool SettleTheDesign(MARSSIM &marssim, dao::Database &project, clsMARSSIMSampleDesign &survey,
                                   const clsElipGrid &hotSpot, const colHTMLReports *reports) {
  // The library works on local copies of the survey's values. They are written back only after the
  // ok test below, so a cancel or refusal leaves the survey's own values as they were.
  std::string contaminant = "Default";
  long test = survey.StatisticalTest(), klass = survey.Class();
  double surveyArea = survey.SurveyArea(), dcgl = survey.DCGL(), areaFactor = survey.AreaFactor(),
         dcglEmc = survey.DCGLemc(), lbgr = survey.LBGR(), sigma = survey.Sigma(), alpha = survey.alpha(),
         beta = survey.beta(), mdc = survey.MDC(), gridArea = survey.GridArea(),
         revised = survey.DEDUVUGridArea(), used = survey.GridAreaUsed();
  bool passed = survey.InstrumentSensitivityPassed();
  std::string units = survey.Units(), instrumentType = survey.InstrumentType(),
              instrumentRad = survey.InstrumentRad();
  long sampleN = 0, alternative = 0, samplesUsed = 0;
  // The grid type is handed over as one less than the survey's number, so 1 goes in as 0 and 2 as
  // 1.
  double axis = hotSpot.AxisLength, shape = hotSpot.Shape, angle = hotSpot.Angle, spacing = hotSpot.XLength,
         gridType = hotSpot.GridType - 1, ratio = hotSpot.Ratio, probability = hotSpot.Probability;
  // Without reports both the folder and the report name are empty strings.
  const std::string folder = reports ? reports->CurrentReportDirectory() : std::string();
  const std::string report = reports ? reports->CurrentWorkingReportName() : std::string();
  bool ok = true;
  marssim.ShowMeTheMARSSIM(project, contaminant, test, klass, surveyArea, dcgl, areaFactor, dcglEmc, lbgr,
                           sigma, alpha, beta, passed, units, instrumentType, instrumentRad, mdc, gridArea,
                           revised, used, sampleN, alternative, samplesUsed, axis, shape, angle, spacing,
                           gridType, ratio, probability, folder, report, ok);
  if (!ok)
    return false;
  survey.setStatisticalTest(test);
  survey.setSurveyArea(surveyArea);
  survey.setDCGL(dcgl);
  survey.setAreaFactor(areaFactor);
  survey.setDCGLemc(dcglEmc);
  survey.setLBGR(lbgr);
  survey.setSigma(sigma);
  survey.setAlpha(alpha);
  survey.setBeta(beta);
  survey.setInstrumentSensitivityPassed(passed);
  survey.setUnits(units);
  survey.setInstrumentType(instrumentType);
  survey.setInstrumentRad(instrumentRad);
  survey.setMDC(mdc);
  survey.setGridArea(gridArea);
  survey.setDEDUVUGridArea(revised);
  survey.setGridAreaUsed(used);
  // A Class III survey's window gives one number, the sample size used: it is the original
  // number too, which the survey's sign or rank sum test is later handed.
  survey.setOriginalNumberOfSamples(sampleN > 0 ? sampleN : samplesUsed);
  survey.setAlternativeNumberOfSamples(alternative);
  // This is the number LayOutTheSamples asks for; after a successful layout MARSSIMGridDesign
  // replaces it with the number placed.
  survey.setNumberOfSamples(samplesUsed);
  survey.setRevisedDCGLemc(dcglEmc);
  return true;
}

// Lays the samples out for the class; false when the layout failed (its error is recorded).
[[nodiscard]] bool LayOutTheSamples(const MARSSIMGridRequest &request, const clsMARSSIMSampleDesign &survey,
                                    long start, NewSamplePoints &points, long &count, clsErrorReport &errors,
                                    kova::Feedback &progress) {
  const clsDataSpatialExtent &box = *request.siteBoundaries;
  if (survey.Class() == kClassIII) {
    // The layout fills a local set that is moved out only on success, so after a failure the
    // caller's points and count are unchanged. The grid branch below does the same.
    NewSamplePoints placed;
    SimpleRandomDesign(placed, survey.NumberOfSamples(), box.EastingMinimum(), box.EastingMaximum(),
                       box.NorthingMinimum(), box.NorthingMaximum(), *request.layers, false, start, errors);
    if (errors.ErrorID() != 0)
      return false;
    points = std::move(placed);
    count = points.Count();
    return true;
  }
  SimpleGridRequest grid;
  grid.requested = survey.NumberOfSamples();
  // Only grid type 2 keeps style 2; every other value, 0 included, falls back to style 1.
  grid.style = survey.GridType() == 2 ? 2 : 1;
  grid.seed = start;
  grid.mediaId = request.mediaId;
  NewSamplePoints placed;
  long placedCount = 0;
  SimpleGridDesign(placed, grid, *request.layers, box, placedCount, errors, progress);
  if (errors.ErrorID() != 0)
    return false;
  points = std::move(placed);
  // The count is what the layout reports as placed, not the number requested.
  count = placedCount;
  return true;
}

} // namespace

long MARSSIMRandomStart() {
  vbrt::Randomize();
  // Rnd gives a value from 0 up to but not including 1, and CLng rounds to the nearest whole
  // number instead of cutting off. That is how 100 can come up: 0.997 becomes 99.7 and then 100,
  // while 0.004 becomes 0.
  return vbrt::CLng(static_cast<double>(vbrt::Rnd()) * 100);
}

void MARSSIMGridDesign(const MARSSIMGridRequest &request, clsMARSSIMSampleDesign &survey,
                       NewSamplePoints &points, long &count, clsErrorReport &errors,
                       kova::Feedback &progress) {
  const long start = MARSSIMRandomStart();
  std::unique_ptr<MARSSIM> marssim = plova::Create<MARSSIM>();
  // A locked design opens no library window and keeps its boundary, area and sample numbers; only
  // the output points and count are filled.
  if (survey.MARSSIMDesignWasLocked()) {
    bool ok = false;
    NewSamplePoints stored;
    long storedCount = 0;
    survey.RetrieveSampleDesign(storedCount, stored.eastings, stored.northings, stored.depths, ok);
    points = std::move(stored);
    // When the stored locations cannot be retrieved, the count is 0 and the points are emptied
    // too, so the two always agree.
    count = ok ? storedCount : 0;
    if (!ok)
      points = NewSamplePoints{};
    return;
  }
  // The survey is given a clone because the request only borrows its box through a plain pointer.
  survey.setSiteBoundaries(request.siteBoundaries->Clone());
  const std::shared_ptr<clslayer> layer = request.layers->CurrentLayer();
  // Without a current layer the level stays null, and both the area estimate and the survey are
  // then given null.
  const std::shared_ptr<clsPolygonLevel> level = layer ? layer->PolygonLevel() : nullptr;
  // Must come before SettleTheDesign, which reads the survey area from the design to hand it to
  // the library.
  survey.setSurveyArea(EstimateIncludedArea(*request.siteBoundaries, level.get()));
  survey.setPolygonLevel(level);
  survey.setKOVAFile(request.project);
  if (!SettleTheDesign(*marssim, *request.project, survey, HotSpotOf(*marssim, survey), request.reports)) {
    errors.setErrorID(-1);
    errors.setErrorDescription("Error or user canceled.");
    return;
  }
  // The layout has already recorded its own error, so this returns without adding one and before
  // the stored locations are touched.
  if (!LayOutTheSamples(request, survey, start, points, count, errors, progress))
    return;
  // Keeps the stored number equal to the length of the stored arrays: if 20 were requested and 22
  // placed, the design holds 22. The original number of samples still holds the library's figure.
  survey.setNumberOfSamples(count);
  survey.SetSampleDesign(count, points.eastings, points.northings, points.depths);
}

} // namespace design
