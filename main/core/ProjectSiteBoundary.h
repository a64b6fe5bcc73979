#pragma once
// The site boundary the project holds, apart from the one a picture is drawn on: a stored
// result recalled from the results gallery is drawn on its own extent, and the MARSSIM data
// analysis and a locked MARSSIM design's goal on the design's survey unit, while the project's
// boundary stays the one the analyst set (or the one that follows the samples). The save
// stores it, and the default search radii and the sample grid go with it.
#include <memory>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"

namespace kova {

struct ProjectRecords;

// Whether the data shown is a stored result of the results gallery.
bool AStoredResultIsShown(const ProjectRecords &records);
// Whether the data shown is a Geobayesian prior (drawn on a layer design of its own).
bool APriorIsShown(const ProjectRecords &records);
// The user-defined boundary (an open project always has one), else the boundary in force.
const std::shared_ptr<clsDataSpatialExtent> &ProjectSiteBoundary(const ProjectRecords &records);
// The site boundary the project keeps in its file, whatever is shown: while the boundary
// follows the samples of the contaminant shown, the extent of all samples (as a new project
// keeps), else the ProjectSiteBoundary (not a recalled result's extent nor a MARSSIM design's
// survey unit). The records must hold a ProjectSiteBoundary.
clsDataSpatialExtent StoredSiteBoundary(const ProjectRecords &records);
// Cells of `size` that `range` holds, rounded half to even; 0 when no cell fits or the count
// leaves the 32-bit range.
long CellsOver(double range, double size);
// The size of `count` cells that cover `range` exactly, without the noise of the last bits.
double CellSizeOver(double range, long count);
// `size` fitted to `range` as a run fits it, `cells` of it covering the range exactly: the size
// itself where it divides the range to within 1e-8, else CellSizeOver.
double CellSizeFittedOver(double range, double size, long cells);

// Whether `site` is there and spans both an easting and a northing range (a grid can be laid over it).
bool SiteHasExtent(const clsDataSpatialExtent *site);
// The grid as a run lays it over `site` (what the grid boxes propose): given by number, the sizes
// that divide the site; given by size, the cells of the sizes given (GivenXSize, GivenYSize) that
// the site holds, fitted to cover it exactly, the sizes given kept beside them. A grid of its own
// (a stored result's or a prior's), a missing site or one without extent leave it as it is.
clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site);
// A grid given anew (its counts, or its sizes) laid over `site` by GridOverTheSite, starting at the
// site's corner; the pair that cannot follow (from a count of 0 or a size no cell of fits) is unset.
// A grid of its own, a missing site or one without extent leave it as it is.
clsGridDefinition GridGivenOverTheSite(const clsGridDefinition &given, const clsDataSpatialExtent *site);
// The grid the project keeps in its file, whatever is shown: the estimation grid and the sample
// grid are the analyst's (its counts, or its sizes, as GridSpecificationBySize says), laid over
// the boundary in force by the steps and every run, and kept laid over the StoredSiteBoundary
// from its corner. The pair given stays as given (sizes the analyst gave, not those a run fitted
// them to), the other follows over that boundary. A grid of its own, or one of a project without a
// ProjectSiteBoundary, is kept as it is.
clsGridDefinition StoredGrid(const clsGridDefinition &grid, const ProjectRecords &records);

} // namespace kova
