#include "main/core/ProjectSiteBoundary.h"

#include "main/core/ProjectRecords.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "platform/vbrt/Format.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kova {

namespace {
constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;

// A count of cells over a range, rounded half to even as the grid is applied; 0 when no cell
// fits or the count leaves the 32-bit range.
long CellsOver(double range, double size) {
  const double cells = std::nearbyint(range / size);
  return cells >= 1 && cells <= std::numeric_limits<int32_t>::max() ? static_cast<long>(cells) : 0;
}
} // namespace

bool SameGivenGrid(const clsGridDefinition &a, const clsGridDefinition &b) {
  if (a.GridSpecificationBySize() != b.GridSpecificationBySize())
    return false;
  return a.GridSpecificationBySize() ? a.XSize() == b.XSize() && a.YSize() == b.YSize()
                                     : a.NumberOfX() == b.NumberOfX() && a.NumberOfY() == b.NumberOfY();
}

bool SiteHasExtent(const clsDataSpatialExtent *site) {
  return site && vbrt::TidyDifference(site->EastingMaximum(), site->EastingMinimum()) > 0 &&
         vbrt::TidyDifference(site->NorthingMaximum(), site->NorthingMinimum()) > 0;
}

bool AStoredResultIsShown(const ProjectRecords &records) {
  return records.mediaData && records.mediaData->MediaId() == kResultsGalleryMedium;
}

bool APriorIsShown(const ProjectRecords &records) {
  return records.mediaData && records.mediaData->MediaId() == kGeobayesianMedium;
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

clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site) {
  clsGridDefinition shown = grid;
  if (!SiteHasExtent(site) || grid.GridIsStatic())
    return shown;
  const double eastingRange = vbrt::TidyDifference(site->EastingMaximum(), site->EastingMinimum());
  const double northingRange = vbrt::TidyDifference(site->NorthingMaximum(), site->NorthingMinimum());
  if (!grid.GridSpecificationBySize()) {
    if (grid.NumberOfX() > 0)
      shown.setXSize(vbrt::TidyNumber(eastingRange / static_cast<double>(grid.NumberOfX())));
    if (grid.NumberOfY() > 0)
      shown.setYSize(vbrt::TidyNumber(northingRange / static_cast<double>(grid.NumberOfY())));
    return shown;
  }
  if (grid.XSize() > 0 && CellsOver(eastingRange, grid.XSize()) > 0)
    shown.setNumberOfX(CellsOver(eastingRange, grid.XSize()));
  if (grid.YSize() > 0 && CellsOver(northingRange, grid.YSize()) > 0)
    shown.setNumberOfY(CellsOver(northingRange, grid.YSize()));
  return shown;
}

clsGridDefinition GridGivenOverTheSite(const clsGridDefinition &given, const clsDataSpatialExtent *site) {
  if (!SiteHasExtent(site) || given.GridIsStatic())
    return given;
  clsGridDefinition laid = given;
  if (given.GridSpecificationBySize()) {
    laid.setNumberOfX(-999);
    laid.setNumberOfY(-999);
  } else {
    laid.setXSize(clsGridDefinition::kNotSet);
    laid.setYSize(clsGridDefinition::kNotSet);
  }
  laid = GridOverTheSite(laid, site);
  laid.setXbegin(site->EastingMinimum());
  laid.setYbegin(site->NorthingMinimum());
  return laid;
}

clsGridDefinition StoredEstimationGrid(const clsGridDefinition &grid, const ProjectRecords &records,
                                       const clsGridDefinition *asKept) {
  const std::shared_ptr<clsDataSpatialExtent> &site = ProjectSiteBoundary(records);
  if (!site || !records.allSamplesExtent || site != records.userDefinedSite || grid.GridIsStatic())
    return grid;
  // Given as the file keeps it, nothing was typed: a run or another contaminant shown laid it over
  // the boundary in force only.
  if (asKept && SameGivenGrid(grid, *asKept))
    return *asKept;
  // Only a grid laid over the boundary in force (its start stays where the step or a run last put
  // it, whatever contaminant is shown since); any other is kept as it is.
  const clsGridDefinition laid = GridOverTheSite(grid, site.get());
  if (laid.XSize() != grid.XSize() || laid.YSize() != grid.YSize() || laid.NumberOfX() != grid.NumberOfX() ||
      laid.NumberOfY() != grid.NumberOfY() ||
      (!asKept && (grid.Xbegin() != site->EastingMinimum() || grid.Ybegin() != site->NorthingMinimum())))
    return grid;
  const clsDataSpatialExtent stored = StoredSiteBoundary(records);
  return GridGivenOverTheSite(grid, &stored);
}

} // namespace kova
