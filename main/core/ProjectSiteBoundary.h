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
// The sample grid extends over the site the project keeps: `grid` starts at the corner of the
// StoredSiteBoundary, whatever the data shown and whenever the grid is stored or saved. Without
// a ProjectSiteBoundary the grid stays as it is.
void StartAtTheStoredSite(clsGridDefinition &grid, const ProjectRecords &records);

// The grid as it will be applied over `site` (what the grid boxes propose): given by number,
// the sizes that divide the site; given by size, the counts that fit it. A grid of its own
// (a stored result's or a prior's), a missing site or one without extent leave it as it is.
clsGridDefinition GridOverTheSite(const clsGridDefinition &grid, const clsDataSpatialExtent *site);
// Whether `site` is there and spans both an easting and a northing range (a grid can be laid over it).
bool SiteHasExtent(const clsDataSpatialExtent *site);
// Whether two grids are given alike: both by size with the same sizes, or both by number with
// the same counts (what follows from them over a site aside).
bool SameGivenGrid(const clsGridDefinition &a, const clsGridDefinition &b);
// A grid given anew (its counts, or its sizes) laid over `site` as the grid step applies it: the
// given pair stays, the other follows from it over the site (a count of cells rounded; one that
// cannot follow, as from a count of 0 or a size no cell of fits, is unset) and the grid starts at the
// site's corner. A grid of its own, a missing site or one without extent leave it as it is.
clsGridDefinition GridGivenOverTheSite(const clsGridDefinition &given, const clsDataSpatialExtent *site);
// The estimation grid the project keeps in its file. The analyst gives the grid (its counts, or
// its sizes); the step shows it, and a picture runs it, laid over the site boundary in force.
// While that boundary follows the samples of the contaminant shown, the file keeps the grid laid
// over the boundary it keeps (the extent of all samples) and starting at its corner, so that a
// picture run with nothing typed leaves the file's grid as it was; a grid not laid over the
// boundary in force (as the file gave it), and any grid otherwise, is kept as it is. Given the
// grid the file keeps (`asKept`), a grid whose given part (the choice of counts or sizes, and
// those) is the file's is the file's grid as it stands, whatever a run or the contaminant shown
// laid it over; any other was typed by the analyst and is kept laid over the boundary the file keeps.
clsGridDefinition StoredEstimationGrid(const clsGridDefinition &grid, const ProjectRecords &records,
                                       const clsGridDefinition *asKept = nullptr);

} // namespace kova
