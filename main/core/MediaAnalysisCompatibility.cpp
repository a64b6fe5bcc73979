#include "main/core/MediaAnalysisCompatibility.h"
#include "main/core/clsAnalysisTypes.h"

namespace kova::analyses {

namespace {

constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;
using kova::analyses::kMARSSIMDataAnalysis;

} // namespace

bool MediaTypeAndAnalysisTypeAreCompatible(long mediaId, long analysisType) {
  switch (analysisType) {
  case 1:
  case kMARSSIMDataAnalysis:
    return true;
  case 2:
    return mediaId >= 1 && mediaId <= 4;
  case 3:
    return mediaId == 1 || mediaId == 2 || mediaId == 4 || mediaId == 5;
  default:
    // The DCGL screens and the custom analyses work on any medium but the priors and the
    // stored results.
    return mediaId != kGeobayesianMedium && mediaId != kResultsGalleryMedium;
  }
}

} // namespace kova::analyses
