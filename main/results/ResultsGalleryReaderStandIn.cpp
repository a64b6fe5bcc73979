/*
 * Reads nothing from the database or the result: a refusal goes into the caller's error record,
 * then the analyst is told, both with one text.
 */
#include "main/results/ResultsGalleryReaderStandIn.h"

#include "main/core/clsErrorReport.h"
#include "risklib/common/NotAvailable.h"

namespace results {

void ResultsGalleryReaderStandIn::ReadAResultGalleryResult(dao::Database &, const clsResult &,
                                                           clsErrorReport &errors) {
  constexpr const char *kFeature = "Showing a stored result of the results gallery";
  plova::RefuseNotAvailable(errors, kFeature);
  plova::SayNotAvailable(kFeature);
}

} // namespace results
