/*
 * Runs the project's retrieval for one contaminant and moves the sample arrays out to the caller.
 */
#include "main/model/producers/ProjectSamples.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/data/CurrentAnalyteRetrieval.h"

namespace model {

void RetrieveProjectSamples(const kova::Session &session, long contaminant, estimation::SampleArrays &samples,
                            bool &spreadInDepth) {
  namespace db = modDatabaseOperations;
  db::AnalyteRetrievalResult retrieved = db::CurrentAnalyteRetrieval().Run(
      db::OpenProjectRetrievalRequest(session, contaminant), kova::NoFeedback());
  // Successful outcomes pass through here too, so the call must return normally when nothing
  // failed. A missing analyte skips it and is no error.
  if (retrieved.outcome != db::RetrievalOutcome::MissingAnalyte)
    db::RaiseRetrievalError(retrieved);
  CurrentAnalyteData &a = retrieved.analyte;
  samples = {std::move(a.sampleValues), std::move(a.sampleEastings), std::move(a.sampleNorthings),
             std::move(a.sampleDepths)};
  spreadInDepth = retrieved.dataAre3D;
}

} // namespace model
