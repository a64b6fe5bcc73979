/*
 * Chooses the extent a map of samples is drawn on. FrameOfTheSamples first measures the samples,
 * then keeps the site boundary, replaces its range with that of the samples, or grows it over
 * them. SquareOfAFlatSite handles a boundary without area. Changed frames are made on a clone, so
 * the caller's boundary is never altered, and an unchanged one is returned as the same object.
 */
#include "main/plot/SampleMapFrame.h"

#include <algorithm>

#include "main/core/clsDataSpatialExtent.h"
#include "main/data/modDatabaseOperations.h"

namespace plot {

namespace {

bool AnySampleInside(const clsDataSpatialExtent &site, const std::vector<double> &eastings,
                     const std::vector<double> &northings) {
  // Entry 0 is unused and skipped; the loop ends with the shorter of the two arrays.
  for (std::size_t i = 1; i < eastings.size() && i < northings.size(); ++i)
    if (site.HoldsPosition(eastings[i], northings[i]))
      return true;
  return false;
}

// The minimum and maximum corners are enough: an upright rectangle that holds both holds
// everything between them.
bool HoldsTheRange(const clsDataSpatialExtent &site, const clsDataSpatialExtent &samples) {
  return site.HoldsPosition(samples.EastingMinimum(), samples.NorthingMinimum()) &&
         site.HoldsPosition(samples.EastingMaximum(), samples.NorthingMaximum());
}

// The site boundary with the easting and northing range given.
std::shared_ptr<clsDataSpatialExtent> SiteWithRange(const clsDataSpatialExtent &site, double eastingMinimum,
                                                    double eastingMaximum, double northingMinimum,
                                                    double northingMaximum) {
  // The clone keeps the site's other values, such as its vertical range; only the four horizontal
  // limits are replaced.
  auto frame = site.Clone();
  frame->setEastingMinimum(eastingMinimum);
  frame->setEastingMaximum(eastingMaximum);
  frame->setNorthingMinimum(northingMinimum);
  frame->setNorthingMaximum(northingMaximum);
  return frame;
}

} // namespace

SampleMapFrame FrameOfTheSamples(const std::shared_ptr<clsDataSpatialExtent> &site,
                                 const std::vector<double> &eastings, const std::vector<double> &northings,
                                 bool takeInEverySample) {
  // Fewer than 2 entries means only the unused entry 0, so there are no samples. Northings shorter
  // than the eastings are turned away too, before the arrays are measured together.
  if (!site || eastings.size() < 2 || northings.size() < eastings.size())
    return {site, false};
  clsDataSpatialExtent samples;
  // Required by the call; its result is not used for the frame.
  bool spreadIn3D = false;
  modDatabaseOperations::ComputeDataExtent(eastings, northings, {}, false, spreadIn3D, samples);
  if (!AnySampleInside(*site, eastings, northings)) {
    // Widened in local copies, since samples on one easting or northing would otherwise give a
    // frame of no width or height.
    double eastingMinimum = samples.EastingMinimum(), eastingMaximum = samples.EastingMaximum();
    double northingMinimum = samples.NorthingMinimum(), northingMaximum = samples.NorthingMaximum();
    modDatabaseOperations::WidenAFlatExtent(eastingMinimum, eastingMaximum, northingMinimum, northingMaximum);
    return {SiteWithRange(*site, eastingMinimum, eastingMaximum, northingMinimum, northingMaximum), true};
  }
  // At least one sample lies inside from here on, so the boundary stays unless the caller wants
  // every sample covered and some lie outside.
  if (!takeInEverySample || HoldsTheRange(*site, samples))
    return {site, false};
  // Each side moves outward only: a site from 0 to 100 east with samples from 40 to 130 becomes 0
  // to 130.
  return {SiteWithRange(*site, std::min(site->EastingMinimum(), samples.EastingMinimum()),
                        std::max(site->EastingMaximum(), samples.EastingMaximum()),
                        std::min(site->NorthingMinimum(), samples.NorthingMinimum()),
                        std::max(site->NorthingMaximum(), samples.NorthingMaximum())),
          false};
}

std::shared_ptr<clsDataSpatialExtent> SquareOfAFlatSite(const std::shared_ptr<clsDataSpatialExtent> &site) {
  // One range of zero is enough to count as flat: 50 by 0 is widened, 50 by 20 is returned as it
  // is, and so is a null site.
  if (!site || (site->EastingRange() > 0 && site->NorthingRange() > 0))
    return site;
  std::shared_ptr<clsDataSpatialExtent> square = site->Clone();
  modDatabaseOperations::WidenAFlatExtent(*square);
  return square;
}

} // namespace plot
