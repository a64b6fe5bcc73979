/*
 * Runs one update of a report as a list of steps, each pairing a documentation item with a
 * function that writes its section. UpdateReport begins the new part of the page, then goes
 * through the list in order and writes the ticked items. One flag carries success from step to
 * step: gated steps need it to be true, and each step that gives an outcome overwrites it. Errors
 * raised by a writer are not caught here, so they end the update before the remaining steps.
 */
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

// item is the number asked of the tracker. A gated step is skipped while the flag is false. An
// empty outcome from write leaves the flag as it was, which differs from false.
struct Step {
  long item;
  bool gated;
  std::function<Outcome()> write;
};

// The key for both lookups below is the contaminant's number as decimal text, so contaminant 3 is
// looked up as "3".
std::string ContaminantKey(const kova::Session &session) {
  return std::to_string(session.CurrentContaminant());
}

long ChosenInterpolationScheme(const kova::Session &session) {
  if (!session.Records().geospatialParameters)
    vbrt::Raise(91);
  return session.Records().geospatialParameters->Item(ContaminantKey(session))->ChosenInterpolationScheme();
}

const clsVariographyCutoff &CurrentCutoff(const kova::Session &session) {
  if (!session.Records().variographySets)
    vbrt::Raise(91);
  return session.Records()
      .variographySets->Item(ContaminantKey(session))
      ->Cutoff(session.Settings().cutoffIndex);
}

// Sections that hand back their failure instead of telling it: the failure goes on as an
// error, as it would from a writer without an error trap.
void RaiseUnlessWritten(bool written, const std::string &reason) {
  if (!written)
    vbrt::Raise(5, reason);
}

// The picture's content number picks the table: 2 and 6 give histogram values, 3 and 5 the lag
// results of the current cutoff, 13 new sample points, 36 cross validated points, and any other
// number the included data points. The lag and cross validated tables return no outcome, so the
// flag keeps its state after them; a failed lag table raises instead.
Outcome AsciiResults(const kova::Session &session, const clsHTMLReport &report, long pictureContent) {
  namespace doc = modAutoDocumentationHTML;
  switch (pictureContent) {
  case 2:
  case 6:
    return doc::DocumentHistogramValues(report);
  case 3:
  case 5: {
    std::string reason;
    RaiseUnlessWritten(doc::DocumentLagResults(report.WorkingReportName(), CurrentCutoff(session), reason),
                       reason);
    return std::nullopt;
  }
  case 13:
    return doc::DocumentNewSamplePoints(session, report);
  case 36:
    doc::DocumentCrossValidatedDataPoints(session, report);
    return std::nullopt;
  default:
    return doc::DocumentIncludedDataPoints(session, report);
  }
}

Outcome Picture(clsHTMLReport &report, ReportPictureSource &picture) {
  // A counter that restarted lower (it reaches the project file only with a project save)
  // must not give a picture file that the saved report already shows.
  report.setNumberOfJPG(modHTMLOutput::NextPictureNumber(report));
  const bool written = modAutoDocumentationHTML::DocumentPicture(picture, report);
  // The number moves on even when the picture failed. If the next number was 4 and the writer
  // leaves the counter alone, it now stands at 5.
  report.setNumberOfJPG(report.NumberOfJPG() + 1);
  return written;
}

bool IndicatorKrigingIsChosen(const kova::Session &session) {
  return ChosenInterpolationScheme(session) == kIndicatorKriging;
}

// The sections run after this has returned: they keep what they use by value, or refer to
// what outlives the update (the session, the report and the picture source).
std::vector<Step> Steps(const kova::Session &session, clsHTMLReport &report, long pictureContent,
                        ReportPictureSource &picture) {
  namespace doc = modAutoDocumentationHTML;
  // Sections are written in the order of this list. Items 23 and 25 are the two ungated steps; 11
  // and 24 have no step, so ticking them writes nothing.
  return {
      {0, true, [&report, &picture] { return Picture(report, picture); }},
      {1, true, [&report] { return Outcome(doc::Document3DViewerParameters(report)); }},
      {2, true, [&session, &report] { return Outcome(doc::DocumentDXFLayers(session, report)); }},
      {3, true, [&session, &report] { return Outcome(doc::DocumentShapeFileLayers(session, report)); }},
      {4, true, [&session, &report] { return Outcome(doc::DocumentPolygonScheme(session, report)); }},
      {5, true, [&session, &report] { return Outcome(doc::DocumentLayerDesign(session, report)); }},
      {6, true, [&session, &report] { return Outcome(doc::DocumentGridDefinition(session, report)); }},
      {7, true, [&session, &report] { return Outcome(doc::DocumentInterpolationMethod(session, report)); }},
      {8, true,
       [&session, &report] {
         // The scheme is read when the step runs, not when the list is built, so a missing
         // estimation entry raises only if item 8 or 9 is reached.
         return Outcome(IndicatorKrigingIsChosen(session)
                            ? doc::DocumentIndicatorVariographyParameters(session, report)
                            : doc::DocumentOrdinaryVariographyParameters(session, report));
       }},
      {9, true,
       [&session, &report] {
         return Outcome(IndicatorKrigingIsChosen(session)
                            ? doc::DocumentIndicatorCorrelationParameters(session, report)
                            : doc::DocumentOrdinaryCorrelationParameters(session, report));
       }},
      {10, true, [&session, &report] { return Outcome(doc::DocumentGeospatialParameters(session, report)); }},
      {12, true,
       [&session, &report, pictureContent] {
         return Outcome(doc::DocumentDecisionFramework(session, report, pictureContent));
       }},
      {13, true,
       [&session, &report] { return Outcome(doc::DocumentHumanHealthRiskParameters(session, report)); }},
      {14, true,
       [&session, &report] { return Outcome(doc::DocumentEcologicalFrameworkParameters(session, report)); }},
      {15, true,
       [&session, &report] { return Outcome(doc::DocumentEcologicalBenchmarkParameters(session, report)); }},
      {16, true,
       [&session, &report] { return Outcome(doc::DocumentEcologicalDoseParameters(session, report)); }},
      {17, true,
       [&session, &report] {
         return Outcome(doc::DocumentCustomAnalysisDecisionParameters(session, report));
       }},
      {18, true, [&session, &report] { return Outcome(doc::DocumentDecisionCriteria(session, report)); }},
      {19, true, [&session, &report] { return Outcome(doc::DocumentCostPerBlock(session, report)); }},
      {20, true,
       [&session, &report] { return Outcome(doc::DocumentSampleDesignParameters(session, report)); }},
      {21, true,
       [&session, &report, pictureContent] { return AsciiResults(session, report, pictureContent); }},
      {22, true, [&session, &report] { return Outcome(doc::DocumentMediaType(session, report)); }},
      {23, false, [&session, &report] { return Outcome(doc::DocumentBayesianParameters(session, report)); }},
      {25, false,
       [&session, &report] {
         std::string reason;
         RaiseUnlessWritten(doc::DocumentLISAParameters(session, report, reason), reason);
         // Reached only when the section was written. The true outcome opens the gate again, so
         // after an earlier failure items 26 and 27 can still run.
         return Outcome(true);
       }},
      {26, true, [&session, &report] { return Outcome(doc::DocumentCrossValidation(session, report)); }},
      {27, true,
       [&session, &report] {
         std::string reason;
         RaiseUnlessWritten(doc::DocumentSiteBoundaries(session, report, reason), reason);
         // Empty rather than true: success leaves the flag alone, and a failure has already
         // raised.
         return Outcome();
       }},
  };
}

} // namespace

bool UpdateReport(const kova::Session &session, clsHTMLReport *report, const clsDocumentationTracker &tracker,
                  long pictureContent, ReportPictureSource &picture) {
  if (!report || report->ReportName() == "NONE") {
    kova::Prompts().Tell("First Choose a valid Report.");
    return false;
  }
  // A false start, when the dated separator was not written, skips the gated steps until an
  // ungated one succeeds.
  bool flag = modAutoDocumentationHTML::BeginReportUpdate(*report);
  for (const Step &step : Steps(session, *report, pictureContent, picture)) {
    // The tracker is asked first, even for a step the gate will skip, so it has to answer for each
    // item number in the list.
    if (!tracker.AutoDocumentation(step.item)->Value() || (step.gated && !flag))
      continue;
    // A section that fails leaves the working copy as it was before it: no half table.
    modHTMLOutput::PageSection section(report->WorkingReportName());
    const Outcome outcome = step.write();
    if (outcome)
      flag = *outcome;
    // An empty outcome counts as success for keeping the section. Keep can still answer false
    // after a good outcome, and then the gate closes, so later gated sections do not build on one
    // that was lost.
    if (!section.Keep(outcome.value_or(true)))
      flag = false;
  }
  return true;
}

} // namespace results
