#include "main/core/ProjectSiteBoundary.h"

#include "main/core/ProjectRecords.h"
#include "main/core/clsMediaData.h"

namespace kova {

namespace {
constexpr long kResultsGalleryMedium = 10;
} // namespace

bool AStoredResultIsShown(const ProjectRecords &records) {
  return records.mediaData && records.mediaData->MediaId() == kResultsGalleryMedium;
}

const std::shared_ptr<clsDataSpatialExtent> &ProjectSiteBoundary(const ProjectRecords &records) {
  return records.userDefinedSite ? records.userDefinedSite : records.siteBoundaries;
}

} // namespace kova
