#include "main/results/ReportUpdate.h"

#include <functional>
#include <optional>
#include <vector>

#include "main/core/AnalystPrompts.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/ReportWorkingCopyFiles.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/RtError.h"

namespace results {

namespace {

constexpr long kIndicatorKriging = 4;

// A section's outcome: a success flag, or nothing for sections whose result is not used.
using Outcome = std::optional<bool>;

struct Step {
  long item;
  bool gated;
  std::function<Outcome()> write;
};

std::string ContaminantKey() {
  return std::to_string(kova::CurrentSession().CurrentContaminant());
}

long ChosenInterpolationScheme() {
  if (!kova::CurrentSession().Records().geospatialParameters)
    vbrt::Raise(91);
  return kova::CurrentSession()
      .Records()
      .geospatialParameters->Item(ContaminantKey())
      ->ChosenInterpolationScheme();
}

const clsVariographyCutoff &CurrentCutoff() {
  if (!kova::CurrentSession().Records().variographySets)
    vbrt::Raise(91);
  return kova::CurrentSession()
      .Records()
      .variographySets->Item(ContaminantKey())
      ->Cutoff(kova::CurrentSession().Settings().cutoffIndex);
}

// Sections that hand back their failure instead of telling it: the failure goes on as an
// error, as it would from a writer without an error trap.
void RaiseUnlessWritten(bool written, const std::string &reason) {
  if (!written)
    vbrt::Raise(5, reason);
}

Outcome AsciiResults(const clsHTMLReport &report, long pictureContent) {
  namespace doc = modAutoDocumentationHTML;
  switch (pictureContent) {
  case 2:
  case 6:
    return doc::DocumentHistogramValues(report);
  case 3:
  case 5: {
    std::string reason;
    RaiseUnlessWritten(doc::DocumentLagResults(report.WorkingReportName(), CurrentCutoff(), reason), reason);
    return std::nullopt;
  }
  case 13:
    return doc::DocumentNewSamplePoints(report);
  case 36:
    doc::DocumentCrossValidatedDataPoints(report);
    return std::nullopt;
  default:
    return doc::DocumentIncludedDataPoints(report);
  }
}

Outcome Picture(clsHTMLReport &report, ReportPictureSource &picture) {
  // A counter that restarted lower (it reaches the project file only with a project save)
  // must not give a picture file that the saved report already shows.
  report.setNumberOfJPG(modHTMLOutput::NextPictureNumber(report));
  const bool written = modAutoDocumentationHTML::DocumentPicture(picture, report);
  report.setNumberOfJPG(report.NumberOfJPG() + 1);
  return written;
}

bool IndicatorKrigingIsChosen() {
  return ChosenInterpolationScheme() == kIndicatorKriging;
}

// The sections run after this has returned: they keep what they use by value, or refer to
// what outlives the update (the report and the picture source).
std::vector<Step> Steps(clsHTMLReport &report, long pictureContent, ReportPictureSource &picture) {
  namespace doc = modAutoDocumentationHTML;
  return {
      {0, true, [&report, &picture] { return Picture(report, picture); }},
      {1, true, [&report] { return Outcome(doc::Document3DViewerParameters(report)); }},
      {2, true, [&report] { return Outcome(doc::DocumentDXFLayers(report)); }},
      {3, true, [&report] { return Outcome(doc::DocumentShapeFileLayers(report)); }},
      {4, true, [&report] { return Outcome(doc::DocumentPolygonScheme(report)); }},
      {5, true, [&report] { return Outcome(doc::DocumentLayerDesign(report)); }},
      {6, true, [&report] { return Outcome(doc::DocumentGridDefinition(report)); }},
      {7, true, [&report] { return Outcome(doc::DocumentInterpolationMethod(report)); }},
      {8, true,
       [&report] {
         return Outcome(IndicatorKrigingIsChosen() ? doc::DocumentIndicatorVariographyParameters(report)
                                                   : doc::DocumentOrdinaryVariographyParameters(report));
       }},
      {9, true,
       [&report] {
         return Outcome(IndicatorKrigingIsChosen() ? doc::DocumentIndicatorCorrelationParameters(report)
                                                   : doc::DocumentOrdinaryCorrelationParameters(report));
       }},
      {10, true, [&report] { return Outcome(doc::DocumentGeospatialParameters(report)); }},
      {12, true, [&report] { return Outcome(doc::DocumentDecisionFramework(report)); }},
      {13, true, [&report] { return Outcome(doc::DocumentHumanHealthRiskParameters(report)); }},
      {14, true, [&report] { return Outcome(doc::DocumentEcologicalFrameworkParameters(report)); }},
      {15, true, [&report] { return Outcome(doc::DocumentEcologicalBenchmarkParameters(report)); }},
      {16, true, [&report] { return Outcome(doc::DocumentEcologicalDoseParameters(report)); }},
      {17, true, [&report] { return Outcome(doc::DocumentCustomAnalysisDecisionParameters(report)); }},
      {18, true, [&report] { return Outcome(doc::DocumentDecisionCriteria(report)); }},
      {19, true, [&report] { return Outcome(doc::DocumentCostPerBlock(report)); }},
      {20, true, [&report] { return Outcome(doc::DocumentSampleDesignParameters(report)); }},
      {21, true, [&report, pictureContent] { return AsciiResults(report, pictureContent); }},
      {22, true, [&report] { return Outcome(doc::DocumentMediaType(report)); }},
      {23, false, [&report] { return Outcome(doc::DocumentBayesianParameters(report)); }},
      {25, false,
       [&report] {
         std::string reason;
         RaiseUnlessWritten(doc::DocumentLISAParameters(report, reason), reason);
         return Outcome(true);
       }},
      {26, true, [&report] { return Outcome(doc::DocumentCrossValidation(report)); }},
      {27, true,
       [&report] {
         std::string reason;
         RaiseUnlessWritten(doc::DocumentSiteBoundaries(report, reason), reason);
         return Outcome();
       }},
  };
}

} // namespace

bool UpdateReport(clsHTMLReport *report, const clsDocumentationTracker &tracker, long pictureContent,
                  ReportPictureSource &picture) {
  if (!report || report->ReportName() == "NONE") {
    kova::Prompts().Tell("First Choose a valid Report.");
    return false;
  }
  bool flag = modAutoDocumentationHTML::BeginReportUpdate(*report);
  for (const Step &step : Steps(*report, pictureContent, picture)) {
    if (!tracker.AutoDocumentation(step.item)->Value() || (step.gated && !flag))
      continue;
    // A section that fails leaves the working copy as it was before it: no half table.
    modHTMLOutput::PageSection section(report->WorkingReportName());
    const Outcome outcome = step.write();
    if (outcome)
      flag = *outcome;
    if (!section.Keep(outcome.value_or(true)))
      flag = false;
  }
  return true;
}

} // namespace results
