#include "main/core/clsDataSpatialExtent.h"

#include <cmath>

#include "platform/vbrt/RtError.h"

namespace {
double AbsoluteRange(double minimum, double maximum) {
  const double range = std::fabs(maximum - minimum);
  if (!std::isfinite(range))
    vbrt::Raise(6);
  return range;
}
} // namespace

std::shared_ptr<clsDataSpatialExtent> clsDataSpatialExtent::Clone() const {
  return std::make_shared<clsDataSpatialExtent>(*this);
}

double clsDataSpatialExtent::EastingRange() const {
  return AbsoluteRange(mvarEastingMinimum, mvarEastingMaximum);
}
double clsDataSpatialExtent::NorthingRange() const {
  return AbsoluteRange(mvarNorthingMinimum, mvarNorthingMaximum);
}
double clsDataSpatialExtent::VerticalRange() const {
  return AbsoluteRange(mvarVerticalMinimum, mvarVerticalMaximum);
}

bool clsDataSpatialExtent::HoldsPosition(double easting, double northing) const {
  return mvarEastingMinimum <= easting && easting <= mvarEastingMaximum && mvarNorthingMinimum <= northing &&
         northing <= mvarNorthingMaximum;
}
