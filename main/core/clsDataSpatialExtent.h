#pragma once
// An axis-aligned box in easting, northing and vertical coordinate: the extent of data,
// the site boundary, the extent of overlays or a zoom window. A plain value; nothing keeps
// a minimum below its maximum, so the ranges are absolute differences.
#include <memory>

class clsDataSpatialExtent {
public:
  std::shared_ptr<clsDataSpatialExtent> Clone() const;

  // |maximum - minimum|; raises overflow (6) when the difference leaves the double range.
  double EastingRange() const;
  double NorthingRange() const;
  double VerticalRange() const;
  // Whether the easting and northing lie inside the box, its edges included; the vertical
  // coordinate is not asked.
  bool HoldsPosition(double easting, double northing) const;

  double VerticalMinimum() const { return mvarVerticalMinimum; }
  void setVerticalMinimum(double value) { mvarVerticalMinimum = value; }
  double VerticalMaximum() const { return mvarVerticalMaximum; }
  void setVerticalMaximum(double value) { mvarVerticalMaximum = value; }
  double NorthingMaximum() const { return mvarNorthingMaximum; }
  void setNorthingMaximum(double value) { mvarNorthingMaximum = value; }
  double NorthingMinimum() const { return mvarNorthingMinimum; }
  void setNorthingMinimum(double value) { mvarNorthingMinimum = value; }
  double EastingMinimum() const { return mvarEastingMinimum; }
  void setEastingMinimum(double value) { mvarEastingMinimum = value; }
  double EastingMaximum() const { return mvarEastingMaximum; }
  void setEastingMaximum(double value) { mvarEastingMaximum = value; }

private:
  double mvarVerticalMinimum = 0;
  double mvarVerticalMaximum = 0;
  double mvarNorthingMaximum = 0;
  double mvarNorthingMinimum = 0;
  double mvarEastingMinimum = 0;
  double mvarEastingMaximum = 0;
};
