/*
 * Runs the statistical analysis of the session's current contaminant against its survey design and
 * brings the current report back afterwards. The session routine gathers everything into a
 * request, releases the report, runs the analysis and reloads the report. The analysis itself sees
 * only the request and fetches samples through the callback in it, so it does not depend on the
 * session directly. Each stage that cannot go on tells the analyst why and returns false, before
 * the library object is created.
 */
#include "main/model/design/MarssimDataAnalysis.h"

#include <algorithm>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/AnalystMessages.h"
#include "main/model/LayerGeometry.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProjectSamples.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportHandOver.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/marssim/MARSSIM.h"

namespace modGeneralModeling {

namespace {

// Compared with the design's StatisticalTest(); with any other number neither analysis runs and
// the result is false.
constexpr long kSignTest = 1;
constexpr long kRankSumTest = 2;

std::string NameOf(const MarssimAnalysisRequest &r, long contaminant) {
  // The sign is tested before the cast, since a negative number would become a huge index. A
  // number outside the list gives an empty name.
  return contaminant >= 0 && std::size_t(contaminant) < r.names.size() ? r.names[std::size_t(contaminant)]
                                                                       : std::string();
}

std::string DepthRange(double top, double bottom) {
  // Equal ends are written once: 2 and 2 give "2", while 0 and 5 give "0 to 5".
  return top == bottom ? vbrt::GeneralNumber(top)
                       : vbrt::GeneralNumber(top) + " to " + vbrt::GeneralNumber(bottom);
}

// The depths of the samples inside the site boundary that no layer holds, and the layers
// they missed; empty when every sample inside the boundary lies in a layer.
std::string DepthsOutsideTheLayers(const MarssimAnalysisRequest &r, const estimation::SampleArrays &survey) {
  long count = 0;
  double top = 0, bottom = 0;
  // Starts at 1 because element 0 of the sample arrays is unused.
  for (std::size_t i = 1; i < survey.depths.size(); ++i) {
    const double z = survey.depths[i];
    // Samples outside the site boundary are skipped as well as those a layer holds, so what is
    // counted was left out because of its depth and not its position.
    if (!model::InsideSiteBoundary(r.layers, survey.eastings.at(i), survey.northings.at(i)) ||
        model::LayerWherePointIsFound(r.layers, z))
      continue;
    // The first sample found sets both ends of the range. Depths 12, 9 and 15 give 9 to 15;
    // comparing with the initial 0 instead would make the top 0.
    top = count == 0 ? z : std::min(top, z);
    bottom = count == 0 ? z : std::max(bottom, z);
    ++count;
  }
  if (count == 0)
    return {};
  std::string layers;
  for (const auto &layer : r.layers)
    layers += (layers.empty() ? "" : ", ") + DepthRange(layer->ZMinimum(), layer->ZMaximum());
  // The text begins with a space because the caller appends it straight after the full stop of its
  // own message.
  return " " + std::to_string(count) +
         (count == 1 ? " sample inside the site boundary lies" : " samples inside the site boundary lie") +
         " at depth " + DepthRange(top, bottom) + ", which no layer of the layer design \"" +
         r.layerDesignName + "\" (Z = " + layers + ") holds.";
}

// The included survey values; false after a message (no value when none is included).
[[nodiscard]] bool IncludedSurveyValues(const MarssimAnalysisRequest &r,
                                        const estimation::SampleArrays &survey, std::vector<double> &values) {
  // The error object is local: a failed inclusion is told to the analyst here, and the caller
  // learns only that there are no values to use.
  clsErrorReport own;
  std::vector<bool> included;
  DetermineDataInclusion(survey.eastings, survey.northings, survey.depths, included, r.layers,
                         r.media.MediaId(), own);
  std::vector<double> eastings, northings, depths;
  long count = 0;
  // The points are gathered only when the inclusion flags were determined without an error.
  if (own.ErrorID() == 0)
    ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(survey.values, survey.eastings, survey.northings,
                                                        survey.depths, included, values, eastings, northings,
                                                        depths, true, count);
  if (own.ErrorID() != 0) {
    model::TellAnalyst("Error (" + own.ErrorDescription() + ") in running the analysis. Exiting");
    return false;
  }
  if (count > 0) {
    // The library takes the values alone.
    values.erase(values.begin());
    return true;
  }
  // The general advice is followed by the depth explanation when samples lie inside the boundary
  // but in no layer; otherwise that part is empty and the advice stands alone.
  model::TellAnalyst(
      "You don't have any survey data included or available in the bounds of your MARSSIM design. "
      "Check the location of your data points in relation to your survey design as well as the "
      "location of any polygons you may currently have on." +
      DepthsOutsideTheLayers(r, survey));
  return false;
}

} // namespace

bool PerformMARSSIMDataAnalysis(const MarssimAnalysisRequest &r) {
  estimation::SampleArrays survey;
  // The callback returns no status, so a retrieval that brings nothing is recognised by the empty
  // arrays alone.
  r.retrieve(r.contaminant, survey);
  if (survey.Count() < 1) {
    model::TellAnalyst("No survey data available.");
    return false;
  }
  std::vector<double> surveyValues;
  if (!IncludedSurveyValues(r, survey, surveyValues))
    return false;
  const clsMARSSIMSampleDesign &d = r.design;
  const long test = d.StatisticalTest();
  std::vector<double> background;
  // Only the rank sum test compares with a reference area; for the sign test the background stays
  // empty and no match has to be chosen.
  if (test == kRankSumTest) {
    // Zero means that no background data set is matched, so it is caught before the callback is
    // asked for samples.
    if (r.backgroundMatch == 0) {
      model::TellAnalyst("You must first choose the background dataset.");
      return false;
    }
    estimation::SampleArrays reference;
    r.retrieve(r.backgroundMatch, reference);
    if (reference.Count() < 1) {
      model::TellAnalyst("No background data available.");
      return false;
    }
    // The background values enter the test wherever they lie.
    background.assign(reference.values.begin() + 1, reference.values.end());
  }
  const std::unique_ptr<MARSSIM> library = plova::Create<MARSSIM>();
  const std::string name = NameOf(r, r.contaminant);
  // The design's own criteria are passed in, so the library gives them back unchanged.
  double dcglw = d.DCGL(), alpha = d.alpha();
  // Stays false unless one of the two calls below sets it, which is also the result for a test
  // number that matches neither.
  bool ok = false;
  if (test == kRankSumTest)
    library->MARSSIMPerformAnalysisWRSTest(
        r.db, test, d.Class(), surveyValues, background, name, NameOf(r, r.backgroundMatch), dcglw,
        d.DCGLemc(), d.LBGR(), d.Sigma(), alpha, d.beta(), d.OriginalNumberOfSamples(),
        d.OriginalNumberOfSamples(), true, d.Name(), r.reportFolder, r.reportFile, ok);
  else if (test == kSignTest)
    library->MARSSIMPerformAnalysisSignTest(r.db, test, d.Class(), surveyValues, name, dcglw, d.DCGLemc(),
                                            d.LBGR(), d.Sigma(), alpha, d.beta(), d.OriginalNumberOfSamples(),
                                            true, d.Name(), r.reportFolder, r.reportFile, ok);
  return ok;
}

void PerformMARSSIMDataAnalysisOfTheCurrentDesign(kova::Session &session) {
  // All four objects are dereferenced below, so a missing one raises run-time error 91 (object
  // variable not set) before the request is built.
  if (!session.Records().marssimSampleDesign || !session.ProjectDatabase() || !session.Records().mediaData ||
      !session.Records().layers)
    vbrt::Raise(91);
  MarssimAnalysisRequest request(*session.Records().marssimSampleDesign, *session.ProjectDatabase(),
                                 *session.Records().mediaData, *session.Records().layers);
  // The analysis runs on the layers of the survey design's own layer design.
  const clsMARSSIMSampleDesign &survey = *session.Records().marssimSampleDesign;
  const auto &layering = survey.LayerDesign();
  // The name shown to the analyst is the layer design's caption, or its name when the caption is
  // empty. A survey without a layer design object falls back on the name it keeps itself.
  request.layerDesignName = !layering                     ? survey.LayerDesignName()
                            : layering->Caption().empty() ? layering->Name()
                                                          : layering->Caption();
  request.contaminant = session.CurrentContaminant();
  const auto &matches = session.Contaminants().backgroundMatches;
  // A contaminant number outside the list of matches leaves the request's background match at its
  // initial value.
  if (session.CurrentContaminant() >= 0 && std::size_t(session.CurrentContaminant()) < matches.size())
    request.backgroundMatch = matches[std::size_t(session.CurrentContaminant())];
  request.names = session.Contaminants().names;
  // The session is captured by reference, which holds because the request lives only within this
  // call. The depth spread flag is needed for the retrieval call and then dropped.
  request.retrieve = [&session](long contaminant, estimation::SampleArrays &samples) {
    bool spreadInDepth = false;
    model::RetrieveProjectSamples(session, contaminant, samples, spreadInDepth);
  };
  // The report is released before the analysis because the library is given its folder and file
  // name to write to. Both names come from what the release returns.
  const results::ReportPlace report = results::ReleaseCurrentReport(session);
  request.reportFolder = report.directory;
  request.reportFile = report.workingReportName;
  // A refusal was told where it arose and the library tells its own; the report comes back
  // either way.
  static_cast<void>(PerformMARSSIMDataAnalysis(request));
  // Runs whether the analysis succeeded or was refused, and must come after it so that the session
  // picks up the report as the library left it.
  results::ReloadCurrentReport(session);
}

} // namespace modGeneralModeling
