#pragma once
// The frame a map of one data set's samples is drawn on. Such a map is drawn on the site
// boundary in force. A data set none of whose samples lies inside the boundary (a reference
// area beside the site, samples taken elsewhere) would show an empty frame there, its samples
// beyond it: it is drawn on the extent of its own samples instead, and the map says so in its
// status text; a data map stored in the results gallery is recalled on the frame its stored
// samples give it, the one it was drawn on. A chooser's small map, with its legend close
// beside it, also grows its frame over the samples that lie outside the boundary, so that none
// is drawn beyond the frame.
// Only the picture is framed so: the site boundary stays as the project holds it.
#include <memory>
#include <vector>

class clsDataSpatialExtent;

namespace plot {

struct SampleMapFrame {
  // The extent the plot limits and the picture window are taken from.
  std::shared_ptr<clsDataSpatialExtent> extent;
  // The extent is the samples' own (no sample lies inside the site boundary).
  bool onTheSamplesOwnExtent = false;
};

// The status text of a map drawn on the extent of its samples.
inline constexpr const char *kDrawnOnTheSamplesOwnExtent =
    "No sample lies inside the site boundary: the map is drawn on the extent of the samples.";

// The frame of a map of the samples at the eastings and northings (entries from 1) over the
// site boundary: the boundary itself, unless no sample lies inside it (edges included); then
// the samples' easting and northing range, a single easting or northing widened as a new
// project widens it, with the boundary's vertical range. With takeInEverySample, a boundary
// that some of the samples lie outside is grown over them. Without samples or without a
// boundary, the boundary.
SampleMapFrame FrameOfTheSamples(const std::shared_ptr<clsDataSpatialExtent> &site,
                                 const std::vector<double> &eastings, const std::vector<double> &northings,
                                 bool takeInEverySample);

// The site boundary as its maps show it: a boundary of no area (one stored flat before a line
// of samples was framed square) framed square, as the designs lay their samples over it; any
// other boundary itself.
std::shared_ptr<clsDataSpatialExtent> SquareOfAFlatSite(const std::shared_ptr<clsDataSpatialExtent> &site);

} // namespace plot
