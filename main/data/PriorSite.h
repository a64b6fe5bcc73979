#pragma once
// The site a new Geobayesian prior's block grid is laid over, and the site it is shown on. The
// prior is shown on a site of its own, whatever data set was shown when it was made or before
// it is shown: a pooled entry's boundary, or the samples of another contaminant under the data
// query, are not the prior's.
#include "main/core/clsDataSpatialExtent.h"

namespace kova {
struct ProjectRecords;
}

namespace modDatabaseOperations {

struct AnalyteRetrievalRequest;

// While the site boundary follows the samples, the prior with hard data is shown on its
// hard data as that contaminant is: the easting and northing range of its samples under the
// data query in force (a flat one widened as the boundary widens it). Otherwise (no hard data,
// or hard data without samples under the query, or a boundary the analyst set) the boundary
// the project keeps (kova::StoredSiteBoundary). `hardData` asks for the hard-data
// contaminant's samples; its contaminant 0 means none. Without a project boundary, an empty
// extent.
clsDataSpatialExtent PriorSite(const kova::ProjectRecords &records, const AnalyteRetrievalRequest &hardData);

} // namespace modDatabaseOperations
