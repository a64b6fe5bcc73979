/*
 * Lays grids over a site boundary and works out the boundary and grid that a save keeps.
 * GridOverTheSite does the arithmetic, GridGivenOverTheSite first unsets the pair to be derived,
 * and StoredGrid runs that over StoredSiteBoundary and then puts the given sizes back. The grid
 * functions change copies and leave the records and the grids passed in as they were.
 */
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
} // namespace

// In the default rounding mode 25 over 10 gives 2 and 35 over 10 gives 4. A size of 0 makes the
// quotient infinite or NaN, which fails the range test and yields 0.
long CellsOver(double range, double size) {
  const double cells = std::nearbyint(range / size);
  return cells >= 1 && cells <= std::numeric_limits<int32_t>::max() ? static_cast<long>(cells) : 0;
}

double CellSizeOver(double range, long count) {
  return vbrt::TidyNumber(range / static_cast<double>(count));
}

// Range 100 and size 30: CellsOver gives 3 cells, 100 / 3 is not 30, so the size becomes about
// 33.33. The caller must rule out 0 cells first.
double CellSizeFittedOver(double range, double size, long cells) {
  return std::fabs(range / static_cast<double>(cells) - size) > 1e-8 ? CellSizeOver(range, cells) : size;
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

// Returns a reference to the records' own pointer, which is null when neither boundary is set.
const std::shared_ptr<clsDataSpatialExtent> &ProjectSiteBoundary(const ProjectRecords &records) {
  return records.userDefinedSite ? records.userDefinedSite : records.siteBoundaries;
}

clsDataSpatialExtent StoredSiteBoundary(const ProjectRecords &records) {
  const std::shared_ptr<clsDataSpatialExtent> &site = ProjectSiteBoundary(records);
  clsDataSpatialExtent stored = *site;
  // Only the four horizontal limits are replaced; whatever else the copied boundary carries stays.
  if (const auto &all = records.allSamplesExtent; all && site == records.userDefinedSite) {
    stored.setEastingMinimum(all->EastingMinimum());
    stored.setEastingMaximum(all->EastingMaximum());
    stored.setNorthingMinimum(all->NorthingMinimum());
    stored.setNorthingMaximum(all->NorthingMaximum());
  }
  return stored;
}

clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site) {
  clsGridDefinition shown = grid;
  if (!SiteHasExtent(site) || grid.GridIsStatic())
    return shown;
  const double eastingRange = vbrt::TidyDifference(site->EastingMaximum(), site->EastingMinimum());
  const double northingRange = vbrt::TidyDifference(site->NorthingMaximum(), site->NorthingMinimum());
  // Given by number: a site 100 wide with 8 columns gets cells of 12.5. An axis without a positive
  // count keeps its size, which also avoids dividing by zero.
  if (!grid.GridSpecificationBySize()) {
    if (grid.NumberOfX() > 0)
      shown.setXSize(CellSizeOver(eastingRange, grid.NumberOfX()));
    if (grid.NumberOfY() > 0)
      shown.setYSize(CellSizeOver(northingRange, grid.NumberOfY()));
    return shown;
  }
  // The cells of the sizes given that the site holds, fitted to cover it exactly.
  double xSize = grid.GivenXSize();
  double ySize = grid.GivenYSize();
  // When no cell fits, the count stays as it was and the given size goes on unfitted.
  if (const long cells = CellsOver(eastingRange, xSize); cells > 0) {
    shown.setNumberOfX(cells);
    xSize = CellSizeFittedOver(eastingRange, xSize, cells);
  }
  if (const long cells = CellsOver(northingRange, ySize); cells > 0) {
    shown.setNumberOfY(cells);
    ySize = CellSizeFittedOver(northingRange, ySize, cells);
  }
  shown.setFittedSizes(xSize, ySize);
  return shown;
}

clsGridDefinition GridGivenOverTheSite(const clsGridDefinition &given, const clsDataSpatialExtent *site) {
  if (!SiteHasExtent(site) || given.GridIsStatic())
    return given;
  clsGridDefinition laid = given;
  // GridOverTheSite skips an axis it cannot work out, so without this unsetting a value derived
  // for another site would survive there.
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

clsGridDefinition StoredGrid(const clsGridDefinition &grid, const ProjectRecords &records) {
  // This test must come first, because StoredSiteBoundary dereferences the boundary.
  if (!ProjectSiteBoundary(records) || grid.GridIsStatic())
    return grid;
  const clsDataSpatialExtent stored = StoredSiteBoundary(records);
  clsGridDefinition kept = GridGivenOverTheSite(grid, &stored);
  // The sizes the analyst gave, not those a run fits them to: the grid opened again is the
  // analyst's, laid over whatever boundary is then in force.
  kept.setXSize(kept.GivenXSize());
  kept.setYSize(kept.GivenYSize());
  return kept;
}

} // namespace kova
