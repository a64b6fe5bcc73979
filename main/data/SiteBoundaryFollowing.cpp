#include "main/data/SiteBoundaryFollowing.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/ProjectSiteBoundary.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMediaData.h"
#include "main/core/colGeospatialParameters.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/PriorSite.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/GeospatialParametersTable.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace modDatabaseOperations {

namespace {

constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;

bool Same(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

bool SameEastingAndNorthing(const clsDataSpatialExtent &a, const clsDataSpatialExtent &b) {
  return Same(a.EastingMinimum(), b.EastingMinimum()) && Same(a.EastingMaximum(), b.EastingMaximum()) &&
         Same(a.NorthingMinimum(), b.NorthingMinimum()) && Same(a.NorthingMaximum(), b.NorthingMaximum());
}

bool SameInAllThreeDirections(const clsDataSpatialExtent &a, const clsDataSpatialExtent &b) {
  return SameEastingAndNorthing(a, b) && Same(a.VerticalMinimum(), b.VerticalMinimum()) &&
         Same(a.VerticalMaximum(), b.VerticalMaximum());
}

// At the first retrieval of samples after a load: while the project records that its
// boundary follows the samples, the extent of all its samples, which it keeps as its boundary.
void FindTheOrigin(kova::Session &session) {
  kova::ProjectRecords &records = session.Records();
  records.siteBoundaryOriginKnown = true;
  // The stored default radii were worked out over the stored boundary.
  MoveTheDefaultsWithTheSite(session);
  records.allSamplesExtent.reset();
  if (!records.siteBoundaryFollowsTheSamples || session.ProjectKind() != 1 ||
      !session.ProjectHasSampleData() || !session.ProjectDatabase() || !records.userDefinedSite)
    return;
  clsDataSpatialExtent all;
  // A project whose samples cannot be read keeps its boundary as it is.
  if (!vbrt::IgnoreErrors(
          [&] { all = AllSamplesExtent(*session.ProjectDatabase(), session.DataColumns().primary); }))
    return;
  records.allSamplesExtent = std::make_shared<clsDataSpatialExtent>(all);
}

} // namespace

clsDataSpatialExtent AllSamplesExtent(dao::Database &db, const std::vector<long> &primaryDataColumns) {
  clsDataSpatialExtent extent;
  ScanSelectedDataExtent(db, primaryDataColumns, extent);
  WidenAFlatExtent(extent);
  return extent;
}

namespace {

// The easting and northing range the user-defined boundary takes while it follows the data set
// shown; true when it moved (the default radii then follow it).
bool FollowTo(kova::Session &session, double eastingMinimum, double eastingMaximum, double northingMinimum,
              double northingMaximum) {
  clsDataSpatialExtent &site = *session.Records().userDefinedSite;
  const clsDataSpatialExtent before = site;
  site.setEastingMinimum(eastingMinimum);
  site.setEastingMaximum(eastingMaximum);
  site.setNorthingMinimum(northingMinimum);
  site.setNorthingMaximum(northingMaximum);
  if (SameEastingAndNorthing(site, before))
    return false;
  MoveTheDefaultsWithTheSite(session);
  return true;
}

// The site of the prior shown, by the rule its grid was laid over it by: its hard data, or the
// boundary the project keeps.
clsDataSpatialExtent SiteOfThePriorShown(const kova::Session &session) {
  const auto &support = session.Contaminants().softDataSupport;
  const auto current = static_cast<std::size_t>(std::max(0L, session.CurrentContaminant()));
  const long hardData = current < support.size() ? support[current] : 0;
  return PriorSite(session.Records(), OpenProjectRetrievalRequest(session, hardData));
}

} // namespace

bool FollowTheRetrievedSamples(kova::Session &session, const clsDataSpatialExtent &retrieved,
                               long numberOfSamples) {
  kova::ProjectRecords &records = session.Records();
  if (!records.siteBoundaryOriginKnown)
    FindTheOrigin(session);
  const long medium = records.mediaData ? records.mediaData->MediaId() : 0;
  // A stored result's extent is no samples' extent.
  if (!records.allSamplesExtent || !records.userDefinedSite || medium == kResultsGalleryMedium)
    return false;
  // A prior is shown on its own site, whatever data set was shown before it.
  if (medium == kGeobayesianMedium) {
    const clsDataSpatialExtent prior = SiteOfThePriorShown(session);
    return FollowTo(session, prior.EastingMinimum(), prior.EastingMaximum(), prior.NorthingMinimum(),
                    prior.NorthingMaximum());
  }
  if (numberOfSamples < 1)
    return false;
  double eastingMinimum = retrieved.EastingMinimum(), eastingMaximum = retrieved.EastingMaximum();
  double northingMinimum = retrieved.NorthingMinimum(), northingMaximum = retrieved.NorthingMaximum();
  WidenAFlatExtent(eastingMinimum, eastingMaximum, northingMinimum, northingMaximum);
  return FollowTo(session, eastingMinimum, eastingMaximum, northingMinimum, northingMaximum);
}

bool FollowTheCurrentSamples(kova::Session &session) {
  kova::ProjectRecords &records = session.Records();
  records.dataExtent =
      records.dataExtent ? records.dataExtent->Clone() : std::make_shared<clsDataSpatialExtent>();
  const CurrentAnalyteData &analyte = session.Analyte();
  bool spreadIn3D = session.Settings().dataAre3D;
  ComputeDataExtent(analyte.sampleEastings, analyte.sampleNorthings, analyte.sampleDepths,
                    session.Settings().threeDFramework, spreadIn3D, *records.dataExtent);
  session.Settings().dataAre3D = spreadIn3D;
  return FollowTheRetrievedSamples(session, *records.dataExtent, session.NumberOfData());
}

bool FollowTheEditedSamples(kova::Session &session) {
  session.Records().siteBoundaryOriginKnown = false;
  return FollowTheCurrentSamples(session);
}

void TakeTheRenewedSiteBoundary(kova::Session &session, const clsDataSpatialExtent &renewed) {
  kova::ProjectRecords &records = session.Records();
  if (const std::shared_ptr<clsDataSpatialExtent> &site = kova::ProjectSiteBoundary(records)) {
    site->setVerticalMinimum(renewed.VerticalMinimum());
    site->setVerticalMaximum(renewed.VerticalMaximum());
  }
  session.Settings().threeDFramework = renewed.VerticalMinimum() != renewed.VerticalMaximum();
}

bool MoveTheDefaultsWithTheSite(kova::Session &session) {
  kova::ProjectRecords &records = session.Records();
  const std::shared_ptr<clsDataSpatialExtent> &site = kova::ProjectSiteBoundary(records);
  if (!site)
    return false;
  bool moved = false;
  if (!records.searchDefaultsSite) {
    records.searchDefaultsSite = std::make_shared<clsDataSpatialExtent>(*site);
  } else if (!SameInAllThreeDirections(*records.searchDefaultsSite, *site)) {
    *records.searchDefaultsSite = *site;
    moved = true;
  }
  if (records.geospatialParameters &&
      !SetDefaultSearchRadiiOver(*records.geospatialParameters, *site).empty())
    moved = true;
  return moved;
}

void TakeTheSiteBoundaryAsTheAnalysts(kova::Session &session) {
  kova::ProjectRecords &records = session.Records();
  records.siteBoundaryFollowsTheSamples = false;
  records.siteBoundaryOriginKnown = true;
  records.allSamplesExtent.reset();
}

} // namespace modDatabaseOperations
