#include "main/core/ProjectSiteBoundary.h"

#include "main/core/ProjectRecords.h"
#include "main/core/clsGridDefinition.h"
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

clsDataSpatialExtent StoredSiteBoundary(const ProjectRecords &records) {
  const std::shared_ptr<clsDataSpatialExtent> &site = ProjectSiteBoundary(records);
  clsDataSpatialExtent stored = *site;
  if (const auto &all = records.allSamplesExtent; all && site == records.userDefinedSite) {
    stored.setEastingMinimum(all->EastingMinimum());
    stored.setEastingMaximum(all->EastingMaximum());
    stored.setNorthingMinimum(all->NorthingMinimum());
    stored.setNorthingMaximum(all->NorthingMaximum());
  }
  return stored;
}

void StartAtTheStoredSite(clsGridDefinition &grid, const ProjectRecords &records) {
  if (!ProjectSiteBoundary(records))
    return;
  const clsDataSpatialExtent site = StoredSiteBoundary(records);
  grid.setXbegin(site.EastingMinimum());
  grid.setYbegin(site.NorthingMinimum());
}

} // namespace kova
