/*
 * Connects the session's state to the free routines of modGeneralModeling, which do the actual
 * work. The methods gather records and lists, replace or refuse missing ones, and pass the results
 * on. The class adds no fields of its own, so what a call leaves behind is in the session, the
 * output arguments or the error record.
 */
#include "main/model/GeneralModellingCore.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace model {

namespace {
long SoftDataIndexOfCurrentContaminant() {
  const auto &index = kova::CurrentSession().Contaminants().softDataSupport;
  const long id = kova::CurrentSession().CurrentContaminant();
  // An id outside the list gives 0 instead of reading past its end: with 5 entries, ids 0 to 4 are
  // looked up, while -1 and 5 give 0.
  return id >= 0 && id < static_cast<long>(index.size()) ? index[static_cast<size_t>(id)] : 0;
}
} // namespace

void GeneralModellingCore::ConfigureSpatialInclusions(long pictureContent, const colLayer *layers,
                                                      const clsGridDefinition *grid, clsErrorReport &errors,
                                                      const clsMediaData &media) {
  // The routine takes references, so these empty objects take the place of null pointers. They are
  // shared by later calls and must stay empty, hence const.
  static const colLayer noLayers;
  static const clsGridDefinition noGrid;
  // Held by reference because the include flags are passed on from it: what the routine sets has
  // to remain in the session after this call.
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  const auto progress = CreateSingleProgress("", true);
  modGeneralModeling::ConfigureSpatialInclusions(
      pictureContent, analyte.sampleEastings, analyte.sampleNorthings, analyte.sampleDepths,
      layers ? *layers : noLayers, grid ? *grid : noGrid, analyte.blockIncluded, analyte.dataIncluded, errors,
      media, SoftDataIndexOfCurrentContaminant(), *progress);
}

void GeneralModellingCore::SelectPooledContaminantsByRiskType(
    const kova::Session &session, long radId, long carcId, long mediumId,
    const std::vector<std::vector<long>> &contaminantsOfMedium, long &count, std::vector<long> &list,
    clsErrorReport &errors) {
  // Reset before any check, so that an early return leaves a count of 0 and a list with nothing
  // but the unused element 0.
  count = 0;
  list.assign(1, 0);
  // An id below 0 becomes 0 before the unsigned cast, so -1 uses entry 0; an id past the last
  // entry is refused below.
  const auto medium = static_cast<size_t>(std::max(0L, mediumId));
  if (!session.ProjectDatabase() || medium >= contaminantsOfMedium.size()) {
    errors.setErrorID(91);
    errors.setErrorDescription(vbrt::StandardDescription(91));
    return;
  }
  const ProjectContaminantList &contaminants = session.Contaminants();
  // The counts come from the session and the member lists from the caller, so their lengths may
  // differ; a medium without a count is passed on as 0.
  const long mediaCount =
      medium < contaminants.countPerMedium.size() ? contaminants.countPerMedium[medium] : 0;
  try {
    modGeneralModeling::SelectPooledContaminantsByRiskType(
        *session.ProjectDatabase(), radId, carcId, mediaCount, contaminantsOfMedium[medium],
        contaminants.included, contaminants.registered, contaminants.analysisIndex, count, list);
  } catch (const vbrt::RtError &error) {
    // The routine writes directly into the caller's count and list, so an error midway could leave
    // part of a selection; clearing both again keeps a failure from looking like a short result.
    // Exceptions other than RtError pass through to the caller.
    count = 0;
    list.assign(1, 0);
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
  }
}

void GeneralModellingCore::DetermineDecisionGoal(kova::Session &session, clsErrorReport &errors,
                                                 bool showGoal) {
  // These four records are dereferenced in the call below, so a missing one ends the method with
  // error 91 before the goal is touched.
  if (!session.Records().riskParameters || !session.Records().mediaData ||
      !session.Records().remedialDesign || !session.Records().analysisTypes) {
    errors.setErrorID(91);
    errors.setErrorDescription(vbrt::StandardDescription(91));
    return;
  }
  // This record is optional, unlike the four above: without a design the class is passed as 0.
  const long marssimClass =
      session.Records().marssimSampleDesign ? session.Records().marssimSampleDesign->Class() : 0;
  modGeneralModeling::DetermineDecisionGoal(
      *session.Records().riskParameters, session.CurrentContaminant(), session.Contaminants().count,
      *session.Records().mediaData, *session.Records().remedialDesign, session.Contaminants().analysisIndex,
      session.Contaminants().names, *session.Records().analysisTypes, marssimClass, errors, showGoal,
      CurrentDecisionGoalSources());
}

void GeneralModellingCore::ReportModelValueStatistics(const std::vector<double> &blockValues,
                                                      const clsGridDefinition *grid, const colLayer *layers,
                                                      const std::vector<bool> &blockIncluded,
                                                      const std::string &contaminantName,
                                                      const colHTMLReports &reports, clsErrorReport &errors) {
  // A missing grid or layer list is refused with error -1 here, where ConfigureSpatialInclusions
  // would put an empty one in its place.
  if (!grid || !layers)
    return Refuse(errors, "No model values exist to calculate.");
  modGeneralModeling::ReportModelValueStatistics(blockValues, *grid, *layers, blockIncluded, contaminantName,
                                                 reports, errors);
}

} // namespace model

namespace model {

namespace {

// Detect flags of the samples: those retrieved, a sample without one counting as a detect.
std::vector<bool> DetectFlags(const CurrentAnalyteData &samples) {
  // The result is as long as the values, and the loop stops at the shorter list. With 4 value
  // entries and 3 flag entries, elements 1 and 2 are copied and element 3 stays true; element 0 is
  // unused.
  std::vector<bool> detected(samples.sampleValues.size(), true);
  for (size_t i = 1; i < detected.size() && i < samples.sampleDetects.size(); ++i)
    detected[i] = samples.sampleDetects[i];
  return detected;
}

} // namespace

void GeneralModellingCore::ReportDataStatistics(const kova::Session &session,
                                                const CurrentAnalyteData &samples, const clsMediaData &media,
                                                const ProjectContaminantList &contaminants,
                                                const colHTMLReports &reports, clsErrorReport &errors) {
  const long medium = media.MediaId();
  static const std::vector<long> none{0};
  // The fallback holds only the unused element 0, so a medium id outside the list yields a member
  // count of 1 - 1 = 0 below.
  const std::vector<long> &members = medium >= 0 && medium < static_cast<long>(contaminants.ofMedium.size())
                                         ? contaminants.ofMedium[static_cast<size_t>(medium)]
                                         : none;
  // Element 0 is not a sample, so 6 entries mean 5 points. The cast comes before the subtraction
  // to keep the arithmetic signed: an empty list gives -1, not a huge unsigned number.
  const long points = static_cast<long>(samples.sampleValues.size()) - 1;
  modGeneralModeling::ReportDataStatistics(
      points, samples.dataIncluded, static_cast<long>(members.size()) - 1, members, contaminants.names,
      samples.sampleEastings, samples.sampleNorthings, samples.sampleDepths, contaminants.included,
      analysis::ProjectSamplesAtLocations(session, media), reports, errors);
}

// The selection comes from the caller's flags and not from the analyte's own dataIncluded, so a
// subset can be reported while the analyte stays unchanged.
void GeneralModellingCore::ReportSelectedDataStatistics(const CurrentAnalyteData &samples,
                                                        const std::vector<bool> &included,
                                                        const std::string &contaminantName,
                                                        const colHTMLReports &reports,
                                                        clsErrorReport &errors) {
  modGeneralModeling::ReportSelectedDataStatistics(samples.sampleEastings, samples.sampleNorthings,
                                                   samples.sampleDepths, samples.sampleValues, included,
                                                   DetectFlags(samples), contaminantName, reports, errors);
}

} // namespace model
