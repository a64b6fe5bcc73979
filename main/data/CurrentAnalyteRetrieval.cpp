/*
 * Fetches one contaminant's samples from the open project and makes them the session's current
 * analyte. The request gathers pointers and settings from the session, Run checks it before
 * Retrieve dereferences anything, and the filled arrays are moved into the result. Errors thrown
 * while reading come back as an outcome with a number and a text, which RaiseRetrievalError can
 * turn into a runtime error again. The session's current analyte is replaced only after a
 * retrieval that ran to its end, with or without rows.
 */
#include "main/data/CurrentAnalyteRetrieval.h"

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <exception>

namespace modDatabaseOperations {

namespace {

// The pooled entries that follow the project's contaminants.
constexpr long kPooledEntries = 11;
constexpr long kObjectNotSet = 91;
constexpr long kApplicationDefined = 1004;

AnalyteRetrievalResult Failure(RetrievalOutcome outcome, long number, std::string message) {
  AnalyteRetrievalResult result;
  result.outcome = outcome;
  result.errorNumber = number;
  result.message = std::move(message);
  return result;
}

CurrentAnalyteData AnalyteOf(SampleArrays &&samples, long count) {
  CurrentAnalyteData analyte;
  analyte.sampleValues = std::move(samples.Values);
  analyte.sampleEastings = std::move(samples.Eastings);
  analyte.sampleNorthings = std::move(samples.Northings);
  analyte.sampleDepths = std::move(samples.Depths);
  // The detect flag each row holds: the statistics and the screenings tell the non-detects
  // apart by it, whatever value the non-detect option gave them.
  analyte.sampleDetects = std::move(samples.Detects);
  analyte.sampleRecordIds = std::move(samples.RecordIds);
  analyte.sampleLabels = std::move(samples.Labels);
  // One flag per sample plus the unused entry 0: 3 samples give {false, true, true, true}, and no
  // samples leave the single false entry.
  analyte.dataIncluded.assign(static_cast<std::size_t>(count) + 1, true);
  analyte.dataIncluded[0] = false;
  return analyte;
}

AnalyteRetrievalResult Retrieve(const AnalyteRetrievalRequest &request, kova::Feedback &feedback) {
  SampleArrays samples;
  long count = 0;
  bool spreadIn3D = false;
  bool canceled = false;
  const SampleSource source{*request.media, *request.duplicates, request.numberOfContaminants,
                            *request.query, request.columnNames, request.primaryDataColumns};
  RetrieveContaminantDataWithExtent(*request.project, source, request.contaminant, samples, count,
                                    request.threeDFramework, spreadIn3D, feedback, canceled);
  if (canceled)
    return Failure(RetrievalOutcome::Canceled, 0, "The retrieval was canceled.");
  AnalyteRetrievalResult result;
  result.outcome = count > 0 ? RetrievalOutcome::Retrieved : RetrievalOutcome::NoRows;
  if (count <= 0)
    result.message = "No data was found for the given contaminant under the current data query choices.";
  // A negative count becomes 0 before AnalyteOf sizes its flags from it; with -1 the flags would
  // be an empty vector, and AnalyteOf writes entry 0.
  result.numberOfData = std::max(0L, count);
  result.analyte = AnalyteOf(std::move(samples), result.numberOfData);
  result.dataAre3D = spreadIn3D;
  result.analyte.depthsPresent = spreadIn3D;
  return result;
}

} // namespace

AnalyteRetrievalResult CurrentAnalyteRetrieval::Run(const AnalyteRetrievalRequest &request,
                                                    kova::Feedback &feedback) const {
  AnalyteRetrievalResult result;
  // The pointers are tested first because Retrieve dereferences all four. The numbers accepted run
  // through the project's contaminants and on into the pooled entries: with 20 contaminants, 21 to
  // 31 are pooled and 32 is refused.
  if (!request.project || !request.media || !request.duplicates || !request.query)
    result = Failure(RetrievalOutcome::NoProject, kObjectNotSet, vbrt::StandardDescription(kObjectNotSet));
  else if (request.contaminant < 1 || request.contaminant > request.numberOfContaminants + kPooledEntries)
    result = Failure(RetrievalOutcome::MissingAnalyte, kApplicationDefined,
                     "The project holds no contaminant number " + std::to_string(request.contaminant) + ".");
  else
    try {
      // An RtError is caught first so that its own number and text survive; other standard
      // exceptions are reported under 1004.
      result = Retrieve(request, feedback);
    } catch (const vbrt::RtError &error) {
      result = Failure(RetrievalOutcome::Unreadable, error.Number(), error.Description());
    } catch (const std::exception &error) {
      result = Failure(RetrievalOutcome::Unreadable, kApplicationDefined, error.what());
    }
  // Set after the branches because each of them replaces the whole result, which would lose a
  // number stored earlier.
  result.contaminant = request.contaminant;
  return result;
}

// The pointers are borrowed from the session, which must keep those records alive until the run
// ends. They are not tested here: Run answers a null one with NoProject and error 91.
AnalyteRetrievalRequest OpenProjectRetrievalRequest(const kova::Session &session, long contaminant) {
  AnalyteRetrievalRequest request;
  request.contaminant = contaminant;
  request.project = session.ProjectDatabase().get();
  request.media = session.Records().mediaData.get();
  request.duplicates = session.Records().duplicatesData.get();
  request.query = session.Records().queryParameters.get();
  request.numberOfContaminants = session.Contaminants().count;
  request.columnNames = session.DataColumns().names;
  request.primaryDataColumns = session.DataColumns().primary;
  request.threeDFramework = session.Settings().threeDFramework;
  return request;
}

AnalyteRetrievalResult RetrieveCurrentAnalyteSamples(kova::Session &session, long contaminant,
                                                     kova::Feedback &feedback) {
  AnalyteRetrievalResult result =
      CurrentAnalyteRetrieval().Run(OpenProjectRetrievalRequest(session, contaminant), feedback);
  if (result.Retrieved() || result.outcome == RetrievalOutcome::NoRows) {
    session.TakeAnalyte(result.contaminant, result.analyte, result.numberOfData);
    // The 3D flag describes the samples just handed over, so the two are updated together or not
    // at all.
    session.Settings().dataAre3D = result.dataAre3D;
  }
  return result;
}

// NoProject, MissingAnalyte and Unreadable reach the default and are raised with the number Run
// gave them. NoRows carries a message but the error number 0, so it has to return before the
// raise.
void RaiseRetrievalError(const AnalyteRetrievalResult &result) {
  switch (result.outcome) {
  case RetrievalOutcome::Retrieved:
  case RetrievalOutcome::NoRows:
  case RetrievalOutcome::Canceled:
    return;
  default:
    vbrt::Raise(result.errorNumber, result.message);
  }
}

} // namespace modDatabaseOperations
