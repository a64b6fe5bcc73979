#pragma once
// Until the analyst sets a site boundary of their own, the boundary follows the samples of the
// contaminant shown: the first map of a contaminant shows its retrieved samples, not the
// extent of every medium's samples, and the default search radii follow the boundary. The
// project meanwhile keeps the extent of all its samples as its site boundary, as a new
// project does, and records that its boundary follows the samples, so that it follows them
// again when opened. Whether the boundary and the radii are the analyst's is recorded when
// the analyst sets them, never told from their numbers.
#include <vector>

class clsDataSpatialExtent;
namespace dao {
class Database;
}
namespace kova {
class Session;
}

namespace modDatabaseOperations {

// After the current contaminant's samples were retrieved with `retrieved` as their extent:
// while the boundary follows the samples, the user-defined site boundary takes their easting
// and northing range; a Geobayesian prior shown takes its own site (PriorSite: its hard data, or
// the boundary the project keeps), which its grid was laid over, whatever was shown before it.
// True when the boundary moved (the step forms showing it are then to be filled again).
bool FollowTheRetrievedSamples(kova::Session &session, const clsDataSpatialExtent &retrieved,
                               long numberOfSamples);
// The current contaminant's samples were retrieved anew (a new data query, an edit of the
// samples): their extent becomes the data extent, in a record of its own (an opened project
// starts with the data extent and the site boundary one record), and the boundary follows
// them as after FollowTheRetrievedSamples. True when the boundary moved.
bool FollowTheCurrentSamples(kova::Session &session);
// The same after the samples of the project were edited in place (the data editor): while the
// boundary follows the samples, the extent of all samples that the project keeps as its
// boundary is worked out again first.
bool FollowTheEditedSamples(kova::Session &session);
// The stored boundary that follows the samples was renewed over all samples
// (modDataManagerFunctions::RenewTheFollowingSiteBoundary) after they changed: the boundary the
// project holds takes their depth range, and the samples are retrieved in three dimensions
// when that range has a thickness, as after an open. Easting and northing follow at the next
// retrieval (FollowTheEditedSamples).
void TakeTheRenewedSiteBoundary(kova::Session &session, const clsDataSpatialExtent &renewed);
// The analyst has set the site boundary: it stays as the analyst leaves it.
void TakeTheSiteBoundaryAsTheAnalysts(kova::Session &session);
// The default search radii follow the site boundary the project holds (not a stored result's
// extent): every entry whose radii are the defaults gets the defaults over it. True when the
// boundary had moved since they were last worked out, or a radius changed (the step forms
// showing the radii and the grid are then to be filled again).
bool MoveTheDefaultsWithTheSite(kova::Session &session);
// The extent of all samples of "Selected Data", a single easting or northing widened as a new
// project widens it.
clsDataSpatialExtent AllSamplesExtent(dao::Database &db, const std::vector<long> &primaryDataColumns);

} // namespace modDatabaseOperations
