#include "main/results/ResultsGalleryReaderStandIn.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"

namespace results {

void ResultsGalleryReaderStandIn::ReadAResultGalleryResult(dao::Database &, const clsResult &,
                                                           clsErrorReport &errors) {
  constexpr const char *kNotYet = "Showing a stored result of the results gallery is not available yet.";
  errors.setErrorID(-1);
  errors.setErrorDescription(kNotYet);
  forms::MsgBox(kNotYet, forms::vbInformation);
}

} // namespace results
