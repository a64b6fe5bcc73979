/*
 * Collects the measured values of one contaminant, keeps those the design includes and hands them,
 * with the design's criteria, to the statistical test the request names. Retrieval, inclusion and,
 * for the rank sum test, the reference values must all succeed before the library object is
 * created, so a stop at an earlier stage returns with ok still false. The sample arrays carry an
 * unused element 0 all the way through, and it is dropped only when the values are made ready for
 * the library.
 */
#include "main/model/design/MARSSIMDataAnalysis.h"

#include "main/core/AnalystPrompts.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/modGeneralModeling.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/marssim/MARSSIM.h"

namespace modGeneralModeling {

namespace {

// These are compared with the request's test number; any other number runs neither analysis and
// leaves ok false.
constexpr long kSignTest = 1, kRankSumTest = 2;

// The samples of a contaminant under the data query, with their depths; false after a
// cancelled retrieval.
bool Retrieve(const MARSSIMDataAnalysisRequest &r, long contaminant,
              modDatabaseOperations::SampleArrays &samples, long &count, kova::Feedback &feedback) {
  // True means only that the retrieval was not cancelled: it can still have found nothing, so
  // callers test the count as well.
  bool spreadIn3D = false, canceled = false;
  modDatabaseOperations::RetrieveContaminantDataWithExtent(
      *r.project, *r.media, *r.duplicates, r.numberOfContaminants, contaminant, *r.query, r.fieldNames,
      samples, count, true, spreadIn3D, r.primaryDataColumns, feedback, canceled);
  return !canceled;
}

std::string NameOf(const MARSSIMDataAnalysisRequest &r, long contaminant) {
  // A negative number turns into a huge size_t here and fails the bound below, so -1 gives an
  // empty name just as a number past the end does.
  const auto k = static_cast<size_t>(contaminant);
  return r.contaminantNames && k < r.contaminantNames->size() ? (*r.contaminantNames)[k] : std::string();
}

// The values without the unused element 0 of the program's arrays.
std::vector<double> ValuesOf(const std::vector<double> &oneBased) {
  // {0, 4.2, 7.1} becomes {4.2, 7.1}. The size test keeps begin() + 1 from passing the end of an
  // empty array.
  return oneBased.size() > 1 ? std::vector<double>(oneBased.begin() + 1, oneBased.end())
                             : std::vector<double>();
}

} // namespace

void PerformMARSSIMDataAnalysis(const MARSSIMDataAnalysisRequest &request, bool &ok,
                                kova::Feedback &feedback) {
  ok = false;
  // A missing input ends the run without a message. The contaminant names are not required, since
  // NameOf copes with a null list.
  if (!request.survey || !request.project || !request.media || !request.duplicates || !request.query ||
      !request.layers)
    return;
  modDatabaseOperations::SampleArrays samples;
  long count = 0;
  if (!Retrieve(request, request.contaminant, samples, count, feedback))
    return;
  if (count <= 0) {
    kova::Prompts().Tell("No survey data available.");
    return;
  }
  clsErrorReport errors;
  std::vector<bool> included;
  DetermineDataInclusion(samples.Eastings, samples.Northings, samples.Depths, included, *request.layers,
                         request.media->MediaId(), errors);
  std::vector<double> values, eastings, northings, depths;
  long inside = 0;
  ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(samples.Values, samples.Eastings, samples.Northings,
                                                      samples.Depths, included, values, eastings, northings,
                                                      depths, true, inside);
  // The error is tested before the count, so a failed inclusion is not reported to the analyst as
  // a design without data.
  if (errors.ErrorID() != 0) {
    kova::Prompts().Tell("Error (" + errors.ErrorDescription() + ") in running the analysis. Exiting");
    return;
  }
  if (inside <= 0) {
    kova::Prompts().Tell(
        "You don't have any survey data included or available in the bounds of your MARSSIM design. Check "
        "the "
        "location of your data points in relation to your survey design as well as the location of any "
        "polygons you may currently have on.");
    return;
  }
  std::vector<double> background;
  if (request.test == kRankSumTest) {
    // Zero stands for no choice, so it is caught before a retrieval is tried with it.
    if (request.backgroundMatch == 0) {
      kova::Prompts().Tell("You must first choose the background dataset.");
      return;
    }
    modDatabaseOperations::SampleArrays reference;
    long referenceCount = 0;
    if (!Retrieve(request, request.backgroundMatch, reference, referenceCount, feedback))
      return;
    if (referenceCount <= 0) {
      kova::Prompts().Tell("No background data available.");
      return;
    }
    // Reference values skip the inclusion step: they count wherever they were taken.
    background = ValuesOf(reference.Values);
  }
  const clsMARSSIMSampleDesign &design = *request.survey;
  // Local copies go into the call, so the design keeps its own values whatever the library does
  // with them.
  double dcgl = design.DCGL(), alpha = design.alpha();
  std::unique_ptr<MARSSIM> marssim = plova::Create<MARSSIM>();
  if (request.test == kRankSumTest)
    marssim->MARSSIMPerformAnalysisWRSTest(
        *request.project, request.test, design.Class(), ValuesOf(values), background,
        NameOf(request, request.contaminant), NameOf(request, request.backgroundMatch), dcgl,
        design.DCGLemc(), design.LBGR(), design.Sigma(), alpha, design.beta(),
        design.OriginalNumberOfSamples(), design.OriginalNumberOfSamples(), true, design.Name(),
        request.reportDirectory, request.reportName, ok);
  else if (request.test == kSignTest)
    marssim->MARSSIMPerformAnalysisSignTest(*request.project, request.test, design.Class(), ValuesOf(values),
                                            NameOf(request, request.contaminant), dcgl, design.DCGLemc(),
                                            design.LBGR(), design.Sigma(), alpha, design.beta(),
                                            design.OriginalNumberOfSamples(), true, design.Name(),
                                            request.reportDirectory, request.reportName, ok);
}

} // namespace modGeneralModeling
