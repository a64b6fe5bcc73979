#pragma once
// A point in map coordinates (easting X, northing Y): a point of a shape-file record, and a
// plain point for the modelling core and the sample designs.
class clsPoint {
public:
  double X() const { return mvarX; }
  void setX(double value) { mvarX = value; }
  double Y() const { return mvarY; }
  void setY(double value) { mvarY = value; }
  // Copies X and Y of the other point; the objects stay distinct.
  void SetClass(const clsPoint &other) {
    mvarX = other.mvarX;
    mvarY = other.mvarY;
  }

private:
  double mvarX = 0;
  double mvarY = 0;
};
